/*
 * Tests how a later copy of the program finds the first one through a shared folder, and how a
 * window is then brought forward. The first claim() on a folder gives Alone. A later claim asks
 * the holder to come forward and ends as HandedOver if the holder answers, or NotAnswering if it
 * does not. The holder emits activationRequested and needs a running event loop for that, so the
 * tests must keep events flowing while a later copy waits.
 */
#include "shell/single_instance.h"
#include "support/test_env.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>
#include <QObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <chrono>
#include <future>

#include <memory>

using quintaro::SingleInstance;
using Claim = SingleInstance::Claim;

namespace {

// A later copy runs in a process of its own; here its claim runs on a
// thread of its own, so that the first copy, on this one, can answer.
Claim claimBeside(const QString& folder) {
    // The folder is captured by value, and the later copy is created, used and destroyed on the
    // worker thread, so none of it is shared with this one.
    auto later = std::async(std::launch::async, [folder] {
        SingleInstance copy(folder);
        return copy.claim();
    });
    // Simply waiting for the result would block this thread, the first copy could not answer, and
    // the claim would not end as HandedOver. So the future is polled without waiting, and events
    // are handled in between.
    while (later.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return later.get();
}

} // namespace

class TestSingleInstance : public QObject {
    Q_OBJECT
private slots:
    void laterCopyAsksTheFirstToComeForward() {
        QTemporaryDir dir;
        const QString folder = dir.path() + "/";
        SingleInstance first(folder);
        QCOMPARE(first.claim(), Claim::Alone);
        QSignalSpy asked(&first, &SingleInstance::activationRequested);

        QCOMPARE(claimBeside(folder), Claim::HandedOver);
        // The claim can be finished before the signal has been delivered here, so the count is
        // waited for.
        QTRY_COMPARE(asked.count(), 1);

        QCOMPARE(claimBeside(folder), Claim::HandedOver);
        QTRY_COMPARE(asked.count(), 2);
    }

    void copyAfterTheFirstEndedRuns() {
        QTemporaryDir dir;
        const QString folder = dir.path() + "/";
        {
            // Leaving the scope destroys the first copy while the process lives on, so it is the
            // destructor that must give up the claim.
            SingleInstance first(folder);
            QCOMPARE(first.claim(), Claim::Alone);
        }
        SingleInstance next(folder);
        QCOMPARE(next.claim(), Claim::Alone);
    }

