#include "shell/effects.h"

#include "shell/app_context.h"
#include "shell/timing.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace quintaro {

void PlayWaveFile(AppContext& ctx, const QString& fileName, int flags) {
    Q_UNUSED(flags);
    const QString path = ctx.wavePath(fileName);
    if (!QFileInfo(path).isFile()) {
        return;
    }
    if (ctx.sound != nullptr) {
        ctx.sound->playSync(path);
    }
    Timing::processEvents();
}

void PlayGameSound(AppContext& ctx, const QString& fileName, bool checkDevice) {
    if (!ctx.PlaySounds || ctx.sound == nullptr) {
        return;
    }
    if (checkDevice && ctx.sound->deviceCount() < 1) {
        return;
    }
    const QString path = ctx.wavePath(fileName);
    if (QFileInfo(path).isFile()) {
        ctx.sound->playSync(path);
    }
}

void CenterForm(QWidget* window) {
    if (window == nullptr) {
        return;
    }
    QScreen* screen =
        window->screen() != nullptr ? window->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    const QRect area = screen->geometry();
    const QSize size = window->frameGeometry().size();
    window->move(area.x() + area.width() / 2 - size.width() / 2,
                 area.y() + area.height() / 2 - size.height() / 2);
}

void paintGradient(QPainter& painter, const QSize& client, const Gradient& gradient) {
    const double unit = client.height() / 512.0;
    const int dir = gradient.last >= gradient.first ? 1 : -1;
    int y = 0;
    for (int i = gradient.first;; i += dir) {
        const int top = static_cast<int>(std::floor(y * unit));
        const int bottom = static_cast<int>(std::floor((y + 2) * unit));
        if (top < client.height()) {
            painter.fillRect(QRect(0, top, client.width(), std::max(1, bottom - top)),
                             gradient.colour(i));
        }
        y += gradient.step;
        if (i == gradient.last) {
            break;
        }
    }
}

namespace {
int clamp255(int v) {
    return std::clamp(v, 0, 255);
}
QColor blue(int i) {
    return {0, 0, clamp255(i)};
}
QColor red(int i) {
    return {clamp255(i), 0, 0};
}
QColor yellow(int i) {
    return {clamp255(i), clamp255(i), 0};
}
} // namespace

Gradient cardTableGradient() {
    return {255, 0, 2, blue};
}
Gradient aboutGradient() {
    return {255, 0, 3, blue};
}
Gradient rosterGradient() {
    return {85, 256, 3, red};
}
Gradient addPlayerGradient() {
    return {256, 0, 2, yellow};
}

} // namespace quintaro
