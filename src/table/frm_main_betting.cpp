// The betting controls: the quick bets and the key filter of the bet box.

#include "table/frm_main.h"

#include "cards/payouts.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>

namespace quintaro {

void frmMain::btnBet_Click(int share) {
    if (handRunning) {
        return;
    }
    txtCurrentBet->setText(currencyText(quickBetAmount(game->balance(), share)));
    btnDeal_Click();
}

void frmMain::MenuPlayBetNow_Click(int share) {
    btnBet_Click(share);
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtCurrentBet && event->type() == QEvent::KeyPress) {
        return betKeyPress(static_cast<QKeyEvent*>(event));
    }
    if (panelKeyPress(watched, event)) {
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

namespace {

// A digit as the player's locale writes it, or an ASCII one.
bool isBetDigit(QChar c, const QLocale& locale) {
    if (c >= u'0' && c <= u'9') {
        return true;
    }
    const QString zero = locale.zeroDigit();
    if (zero.size() != 1) {
        return false;
    }
    const int offset = c.unicode() - zero.at(0).unicode();
    return offset >= 0 && offset <= 9;
}

} // namespace

// True discards the key. Only typed characters are filtered: the bet box
// takes digits (the locale's own too), its decimal separator, Backspace and
// Tab; Enter deals. Select all, copy, and paste of an amount work as in any
// box. Keys that type nothing (arrows, Delete, Home, End, Shift+Insert)
// edit as usual.
bool frmMain::betKeyPress(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The deal may end the program; the key goes no further.
        btnDeal_Click();
        return true;
    case Qt::Key_Backspace:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
    case Qt::Key_Insert:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return false;
    default:
        break;
    }
    if (event->matches(QKeySequence::SelectAll) || event->matches(QKeySequence::Copy)) {
        return false;
    }
    if (event->matches(QKeySequence::Paste)) {
        const MoneyReading pasted = readWholeAmount(QGuiApplication::clipboard()->text());
        return pasted.kind != MoneyReading::Number || pasted.amount < 0;
    }
    const Qt::KeyboardModifiers mods = event->modifiers();
    const bool control = mods.testFlag(Qt::ControlModifier) && !mods.testFlag(Qt::AltModifier);
    if (control && event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z) {
        // Ctrl+letter types a control character: the clipboard shortcuts
        // among them are refused like any other character.
        return true;
    }
    const QString text = event->text();
    if (text.isEmpty()) {
        return false;
    }
    const QLocale locale;
    if (text == locale.decimalPoint()) {
        return false;
    }
    return !(text.size() == 1 && isBetDigit(text.at(0), locale));
}

} // namespace quintaro
