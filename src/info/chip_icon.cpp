#include "info/chip_icon.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace quintaro {

ChipIcon::ChipIcon(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

void ChipIcon::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Drawn on a 32-unit square, whatever the widget's size.
    const double side = std::min(width(), height());
    p.scale(side / 32.0, side / 32.0);

    // The chip: red disc, white edge spots, a lighter inner ring.
    const QPointF centre(19.0, 19.0);
    p.setPen(QPen(QColor(0x60, 0x00, 0x00), 1.0));
    p.setBrush(QColor(0xC8, 0x10, 0x10));
    p.drawEllipse(centre, 12.0, 12.0);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    for (int i = 0; i < 8; ++i) {
        const double angle = i * std::numbers::pi / 4.0;
        p.save();
        p.translate(centre);
        p.rotate(angle * 180.0 / std::numbers::pi);
        p.drawRect(QRectF(9.0, -1.6, 3.0, 3.2));
        p.restore();
    }
    p.setPen(QPen(QColor(0xFF, 0xC0, 0xC0), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, 6.5, 6.5);

    // The card, tilted in front of the chip, with a red heart.
    p.save();
    p.translate(10.0, 14.0);
    p.rotate(-14.0);
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 0.8));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(-7.0, -10.0, 14.0, 20.0), 2.0, 2.0);
    QPainterPath heart;
    heart.moveTo(0.0, 5.0);
    heart.cubicTo(-7.0, -1.0, -3.5, -6.5, 0.0, -2.5);
    heart.cubicTo(3.5, -6.5, 7.0, -1.0, 0.0, 5.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xD0, 0x00, 0x00));
    p.drawPath(heart);
    p.restore();
}

} // namespace quintaro
