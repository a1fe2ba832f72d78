#include "shell/qt_sound.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace quintaro {

namespace {

// How much sound the output may hold ahead of what is heard. Small, so
// that the end of a sound is heard within a few hundredths of a second of
// its length, which is what the table waits for.
constexpr qint64 OutputAheadUs = 40000;

// A sound whose output stalls (a server that went away) must not hold an
// output open for ever: this much longer than the sound, it is given up. Servers
// that mix in large blocks (a null sink works in blocks of two seconds)
// end a sound up to one block late, well within this.
constexpr qint64 StallGuardMs = 5000;

quint32 le32(const char* p) {
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return quint32(u[0]) | quint32(u[1]) << 8 | quint32(u[2]) << 16 | quint32(u[3]) << 24;
}

quint16 le16(const char* p) {
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return quint16(u[0] | u[1] << 8);
}

QAudioFormat::SampleFormat sampleFormatFor(quint16 tag, quint16 bits) {
    constexpr quint16 Pcm = 1;
    constexpr quint16 Float = 3;
    if (tag == Pcm) {
        switch (bits) {
        case 8:
            return QAudioFormat::UInt8;
        case 16:
            return QAudioFormat::Int16;
        case 32:
            return QAudioFormat::Int32;
        default:
            return QAudioFormat::Unknown;
        }
    }
    if (tag == Float && bits == 32) {
        return QAudioFormat::Float;
    }
    return QAudioFormat::Unknown;
}

} // namespace

qint64 WaveClip::durationMs() const {
    return isValid() ? format.durationForBytes(static_cast<qint32>(samples.size())) / 1000 : 0;
}

WaveClip readWaveClip(const QString& path) {
    QFile file(path);
    // The program's sounds are short; anything huge is not one of them.
    if (!file.open(QIODevice::ReadOnly) || file.size() > 64 * 1024 * 1024) {
        return {};
    }
    const QByteArray bytes = file.readAll();
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") {
        return {};
    }

    WaveClip clip;
    bool haveFormat = false;
    qsizetype at = 12;
    while (at + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(at, 4);
        const qsizetype size = le32(bytes.constData() + at + 4);
        const qsizetype body = at + 8;
        const qsizetype available = std::min<qsizetype>(size, bytes.size() - body);
        if (id == "fmt " && available >= 16) {
            const char* f = bytes.constData() + body;
            quint16 tag = le16(f);
            const quint16 channels = le16(f + 2);
            const quint32 rate = le32(f + 4);
            const quint16 bits = le16(f + 14);
            constexpr quint16 Extensible = 0xFFFE;
            if (tag == Extensible && available >= 26) {
                tag = le16(f + 24); // first two bytes of the sub-format GUID
            }
            const auto sampleFormat = sampleFormatFor(tag, bits);
            if (sampleFormat == QAudioFormat::Unknown || channels == 0 || channels > 8 ||
                rate == 0 || rate > 384000) {
                return {};
            }
            clip.format.setSampleFormat(sampleFormat);
            clip.format.setChannelCount(channels);
            clip.format.setSampleRate(static_cast<int>(rate));
            haveFormat = true;
        } else if (id == "data" && haveFormat) {
            const qsizetype frame = clip.format.bytesPerFrame();
            clip.samples = bytes.mid(body, available - available % frame);
            return clip.isValid() ? clip : WaveClip{};
        }
        // Chunks are padded to an even length.
        at = body + size + (size & 1);
    }
    return {};
}

// One sound on its way to the output: fed from a timer until the output
// has taken the sound and the silence after it, then gone.
class QtSound::Playback : public QObject {
public:
    Playback(const QAudioDevice& device, const WaveClip& clip, std::function<bool()> stopping)
        : clip(clip), sink(device, clip.format), stopping(std::move(stopping)) {
        sink.setBufferSize(clip.format.bytesForDuration(OutputAheadUs));
        pump.setTimerType(Qt::PreciseTimer);
        pump.setInterval(5);
        connect(&pump, &QTimer::timeout, this, &Playback::feed);
    }
    ~Playback() override {
        pump.stop();
        sink.stop();
    }
    Playback(const Playback&) = delete;
    Playback& operator=(const Playback&) = delete;

    // False when the output cannot be opened.
    bool start() {
        output = sink.start();
        if (output == nullptr || sink.error() == QAudio::OpenError ||
            sink.error() == QAudio::FatalError) {
            return false;
        }
        // Silence follows the sound. Once the output has taken all of it,
        // its buffer holds nothing but silence, so the sound itself has
        // been heard and stopping the output cuts nothing off. The server's
        // own mixing latency comes on top of the stream's buffer.
        frame = clip.format.bytesPerFrame();
        const qint64 ahead =
            std::max<qint64>(sink.bufferSize(), clip.format.bytesForDuration(OutputAheadUs)) +
            clip.format.bytesForDuration(20000);
        silence = QByteArray(ahead - ahead % frame + frame,
                             clip.format.sampleFormat() == QAudioFormat::UInt8 ? '\x80' : '\0');
        total = clip.samples.size() + silence.size();
        length = clip.durationMs();
        clock.start();
        pump.start();
        feed();
        return true;
    }

private:
    void feed() {
        if (stopping() || sink.state() == QAudio::StoppedState ||
            clock.elapsed() > length + StallGuardMs) {
            finish();
            return;
        }
        qint64 room = sink.bytesFree();
        while (room >= frame && written < total) {
            qint64 chunk = std::min(room, total - written);
            chunk -= chunk % frame;
            const qint64 n =
                written < clip.samples.size()
                    ? output->write(clip.samples.constData() + written,
                                    std::min<qint64>(chunk, clip.samples.size() - written))
                    : output->write(silence.constData(), std::min<qint64>(chunk, total - written));
            if (n <= 0) {
                break;
            }
            written += n;
            room -= n;
        }
        if (written >= total && clock.elapsed() >= length) {
            finish();
        }
    }

    void finish() {
        pump.stop();
        sink.stop();
        deleteLater();
    }

    WaveClip clip;
    QAudioSink sink;
    std::function<bool()> stopping;
    QIODevice* output = nullptr;
    QTimer pump;
    QElapsedTimer clock;
    QByteArray silence;
    int frame = 1;
    qint64 total = 0;
    qint64 length = 0;
    qint64 written = 0;
};

QtSound::QtSound(const PluginHost& host) : host(host) {}

QtSound::~QtSound() {
    delete current.data();
}

int QtSound::deviceCount() const {
    return static_cast<int>(QMediaDevices::audioOutputs().size());
}

bool QtSound::stopping() const {
    return host.stopping != nullptr && host.stopping();
}

bool QtSound::playing() const {
    return !current.isNull();
}

double QtSound::play(const QString& path) {
    // As with the system's own asynchronous sounds, a new sound cuts off
    // the one still playing.
    delete current.data();
    if (!QFileInfo(path).isFile() || stopping()) {
        return 0.0;
    }
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        return 0.0;
    }
    auto found = clips.constFind(path);
    if (found == clips.constEnd()) {
        found = clips.insert(path, readWaveClip(path));
    }
    const WaveClip clip = found.value();
    if (!clip.isValid()) {
        return 0.0;
    }
    auto* playback = new Playback(device, clip, [this] { return stopping(); });
    if (!playback->start()) {
        delete playback;
        return 0.0;
    }
    current = playback;
    return static_cast<double>(clip.durationMs()) / 1000.0;
}

} // namespace quintaro
