#pragma once

#include <QWidget>

namespace quintaro {

// The small picture of the Quick Start window and the about box: a playing
// card leaning on a poker chip, painted at whatever pixel ratio the screen
// has. It only paints; the mouse passes through.
class ChipIcon : public QWidget {
public:
    explicit ChipIcon(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace quintaro
