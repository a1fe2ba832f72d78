#pragma once

#include <QList>
#include <QMap>
#include <QWidget>

class QLabel;

namespace quintaro {

class GameRules;
class PayoutLine;
class TableGame;

// "Winning Hands: Payout" at the foot of the table: the own game's two
// described lines, or the pay lines of the game in play, with the entry of
// the hand just paid lit.
class SchedulePanel : public QWidget {
    Q_OBJECT
public:
    SchedulePanel(const TableGame& game, QWidget* parent);

private:
    void showPayTable(const GameRules& rules);
    void light(int category);
    // Several hands: every line that paid lit, each with how many hands
    // made it.
    void lightCounts(const QMap<int, int>& counts);
    void clearCounts();

    QLabel* heading = nullptr;
    PayoutLine* top = nullptr;    // One Pair ... Straight Flush
    PayoutLine* bottom = nullptr; // Three of a Kind ... Royal Flush
    QList<PayoutLine*> gameLines; // the pay lines of a game other than the own
    QList<QLabel*> counts;        // "×3" after each lit entry of a round of several hands
};

} // namespace quintaro
