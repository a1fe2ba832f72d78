#pragma once

#include "players/players_file.h"

#include <QList>
#include <QLocale>
#include <QString>

namespace quintaro {

inline constexpr int RosterNameWidth = 25;

// The roster's entry for a player: the name padded with blanks to 25
// characters (a longer name stays whole), a tab, the balance as currency.
QString rosterEntryText(const QString& name, const QString& balanceText);

// Player indexes in the score view's order: highest balance first, equal
// balances in descending name order (ignoring case).
QList<qsizetype> scoreOrder(const QList<PlayerRecord>& players);

// Player indexes in the name view's order: by entry text (see
// rosterEntryText) ignoring case, with balanceTexts[i] the balance shown
// for players[i].
QList<qsizetype> nameOrder(const QList<PlayerRecord>& players, const QList<QString>& balanceTexts);

} // namespace quintaro
