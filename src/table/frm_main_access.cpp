// The table for assistive tools and the keyboard: names and roles of the
// controls, cards and panels, what changes announced, and a Tab order that
// reaches everything a mouse can use.

#include "table/frm_main.h"

#include "cards/hand_evaluation.h"
#include "shell/card_pictures.h"
#include "shell/money.h"
#include "shell/widgets.h"
#include "table/table_accessible.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace quintaro {

namespace {

void makeReachable(SSPanel* panel, QObject* filter) {
    // Tab only: a click keeps the focus where it was, the bet box included.
    panel->setFocusPolicy(Qt::TabFocus);
    panel->installEventFilter(filter);
}

} // namespace

void frmMain::setUpAccessibility() {
    client->setAccessibleName(tr("Card table"));

    setAccessibleRole(SSPanel1, QAccessible::Grouping);
    SSPanel1->setAccessibleName(tr("Cards"));
    for (int k = 1; k <= 5; ++k) {
        // The frame is the card for the keyboard and for tools: it clicks
        // like the card, and its name tells the card and its mark.
        setAccessibleRole(SSPanel2[k], QAccessible::Button);
        makeReachable(SSPanel2[k], this);
        SSPanel2[k]->setStrongFocusFrame(true);
        setAccessibleRole(picCard[k], QAccessible::Graphic);
        describeCard(k);
    }
    setAccessibleRole(SSPanelStatus, QAccessible::StatusBar);

    setAccessibleRole(btnDeal, QAccessible::Button);
    btnDeal->setAccessibleName(tr("Deal (F12)"));
    makeReachable(btnDeal, this);
    setAccessibleRole(btnDraw, QAccessible::Button);
    btnDraw->setAccessibleName(tr("Draw (F12)"));
    makeReachable(btnDraw, this);

    setAccessibleRole(Frame1, QAccessible::Grouping);
    Frame1->setAccessibleName(tr("Betting"));
    txtCurrentBet->setAccessibleName(tr("Current bet"));
    lblPlayersMoney->setAccessibleName(tr("Account balance: ") + lblPlayersMoney->text().trimmed());
    for (int n = 1; n <= 5; ++n) {
        btnBet[n]->setAccessibleName(tr("Bet %1% (F%2)").arg(n * 10).arg(n + 4));
    }
    setAccessibleRole(fraWinners, QAccessible::Grouping);
    fraWinners->setAccessibleName(tr("Winning Hands: Payout"));

    // Top to bottom as the table reads: the cards, their marks, Deal or
    // Draw, the bet box and the quick bets. Hidden and disabled ones drop
    // out of the round by themselves.
    QList<QWidget*> order;
    for (int k = 1; k <= 5; ++k) {
        order.append(SSPanel2[k]);
    }
    for (int k = 1; k <= 5; ++k) {
        order.append(btnDiscard[k]);
    }
    order << btnDeal << btnDraw << txtCurrentBet;
    for (int n = 1; n <= 5; ++n) {
        order.append(btnBet[n]);
    }
    for (qsizetype i = 1; i < order.size(); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }

    connectAccessibility();
}

void frmMain::connectAccessibility() {
    connect(game, &TableGame::cardChanged, this, [this](int place, QChar) { describeCard(place); });
    connect(game, &TableGame::holdChanged, this, [this](int place, bool hold) {
        describeCard(place);
        rename(btnDiscard[place],
               tr("Card %1: %2").arg(place).arg(hold ? tr("Hold") : tr("Discard")));
    });
    connect(game, &TableGame::balanceChanged, this, [this](Money) {
        rename(lblPlayersMoney, tr("Account balance: ") + lblPlayersMoney->text().trimmed());
    });
    connect(game, &TableGame::settled, this, [this](const TableGame::Settlement& settlement) {
        handResult = settlement.win()
                         ? tr("%1, won %2")
                               .arg(handName(settlement.category), currencyText(settlement.payout))
                         : handName(NoHand);
        announce(SSPanelStatus);
    });
    // The next hand starts without the last one's result.
    const auto forgetResult = [this] {
        handResult.clear();
        if (resultHolder != nullptr) {
            redescribe(resultHolder, QString());
        }
        resultHolder = nullptr;
    };
    connect(game, &TableGame::betTaken, this, forgetResult);
    connect(game, &TableGame::tableReset, this, forgetResult);
    connect(game, &TableGame::paid, this,
            [this](const TableGame::Settlement&) { announce(lblWon); });
}

void frmMain::describeCard(int place) {
    const QChar card = game->card(place);
    const QString face = cardSpokenName(card.isNull() ? CardBackPicture : cardPicture(card));
    const bool held = game->held(place);
    rename(picCard[place], face);
    rename(SSPanel2[place],
           tr("Card %1: %2%3").arg(place).arg(face, held ? tr(", held") : QString()));
    setAccessibleChecked(SSPanel2[place], held);
}

void frmMain::tellHandResult() {
    if (handResult.isEmpty()) {
        return;
    }
    QWidget* focused = QApplication::focusWidget();
    QWidget* holder = focused != nullptr && isAncestorOf(focused) ? focused : SSPanelStatus;
    if (resultHolder != nullptr && resultHolder != holder) {
        redescribe(resultHolder, QString());
    }
    resultHolder = holder;
    redescribe(holder, handResult);
}

// Space or Enter on a focused panel clicks it, as a button would.
bool frmMain::panelKeyPress(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    auto* panel = qobject_cast<SSPanel*>(watched);
    if (panel == nullptr || panel->focusPolicy() == Qt::NoFocus) {
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() != Qt::NoModifier && key->modifiers() != Qt::KeypadModifier) {
        return false;
    }
    switch (key->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (panel->isEnabled()) {
            emit panel->clicked();
        }
        return true;
    default:
        return false;
    }
}

} // namespace quintaro
