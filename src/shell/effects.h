#pragma once

#include <QColor>
#include <QString>

class QPainter;
class QSize;
class QWidget;

namespace quintaro {

struct AppContext;

// Starts AppFolder + fileName when it exists, whatever the sound setting,
// and returns its length in seconds (0 when nothing plays); nothing waits
// for it. flags is kept for the callers' sake; always 0.
double PlayWaveFile(AppContext& ctx, const QString& fileName, int flags = 0);

// The game's own sounds: only when sounds are on, the file exists and (if
// checkDevice) the system has an output device. Returns the length to wait
// where the pacing waits for the sound, 0 when nothing plays.
double PlayGameSound(AppContext& ctx, const QString& fileName, bool checkDevice = true);

// Window motions. Directions are "UP", "DOWN", "LEFT", "RIGHT" in any
// case; an unknown one makes no motion but keeps the sound and the
// closing steps.
void RollOpen(AppContext& ctx, QWidget* window, const QString& direction);
void RollClose(AppContext& ctx, QWidget* window, const QString& direction);
void SlideIn(AppContext& ctx, QWidget* window, const QString& direction);
void SlideOut(AppContext& ctx, QWidget* window, const QString& direction);

// True once SlideIn has brought the window to its place, so that what
// should follow the arrival can wait for it.
bool HasSlidIn(const QWidget* window);

// Places the window in the middle of its screen.
void CenterForm(QWidget* window);

// The banded background four windows paint: for i from first to last (by
// +1 or -1), a band two units high across the whole width at y, y grows by
// step; the client height is 512 units. colour(i) clamps components to 255.
struct Gradient {
    int first;
    int last;
    int step;
    QColor (*colour)(int i);
};
void paintGradient(QPainter& painter, const QSize& client, const Gradient& gradient);

Gradient cardTableGradient(); // blue, 255 down to 0, step 2
Gradient aboutGradient();     // blue, 255 down to 0, step 3
Gradient rosterGradient();    // red, 85 up to 256, step 3
Gradient addPlayerGradient(); // yellow, 256 down to 0, step 2

} // namespace quintaro
