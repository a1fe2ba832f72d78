#pragma once

#include <functional>

class QObject;

namespace quintaro {

// Runs work on a thread of its own, then done on context's thread unless
// context is gone by then. Work still running when the application object
// goes is waited for, so that none of it outlives the program's statics.
void runBeside(std::function<void()> work, QObject* context, std::function<void()> done);

} // namespace quintaro
