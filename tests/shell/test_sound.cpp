// Plays the generated wave files through the real sound service. ctest runs
// this twice: once beside a PulseAudio server with a null sink (started by
// scripts/test, which then sets QUINTARO_AUDIO_SERVER=1), and once pointed
// at a server that does not exist, where the system offers no device.

#include "shell/app_context.h"
#include "shell/effects.h"
#include "shell/modules.h"
#include "shell/qt_sound.h"
#include "support/test_env.h"

#include <QElapsedTimer>
#include <QFile>

#include <cmath>

using namespace quintaro;

namespace {

QString waveFolder() {
    return QString::fromLocal8Bit(qgetenv("QUINTARO_TEST_WAVES")) + QStringLiteral("/");
}

// Length of a 16-bit mono wave file from its header, in milliseconds.
qint64 waveLengthMs(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const QByteArray header = f.read(44);
    if (header.size() < 44 || !header.startsWith("RIFF")) {
        return -1;
    }
    const auto le32 = [&](int at) {
        return static_cast<quint32>(static_cast<quint8>(header[at])) |
               static_cast<quint32>(static_cast<quint8>(header[at + 1])) << 8 |
               static_cast<quint32>(static_cast<quint8>(header[at + 2])) << 16 |
               static_cast<quint32>(static_cast<quint8>(header[at + 3])) << 24;
    };
    const quint32 bytesPerSecond = le32(28);
    const quint32 dataBytes = le32(40);
    return bytesPerSecond == 0 ? -1 : qint64(dataBytes) * 1000 / bytesPerSecond;
}

// A wave file's bytes: a format chunk, optionally an odd-sized chunk the
// reader must skip, then a data chunk whose declared size may overstate
// what follows.
QByteArray makeWave(quint16 tag, quint16 channels, quint32 rate, quint16 bits, int dataBytes,
                    bool oddChunkFirst = false, quint32 declaredData = 0) {
    const auto put32 = [](QByteArray& b, quint32 v) {
        for (int i = 0; i < 4; ++i) {
            b.append(char((v >> (8 * i)) & 0xFF));
        }
    };
    const auto put16 = [](QByteArray& b, quint16 v) {
        b.append(char(v & 0xFF));
        b.append(char(v >> 8));
    };
    QByteArray body("WAVE");
    if (oddChunkFirst) {
        body.append("LIST");
        put32(body, 3);
        body.append("abc");
        body.append('\0'); // pad byte
    }
    body.append("fmt ");
    put32(body, 16);
    put16(body, tag);
    put16(body, channels);
    put32(body, rate);
    put32(body, rate * channels * bits / 8);
    put16(body, quint16(channels * bits / 8));
    put16(body, bits);
    body.append("data");
    put32(body, declaredData != 0 ? declaredData : quint32(dataBytes));
    body.append(QByteArray(dataBytes, '\x10'));
    QByteArray wave("RIFF");
    put32(wave, quint32(body.size()));
    return wave + body;
}

// The real service, counting what reaches it.
class CountingSound : public Sound {
public:
    QtSound real{programHost()};
    int plays = 0;
    int deviceCount() const override { return real.deviceCount(); }
    double play(const QString& path) override {
        ++plays;
        return real.play(path);
    }
};

} // namespace

