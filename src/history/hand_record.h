#pragma once

#include "history/player_statistics.h"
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

// The best hold of a recorded hand as five 0/1 digits in dealt order, from
// its game, pay table and readable dealt cards as the history keeps them;
// empty when they cannot be read.
QString bestHoldDigits(const QString& game, const QString& payTable, const QString& dealt);

// The name of a recorded hand's pay line in its game ("No Hand" for 0);
// the number itself for a game or line this program does not know.
QString lineNameOf(const QString& game, int line);

// A hand of a drill: no money changes hands, and the history keeps it
// apart from play.
struct DrillHand {
    QString player;
    QDateTime playedAt;
    QString game;
    QString payTable;
    QString dealt; // readable cards
    QString held;  // five 0/1 digits
    QString best;  // the best hold, five 0/1 digits
    QString kind;  // the kind drilled, in the chart's words; empty for any hand
    bool right = false;
};

// A hand whose hold was worth less than the best, as the history keeps it.
struct MistakeRecord {
    qint64 seq = 0; // the player's hand number
    QDateTime playedAt;
    QString dealt; // readable cards, "KH QH JH TH 2C"
    QString held;  // five 0/1 digits
    QString game;
    QString payTable;
    Money bet = 0;
    double bestValue = 0;
    double heldValue = 0;

    double costInBets() const { return bestValue - heldValue; }
    bool major() const { return costInBets() >= MajorMistakeBets; }
};

} // namespace quintaro
