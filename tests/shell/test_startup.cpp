#include "app/startup.h"
#include "support/test_env.h"

#include <QFont>
#include <QFontInfo>
#include <QObject>
#include <QTest>

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void x11IsAskedForOnlyUnderWayland_data() {
        QTest::addColumn<QByteArray>("sessionType");
        QTest::addColumn<bool>("waylandDisplay");
        QTest::addColumn<bool>("x11Display");
        QTest::addColumn<bool>("platformChosen");
        QTest::addColumn<bool>("x11");
        QTest::newRow("Wayland session with X11")
            << QByteArray("wayland") << true << true << false << true;
        QTest::newRow("Wayland display only named")
            << QByteArray() << true << true << false << true;
        QTest::newRow("Wayland without X11")
            << QByteArray("wayland") << true << false << false << false;
        QTest::newRow("user chose a platform")
            << QByteArray("wayland") << true << true << true << false;
        QTest::newRow("X11 session") << QByteArray("x11") << false << true << false << false;
        QTest::newRow("no display at all") << QByteArray("tty") << false << false << false << false;
    }
    void x11IsAskedForOnlyUnderWayland() {
        QFETCH(QByteArray, sessionType);
        QFETCH(bool, waylandDisplay);
        QFETCH(bool, x11Display);
        QFETCH(bool, platformChosen);
        QFETCH(bool, x11);
        QCOMPARE(quintaro::wantsX11(sessionType, waylandDisplay, x11Display, platformChosen), x11);
    }

    void platformChoiceTravelsAsArguments() {
        qputenv("XDG_SESSION_TYPE", "wayland");
        qputenv("DISPLAY", ":99");
        const QByteArray chosen = qgetenv("QT_QPA_PLATFORM");
        qunsetenv("QT_QPA_PLATFORM");
        char program[] = "quintaro";
        char* argv[] = {program, nullptr};
        std::vector<char*> args = quintaro::applicationArguments(1, argv);
        QCOMPARE(args.size(), std::size_t(4));
        QCOMPARE(QByteArray(args[1]), QByteArray("-platform"));
        QCOMPARE(QByteArray(args[2]), QByteArray("xcb"));
        QVERIFY(args[3] == nullptr);
        QVERIFY(!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"));

        qputenv("QT_QPA_PLATFORM", chosen);
        args = quintaro::applicationArguments(1, argv);
        QCOMPARE(args.size(), std::size_t(2));
    }

    void designedFontsHaveStandIns_data() {
        QTest::addColumn<QString>("designed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("MS Sans Serif") << "MS Sans Serif"
                                       << "Liberation Sans";
        QTest::newRow("Arial") << "Arial"
                               << "Liberation Sans";
        QTest::newRow("Fixedsys") << "Fixedsys"
                                  << "Liberation Mono";
    }
    void designedFontsHaveStandIns() {
        QFETCH(QString, designed);
        QFETCH(QString, shown);
        quintaro::substituteFonts();
        QCOMPARE(QFontInfo(QFont(designed, 9)).family(), shown);
    }
};

QUINTARO_TEST_MAIN(TestStartup)
#include "test_startup.moc"
