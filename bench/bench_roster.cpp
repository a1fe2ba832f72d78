// How long the roster window takes to load long rosters. Prints figures;
// the goal is 100,000 players in under a second.
#include "players/frm_players.h"
#include "players/players_file.h"
#include "players/roster_list.h"
#include "shell/app_context.h"
#include "shell/timing.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <cstdio>

namespace {

class SilentMessages : public quintaro::Messages {
public:
    bool show(Style, const QString&, const QString&, QWidget*) override { return false; }
};

QByteArray rosterOf(int count) {
    std::uint32_t state = 12345;
    const quintaro::UniformSource random = [&state] {
        state = state * 1664525u + 1013904223u;
        // Dropping the low 8 bits leaves 24, and 16777216 is 2^24, so the result runs from 0 up to
        // but not including 1. The fixed seed gives the same draws on every run.
        return (state >> 8) / 16777216.0;
    };
    QByteArray bytes;
    bytes.reserve(count * 60);
    for (int i = 0; i < count; ++i) {
        // 7919 is a prime that divides none of the counts used, so each number from 0 to count - 1
        // comes up once, in scattered order: with 1000 players the names begin 0, 919, 838. The
        // largest product, 99999 * 7919, is about 792 million and fits an int; counts above about
        // 271,000 would overflow it.
        const QString name = QStringLiteral("Player %1").arg((i * 7919) % count);
        const QString balance = QString::number((i * 37) % 50000) + QStringLiteral(".00");
        bytes.append(quintaro::encipherRecord(name, balance, random));
    }
    return bytes;
}

double msSince(const QElapsedTimer& timer) {
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        // Qt picks its platform when the application object is made, so this has to come first. A
        // platform set by the caller is kept.
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    quintaro::Timing::setFactor(0.0);
    quintaro::frmPlayers::AlreadyActivated = true;

    QTemporaryDir folder;
    SilentMessages messages;
    quintaro::AppContext ctx;
    ctx.setFolders(folder.path(), folder.path());
    ctx.messages = &messages;

    std::printf("%10s %12s %12s %12s\n", "players", "read ms", "load ms", "shown ms");
    for (int count : {1000, 10000, 100000}) {
        QFile file(ctx.PlayersFile);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            return 1;
        }
        file.write(rosterOf(count));
        file.close();

        QElapsedTimer timer;
        timer.start();
        const auto read = quintaro::readPlayersFile(ctx.PlayersFile);
        const double readMs = msSince(timer);
        // A short read would give a flattering time, so a wrong count ends the run.
        if (read.content.players.size() != count) {
            std::fprintf(stderr, "read %lld players of %d\n",
                         static_cast<long long>(read.content.players.size()), count);
            return 1;
        }

        timer.restart();
        auto* roster = new quintaro::frmPlayers(ctx);
        roster->Form_Load();
        const double loadMs = msSince(timer);
        roster->show();
        roster->repaint();
        QCoreApplication::processEvents();
        // The timer has not been restarted since before the constructor, so this figure includes
        // the load time.
        const double shownMs = msSince(timer);
        if (roster->LstScores->entries()->rowCount() != count) {
            return 1;
        }
        delete roster;
        std::printf("%10d %12.1f %12.1f %12.1f\n", count, readMs, loadMs, shownMs);
    }
    return 0;
}
