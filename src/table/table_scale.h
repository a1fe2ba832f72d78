#pragma once

#include <QFont>
#include <QPoint>

class QWidget;

namespace quintaro {

// The card table drawn larger or smaller than designed: every control's
// designed rectangle and font multiplied by one factor. A widget's design
// is taken the first time it is scaled, from where it stands at the
// factor then in force; a widget that its view has moved, resized or
// given another font since is taken anew the same way, so views may keep
// placing and fitting their controls (in scaled units, see factorOf).
namespace design_scale {

// Scales every widget below root (root itself keeps its size): its
// children lie at offset plus their scaled rectangles.
void apply(QWidget* root, double factor, QPoint offset);
// Gives a widget its designed rectangle, for a view that lays its
// controls out again in designed units; the next apply places it.
void setDesign(QWidget* widget, const QRect& design);
// The factor in force for widget's window: 1 until the window is scaled.
double factorOf(const QWidget* widget);
// The designed font at a factor.
QFont scaled(const QFont& design, double factor);

} // namespace design_scale

} // namespace quintaro
