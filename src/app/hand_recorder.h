#pragma once

#include "history/hand_history.h"
#include "table/table_game.h"

#include <QObject>
#include <QPointer>

namespace quintaro {

struct AppContext;
class frmMain;

// Keeps every settled hand of one card table in the hand history (each hand
// of a round as a row of its own, the round in one transaction), with the
// exact values of the best hold and of the hold made, and the round in play
// from the moment its cards are known until it is settled, so that the
// table can take it up again. A history that cannot be kept never stops
// play: the player is told of each new problem, after the table has saved
// the hand's balance, and the game goes on.
class HandRecorder : public QObject {
    Q_OBJECT
public:
    HandRecorder(AppContext& ctx, frmMain* table);

private:
    void record(const TableGame::Settlement& settlement);
    void keepHandInPlay();
    void tellOfProblem();

    AppContext& ctx;
    QPointer<frmMain> table;
    HandHistory hands;
};

} // namespace quintaro
