#pragma once

#include "shell/money.h"

#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

namespace quintaro {

struct AppContext;
class TableGame;

// The one writer of a table's balance into the players file. The game owns
// the balance; the keeper writes it for the player seated at the table
// whenever the game says the file is due a new one (balanceDue: the deal's
// cards are kept, the hand is settled, a new game, a resumed hand) and when
// the player leaves, so that a program killed at any moment leaves the file
// holding the balance after the last settled hand, or that less the bet of
// a hand in progress.
//
// The player is the one seated, not whoever the roster has chosen since: a
// hand in play is paid to the player who bet it.
class BalanceKeeper : public QObject {
    Q_OBJECT
public:
    // Failures are told over window.
    BalanceKeeper(AppContext& ctx, TableGame& game, QWidget* window);

    // The player who sits down; every save from now on is theirs.
    void seat(const QString& player);
    const QString& player() const { return seated; }
    bool hasPlayer() const { return playerSeated; }

    // Writes the balance once more to find out whether the file can take
    // it: no hand is dealt while it cannot. Nothing is told here; the
    // caller refuses the deal with unsavedText().
    bool readyForDeal();
    // The player leaves the table: what they own goes into the file, and a
    // failure is told every time.
    bool leave();

    // Whether the file holds what the table owes the player; while it does
    // not, no hand is dealt.
    bool saved() const { return unsavedReason.isEmpty(); }
    // What the player is told while the balance cannot be saved.
    QString unsavedText(Money balance) const;

private:
    // A failure is told once until a save succeeds again, unless tellOnce
    // is false.
    bool keep(Money balance, bool tellOnce);

    AppContext& ctx;
    TableGame& game;
    QPointer<QWidget> window;
    QString seated;
    bool playerSeated = false;
    bool failureTold = false;
    QString unsavedReason; // why the last save failed; empty once one succeeds
};

} // namespace quintaro
