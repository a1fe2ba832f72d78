#include "players/players_file.h"
#include "shell/settings.h"
#include "shell/timing.h"
#include "shell/widgets.h"
#include "table_fixture.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>

using namespace quintaro;
using namespace quintaro::test;

namespace {

std::optional<Money> savedBalance(const AppContext& ctx, const QString& player) {
    const ReadResult read = readPlayersFile(ctx.PlayersFile);
    for (const PlayerRecord& record : read.content.players) {
        if (record.name == player) {
            return record.balance;
        }
    }
    return std::nullopt;
}

} // namespace

class TestTableLife : public QObject {
    Q_OBJECT
    TableFixture f;

private slots:
    void init() {
        QFile::remove(testDataFolder() + QStringLiteral("players.dat"));
        QFile::remove(testDataFolder() + QStringLiteral("QTARO.INI"));
    }
    void cleanup() { f.close(); }

    void menusAsDesigned() {
        f.open();
        const QList<QAction*> menus = f.table->menuBar()->actions();
        QCOMPARE(menus.size(), 3);
        QCOMPARE(menus[0]->text(), QStringLiteral("&File"));
        QCOMPARE(menus[1]->text(), QStringLiteral("&Play"));
        QCOMPARE(menus[2]->text(), QStringLiteral("&Help"));
        QCOMPARE(menuItemTexts(f.table->MenuFile),
                 QStringList({"New &Player", "Use &Sound Effects", "-", "E&xit"}));
        // The designed items come first; what the game adds follows a
        // separator after them.
        QCOMPARE(
            menuItemTexts(f.table->MenuPlay).mid(0, 8),
            QStringList({"Bet 10% of Account Balance NOW\tF5", "Bet 20% of Account Balance NOW\tF6",
                         "Bet 30% of Account Balance NOW\tF7", "Bet 40% of Account Balance NOW\tF8",
                         "Bet 50% of Account Balance NOW\tF9", "-", "Deal/Draw Cards\tF12", "-"}));
        QCOMPARE(menuItemTexts(f.table->mnuHelp),
                 QStringList({"&Contents\tF1", "Show &Quick Start Information", "-",
                              "Make a Small &Donation to Support this Program",
                              "Are you ready for a real &Stakewise?", "-", "Check for &Updates",
                              "&About", "-", "Strategy C&hart"}));
    }

    void showCardTableLoadsOnceAndSlidesInOnce() {
        Timing::resetStop();
        TestContext tc;
        tc.ctx.CurrentPlayer = QStringLiteral("Ann");
        tc.ctx.CurrentBalance = 2500;
        ShowCardTable(tc.ctx);
        QPointer<QWidget> first = tc.ctx.cardTable;
        auto* table = qobject_cast<frmMain*>(first.data());
        QVERIFY(table != nullptr);
        QVERIFY(waitForTable(table));
        QVERIFY(table->isVisible());
        QCOMPARE(table->windowTitle(), QStringLiteral("Quintaro - Ann"));
        QCOMPARE(table->lblPlayersMoney->text(), QStringLiteral(" $2,500.00 "));
        QCOMPARE(tc.sound.played.count(QStringLiteral("ClickBg.wav")), 1);

        tc.ctx.CurrentPlayer = QStringLiteral("Bob");
        tc.ctx.CurrentBalance = 700;
        ShowCardTable(tc.ctx, true);
        table->Form_Activate();
        QCOMPARE(tc.ctx.cardTable.data(), first.data());
        QCOMPARE(table->windowTitle(), QStringLiteral("Quintaro - Bob"));
        QCOMPARE(table->lblPlayersMoney->text(), QStringLiteral(" $700.00 "));
        QCOMPARE(tc.sound.played.count(QStringLiteral("ClickBg.wav")), 1);
        delete table;
    }

    void loadWithSoundsOffShowsNoCheckMark() {
        f.open(10000, false);
        QVERIFY(!f.table->MenuFileUseSound->isChecked());
    }

    void useSoundEffectsSwitchesAndPlaysASample() {
        f.open(10000, false);
        f.sound().devices = 0; // the sample does not ask for a device
        f.table->MenuFileUseSound->trigger();
        QVERIFY(f.ctx().PlaySounds);
        QVERIFY(f.table->MenuFileUseSound->isChecked());
        QCOMPARE(f.sound().played, QStringList{QStringLiteral("deal.wav")});
        f.table->MenuFileUseSound->trigger();
        QVERIFY(!f.ctx().PlaySounds);
        QVERIFY(!f.table->MenuFileUseSound->isChecked());
        QCOMPARE(f.sound().played.size(), 1);
    }

