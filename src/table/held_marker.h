#pragma once

#include <QWidget>

namespace quintaro {

// The "HELD" badge over a card place: black on gold with a black rim, so
// that it reads the same on the plate's blue and in the win flash's green,
// whatever colour the card's frame has. It only paints; clicks pass
// through to the plate below.
class HeldMarker : public QWidget {
    Q_OBJECT
public:
    static constexpr int MarkerWidth = 44;
    static constexpr int MarkerHeight = 14;

    explicit HeldMarker(QWidget* parent = nullptr);

    // Centres the badge over a card frame, in the gap above it.
    void placeAbove(const QRect& frame);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace quintaro
