#pragma once

#include "shell/plugin_host.h"
#include "shell/sound.h"

#include <QAudioFormat>
#include <QByteArray>
#include <QHash>
#include <QPointer>
#include <QString>

namespace quintaro {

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

// Plays through Qt Multimedia. It lives in the sound module, so that the
// program does not load the multimedia libraries until a sound is played.
class QtSound : public Sound {
public:
    explicit QtSound(const PluginHost& host);
    ~QtSound() override;
    int deviceCount() const override;
    double play(const QString& path) override;
    // True while a sound is still being fed to the output.
    bool playing() const;

private:
    class Playback;
    bool stopping() const;

    PluginHost host;
    QHash<QString, WaveClip> clips;
    QPointer<Playback> current;
};

} // namespace quintaro
