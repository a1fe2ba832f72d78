#include "shell/single_instance.h"
#include "support/test_env.h"

#include <QFile>
#include <QLocalSocket>
#include <QObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <memory>

using quintaro::SingleInstance;

class TestSingleInstance : public QObject {
    Q_OBJECT
private slots:
    void laterCopyAsksTheFirstToComeForward() {
        QTemporaryDir dir;
        const QString folder = dir.path() + "/";
        SingleInstance first(folder);
        QVERIFY(first.claim());
        QSignalSpy asked(&first, &SingleInstance::activationRequested);

        SingleInstance second(folder);
        QVERIFY(!second.claim());
        QTRY_COMPARE(asked.count(), 1);

        SingleInstance third(folder);
        QVERIFY(!third.claim());
        QTRY_COMPARE(asked.count(), 2);
    }

    void copyAfterTheFirstEndedRuns() {
        QTemporaryDir dir;
        const QString folder = dir.path() + "/";
        {
            SingleInstance first(folder);
            QVERIFY(first.claim());
        }
        SingleInstance next(folder);
        QVERIFY(next.claim());
    }

    void lockLeftByACrashedCopyIsTakenOver() {
        QTemporaryDir dir;
        const QString folder = dir.path() + "/";
        QFile stale(folder + "quintaro.lock");
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.write("2147483646\nquintaro\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        stale.close();
        SingleInstance copy(folder);
        QVERIFY(copy.claim());
    }

    void strangerMessagesAreIgnored() {
        QTemporaryDir dir;
        SingleInstance first(dir.path() + "/");
        QVERIFY(first.claim());
        QSignalSpy asked(&first, &SingleInstance::activationRequested);
        QLocalSocket socket;
        socket.connectToServer(first.serverName());
        QVERIFY(socket.waitForConnected(1000));
        socket.write(QByteArray(100, 'x') + "activate\n");
        QVERIFY(socket.waitForBytesWritten(1000));
        QTRY_COMPARE(socket.state(), QLocalSocket::UnconnectedState);
        QCOMPARE(asked.count(), 0);
    }

    void windowToActivate_data() {
        // "-" before a title: hidden; "+": the help window
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QString>("found");
        QTest::newRow("exact title first")
            << QStringList{"Quintaro - Ann", "Quintaro"} << "Quintaro";
        QTest::newRow("roster") << QStringList{"Other", "Quintaro Players"} << "Quintaro Players";
        QTest::newRow("card table") << QStringList{"Quintaro - Ann"} << "Quintaro - Ann";
        QTest::newRow("hidden window skipped")
            << QStringList{"-Quintaro", "Quintaro - Ann"} << "Quintaro - Ann";
        QTest::newRow("help comes last")
            << QStringList{"+Quintaro Help", "Quintaro Players"} << "Quintaro Players";
        QTest::newRow("help when alone") << QStringList{"+Quintaro Help"} << "Quintaro Help";
        QTest::newRow("none") << QStringList{"Other", "-Quintaro Players"} << "";
    }
    void windowToActivate() {
        QFETCH(QStringList, titles);
        QFETCH(QString, found);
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
            w->setProperty("comesForwardLast", help);
            w->setWindowTitle(title);
            if (!hidden) {
                w->show();
            }
            windows.push_back(std::move(w));
        }
        QWidget* window = quintaro::findWindowTitled(QStringLiteral("Quintaro"));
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
        QVERIFY(first.claim());
        connect(&first, &SingleInstance::activationRequested, this, [] {
            quintaro::bringForward(quintaro::findWindowTitled(QStringLiteral("Quintaro")));
        });
        SingleInstance second(folder);
        QVERIFY(!second.claim());
        QTRY_VERIFY(!roster.isMinimized());
        QVERIFY(roster.isVisible());
    }
};

QUINTARO_TEST_MAIN(TestSingleInstance)
#include "test_single_instance.moc"
