#include "table/table_scale.h"

#include <QLabel>
#include <QVariant>
#include <QWidget>

#include <cmath>

namespace quintaro::design_scale {

namespace {

constexpr const char* FactorProperty = "quintaroScale";
constexpr const char* DesignRect = "quintaroDesignRect";
constexpr const char* ScaledRect = "quintaroScaledRect";
constexpr const char* DesignFont = "quintaroDesignFont";
constexpr const char* ScaledFont = "quintaroScaledFont";

// Edges rounded each on its own, so that controls that touch at design
// size still touch.
QRect scaledRect(const QRectF& design, double factor, QPoint offset) {
    const int left = static_cast<int>(std::lround(design.left() * factor));
    const int top = static_cast<int>(std::lround(design.top() * factor));
    const int right = static_cast<int>(std::lround((design.left() + design.width()) * factor));
    const int bottom = static_cast<int>(std::lround((design.top() + design.height()) * factor));
    return QRect(left, top, right - left, bottom - top).translated(offset);
}

void scaleWidget(QWidget* widget, bool onRoot, double before, double factor, QPoint offsetBefore,
                 QPoint offset) {
    const QRect now = widget->geometry();
    QVariant design = widget->property(DesignRect);
    if (!design.isValid() || widget->property(ScaledRect).toRect() != now) {
        const QPoint shift = onRoot ? offsetBefore : QPoint();
        const QRectF placed(now.translated(-shift));
        design = QRectF(placed.left() / before, placed.top() / before, placed.width() / before,
                        placed.height() / before);
        widget->setProperty(DesignRect, design);
    }
    const QRect target = scaledRect(design.toRectF(), factor, onRoot ? offset : QPoint());
    widget->setGeometry(target);
    widget->setProperty(ScaledRect, target);

    if (!widget->testAttribute(Qt::WA_SetFont)) {
        return;
    }
    QVariant font = widget->property(DesignFont);
    if (!font.isValid() || widget->property(ScaledFont).value<QFont>() != widget->font()) {
        font = scaled(widget->font(), 1.0 / before);
        widget->setProperty(DesignFont, font);
    }
    const QFont face = scaled(font.value<QFont>(), factor);
    widget->setFont(face);
    widget->setProperty(ScaledFont, face);
    // Type does not grow quite in proportion: a one-line label keeps room
    // for its whole text.
    if (auto* label = qobject_cast<QLabel*>(widget);
        label != nullptr && !label->wordWrap() && label->sizeHint().width() > label->width()) {
        label->resize(label->sizeHint().width(), label->height());
        widget->setProperty(ScaledRect, label->geometry());
    }
}

} // namespace

QFont scaled(const QFont& design, double factor) {
    QFont font = design;
    if (design.pointSizeF() > 0) {
        font.setPointSizeF(design.pointSizeF() * factor);
    } else if (design.pixelSize() > 0) {
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(design.pixelSize() * factor))));
    }
    return font;
}

void setDesign(QWidget* widget, const QRect& design) {
    // Placed at once as well: a widget never resized is sized to its own
    // liking when first shown, which would be taken for a view's move.
    widget->setGeometry(scaledRect(QRectF(design), factorOf(widget), QPoint()));
    widget->setProperty(DesignRect, QRectF(design));
    widget->setProperty(ScaledRect, widget->geometry());
}

double factorOf(const QWidget* widget) {
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        const QVariant factor = w->property(FactorProperty);
        if (factor.isValid()) {
            return factor.toDouble();
        }
        if (w->isWindow()) {
            break;
        }
    }
    return 1.0;
}

void apply(QWidget* root, double factor, QPoint offset) {
    const double before = factorOf(root);
    const QPoint offsetBefore = root->property("quintaroScaleOffset").toPoint();
    root->setProperty(FactorProperty, factor);
    root->setProperty("quintaroScaleOffset", offset);
    const QList<QWidget*> widgets = root->findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        // Windows of their own (dialogs over the table) keep their size.
        if (widget->window() != root->window()) {
            continue;
        }
        scaleWidget(widget, widget->parentWidget() == root, before, factor, offsetBefore, offset);
    }
}

} // namespace quintaro::design_scale
