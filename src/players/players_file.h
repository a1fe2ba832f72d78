#pragma once

#include "shell/money.h"

#include <QString>

namespace quintaro {

struct SaveResult {
    bool ok = true;
    QString error; // the reason, for the player, when !ok
};

// Writes balance into every record of currentPlayer, atomically (see the
// players file notes). (Placeholder.)
SaveResult savePlayerBalance(const QString& playersFile, const QString& dataFolder,
                             const QString& currentPlayer, Money balance);

} // namespace quintaro
