#include "history/module_statistics.h"

#include "shell/messages.h"
#include "shell/modules.h"

namespace quintaro {

ModuleStatistics::ModuleStatistics(const QString& programFolder) : folder(programFolder) {}

ModuleStatistics::~ModuleStatistics() = default;

void ModuleStatistics::showStatistics(const StatisticsRequest& request, QWidget* owner) {
    if (!viewer) {
        QString error;
        viewer = createFromModule<StatisticsViewer>(folder, statisticsModuleFile,
                                                    statisticsFactoryName, error);
        if (!viewer) {
            if (request.messages != nullptr) {
                request.messages->critical(
                    QStringLiteral("Statistics"),
                    QStringLiteral("The statistics window could not be started.\n\n%1").arg(error),
                    owner);
            }
            return;
        }
    }
    viewer->showStatistics(request, owner);
}

} // namespace quintaro
