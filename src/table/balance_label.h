#pragma once

#include <QFont>
#include <QLabel>

namespace quintaro {

class TableGame;

// The account balance in the bet panel, as the game signals it: in the
// designed face, smaller only for amounts that need it.
class BalanceLabel : public QLabel {
    Q_OBJECT
public:
    BalanceLabel(const TableGame& game, QWidget* parent);

private:
    void showBalance(const QString& caption);

    QFont designed;
};

} // namespace quintaro
