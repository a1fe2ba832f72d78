#include "players/roster_order.h"

#include <algorithm>
#include <functional>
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

namespace {

// Case-folded once, compared as plain text: folding inside every
// comparison would cost most of the time a long roster takes to sort.
QList<QString> folded(qsizetype count, const std::function<const QString&(qsizetype)>& text) {
    QList<QString> keys;
    keys.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        keys.append(text(i).toCaseFolded());
    }
    return keys;
}

QList<qsizetype> identity(qsizetype count) {
    QList<qsizetype> order(count);
    std::iota(order.begin(), order.end(), qsizetype{0});
    return order;
}

} // namespace

QList<qsizetype> scoreOrder(const QList<PlayerRecord>& players) {
    const QList<QString> names =
        folded(players.size(), [&](qsizetype i) -> const QString& { return players.at(i).name; });
    QList<qsizetype> order = identity(players.size());
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        const Money x = players.at(a).balance;
        const Money y = players.at(b).balance;
        if (x != y) {
            return x > y;
        }
        return names.at(a) > names.at(b);
    });
    return order;
}

QList<qsizetype> nameOrder(const QList<PlayerRecord>& players, const QList<QString>& balanceTexts) {
    const QList<QString> names =
        folded(players.size(), [&](qsizetype i) -> const QString& { return players.at(i).name; });
    // The entry as the list compares it, character by character: the name,
    // blanks up to 25, the tab, then the balance.
    const auto at = [&](qsizetype player, qsizetype i) -> char16_t {
        const QString& name = names.at(player);
        if (i < name.size()) {
            return name.at(i).unicode();
        }
        const qsizetype tab = std::max<qsizetype>(name.size(), RosterNameWidth);
        if (i < tab) {
            return u' ';
        }
        return i == tab ? u'\t' : 0;
    };
    const auto before = [&](qsizetype a, qsizetype b) {
        const qsizetype end = std::max(names.at(a).size(), names.at(b).size()) + 1;
        for (qsizetype i = 0; i < std::max<qsizetype>(end, RosterNameWidth + 1); ++i) {
            const char16_t x = at(a, i);
            const char16_t y = at(b, i);
            if (x != y) {
                return x < y;
            }
            if (x == u'\t') {
                break;
            }
        }
        return QString::compare(balanceTexts.at(a), balanceTexts.at(b), Qt::CaseInsensitive) < 0;
    };
    QList<qsizetype> order = identity(players.size());
    std::stable_sort(order.begin(), order.end(), before);
    return order;
}

} // namespace quintaro