    // Activation copies CurrentBalance into the label, so the bet taken at
    // the deal must already be there.
    void activationDuringAHandKeepsTheBet() {
        f.open();
        f.dealWithBet(QStringLiteral("100"));
        f.table->Form_Activate();
        QCOMPARE(f.balanceText(), QStringLiteral(" $9,900.00 "));
        QVERIFY(!f.table->txtCurrentBet->isEnabled());
    }

    // A message box closed over the table, or a trip to another program,
    // leaves a half-typed bet as it was; coming back from another window of
    // the game readies the bet box again.
    void activateRunsOnlyAfterAnotherWindowOfTheGame_data() {
        QTest::addColumn<bool>("messageBox");
        QTest::addColumn<bool>("readied");
        QTest::newRow("message box") << true << false;
        QTest::newRow("another window of the game") << false << true;
    }
    void activateRunsOnlyAfterAnotherWindowOfTheGame() {
        QFETCH(bool, messageBox);
        QFETCH(bool, readied);
        f.open();
        QLineEdit* box = f.table->txtCurrentBet;
        box->setText(QStringLiteral("12"));
        box->setCursorPosition(1);
        QVERIFY(!box->hasSelectedText());

        QPointer<QWidget> other;
        if (messageBox) {
            other = new QMessageBox(QMessageBox::Critical, QString(), QStringLiteral("Oops"),
                                    QMessageBox::Ok, f.table);
        } else {
            other = new QWidget(nullptr, Qt::Window);
            other->resize(200, 100);
        }
        other->show();
        other->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(other));
        delete other.data();
        f.table->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.table));

        QCOMPARE(box->text(), QStringLiteral("12"));
        QCOMPARE(box->hasSelectedText(), readied);
        if (!readied) {
            QCOMPARE(box->cursorPosition(), 1);
        }
    }

    void exitSavesWritesTheSoundSettingAndEnds_data() {
        QTest::addColumn<bool>("sounds");
        QTest::addColumn<QString>("written");
        QTest::newRow("on") << true << "Yes";
        QTest::newRow("off") << false << "No";
    }
    void exitSavesWritesTheSoundSettingAndEnds() {
        QFETCH(bool, sounds);
        QFETCH(QString, written);
        f.open(4321, sounds);
        f.ctx().CurrentPlayer = QStringLiteral("Quintarist");
        f.table->MenuFileExit->trigger();
        QVERIFY(Timing::stopping());
        QCOMPARE(ReadSetting(QStringLiteral("Quintaro"), QStringLiteral("Play Sounds"), QString(),
                             f.ctx().SettingsFile),
                 written);
        QCOMPARE(savedBalance(f.ctx(), QStringLiteral("Quintarist")), std::optional<Money>(4321));
    }

    void closeBoxSavesAndEndsWithoutTheSetting() {
        f.open(1234);
        f.ctx().CurrentPlayer = QStringLiteral("Quintarist");
        f.table->MenuFileUseSound->trigger();
        f.table->close();
        QVERIFY(Timing::stopping());
        QVERIFY(!QFile::exists(f.ctx().SettingsFile));
        QCOMPARE(savedBalance(f.ctx(), QStringLiteral("Quintarist")), std::optional<Money>(1234));
    }

    void failedSaveIsTold() {
        f.open(500);
        // A file where the data folder should be: nothing can be written.
        const QString blocker = tempRoot() + QStringLiteral("/blocker");
        QFile(blocker).open(QIODevice::WriteOnly);
        f.ctx().PlayersFile = blocker + QStringLiteral("/players.dat");
        f.ctx().DataFolder = blocker + QStringLiteral("/");
        f.table->close();
        QCOMPARE(f.messages().shown.size(), 1);
        QCOMPARE(f.messages().shown[0].style, Messages::Style::Critical);
        QVERIFY2(f.messages().lastText().contains(f.ctx().PlayersFile),
                 qPrintable(f.messages().lastText()));
        QVERIFY(Timing::stopping());
    }

    void f1OpensHelpOwnedByTheTable() {
        f.open();
        f.pressKey(Qt::Key_F1);
        QCOMPARE(f.tc->help.shown.size(), 1);
        QCOMPARE(f.tc->help.shown[0].file, f.ctx().HelpFile);
        QCOMPARE(f.tc->help.shown[0].context, 1);
        QCOMPARE(f.tc->help.shown[0].owner, static_cast<QWidget*>(f.table.data()));
    }

    void webLinksFromTheHelpMenu() {
        f.open();
        f.table->MenuHelpDonation->trigger();
        f.table->MenuHelpStakewise->trigger();
        QCOMPARE(f.tc->shell.opened.size(), 2);
        QCOMPARE(f.tc->shell.owners.value(0), static_cast<QWidget*>(f.table.data()));
    }

    void newPlayerSavesAndTakesTheChosenPlayer() {
        f.open(3000);
        f.ctx().CurrentPlayer = QStringLiteral("Quintarist");
        f.sound().played.clear();
        int rosters = 0;
        f.table->setRosterOpener([&](AppContext& ctx) {
            ++rosters;
            ctx.CurrentPlayer = QStringLiteral("Bob");
            ctx.CurrentBalance = 700;
        });
        f.table->MenuFileNewPlayer->trigger();
        QCOMPARE(rosters, 1);
        QCOMPARE(savedBalance(f.ctx(), QStringLiteral("Quintarist")), std::optional<Money>(3000));
        QCOMPARE(f.table->windowTitle(), QStringLiteral("Quintaro - Bob"));
        QCOMPARE(f.balanceText(), QStringLiteral(" $700.00 "));
        QCOMPARE(f.count(QStringLiteral("ClickBg.wav")), 0);
    }

    void newPlayerWaitsForTheRunningDeal() {
        f.open();
        f.table->setRosterOpener([](AppContext&) {});
        bool asked = false;
        f.sound().onPlay = [&](const QString&) {
            if (!asked) {
                asked = true;
                f.table->MenuFileNewPlayer->trigger();
                QVERIFY(f.table->handInPlay());
            }
        };
        f.dealWithBet(QStringLiteral("100"));
        QVERIFY(asked);
        // The deal ran to its end, then the table was reset for the roster.
        QCOMPARE(f.balanceText(), QStringLiteral(" $9,900.00 "));
        QVERIFY(!f.holding());
        QCOMPARE(f.picture(1), 55);
        QCOMPARE(f.status(), QStringLiteral("The cards have been shuffled.  Place your bet."));
        QVERIFY(!f.table->handInPlay());
    }

    // The program ends, or the window goes, while a sound of the hand plays
    // and the table waits for it: no step of the hand runs afterwards.
    void endingMidway_data() {
        QTest::addColumn<QString>("wave");
        QTest::addColumn<int>("nth");
        QTest::addColumn<bool>("draw");
        QTest::addColumn<bool>("destroy");
        for (bool destroy : {false, true}) {
            const char* how = destroy ? "window deleted" : "program ended";
            QTest::addRow("deal animation, %s", how) << "deal.wav" << 3 << false << destroy;
            QTest::addRow("dealt card, %s", how) << "deal.wav" << 22 << false << destroy;
            QTest::addRow("drawn card, %s", how) << "deal.wav" << 1 << true << destroy;
            QTest::addRow("settlement, %s", how) << "scor1.wav" << 1 << true << destroy;
        }
    }
    void endingMidway() {
        QFETCH(QString, wave);
        QFETCH(int, nth);
        QFETCH(bool, draw);
        QFETCH(bool, destroy);
        f.open();
        f.stackDeck(QStringLiteral("BOCPMA"));
        if (draw) {
            f.dealWithBet(QStringLiteral("100"));
            f.hold({1, 2, 3, 4});
        }
        f.sound().played.clear();
        int seen = 0;
        int afterEnd = -1;
        f.sound().onPlay = [&](const QString& played) {
            if (afterEnd >= 0) {
                ++afterEnd;
                return;
            }
            if (played == wave && ++seen == nth) {
                afterEnd = 0;
                QTimer::singleShot(0, [&] {
                    if (destroy) {
                        delete f.table.data();
                    } else {
                        f.ctx().endProgram();
                    }
                });
            }
        };
        if (draw) {
            f.table->btnDraw_Click();
        } else {
            f.table->txtCurrentBet->setText(QStringLiteral("100"));
            f.table->btnDeal_Click();
        }
        f.waitIdle();
        QCOMPARE(afterEnd, 0);
        QCOMPARE(f.table.isNull(), destroy);
    }
};

QObject* newTestTableLife() {
    return new TestTableLife;
}

#include "test_table_life.moc"
