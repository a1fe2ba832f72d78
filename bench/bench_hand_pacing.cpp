// The waiting of one hand at the table, with Fast Play off and on: the
// pauses the table asks for and the length of every sound it waits for,
// added up on a test clock (nothing really sleeps). Then a few hands at the
// real pace, timing the longest gap between two turns of the event loop
// (a repainting window or a click waits that long). Prints figures.
//
// Then a round of ten hands with Fast Play: its waiting, and at the real
// pace the longest gap between two frames of the other hands' reveal.
//
// bench_hand_pacing [hands]
#include "shell/app_context.h"
#include "shell/timing.h"
#include "table/frm_main.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QLineEdit>
#include <QLocale>
#include <QTemporaryDir>
#include <QTimer>
#include <QtEndian>

#include <algorithm>
#include <cstdio>

namespace {

class SilentMessages : public quintaro::Messages {
public:
    bool show(Style, const QString&, const QString&, QWidget*) override { return false; }
};

// Plays nothing, but tells each sound's real length: the table waits for
// its sounds as it waits for its pauses.
class TimedSound : public quintaro::Sound {
public:
    int deviceCount() const override { return 1; }
    double play(const QString& path) override {
        if (!lengths.contains(path)) {
            lengths.insert(path, waveSeconds(path));
        }
        return lengths.value(path);
    }

private:
    static double waveSeconds(const QString& path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            return 0;
        }
        const QByteArray bytes = file.readAll();
        if (bytes.size() < 44 || !bytes.startsWith("RIFF")) {
            return 0;
        }
        const auto byteRate = qFromLittleEndian<quint32>(bytes.constData() + 28);
        const qsizetype data = bytes.indexOf("data");
        if (byteRate == 0 || data < 0 || data + 8 > bytes.size()) {
            return 0;
        }
        return qFromLittleEndian<quint32>(bytes.constData() + data + 4) / double(byteRate);
    }
    QHash<QString, double> lengths;
};

struct Figures {
    double mean = 0;
    double most = 0;
};

