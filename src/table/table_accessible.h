#pragma once

#include <QAccessible>

class QWidget;

namespace quintaro {

// The table draws its own controls (panels that click, card frames, the
// schedule's entries, the held badges), which Qt's accessibility knows only
// as plain widgets. A widget given a role here is offered to assistive
// tools with that role; a checkable one also with its checked state; a
// Button-like one with a press action that clicks it.

// Give the role before the widget's first name or event: tools remember a
// widget's interface from the first time they ask.
void setAccessibleRole(QWidget* widget, QAccessible::Role role);
// Makes the widget checkable and tells the tools when the state changes.
void setAccessibleChecked(QWidget* widget, bool checked);
// Announces a moment worth telling (a hand's result) from that widget.
void announce(QWidget* widget);

} // namespace quintaro
