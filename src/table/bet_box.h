#pragma once

#include <QLineEdit>

namespace quintaro {

// The bet box. However the player enters it (Tab, a click, the window's
// activation), its whole text is selected, so that a typed amount replaces
// the bet shown instead of being added to its end. A click that selects
// part of the text by dragging keeps that selection.
//
// Only typed characters are filtered: the box takes digits (the locale's
// own too), its decimal separator, Backspace and Tab; Enter asks for the
// deal. Select all, copy, and paste of an amount work as in any box. Keys
// that type nothing (arrows, Delete, Home, End, Shift+Insert) edit as
// usual.
class BetBox : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

signals:
    void dealAsked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // True when the key types nothing into the box.
    bool refuses(QKeyEvent* event) const;

    // The focus came with a mouse press: the selection follows its release,
    // which would otherwise place the cursor where the click was.
    bool selectOnRelease = false;
};

} // namespace quintaro
