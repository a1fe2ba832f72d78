// How the windows reach each other and the hand history: the roster opens
// the card table, both open the statistics, and every table records its
// hands.

#include "app/hand_recorder.h"
#include "app/startup.h"
#include "history/statistics_viewer.h"
#include "shell/app_context.h"
#include "strategy/analyzer_window.h"
#include "strategy/hold_analyzer.h"
#include "strategy/schedule_return.h"
#include "table/frm_main.h"

#include <QFileInfo>
#include <QPointer>

#include <memory>

namespace quintaro {

namespace {

// Each final category's chance per hand under perfect play of the game's
// own schedule, worked out on every core the first time the statistics
// are opened (a fraction of a second) and kept for the run. No thread is
// left running that could outlive the tables it reads.
const CategoryOdds& perfectPlayOdds() {
    static const CategoryOdds odds = [] {
        const ScheduleReturn exact = perfectPlayReturn(gamePaySchedule());
        CategoryOdds result{};
        for (std::size_t c = 0; c < result.size(); ++c) {
            result[c] = static_cast<double>(exact.counts[c]) /
                        static_cast<double>(ScheduleReturn::TotalCombinations);
        }
        return result;
    }();
    return odds;
}

void attachRecorder(AppContext& ctx) {
    auto* table = qobject_cast<frmMain*>(ctx.cardTable.data());
    if (table != nullptr && table->findChild<HandRecorder*>() == nullptr) {
        new HandRecorder(ctx, table);
    }
}

} // namespace

void connectWindows(AppContext& ctx, StatisticsViewer* statistics) {
    ctx.showCardTable = [&ctx](bool repaintNow) {
        ShowCardTable(ctx, repaintNow);
        attachRecorder(ctx);
    };
    if (statistics != nullptr) {
        ctx.showStatistics = [&ctx, statistics](const QString& player, QWidget* owner) {
            statistics->showStatistics({ctx.historyFile(), player, perfectPlayOdds(), ctx.messages},
                                       owner);
        };
    }
    ctx.showAnalyzer = [window = std::make_shared<QPointer<HoldAnalyzer>>()](QWidget* owner) {
        ShowHoldAnalyzer(*window, owner, std::nullopt, 1);
    };
    ctx.forgetHistory = [&ctx](const QStringList& players) {
        HandHistory history(ctx.historyFile());
        for (const QString& player : players) {
            history.deletePlayer(player);
        }
    };
    ctx.betInPlay = [&ctx](const QString& player) -> Money {
        if (!QFileInfo::exists(ctx.historyFile())) {
            return 0;
        }
        HandHistory history(ctx.historyFile());
        const std::optional<HandInPlay> hand = history.handInPlay(player);
        return hand ? hand->bet : 0;
    };
    ctx.forgetHandsInPlay = [&ctx](const QStringList& players) {
        if (!QFileInfo::exists(ctx.historyFile())) {
            return;
        }
        HandHistory history(ctx.historyFile());
        for (const QString& player : players) {
            history.forgetHandInPlay(player);
        }
    };
}

} // namespace quintaro
