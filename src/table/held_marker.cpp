#include "table/held_marker.h"

#include "table/table_accessible.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace quintaro {

namespace {
const QColor MarkerBack(0xFF, 0xD7, 0x00);
} // namespace

HeldMarker::HeldMarker(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleRole(this, QAccessible::StaticText);
    QFont face(QStringLiteral("Liberation Sans"));
    face.setPixelSize(10);
    face.setBold(true);
    setFont(face);
    // The designed badge holds "HELD"; a longer word of another language
    // widens it, centred over the card all the same.
    const int fitted = QFontMetrics(face).horizontalAdvance(tr("HELD")) + 6;
    resize(std::max(MarkerWidth, fitted), MarkerHeight);
    hide();
}

void HeldMarker::placeAbove(const QRect& frame) {
    move(frame.center().x() - width() / 2 + 1, frame.top() - MarkerHeight);
}

void HeldMarker::paintEvent(QPaintEvent*) {
    // Square and opaque: showing or hiding the badge repaints only itself,
    // never the plate under it, whose flash must not paint twice.
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    p.fillRect(rect().adjusted(1, 1, -1, -1), MarkerBack);
    p.setPen(Qt::black);
    p.drawText(rect(), Qt::AlignCenter, tr("HELD"));
}

} // namespace quintaro
