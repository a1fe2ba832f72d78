#pragma once

class QWidget;

namespace quintaro {

// Asks the window manager to give window no close button (and no close
// function), for windows designed without a control box: on X11 through
// the Motif hints, which Qt only writes with a close function when the
// window asks for none of minimise, maximise or close. Window managers
// that ignore the hints still show the button; the window's closeEvent
// then acts as its own way out. Kept for every later showing.
void askForNoCloseButton(QWidget* window);

// For a window that a modal dialog has just stopped blocking: the window
// manager may have handed it the focus while the dialog still blocked it,
// which Qt ignores, and then it takes no keys until clicked. When the X
// focus is the window's, Qt is told so; otherwise the window asks for it.
void reclaimFocus(QWidget* window);

} // namespace quintaro
