#pragma once

#include <QLineEdit>

namespace quintaro {

// The bet box. However the player enters it (Tab, a click, the window's
// activation), its whole text is selected, so that a typed amount replaces
// the bet shown instead of being added to its end. A click that selects
// part of the text by dragging keeps that selection.
class BetBox : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The focus came with a mouse press: the selection follows its release,
    // which would otherwise place the cursor where the click was.
    bool selectOnRelease = false;
};

} // namespace quintaro
