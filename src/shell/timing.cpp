#include "shell/timing.h"

#include <atomic>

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
