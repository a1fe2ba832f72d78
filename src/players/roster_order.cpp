#include "players/roster_order.h"

#include <algorithm>
#include <numeric>

namespace quintaro {

QString rosterEntryText(const QString& name, const QString& balanceText) {
    QString entry;
    entry.reserve(std::max<qsizetype>(name.size(), RosterNameWidth) + 1 + balanceText.size());
    entry.append(name);
    if (name.size() < RosterNameWidth) {
        entry.append(QString(RosterNameWidth - name.size(), QLatin1Char(' ')));
    }
    entry.append(QLatin1Char('\t'));
    entry.append(balanceText);
    return entry;
}

QList<qsizetype> scoreOrder(const QList<PlayerRecord>& players) {
    QList<qsizetype> order(players.size());
    std::iota(order.begin(), order.end(), qsizetype{0});
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        const PlayerRecord& x = players.at(a);
        const PlayerRecord& y = players.at(b);
        if (x.balance != y.balance) {
            return x.balance > y.balance;
        }
        return QString::compare(x.name, y.name, Qt::CaseInsensitive) > 0;
    });
    return order;
}

QList<qsizetype> nameOrder(const QList<QString>& entryTexts) {
    QList<qsizetype> order(entryTexts.size());
    std::iota(order.begin(), order.end(), qsizetype{0});
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        return QString::compare(entryTexts.at(a), entryTexts.at(b), Qt::CaseInsensitive) < 0;
    });
    return order;
}

} // namespace quintaro
