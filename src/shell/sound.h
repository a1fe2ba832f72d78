#pragma once

#include <QString>

namespace quintaro {

// Wave output. Playing never waits: the call starts the sound and says how
// long it lasts, and whoever paces by it waits that long on its own timer.
class Sound {
public:
    virtual ~Sound() = default;
    // Number of audio output devices the system offers.
    virtual int deviceCount() const = 0;
    // Starts the wave file, cutting off a sound still playing, and returns
    // its length in seconds. A file that does not exist or cannot be played
    // plays nothing and returns 0.
    virtual double play(const QString& path) = 0;
};

} // namespace quintaro
