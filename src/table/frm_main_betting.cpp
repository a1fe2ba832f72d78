// The quick bets, from the bet panel's buttons and the Play menu.

#include "table/frm_main.h"

#include "cards/payouts.h"
#include "table/bet_panel.h"

namespace quintaro {

void frmMain::btnBet_Click(int share) {
    if (handRunning) {
        return;
    }
    betting->setBetText(currencyText(quickBetAmount(game->balance(), share)));
    btnDeal_Click();
}

void frmMain::MenuPlayBetNow_Click(int share) {
    btnBet_Click(share);
}

} // namespace quintaro
