#pragma once

#include "players/players_file.h"

#include <QList>
#include <QString>

namespace quintaro {

// The characters of name that the players file (Windows-1252) cannot hold,
// each once, in the order typed, separated by blanks; empty when every
// character is kept exactly.
QString unstorableCharacters(const QString& name);

// Two names are one player's when the file would hold the same text for
// both, compared without case: a save writes every record of that name.
bool sameStoredName(const QString& a, const QString& b);

// Why a name typed for a new player cannot be added to players, for the
// player to read; empty when it can.
QString newPlayerNameProblem(const QString& name, const QList<PlayerRecord>& players);

} // namespace quintaro
