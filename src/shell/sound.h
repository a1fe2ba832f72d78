#pragma once

#include <QString>

namespace quintaro {

// Wave output. Playing is synchronous, as the game's pacing expects: the
// call returns when the sound has ended.
class Sound {
public:
    virtual ~Sound() = default;
    // Number of audio output devices the system offers.
    virtual int deviceCount() const = 0;
    // Plays the wave file and returns when it has ended. A file that does
    // not exist or cannot be played returns at once.
    virtual void playSync(const QString& path) = 0;
};

} // namespace quintaro
