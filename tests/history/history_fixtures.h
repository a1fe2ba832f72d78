#pragma once

#include "history/hand_record.h"

#include <QList>
#include <QString>

namespace quintaro::test {

// A hand of the player: royal hearts dealt, four held, 2 of clubs drawn;
// the money and values as given.
HandRecord fixtureHand(const QString& player, Money bet, Money payout, Money balance, int category,
                       double bestValue = 1.0, double heldValue = 1.0);

// A round of as many hands as payouts, each bet handBet, dealt and held as
// fixtureHand; the balances run from balanceBefore as the table records
// them (each hand's bet and payout in turn).
QList<HandRecord> fixtureRound(const QString& player, Money handBet, const QList<Money>& payouts,
                               Money balanceBefore, double bestValue = 1.0, double heldValue = 1.0);

// A fresh folder for one test's database, under the process's temp root.
QString freshHistoryPath();

} // namespace quintaro::test
