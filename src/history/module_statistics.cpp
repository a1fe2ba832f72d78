#include "history/module_statistics.h"

#include <QCoreApplication>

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
                    QCoreApplication::translate("quintaro::StatisticsWindow", "Statistics"),
                    QCoreApplication::translate("quintaro::StatisticsWindow",
                                                "The statistics window could not be started.\n\n%1")
                        .arg(error),
                    owner);
            }
            return;
        }
    }
    viewer->showStatistics(request, owner);
}

} // namespace quintaro
