#pragma once

#include "players/players_file.h"

#include <QByteArray>
#include <QString>

namespace quintaro::test {

// A repeatable stand-in for the clock-seeded generator: steps through
// 1/modulus, 2/modulus, ... so cipher strings come out the same each run.
UniformSource steppedSeeds(int modulus = 97);

// One player's two enciphered lines, as the game writes them.
QByteArray record(const QString& name, const QString& balance);

} // namespace quintaro::test
