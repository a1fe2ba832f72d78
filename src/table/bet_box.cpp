#include "table/bet_box.h"

#include <QFocusEvent>
#include <QMouseEvent>

namespace quintaro {

void BetBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (event->reason() == Qt::MouseFocusReason) {
        selectOnRelease = true;
    } else if (event->reason() != Qt::PopupFocusReason) {
        // Back from its own context menu the box keeps what it had.
        selectAll();
    }
}

void BetBox::focusOutEvent(QFocusEvent* event) {
    selectOnRelease = false;
    QLineEdit::focusOutEvent(event);
}

void BetBox::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    if (selectOnRelease) {
        selectOnRelease = false;
        if (!hasSelectedText()) {
            selectAll();
        }
    }
}

} // namespace quintaro
