#include "shell/timing.h"

#include "shell/durations.h"

#include <QCoreApplication>
#include <QThread>

#include <atomic>
#include <cmath>

namespace quintaro {

namespace {
std::atomic<double> timeFactor{1.0};
std::atomic<bool> stopRequested{false};
// Only the UI thread waits; the atomic keeps a stray reader honest.
std::atomic<double> waited{0.0};

void noteWait(double seconds) {
    if (seconds > 0) {
        waited.store(waited.load() + seconds);
    }
}
} // namespace

void Timing::processEvents() {
    if (QCoreApplication::instance() != nullptr) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

void Timing::Pause(double seconds) {
    noteWait(seconds);
    processEvents();
    const double ms = std::max(0.0, seconds * 1000.0 * timeFactor.load());
    const auto whole = static_cast<unsigned long>(std::lround(ms));
    if (whole > 0 && !stopRequested.load()) {
        QThread::msleep(whole);
    }
    processEvents();
}

void Timing::frame() {
    noteWait(durations::MotionFrame);
    processEvents();
    const auto ms = static_cast<unsigned long>(
        std::lround(durations::MotionFrame * 1000.0 * timeFactor.load()));
    if (ms > 0 && !stopRequested.load()) {
        QThread::msleep(ms);
    }
}

void Timing::setFactor(double factor) {
    timeFactor.store(factor);
}

double Timing::factor() {
    return timeFactor.load();
}

double Timing::waitedSeconds() {
    return waited.load();
}

void Timing::addWaited(double seconds) {
    noteWait(seconds);
}

void Timing::resetWaited() {
    waited.store(0.0);
}

void Timing::requestStop() {
    stopRequested.store(true);
}

bool Timing::stopping() {
    return stopRequested.load();
}

void Timing::resetStop() {
    stopRequested.store(false);
}

} // namespace quintaro
