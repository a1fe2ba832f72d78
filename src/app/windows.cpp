// How the windows reach each other and the hand history: the roster opens
// the card table, both open the statistics, and every table records its
// hands.

#include "app/hand_recorder.h"
#include "app/startup.h"
#include "history/module_statistics.h"
#include "shell/app_context.h"
#include "strategy/analyzer_window.h"
#include "strategy/hold_analyzer.h"
#include "strategy/schedule_return.h"
#include "table/frm_main.h"

#include <QPointer>

#include <future>
#include <memory>

namespace quintaro {

namespace {

// Each final category's chance per hand under perfect play of the game's
// own schedule. Worked out once, on one core, from the first time a table
// opens, so that the statistics window seldom waits for it.
std::shared_future<CategoryOdds>& perfectPlayOdds() {
    static std::shared_future<CategoryOdds> odds =
        std::async(std::launch::async, [] {
            const ScheduleReturn exact = perfectPlayReturn(gamePaySchedule(), 1);
            CategoryOdds result{};
            for (std::size_t c = 0; c < result.size(); ++c) {
                result[c] = static_cast<double>(exact.counts[c]) /
                            static_cast<double>(ScheduleReturn::TotalCombinations);
            }
            return result;
        }).share();
    return odds;
}

void attachRecorder(AppContext& ctx) {
    auto* table = qobject_cast<frmMain*>(ctx.cardTable.data());
    if (table != nullptr && table->findChild<HandRecorder*>() == nullptr) {
        new HandRecorder(ctx, table);
        perfectPlayOdds();
    }
}

} // namespace

void connectWindows(AppContext& ctx) {
    ctx.showCardTable = [&ctx](bool repaintNow) {
        ShowCardTable(ctx, repaintNow);
        attachRecorder(ctx);
    };
    ctx.showStatistics = [&ctx](const QString& player, QWidget* owner) {
        // The module stays loaded for the rest of the run once it is used.
        static ModuleStatistics viewer(ctx.AppFolder);
        viewer.showStatistics({ctx.historyFile(), player, perfectPlayOdds().get(), ctx.messages},
                              owner);
    };
    ctx.showAnalyzer = [window = std::make_shared<QPointer<HoldAnalyzer>>()](QWidget* owner) {
        ShowHoldAnalyzer(*window, owner, std::nullopt, 1);
    };
    ctx.forgetHistory = [&ctx](const QStringList& players) {
        HandHistory history(ctx.historyFile());
        for (const QString& player : players) {
            history.deletePlayer(player);
        }
    };
}

} // namespace quintaro
