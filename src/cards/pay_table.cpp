#include "cards/pay_table.h"

namespace quintaro {

namespace {

// How the schedule is laid out under the table. The blanks are part of
// the look: they line the entries up in two rows of the fixed layout.
struct ScheduleLayout {
    int category;
    const char* name;   // as written in the schedule
    const char* before; // between the colon and the amount
    const char* after;  // after the entry, up to the next one
};

constexpr std::array<ScheduleLayout, 5> TopLine = {{
    {1, " One Pair", " ", "   |   "},
    {2, "Two Pair", " ", "   |   "},
    {4, "Straight", " ", "                 |   "},
    {6, "Full House", " ", "          |   "},
    {8, "Straight Flush", " ", ""},
}};

constexpr std::array<ScheduleLayout, 4> BottomLine = {{
    {3, "Three of a Kind", " ", "    |   "},
    {5, "Flush", " ", "        |   "},
    {7, "Four  of a Kind", "  ", "   |   "},
    {9, "Royal Flush", " ", ""},
}};

template <std::size_t N> QList<ScheduleEntry> entries(const std::array<ScheduleLayout, N>& line) {
    QList<ScheduleEntry> result;
    for (const ScheduleLayout& item : line) {
        const int pays = PayTable[static_cast<std::size_t>(item.category)].multiplier;
        result.append({item.category,
                       QString::fromLatin1(item.name) + QStringLiteral(" :") +
                           QLatin1String(item.before) + QString::number(pays) +
                           QStringLiteral("-1"),
                       QString::fromLatin1(item.after)});
    }
    return result;
}

} // namespace

QList<ScheduleEntry> scheduleLine(int line) {
    return line == 0 ? entries(TopLine) : entries(BottomLine);
}

QString scheduleLineText(int line) {
    QString text;
    for (const ScheduleEntry& entry : scheduleLine(line)) {
        text += entry.text + entry.separator;
    }
    return text;
}

} // namespace quintaro
