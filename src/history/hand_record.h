#pragma once

#include "shell/money.h"

#include <QDateTime>
#include <QString>

#include <array>

namespace quintaro {

// One settled hand as the table hands it to the history.
struct HandRecord {
    QString player;
    QDateTime playedAt; // stored as UTC
    QString dealtCards; // the game's five card letters, in dealt order
    QString finalCards; // the five letters after the draw
    std::array<bool, 5> held{};
    QString game = QStringLiteral("own");          // the game's key
    QString payTable = QStringLiteral("Quintaro"); // a named table, or the pays "1,2,..."
    int category = 0; // the pay line; for the own game 0 "No Hand" to 9 "Royal Flush"
    Money bet = 0;
    Money payout = 0;
    Money balance = 0;    // after settlement
    double bestValue = 0; // value of the best hold, in bets
    double heldValue = 0; // value of the hold made, in bets
};

// Card letters as a person reads them: "KH QH JH TH 2C". A character that
// is no card reads "??".
QString readableCards(const QString& letters);

// Five 0/1 digits in dealt order.
QString heldDigits(const std::array<bool, 5>& held);

// UTC, ISO 8601 with milliseconds: the form played_at is stored in.
QString playedAtText(const QDateTime& when);

} // namespace quintaro
