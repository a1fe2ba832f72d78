#include "history/module_statistics.h"

#include "shell/messages.h"
#include "shell/modules.h"

#include <QDir>
#include <QLibrary>

namespace quintaro {

ModuleStatistics::ModuleStatistics(const QString& programFolder) : folder(programFolder) {}

ModuleStatistics::~ModuleStatistics() = default;

void ModuleStatistics::showStatistics(const StatisticsRequest& request, QWidget* owner) {
    if (!viewer) {
        // The module stays loaded until the program ends.
        QLibrary module(QDir(folder).filePath(QString::fromLatin1(statisticsModuleFile)));
        using Factory = StatisticsViewer* (*)(const PluginHost*);
        const auto factory = reinterpret_cast<Factory>(module.resolve(statisticsFactoryName));
        if (factory == nullptr) {
            if (request.messages != nullptr) {
                request.messages->critical(
                    QStringLiteral("Statistics"),
                    QStringLiteral("The statistics window could not be started.\n\n%1")
                        .arg(module.errorString()),
                    owner);
            }
            return;
        }
        const PluginHost host = programHost();
        viewer.reset(factory(&host));
    }
    viewer->showStatistics(request, owner);
}

} // namespace quintaro
