#pragma once

#include "shell/money.h"

#include <QFont>
#include <QWidget>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace quintaro {

class BalanceLabel;
class BetBox;
class TableGame;

// The bet panel: the bet box, the amount just won, the balance and the
// quick bets. It shows what the game signals and tells the window when the
// player asks for a deal (Enter in the box) or a quick bet.
class BetPanel : public QWidget {
    Q_OBJECT
public:
    BetPanel(const TableGame& game, QWidget* parent);

    QString betText() const;
    void setBetText(const QString& text);
    // The keyboard to the box, its whole text selected.
    void readyBox();
    void setBoxEnabled(bool enabled);
    bool boxEnabled() const;
    void setQuickBetsEnabled(bool enabled);
    // Writes the balance again, in the locale of the moment.
    void showBalance(Money balance);

    QWidget* box() const;
    QWidget* quickBet(int share) const;

signals:
    void dealAsked();
    void quickBetAsked(int share);

private:
    void showWin(Money payout);

    BetBox* bet = nullptr;
    QFont betFont;
    BalanceLabel* balance = nullptr;
    QLabel* won = nullptr;
    std::array<QPushButton*, 6> bets{};
};

} // namespace quintaro
