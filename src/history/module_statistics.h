#pragma once

#include "history/statistics_viewer.h"

#include <QString>

#include <memory>

namespace quintaro {

// The statistics window from the module in the program folder, loaded the
// first time it is asked for, so that the charts library stays out of
// start-up. Without the module the player is told so.
class ModuleStatistics : public StatisticsViewer {
public:
    explicit ModuleStatistics(const QString& programFolder);
    ~ModuleStatistics() override;

    void showStatistics(const StatisticsRequest& request, QWidget* owner) override;

private:
    QString folder;
    std::unique_ptr<StatisticsViewer> viewer;
};

} // namespace quintaro
