#pragma once

#include <QAccessible>

#include <functional>

class QWidget;

namespace quintaro {

class SSPanel;

// The table draws its own controls (panels that click, card frames, the
// schedule's entries, the held badges), which Qt's accessibility knows only
// as plain widgets. A widget given a role here is offered to assistive
// tools with that role; a checkable one also with its checked state; a
// Button-like one with a press action that clicks it.

// Offers the drawn controls to the tools; before the first is made.
void installDrawnControls();
// Give the role before the widget's first name or event: tools remember a
// widget's interface from the first time they ask.
void setAccessibleRole(QWidget* widget, QAccessible::Role role);
// Makes the widget checkable and tells the tools when the state changes.
void setAccessibleChecked(QWidget* widget, bool checked);
// Gives the widget a new name and tells the tools, when it changed.
void rename(QWidget* widget, const QString& name);
// Gives the widget a new description and tells the tools, when it changed.
// Screen readers read a description change of the focused control at once;
// Qt 6.4's AT-SPI bridge drops alerts.
void redescribe(QWidget* widget, const QString& description);
// Announces a moment worth telling (a hand's result) from that widget.
void announce(QWidget* widget);

// Lets the keyboard reach a panel that clicks: Tab stops on it (a click
// keeps the focus where it was), and Space or Enter clicks it, as on a
// button.
void clickOnKeys(SSPanel* panel);

// Hears every event the table sends to the tools, beside them; for tests,
// which run where no tool listens and Qt drops the events unsent.
void setAccessibilityListener(std::function<void(QObject*, QAccessible::Event)> listener);

} // namespace quintaro
