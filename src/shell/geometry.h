#pragma once

#include <QColor>
#include <QRect>

namespace quintaro {

// The windows were laid out in twips: 15 twips make one logical pixel at
// 96 dpi. Qt's device-pixel scaling takes it from there.
constexpr int tw(int twips) {
    return twips >= 0 ? (twips + 7) / 15 : -((-twips + 7) / 15);
}

inline QRect twRect(int left, int top, int width, int height) {
    return {tw(left), tw(top), tw(width), tw(height)};
}

// Colours are given as &H00BBGGRR values.
inline QColor vbColor(unsigned int bgr) {
    return QColor(static_cast<int>(bgr & 0xFFu), static_cast<int>((bgr >> 8) & 0xFFu),
                  static_cast<int>((bgr >> 16) & 0xFFu));
}

// Heights in the 512-unit vertical scale of a client area.
inline int scaleUnits(double units, int clientHeight) {
    return static_cast<int>(units * clientHeight / 512.0 + 0.5);
}

} // namespace quintaro
