#pragma once

#include <QPixmap>
#include <QWidget>

namespace quintaro {

// Card pictures drawn by the program: 1-13 clubs, 14-26 diamonds, 27-39
// hearts, 40-52 spades (Ace to King in each block); any other number shows
// the back. 71 x 96 logical pixels, sharp at any device pixel ratio.
QPixmap cardPixmap(int number, qreal devicePixelRatio = 1.0);

// A picture box that shows one card picture. (Placeholder.)
class CardPicture : public QWidget {
    Q_OBJECT
public:
    explicit CardPicture(QWidget* parent = nullptr);
    void setNumber(int number);
    int number() const { return current; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int current = 55;
};

} // namespace quintaro
