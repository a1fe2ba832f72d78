#pragma once

#include <QAudioFormat>
#include <QByteArray>
#include <QHash>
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

// The samples of an uncompressed wave file.
struct WaveClip {
    QAudioFormat format;
    QByteArray samples;
    bool isValid() const { return format.isValid() && !samples.isEmpty(); }
    qint64 durationMs() const;
};

// Reads a RIFF/WAVE file holding PCM (8, 16 or 32 bit) or 32-bit float
// samples; anything else gives an invalid clip.
WaveClip readWaveClip(const QString& path);

class QtSound : public Sound {
public:
    QtSound();
    ~QtSound() override;
    int deviceCount() const override;
    void playSync(const QString& path) override;

private:
    QHash<QString, WaveClip> clips;
};

} // namespace quintaro
