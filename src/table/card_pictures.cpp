#include "table/card_pictures.h"

#include <QPainter>

namespace quintaro {

QPixmap cardPixmap(int number, qreal devicePixelRatio) {
    Q_UNUSED(number);
    QPixmap pixmap(QSize(71, 96) * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::white);
    return pixmap;
}

CardPicture::CardPicture(QWidget* parent) : QWidget(parent) {}

void CardPicture::setNumber(int number) {
    current = number;
    update();
}

void CardPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(0, 0, cardPixmap(current, devicePixelRatioF()));
}

} // namespace quintaro
