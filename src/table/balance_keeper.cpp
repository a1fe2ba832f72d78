/*
 * Saves the seated player's balance when the game signals one is due, before a deal and on
 * leaving. Each attempt records its failure reason, or clears it, and that reason is what saved()
 * and the message text rely on. A player must be seated first, since saves go under that name.
 */
#include "table/balance_keeper.h"

#include "players/players_file.h"
#include "shell/app_context.h"
#include "table/table_game.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QWidget>

namespace quintaro {

BalanceKeeper::BalanceKeeper(AppContext& context, TableGame& tableGame, QWidget* owner)
    : QObject(&tableGame), ctx(context), game(tableGame), window(owner) {
    // Told last of its step, after the hand history has kept the hand.
    connect(&game, &TableGame::balanceDue, this, [this](Money balance) { keep(balance, true); });
}

void BalanceKeeper::seat(const QString& player) {
    seated = player;
    playerSeated = true;
}

// Clearing failureTold even on failure lets the next failed save from the game be told again.
bool BalanceKeeper::readyForDeal() {
    const SaveResult result =
        savePlayerBalance(ctx.PlayersFile, ctx.DataFolder, seated, game.balanceOwned());
    unsavedReason = result.ok ? QString() : result.error;
    failureTold = false;
    return result.ok;
}

bool BalanceKeeper::leave() {
    return keep(game.balanceOwned(), false);
}

bool BalanceKeeper::keep(Money balance, bool tellOnce) {
    const SaveResult result = savePlayerBalance(ctx.PlayersFile, ctx.DataFolder, seated, balance);
    if (result.ok) {
        unsavedReason.clear();
        failureTold = false;
        return true;
    }
    unsavedReason = result.error;
    // A due save stays silent once its failure was told; leave() passes false, so it speaks each
    // time and leaves the flag as it was.
    if (!(tellOnce && failureTold) && ctx.messages != nullptr) {
        failureTold = failureTold || tellOnce;
        ctx.messages->critical(QString(), unsavedText(balance), window.data());
    }
    return false;
}

// All values go into one arg call, so a player name containing %2 is not itself replaced.
QString BalanceKeeper::unsavedText(Money balance) const {
    return QCoreApplication::translate(
               "quintaro::frmMain",
               "The balance of %1 (%2) could not be saved in the file %3.\r%4\r\r"
               "No hand is dealt until it can be saved. Free some space on the disk "
               "that holds %5 (or make the file and its folder writable), then deal "
               "again.")
        .arg(seated, currencyText(balance), QDir::toNativeSeparators(ctx.PlayersFile),
             unsavedReason, QDir::toNativeSeparators(QFileInfo(ctx.PlayersFile).absolutePath()));
}

} // namespace quintaro
