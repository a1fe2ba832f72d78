// Beside the designed table: the held markers, the amount won and its lit
// payout entry, the hold keys and Fast Play.

#include "table/frm_main.h"

#include "shell/app_context.h"
#include "shell/geometry.h"
#include "shell/settings.h"
#include "shell/widgets.h"
#include "table/held_marker.h"
#include "table/payout_schedule.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QShortcut>

namespace quintaro {

namespace {

const QColor WonColour(0xFF, 0xD7, 0x00);
constexpr double WonPoints = 9.75;
constexpr double SmallestWonPoints = 5.0;

// Large amounts take a smaller face rather than run into the balance.
void fitText(QLabel* label) {
    QFont face = label->font();
    face.setPointSizeF(WonPoints);
    while (QFontMetrics(face).horizontalAdvance(label->text()) > label->width() &&
           face.pointSizeF() > SmallestWonPoints) {
        face.setPointSizeF(face.pointSizeF() - 0.25);
    }
    label->setFont(face);
}

} // namespace

void frmMain::buildFeedback() {
    for (int k = 1; k <= 5; ++k) {
        auto* marker = new HeldMarker(SSPanel1);
        marker->placeAbove(SSPanel2[k]->geometry());
        marker->setAccessibleName(tr("Card %1 held").arg(k));
        heldMarker[k] = marker;
    }

    // Between the bet box and "Account Balance:", on the balance's row.
    lblWon = new QLabel(Frame1);
    lblWon->setGeometry(twRect(3540, 240, 1860, 240));
    lblWon->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont face(QStringLiteral("Liberation Sans"));
    face.setPointSizeF(WonPoints);
    lblWon->setFont(face);
    QPalette palette = lblWon->palette();
    palette.setColor(QPalette::WindowText, WonColour);
    lblWon->setPalette(palette);
    lblWon->hide();

    // After the designed items, so that they keep their places.
    MenuPlay->addSeparator();
    MenuPlayFastPlay = MenuPlay->addAction(tr("&Fast Play"));
    MenuPlayFastPlay->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    MenuPlayFastPlay->setCheckable(true);
    MenuPlayFastPlay->setChecked(ctx.FastPlay);
    connect(MenuPlayFastPlay, &QAction::triggered, this, &frmMain::MenuPlayFastPlay_Click);

    // Plain digits hold cards only while holding: the bet box, which takes
    // digits the rest of the time, is disabled then.
    for (int k = 1; k <= 5; ++k) {
        const auto key = static_cast<Qt::Key>(Qt::Key_0 + k);
        const auto makeKey = [this, k](const QKeySequence& sequence) {
            auto* shortcut = new QShortcut(sequence, this);
            shortcut->setEnabled(false);
            connect(shortcut, &QShortcut::activated, this, [this, k] {
                if (game->holding()) {
                    btnDiscard_Click(k);
                }
            });
            return shortcut;
        };
        holdKeys[static_cast<std::size_t>(k)] = makeKey(QKeySequence(key));
        holdKeys[static_cast<std::size_t>(k + 5)] = makeKey(QKeySequence(Qt::KeypadModifier | key));
    }
}

void frmMain::connectFeedback() {
    connect(game, &TableGame::holdChanged, this,
            [this](int place, bool hold) { heldMarker[place]->setVisible(hold); });
    const auto clearHand = [this] {
        for (int k = 1; k <= 5; ++k) {
            heldMarker[k]->hide();
        }
        showWin(0, -1);
    };
    connect(game, &TableGame::betTaken, this, clearHand);
    connect(game, &TableGame::tableReset, this, clearHand);
    connect(game, &TableGame::paid, this, [this](const TableGame::Settlement& settlement) {
        if (settlement.win()) {
            showWin(settlement.payout, settlement.category);
        }
    });
    connect(game, &TableGame::phaseChanged, this, [this](TableGame::Phase phase) {
        for (QShortcut* shortcut : holdKeys) {
            if (shortcut != nullptr) {
                shortcut->setEnabled(phase == TableGame::Phase::Holding);
            }
        }
    });
}

void frmMain::showWin(Money payout, int category) {
    lblScheduleTop->setLit(category);
    lblScheduleBottom->setLit(category);
    for (PayoutLine* line : std::as_const(gameSchedule)) {
        line->setLit(category);
    }
    if (category < 0) {
        lblWon->hide();
        lblWon->clear();
        return;
    }
    lblWon->setText(tr("Won %1").arg(currencyText(payout)));
    fitText(lblWon);
    lblWon->show();
}

const durations::HandPacing& frmMain::pacing() const {
    return ctx.FastPlay ? durations::FastPacing : durations::TablePacing;
}

void frmMain::MenuPlayFastPlay_Click() {
    ctx.FastPlay = MenuPlayFastPlay->isChecked();
    WriteSetting(ctx, FastPlayKey, ctx.FastPlay ? QStringLiteral("Yes") : QStringLiteral("No"));
}

} // namespace quintaro
