#include "history_fixtures.h"

#include "support/test_env.h"

#include <QDir>
#include <QUuid>

namespace quintaro::test {

HandRecord fixtureHand(const QString& player, Money bet, Money payout, Money balance, int category,
                       double bestValue, double heldValue) {
    HandRecord hand;
    hand.player = player;
    hand.playedAt = QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9, 250), Qt::UTC);
    hand.dealtCards = QStringLiteral("ZYXWN");
    hand.finalCards = QStringLiteral("ZYXWB");
    hand.held = {true, true, true, true, false};
    hand.category = category;
    hand.bet = bet;
    hand.payout = payout;
    hand.balance = balance;
    hand.bestValue = bestValue;
    hand.heldValue = heldValue;
    return hand;
}

QList<HandRecord> fixtureRound(const QString& player, Money handBet, const QList<Money>& payouts,
                               Money balanceBefore, double bestValue, double heldValue) {
    QList<HandRecord> round;
    Money balance = balanceBefore;
    for (const Money payout : payouts) {
        balance += payout - handBet;
        HandRecord hand =
            fixtureHand(player, handBet, payout, balance, payout > 0 ? 1 : 0, bestValue, heldValue);
        hand.handIndex = static_cast<int>(round.size()) + 1;
        round.append(hand);
    }
    return round;
}

QString freshHistoryPath() {
    const QString folder =
        tempRoot() + QStringLiteral("/h-") + QUuid::createUuid().toString(QUuid::Id128);
    QDir().mkpath(folder);
    return folder + QStringLiteral("/history.sqlite");
}

} // namespace quintaro::test
