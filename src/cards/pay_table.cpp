#include "cards/pay_table.h"

#include <QCoreApplication>

namespace quintaro {

namespace {

// How the schedule is laid out under the table. The blanks are part of
// the look: they line the entries up in two rows of the fixed layout.
struct ScheduleLayout {
    int category;
    const char* name;   // as written in the schedule, blanks included
    const char* before; // between the colon and the amount
    const char* after;  // after the entry, up to the next one
};

constexpr std::array<ScheduleLayout, 5> TopLine = {{
    {1, QT_TRANSLATE_NOOP("Schedule", " One Pair"), " ", "   |   "},
    {2, QT_TRANSLATE_NOOP("Schedule", "Two Pair"), " ", "   |   "},
    {4, QT_TRANSLATE_NOOP("Schedule", "Straight"), " ", "                 |   "},
    {6, QT_TRANSLATE_NOOP("Schedule", "Full House"), " ", "          |   "},
    {8, QT_TRANSLATE_NOOP("Schedule", "Straight Flush"), " ", ""},
}};

constexpr std::array<ScheduleLayout, 4> BottomLine = {{
    {3, QT_TRANSLATE_NOOP("Schedule", "Three of a Kind"), " ", "    |   "},
    {5, QT_TRANSLATE_NOOP("Schedule", "Flush"), " ", "        |   "},
    {7, QT_TRANSLATE_NOOP("Schedule", "Four  of a Kind"), "  ", "   |   "},
    {9, QT_TRANSLATE_NOOP("Schedule", "Royal Flush"), " ", ""},
}};

template <std::size_t N> QList<ScheduleEntry> entries(const std::array<ScheduleLayout, N>& line) {
    QList<ScheduleEntry> result;
    for (const ScheduleLayout& item : line) {
        const int pays = PayTable[static_cast<std::size_t>(item.category)].multiplier;
        result.append({item.category,
                       QCoreApplication::translate("Schedule", item.name) + QStringLiteral(" :") +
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