    void lockLeftByACrashedCopyIsTakenOver() {
        QTemporaryDir dir;
        const QString folder = dir.path() + "/";
        QFile stale(folder + "quintaro.lock");
        QVERIFY(stale.open(QIODevice::WriteOnly));
        // Follows the form of a QLockFile lock: process number, program name, host name. The
        // number is higher than any that Linux hands out, so no such process runs. The host must
        // be this machine, since only here can it be known that the process is gone.
        stale.write("2147483646\nquintaro\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        stale.close();
        SingleInstance copy(folder);
        QCOMPARE(copy.claim(), Claim::Alone);
    }

    // A first copy that holds the lock but has stopped reading (hung, or
    // stopped): the later copy says so within seconds instead of ending.
    void aCopyThatDoesNotAnswerIsTold() {
        QTemporaryDir dir;
        const QString folder = dir.path() + "/";
        SingleInstance first(folder);
        QCOMPARE(first.claim(), Claim::Alone);
        // This thread stops answering: the later copy claims on it too.
        QElapsedTimer waited;
        waited.start();
        SingleInstance second(folder);
        QCOMPARE(second.claim(), Claim::NotAnswering);
        QVERIFY(waited.elapsed() < 10000);
        // Both copies live in this process, so the holder reported is the test itself.
        QCOMPARE(second.lockHolder(), QCoreApplication::applicationPid());
    }

    void strangerMessagesAreIgnored() {
        QTemporaryDir dir;
        SingleInstance first(dir.path() + "/");
        QCOMPARE(first.claim(), Claim::Alone);
        QSignalSpy asked(&first, &SingleInstance::activationRequested);
        QLocalSocket socket;
        socket.connectToServer(first.serverName());
        QVERIFY(socket.waitForConnected(1000));
        // The message ends in the right word but has 100 other bytes in front, so merely finding
        // the word in the input must not be enough.
        socket.write(QByteArray(100, 'x') + "activate\n");
        QVERIFY(socket.waitForBytesWritten(1000));
        // Waits until the first copy has closed the connection, so that the count below is read
        // after the message was dealt with.
        QTRY_COMPARE(socket.state(), QLocalSocket::UnconnectedState);
        QCOMPARE(asked.count(), 0);
    }

    void windowToActivate_data() {
        // "-" before a title: hidden; "+": the help window
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QString>("found");
        // The expected order is the exact title, then a longer title that begins with the name,
        // then the help window. Here the exact title wins although the other window was created
        // first.
        QTest::newRow("exact title first")
            << QStringList{"Quintaro - Ann", "Quintaro"} << "Quintaro";
        QTest::newRow("roster") << QStringList{"Other", "Quintaro Players"} << "Quintaro Players";
        QTest::newRow("card table") << QStringList{"Quintaro - Ann"} << "Quintaro - Ann";
        QTest::newRow("hidden window skipped")
            << QStringList{"-Quintaro", "Quintaro - Ann"} << "Quintaro - Ann";
        QTest::newRow("help comes last")
            << QStringList{"+Quintaro Help", "Quintaro Players"} << "Quintaro Players";
        QTest::newRow("help when alone") << QStringList{"+Quintaro Help"} << "Quintaro Help";
        // An empty expected title means that no window is found: one title does not match and the
        // other window is hidden.
        QTest::newRow("none") << QStringList{"Other", "-Quintaro Players"} << "";
    }
    void windowToActivate() {
        QFETCH(QStringList, titles);
        QFETCH(QString, found);
        // Owns the windows during the search and destroys them when the row ends, so that the next
        // row does not find them.
        std::vector<std::unique_ptr<QWidget>> windows;
        for (QString title : titles) {
            const bool hidden = title.startsWith('-');
            if (hidden) {
                title.remove(0, 1);
            }
            const bool help = title.startsWith('+');
            if (help) {
                title.remove(0, 1);
            }
            auto w = std::make_unique<QWidget>();
            // The help window is told apart by this property; its title begins with the same name
            // as the others.
            w->setProperty("comesForwardLast", help);
            w->setWindowTitle(title);
            if (!hidden) {
                w->show();
            }
            windows.push_back(std::move(w));
        }
        QWidget* window = quintaro::findWindowTitled(QStringLiteral("Quintaro"));
        // A null result becomes an empty string, which equals the empty title expected by the last
        // row.
        QCOMPARE(window != nullptr ? window->windowTitle() : QString(), found);
    }

    void minimisedWindowIsRestored() {
        QTemporaryDir dir;
        const QString folder = dir.path() + "/";
        QWidget roster;
        roster.setWindowTitle(QStringLiteral("Quintaro Players"));
        roster.showMinimized();
        QVERIFY(roster.isMinimized());

        SingleInstance first(folder);
        QCOMPARE(first.claim(), Claim::Alone);
        // SingleInstance only reports the request; finding and restoring the window is left to
        // whoever connects to the signal, here the test.
        connect(&first, &SingleInstance::activationRequested, this, [] {
            quintaro::bringForward(quintaro::findWindowTitled(QStringLiteral("Quintaro")));
        });
        QCOMPARE(claimBeside(folder), Claim::HandedOver);
        QTRY_VERIFY(!roster.isMinimized());
        QVERIFY(roster.isVisible());
    }
};

QUINTARO_TEST_MAIN(TestSingleInstance)
#include "test_single_instance.moc"
