#pragma once

#include <QFont>
#include <QLabel>

#include "shell/money.h"

namespace quintaro {

class TableGame;

// The account balance in the bet panel, as the game signals it: in the
// designed face, smaller only for amounts that need it.
class BalanceLabel : public QLabel {
    Q_OBJECT
public:
    BalanceLabel(const TableGame& game, QWidget* parent);

    // Shows a balance; the game's changes come by themselves, this is for
    // writing the same one again (in the locale of the moment).
    void showBalance(Money balance);

private:
    QFont designed;
};

} // namespace quintaro
