#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace quintaro {

// The one pay table: each hand category with the name the status line
// shows and what a winning hand pays back per unit bet.
struct PayTableEntry {
    int category;
    const char* name;
    int multiplier; // 0 for a hand that pays nothing
};

inline constexpr std::array<PayTableEntry, 10> PayTable = {{
    {0, QT_TRANSLATE_NOOP("Hands", "No Hand"), 0},
    {1, QT_TRANSLATE_NOOP("Hands", "One Pair"), 1},
    {2, QT_TRANSLATE_NOOP("Hands", "Two Pair"), 2},
    {3, QT_TRANSLATE_NOOP("Hands", "Three of a Kind"), 3},
    {4, QT_TRANSLATE_NOOP("Hands", "Straight"), 5},
    {5, QT_TRANSLATE_NOOP("Hands", "Flush"), 8},
    {6, QT_TRANSLATE_NOOP("Hands", "Full House"), 11},
    {7, QT_TRANSLATE_NOOP("Hands", "Four of a Kind"), 50},
    {8, QT_TRANSLATE_NOOP("Hands", "Straight Flush"), 200},
    {9, QT_TRANSLATE_NOOP("Hands", "Royal Flush"), 1000},
}};

// One entry of the payout schedule under the table, as it is written
// there: "Two Pair : 2-1", and the blanks and bar that follow it.
struct ScheduleEntry {
    int category;
    QString text;
    QString separator; // empty after the last entry of a line
};

// The schedule's two lines, entry by entry, in the order shown.
QList<ScheduleEntry> scheduleLine(int line);
// A whole line as one text: its entries and separators joined.
QString scheduleLineText(int line);

} // namespace quintaro