// Runs the event loop until the deal or the draw has ended.
void waitForHand(quintaro::frmMain& table) {
    while (!table.idle()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

void playHand(quintaro::frmMain& table) {
    table.findChild<QLineEdit*>(QStringLiteral("bet"))->setText(QStringLiteral("100"));
    table.btnDeal_Click();
    waitForHand(table);
    // Hold what a quick player would: the first two cards.
    table.btnDiscard_Click(1);
    table.btnDiscard_Click(2);
    table.btnDraw_Click();
    waitForHand(table);
}

Figures playHands(quintaro::frmMain& table, int hands) {
    Figures figures;
    for (int i = 0; i < hands; ++i) {
        quintaro::Timing::resetWaited();
        playHand(table);
        const double waited = quintaro::Timing::waitedSeconds();
        figures.mean += waited / hands;
        figures.most = std::max(figures.most, waited);
    }
    return figures;
}

// The longest time between two ticks of a 1 ms timer while hands play at
// the real pace: how long the event loop stood still at most.
double longestGapMs(quintaro::frmMain& table, int hands) {
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    quintaro::Timing::setFactor(1.0);
    clock.start();
    tick.start();
    for (int i = 0; i < hands; ++i) {
        playHand(table);
    }
    // The gap up to the last tick, then the one up to now.
    longest = std::max(longest, clock.nsecsElapsed() - last);
    tick.stop();
    quintaro::Timing::setFactor(0.0);
    return double(longest) / 1e6;
}

// Times each repaint of the other hands' band while rounds play at the
// real pace: the longest gap between two of them from the first card
// revealed to the last.
double longestRevealGapMs(quintaro::frmMain& table, int rounds) {
    // Shown, so that its band is painted.
    table.show();
    QWidget* band = table.findChild<QWidget*>(QStringLiteral("otherHands"));
    struct PaintClock : QObject {
        QElapsedTimer clock;
        QList<qint64> paints;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint) {
                paints.append(clock.nsecsElapsed());
            }
            return false;
        }
    } watcher;
    for (QWidget* card : band->findChildren<QWidget*>()) {
        card->installEventFilter(&watcher);
    }
    quintaro::Timing::setFactor(1.0);
    watcher.clock.start();
    qint64 longest = 0;
    for (int i = 0; i < rounds; ++i) {
        table.findChild<QLineEdit*>(QStringLiteral("bet"))->setText(QStringLiteral("100"));
        table.btnDeal_Click();
        waitForHand(table);
        table.btnDiscard_Click(1);
        table.btnDiscard_Click(2);
        watcher.paints.clear();
        table.btnDraw_Click();
        waitForHand(table);
        // The first paint is the held cards at the draw's start; frames
        // that come together (one hand's five cards) count once.
        if (watcher.paints.isEmpty()) {
            return -1; // nothing painted: no figure
        }
        for (qsizetype k = 1; k < watcher.paints.size(); ++k) {
            longest = std::max(longest, watcher.paints[k] - watcher.paints[k - 1]);
        }
    }
    quintaro::Timing::setFactor(0.0);
    for (QWidget* card : band->findChildren<QWidget*>()) {
        card->removeEventFilter(&watcher);
    }
    return double(longest) / 1e6;
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    quintaro::Timing::setFactor(0.0);
    const int hands = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 200;

    QTemporaryDir data;
    SilentMessages messages;
    TimedSound sound;
    quintaro::AppContext ctx;
    ctx.setFolders(QStringLiteral(QUINTARO_BENCH_PROGRAM_FOLDER "/"), data.path() + "/");
    ctx.messages = &messages;
    ctx.sound = &sound;
    ctx.CurrentPlayer = QStringLiteral("Bench");
    ctx.ChosenBalance = 1000000000;

    quintaro::frmMain table(ctx);
    table.AlreadyActivated = true;
    table.Form_Load();
    table.Game().seat(ctx.ChosenBalance);
    // The promotional panels run between hands, not in one.
    table.stopPromotions();

    std::printf("Waiting per hand (deal, hold two, draw, settle), %d hands each,\n"
                "pauses plus the sounds waited for:\n",
                hands);
    for (const bool fast : {false, true}) {
        for (const bool sounds : {false, true}) {
            ctx.FastPlay = fast;
            ctx.PlaySounds = sounds;
            const Figures f = playHands(table, hands);
            std::printf("  Fast Play %-3s  sounds %-3s  mean %.3f s  most %.3f s\n",
                        fast ? "on" : "off", sounds ? "on" : "off", f.mean, f.most);
        }
    }
    // The sounds stay off here: the bench's sounds play nothing and take no
    // time, so only the pauses count.
    const int paced = 3;
    std::printf("Longest gap between two turns of the event loop, %d hands each at the real "
                "pace:\n",
                paced);
    for (const bool fast : {false, true}) {
        ctx.FastPlay = fast;
        ctx.PlaySounds = false;
        std::printf("  Fast Play %-3s  %.1f ms\n", fast ? "on" : "off", longestGapMs(table, paced));
    }

    // Rounds of ten hands: the waiting of a whole round (goal: within
    // 0.3 s with Fast Play) and the reveal's frames (goal: 50 ms apart at
    // most).
    table.findChild<QAction*>(QStringLiteral("hands10"))->trigger();
    ctx.FastPlay = true;
    std::printf("Rounds of %d hands with Fast Play, %d rounds each:\n", table.Game().hands(),
                hands);
    for (const bool sounds : {false, true}) {
        ctx.PlaySounds = sounds;
        const Figures f = playHands(table, hands);
        std::printf("  waiting per round, sounds %-3s  mean %.3f s  most %.3f s\n",
                    sounds ? "on" : "off", f.mean, f.most);
    }
    ctx.PlaySounds = false;
    std::printf("  longest gap between two frames of the reveal, %d rounds at the real pace: "
                "%.1f ms\n",
                paced, longestRevealGapMs(table, paced));
    std::printf("  longest gap between two turns of the event loop: %.1f ms\n",
                longestGapMs(table, paced));
    return 0;
}
