#pragma once

#include <QPixmap>
#include <QRectF>
#include <QWidget>

class QPainter;

namespace quintaro {

// Logical size of every card picture.
inline constexpr int CardPictureWidth = 71;
inline constexpr int CardPictureHeight = 96;

// Card pictures drawn by the program: 1-13 clubs, 14-26 diamonds, 27-39
// hearts, 40-52 spades (Ace to King in each block), 53 the joker; any other
// number shows the back. 71 x 96 logical pixels, rendered at the given device pixel
// ratio so that they stay sharp; outside the rounded corners the pixmap is
// transparent. Pictures are drawn once per number and ratio and then reused.
QPixmap cardPixmap(int number, qreal devicePixelRatio = 1.0);

// Paints the back into any rectangle, drawn afresh at that size rather
// than a picture scaled down, so that a small card's back stays sharp.
void paintCardBack(QPainter& p, const QRectF& box);

// True for the numbers that show a face (1-52).
bool isCardFace(int number);

// What a screen reader says for a picture: "king of hearts", "joker" or
// "face down".
QString cardSpokenName(int number);

// A picture box that shows one card picture from its top-left corner on the
// box's back colour (&H00FF8080).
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
    // The picture at a size other than its own.
    QPixmap scaledPicture;
    int scaledNumber = 0;
    int scaledWidth = 0;
};

} // namespace quintaro