class TestSound : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY2(!qEnvironmentVariableIsEmpty("QUINTARO_TEST_WAVES"),
                 "QUINTARO_TEST_WAVES must name the folder of the generated wave files");
        QVERIFY2(QFile::exists(waveFolder() + QStringLiteral("deal.wav")),
                 qPrintable(waveFolder() + QStringLiteral("deal.wav is missing")));
    }

    void generatedWavesAreShort_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("longestMs");
        QTest::newRow("deal") << "deal.wav" << 80;
        QTest::newRow("bloop") << "bloop.wav" << 300;
        QTest::newRow("bloop2") << "bloop2.wav" << 300;
        QTest::newRow("scor1") << "scor1.wav" << 999;
        QTest::newRow("nohand") << "nohand.wav" << 999;
        QTest::newRow("ClickBg") << "ClickBg.wav" << 100;
        QTest::newRow("message2") << "message2.wav" << 500;
    }
    void generatedWavesAreShort() {
        QFETCH(QString, name);
        QFETCH(int, longestMs);
        const qint64 length = waveLengthMs(waveFolder() + name);
        QVERIFY2(length > 0, qPrintable(name));
        QVERIFY2(length <= longestMs,
                 qPrintable(QStringLiteral("%1: %2 ms").arg(name).arg(length)));
    }

    void readsWaveFiles_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("sampleBytes");
        QTest::newRow("16-bit mono")
            << makeWave(1, 1, 44100, 16, 8820) << true << 1 << 44100 << 8820;
        QTest::newRow("8-bit stereo") << makeWave(1, 2, 22050, 8, 100) << true << 2 << 22050 << 100;
        QTest::newRow("float") << makeWave(3, 1, 48000, 32, 400) << true << 1 << 48000 << 400;
        QTest::newRow("odd chunk before the format")
            << makeWave(1, 1, 44100, 16, 200, true) << true << 1 << 44100 << 200;
        QTest::newRow("data shorter than declared")
            << makeWave(1, 1, 44100, 16, 200, false, 1000000) << true << 1 << 44100 << 200;
        QTest::newRow("half a frame at the end")
            << makeWave(1, 2, 44100, 16, 203) << true << 2 << 44100 << 200;
        QTest::newRow("compressed") << makeWave(2, 1, 44100, 4, 200) << false << 0 << 0 << 0;
        QTest::newRow("24-bit") << makeWave(1, 1, 44100, 24, 300) << false << 0 << 0 << 0;
        QTest::newRow("no channels") << makeWave(1, 0, 44100, 16, 200) << false << 0 << 0 << 0;
        QTest::newRow("no samples") << makeWave(1, 1, 44100, 16, 0) << false << 0 << 0 << 0;
        QTest::newRow("stand-in") << QByteArray("RIFF") << false << 0 << 0 << 0;
        QTest::newRow("not a wave") << QByteArray("RIFF\x04\0\0\0AVI LIST") << false << 0 << 0 << 0;
        QTest::newRow("empty") << QByteArray() << false << 0 << 0 << 0;
    }
    void readsWaveFiles() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, valid);
        const QString path = test::tempRoot() + QStringLiteral("/probe.wav");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        f.close();

        const WaveClip clip = readWaveClip(path);
        QCOMPARE(clip.isValid(), valid);
        if (valid) {
            QTEST(clip.format.channelCount(), "channels");
            QTEST(clip.format.sampleRate(), "rate");
            QTEST(int(clip.samples.size()), "sampleBytes");
        }
    }

    void generatedDealIsReadable() {
        const WaveClip clip = readWaveClip(waveFolder() + QStringLiteral("deal.wav"));
        QVERIFY(clip.isValid());
        QCOMPARE(clip.format.sampleFormat(), QAudioFormat::Int16);
        QCOMPARE(clip.format.channelCount(), 1);
        QCOMPARE(clip.format.sampleRate(), 44100);
        QCOMPARE(clip.durationMs(), waveLengthMs(waveFolder() + QStringLiteral("deal.wav")));
    }

    // With a server there is a device: playing returns at once with the
    // sound's length, and the sound goes on until it has been heard, also
    // when the same file plays again.
    void playsThroughTheServer_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("deal") << "deal.wav";
        QTest::newRow("scor1") << "scor1.wav";
    }
    void playsThroughTheServer() {
        if (qgetenv("QUINTARO_AUDIO_SERVER") != "1") {
            QSKIP("no PulseAudio server was started for this run (QUINTARO_AUDIO_SERVER is not 1)");
        }
        QFETCH(QString, name);
        QtSound sound(programHost());
        QVERIFY(sound.deviceCount() >= 1);

        const QString path = waveFolder() + name;
        const qint64 length = waveLengthMs(path);
        for (int round = 1; round <= 2; ++round) {
            QElapsedTimer clock;
            clock.start();
            QCOMPARE(qint64(std::lround(sound.play(path) * 1000.0)), length);
            QVERIFY(sound.playing());
            // The service gives up 5 s after a sound's length; the null sink
            // ends a sound up to 2 s late. Within 4.5 s, the sound's end and
            // not the guard ended it.
            QTRY_VERIFY_WITH_TIMEOUT(!sound.playing(), int(length) + 4500);
            const qint64 took = clock.elapsed();
            qInfo("%s, round %d: %lld ms for a %lld ms sound", qPrintable(name), round, took,
                  length);
            QVERIFY2(took >= length, qPrintable(QStringLiteral("ended after %1 ms").arg(took)));
        }
    }

    // Pointed at a server that does not exist, the system offers no device:
    // the game's sounds are skipped, and a file played regardless plays
    // nothing and takes no time.
    void withoutServerNothingPlays() {
        if (qEnvironmentVariableIsEmpty("PULSE_SERVER")) {
            QSKIP("runs only with PULSE_SERVER pointing at a server that does not exist");
        }
        CountingSound sound;
        QCOMPARE(sound.deviceCount(), 0);

        AppContext ctx;
        ctx.setFolders(waveFolder(), test::testDataFolder());
        ctx.PlaySounds = true;
        ctx.sound = &sound;

        QCOMPARE(PlayGameSound(ctx, QStringLiteral("deal.wav")), 0.0);
        QCOMPARE(sound.plays, 0);

        QCOMPARE(sound.real.play(waveFolder() + QStringLiteral("scor1.wav")), 0.0);
        QVERIFY(!sound.real.playing());
    }
};

QUINTARO_TEST_MAIN(TestSound)
#include "test_sound.moc"
