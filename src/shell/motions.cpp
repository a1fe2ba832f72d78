#include "shell/app_context.h"
#include "shell/effects.h"
#include "shell/timing.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <cmath>
#include <functional>

namespace quintaro {

namespace {

// Wayland lets no program place its own windows: there the motions are
// left out, and only the sounds and the closing steps remain.
bool windowsCanMove() {
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

QRect screenArea(QWidget* window) {
    QScreen* screen =
        window->screen() != nullptr ? window->screen() : QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->geometry() : QRect(0, 0, 1024, 768);
}

// v = from, from + step, ... while v has not passed to; each value goes to
// set, followed by one frame. False when the motion was cut short: the
// program is ending, or the window is gone.
bool stepFromTo(const QPointer<QWidget>& window, double from, double to, double step,
                const std::function<void(int)>& set) {
    if (step == 0.0 || (to - from) * step < 0.0) {
        return !window.isNull() && !Timing::stopping();
    }
    const auto steps = static_cast<long>(std::floor((to - from) / step + 1e-9)) + 1;
    for (long i = 0; i < steps; ++i) {
        set(static_cast<int>(std::lround(from + static_cast<double>(i) * step)));
        Timing::frame();
        if (window.isNull() || Timing::stopping()) {
            return false;
        }
    }
    return true;
}

// A fixed-size window refuses the sizes in between; the roll lifts the
// limits while it runs and puts them back afterwards.
class SizeLimitsLifted {
public:
    explicit SizeLimitsLifted(QWidget* w)
        : window(w), minimum(w->minimumSize()), maximum(w->maximumSize()) {
        window->setMinimumSize(0, 0);
        window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    ~SizeLimitsLifted() {
        if (!window.isNull()) {
            window->setMinimumSize(minimum);
            window->setMaximumSize(maximum);
        }
    }
    SizeLimitsLifted(const SizeLimitsLifted&) = delete;
    SizeLimitsLifted& operator=(const SizeLimitsLifted&) = delete;

private:
    QPointer<QWidget> window;
    QSize minimum;
    QSize maximum;
};

constexpr char slidInProperty[] = "quintaroSlidIn";

bool usable(QWidget* window) {
    return window != nullptr && !Timing::stopping();
}

} // namespace

void RollOpen(AppContext& ctx, QWidget* window, const QString& direction) {
    if (!usable(window)) {
        return;
    }
    QPointer<QWidget> guard(window);
    const QString dir = direction.toUpper();
    const int w = window->width();
    const int h = window->height();
    if (windowsCanMove() && (dir == QLatin1String("DOWN") || dir == QLatin1String("RIGHT"))) {
        const SizeLimitsLifted lifted(window);
        bool whole = true;
        if (dir == QLatin1String("DOWN")) {
            whole = stepFromTo(guard, 0, h, h / 50.0, [&](int v) { guard->resize(w, v); });
        } else {
            whole = stepFromTo(guard, 0, w, w / 1000.0, [&](int v) { guard->resize(v, h); });
        }
        if (!whole || guard.isNull()) {
            return;
        }
        guard->resize(w, h);
    }
    Timing::Pause(PlayWaveFile(ctx, QStringLiteral("ClickBg.wav")));
}

void RollClose(AppContext& ctx, QWidget* window, const QString& direction) {
    if (!usable(window)) {
        return;
    }
    QPointer<QWidget> guard(window);
    const QString dir = direction.toUpper();
    const int w = window->width();
    const int h = window->height();
    bool whole = true;
    if (windowsCanMove() && (dir == QLatin1String("UP") || dir == QLatin1String("LEFT"))) {
        const SizeLimitsLifted lifted(window);
        if (dir == QLatin1String("UP")) {
            whole = stepFromTo(guard, h, 0, -h / 20.0, [&](int v) { guard->resize(w, v); });
        } else {
            whole = stepFromTo(guard, w, 0, -w / 50.0, [&](int v) { guard->resize(v, h); });
        }
    }
    if (!whole || guard.isNull() || Timing::stopping()) {
        return;
    }
    guard->hide();
    guard->resize(w, h);
    Timing::Pause(PlayWaveFile(ctx, QStringLiteral("message2.wav")));
}

void SlideIn(AppContext& ctx, QWidget* window, const QString& direction) {
    if (!usable(window)) {
        return;
    }
    QPointer<QWidget> guard(window);
    const QString dir = direction.toUpper();
    const QRect screen = screenArea(window);
    const QRect frame = window->frameGeometry();
    const int left = frame.x();
    const int top = frame.y();
    const double sw = screen.width();
    const double sh = screen.height();
    const auto moveTop = [&](int v) { guard->move(left, v); };
    const auto moveLeft = [&](int v) { guard->move(v, top); };
    bool whole = true;
    bool moved = windowsCanMove();
    if (!moved) {
        // Nothing to move; the sound still marks the opening.
    } else if (dir == QLatin1String("UP")) {
        whole = stepFromTo(guard, screen.y() + sh, top, -sh / 50.0, moveTop);
    } else if (dir == QLatin1String("DOWN")) {
        const double start = screen.y() - frame.height();
        moveTop(static_cast<int>(start));
        whole = stepFromTo(guard, start, top, sh / 50.0, moveTop);
    } else if (dir == QLatin1String("LEFT")) {
        whole = stepFromTo(guard, screen.x() + sw, left, -sw / 50.0, moveLeft);
    } else if (dir == QLatin1String("RIGHT")) {
        whole = stepFromTo(guard, screen.x() - frame.width(), left, sw / 50.0, moveLeft);
    } else {
        moved = false;
    }
    if (!whole || guard.isNull()) {
        return;
    }
    if (moved) {
        guard->move(left, top);
    }
    Timing::Pause(PlayWaveFile(ctx, QStringLiteral("ClickBg.wav")));
    if (!guard.isNull()) {
        guard->setProperty(slidInProperty, true);
    }
}

bool HasSlidIn(const QWidget* window) {
    return window != nullptr && window->property(slidInProperty).toBool();
}

void SlideOut(AppContext& ctx, QWidget* window, const QString& direction) {
    if (!usable(window)) {
        return;
    }
    QPointer<QWidget> guard(window);
    Timing::Pause(PlayWaveFile(ctx, QStringLiteral("message2.wav")));
    if (guard.isNull() || Timing::stopping()) {
        return;
    }
    const QString dir = direction.toUpper();
    const QRect screen = screenArea(guard);
    const QRect frame = guard->frameGeometry();
    const int left = frame.x();
    const int top = frame.y();
    const double sw = screen.width();
    const double sh = screen.height();
    const auto moveTop = [&](int v) { guard->move(left, v); };
    const auto moveLeft = [&](int v) { guard->move(v, top); };
    bool whole = true;
    if (windowsCanMove()) {
        if (dir == QLatin1String("UP")) {
            whole = stepFromTo(guard, top, screen.y() - frame.height(), -sh / 25.0, moveTop);
        } else if (dir == QLatin1String("DOWN")) {
            whole = stepFromTo(guard, top, screen.y() + sh + 20, sh / 25.0, moveTop);
        } else if (dir == QLatin1String("LEFT")) {
            whole = stepFromTo(guard, left, screen.x() - frame.width(), -sw / 25.0, moveLeft);
        } else if (dir == QLatin1String("RIGHT")) {
            whole = stepFromTo(guard, left, screen.x() + sw, sw / 25.0, moveLeft);
        }
    }
    if (!whole || guard.isNull()) {
        return;
    }
    guard->hide();
    guard->move(left, top);
}

} // namespace quintaro
