#include "cards/pay_table.h"

#include <QCoreApplication>

namespace quintaro {

namespace {

// How the schedule is laid out under the table. The blanks are part of
// the look: they line the bars of the two rows up in the fixed layout. A
// translation sets its own blanks, as its names are wider or narrower.
struct Translatable {
    const char* source;
    const char* comment;
};
struct ScheduleLayout {
    int category;
    const char* name;   // as written in the schedule, blanks included
    const char* before; // between the colon and the amount
    Translatable after; // after the entry, up to the next one
};

constexpr std::array<ScheduleLayout, 5> TopLine = {{
    {1, QT_TRANSLATE_NOOP("Schedule", " One Pair"), " ",
     QT_TRANSLATE_NOOP3("Schedule", "   |   ", "blanks and bar after One Pair")},
    {2, QT_TRANSLATE_NOOP("Schedule", "Two Pair"), " ",
     QT_TRANSLATE_NOOP3("Schedule", "   |   ", "blanks and bar after Two Pair")},
    {4, QT_TRANSLATE_NOOP("Schedule", "Straight"), " ",
     QT_TRANSLATE_NOOP3("Schedule", "                 |   ", "blanks and bar after Straight")},
    {6, QT_TRANSLATE_NOOP("Schedule", "Full House"), " ",
     QT_TRANSLATE_NOOP3("Schedule", "          |   ", "blanks and bar after Full House")},
    {8, QT_TRANSLATE_NOOP("Schedule", "Straight Flush"), " ", {"", ""}},
}};

constexpr std::array<ScheduleLayout, 4> BottomLine = {{
    {3, QT_TRANSLATE_NOOP("Schedule", "Three of a Kind"), " ",
     QT_TRANSLATE_NOOP3("Schedule", "    |   ", "blanks and bar after Three of a Kind")},
    {5, QT_TRANSLATE_NOOP("Schedule", "Flush"), " ",
     QT_TRANSLATE_NOOP3("Schedule", "        |   ", "blanks and bar after Flush")},
    {7, QT_TRANSLATE_NOOP("Schedule", "Four  of a Kind"), "  ",
     QT_TRANSLATE_NOOP3("Schedule", "   |   ", "blanks and bar after Four of a Kind")},
    {9, QT_TRANSLATE_NOOP("Schedule", "Royal Flush"), " ", {"", ""}},
}};

template <std::size_t N> QList<ScheduleEntry> entries(const std::array<ScheduleLayout, N>& line) {
    QList<ScheduleEntry> result;
    for (const ScheduleLayout& item : line) {
        const int pays = PayTable[static_cast<std::size_t>(item.category)].multiplier;
        result.append(
            {item.category,
             QCoreApplication::translate("Schedule", item.name) + QStringLiteral(" :") +
                 QLatin1String(item.before) + QString::number(pays) + QStringLiteral("-1"),
             item.after.source[0] == '\0'
                 ? QString()
                 : QCoreApplication::translate("Schedule", item.after.source, item.after.comment)});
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
