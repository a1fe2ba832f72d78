#include "app/hand_recorder.h"

#include "shell/app_context.h"
#include "strategy/card_codes.h"
#include "strategy/hold_values.h"
#include "table/frm_main.h"

#include <QDateTime>

namespace quintaro {

HandRecord settledHand(const TableGame& game, const TableGame::Settlement& settlement,
                       const QString& player) {
    HandRecord hand;
    hand.player = player;
    hand.playedAt = QDateTime::currentDateTimeUtc();
    DealtCards dealt{};
    bool allCards = true;
    for (int k = 1; k <= 5; ++k) {
        hand.dealtCards += game.dealtCard(k);
        hand.finalCards += game.card(k);
        hand.held[static_cast<std::size_t>(k - 1)] = game.held(k);
        const auto card = cardFromLetter(game.dealtCard(k));
        allCards = allCards && card.has_value();
        if (card) {
            dealt[static_cast<std::size_t>(k - 1)] = *card;
        }
    }
    hand.category = settlement.category;
    hand.bet = settlement.bet;
    hand.payout = settlement.payout;
    hand.balance = settlement.newBalance;
    if (allCards) {
        const unsigned mask = game.holdMask();
        const auto holds = analyzeHand(dealt);
        hand.bestValue = holds.front().value();
        for (const HoldValue& hold : holds) {
            if (hold.mask == mask) {
                hand.heldValue = hold.value();
            }
        }
    }
    return hand;
}

HandRecorder::HandRecorder(AppContext& context, frmMain* cardTable)
    : QObject(cardTable), ctx(context), table(cardTable), hands(context.historyFile()) {
    connect(&cardTable->Game(), &TableGame::settled, this, &HandRecorder::record);
}

void HandRecorder::record(const TableGame::Settlement& settlement) {
    if (table.isNull()) {
        return;
    }
    hands.record(settledHand(table->Game(), settlement, ctx.CurrentPlayer));
    const QString notice = hands.takeNotice();
    if (!notice.isEmpty() && !toldOfProblem && ctx.messages != nullptr) {
        toldOfProblem = true;
        ctx.messages->information(
            QString(),
            QStringLiteral("The hand history cannot be kept, so no statistics are gathered; "
                           "your balance is saved as always.\r") +
                notice,
            table);
    }
}

} // namespace quintaro
