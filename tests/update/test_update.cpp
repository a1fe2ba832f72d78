/*
 * Runs the update check and the first-run age check against a recording shell, recorded message
 * boxes and a throwaway program folder, then compares what was started, opened, shown or ended. A
 * test first sets up its conditions (programStarts, browserWorks, queued answers, file dates,
 * folder permissions), then calls CheckForUpdates or FirstRunVersionCheck, and last reads the
 * records in env and the ended counter. init() and cleanup() renew that shared state around each
 * test. One test uses the real QtShell instead, with a small script in the updater's place.
 */
#include "quintaro_config.h"
#include "shell/web_links.h"
#include "support/test_env.h"
#include "update/update_check.h"
#include "update/update_rules.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QObject>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using quintaro::Messages;
using quintaro::test::TestContext;

namespace {

// Passed in as the current date, so the ages and day limits below do not depend on the clock.
const QDate today(2026, 3, 15);

// Takes the code, address and major version from the configuration, so a release change needs no
// edit here. The layout itself is pinned with literals in updaterArgumentHasFourFields.
QString expectedArgument(const QString& version) {
    return QString::fromUtf8(quintaro::config::updaterCode) + " | " +
           QString::fromUtf8(quintaro::config::updateBaseUrl) +
           QString::number(quintaro::config::versionMajor) + ".rtf | " + version + " | Quintaro";
}

// False if the file cannot be opened or the write is short. No Text flag is set, so line endings
// reach the disk as given, and the file is closed on return.
bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

class TestUpdate : public QObject {
    Q_OBJECT

    std::unique_ptr<TestContext> env;
    std::unique_ptr<QTemporaryDir> program; // a program folder of each test's own
    // Counts calls of endProgram. The hook returns normally, so a test can tell "ends once" from
    // "goes on".
    int ended = 0;

    // The file whose presence keeps FirstRunVersionCheck silent. It lies in the data folder, not
    // in the program folder.
    QString marker() const { return env->ctx.DataFolder + env->ctx.MarkerStem + ".frd"; }

private slots:
    void init() {
        env = std::make_unique<TestContext>();
        program = std::make_unique<QTemporaryDir>();
        // Only the program folder is replaced. Tests append file names straight to AppFolder, so
        // it has to end in a separator.
        env->ctx.setFolders(program->path(), env->ctx.DataFolder);
        ended = 0;
        env->ctx.endProgram = [this] { ++ended; };
        // A marker left in the data folder would silence the first-run question. When there is
        // none, the failed removal does no harm.
        QFile::remove(marker());
    }
    void cleanup() {
        // readOnlyProgramFolder takes the write permission away, and the temporary folder could
        // not delete its contents without it. Restoring it here also covers a test that failed or
        // was skipped halfway.
        QFile::setPermissions(program->path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        program.reset();
        env.reset();
    }

    void updaterArgumentHasFourFields() {
        QCOMPARE(quintaro::updaterArgument("123456789012", "https://example.org/update/v", 3,
                                           "3.3.3", "Quintaro"),
                 QString("123456789012 | https://example.org/update/v3.rtf | 3.3.3 | Quintaro"));
        QCOMPARE(QString::fromUtf8(quintaro::config::updaterCode).size(), 12);
    }

    void calendarDays_data() {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<qint64>("days");
        QTest::newRow("same day") << today << today << qint64(0);
        QTest::newRow("past") << QDate(2026, 2, 13) << today << qint64(30);
        // The order of the dates does not matter: from 15 April back to 15 March is -31 days,
        // counted as 31.
        QTest::newRow("future counts the same") << QDate(2026, 4, 15) << today << qint64(31);
        QTest::newRow("over a leap day") << QDate(2024, 2, 28) << QDate(2024, 3, 1) << qint64(2);
    }
    void calendarDays() {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(qint64, days);
        QCOMPARE(quintaro::calendarDaysBetween(from, to), days);
    }

    void updaterStartsAndTheProgramEnds() {
        // A file of this name from an earlier run must neither stop the check nor remain after it.
        QVERIFY(writeFile(env->ctx.AppFolder + "su-test.tmp", "left over\r\n"));
        quintaro::CheckForUpdates(env->ctx);
        QCOMPARE(env->shell.started.size(), 1);
        const auto& call = env->shell.started.first();
        QCOMPARE(call.program, env->ctx.AppFolder + "patchrun");
        QVERIFY(QDir::isAbsolutePath(call.program));
        QCOMPARE(call.argument, expectedArgument("1.0.0"));
        QCOMPARE(call.folder, env->ctx.AppFolder);
        QCOMPARE(ended, 1);
        QVERIFY(env->shell.opened.isEmpty());
        QVERIFY(env->messages.shown.isEmpty());
        QVERIFY(!QFile::exists(env->ctx.AppFolder + "su-test.tmp"));
    }

    // The real shell starts the updater by its path, in the program folder,
    // with the argument string as one argument.
    void realUpdaterGetsItsArgument() {
        // The script writes to relative names, so the result lands in AppFolder only if the
        // updater was started there. It prints just $1, so an argument split at its spaces would
        // arrive as the code alone. The final mv makes received.txt appear complete, never half
        // written.
        const QString script = env->ctx.AppFolder + "patchrun";
        QVERIFY(writeFile(script, "#!/bin/sh\nprintf '%s' \"$1\" > received.tmp\n"
                                  "mv received.tmp received.txt\n"));
        QVERIFY(
            QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        quintaro::QtShell shell;
        env->ctx.shell = &shell;
        quintaro::CheckForUpdates(env->ctx);
        QCOMPARE(ended, 1);
        const QString received = env->ctx.AppFolder + "received.txt";
        // The updater is a process of its own and may still be running when CheckForUpdates
        // returns, hence the polling for up to ten seconds.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(received), 10000);
        QFile f(received);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(f.readAll()), expectedArgument("1.0.0"));
    }

    void updaterMissing_data() {
        QTest::addColumn<bool>("keepVersion");
        QTest::newRow("Yes goes on") << true;
        QTest::newRow("No ends the program") << false;
    }
    void updaterMissing() {
        QFETCH(bool, keepVersion);
        // With the start failing, the check falls back to the history page and then asks. Yes
        // leaves ended at 0, No raises it to 1.
        env->shell.programStarts = false;
        env->messages.answer({keepVersion});
        quintaro::CheckForUpdates(env->ctx);
        QCOMPARE(env->shell.opened, QStringList{QString::fromUtf8(quintaro::config::historyUrl)});
        QCOMPARE(env->shell.owners, QList<QWidget*>{nullptr});
        QCOMPARE(env->messages.shown.size(), 1);
        const auto& shown = env->messages.shown.first();
        QCOMPARE(shown.style, Messages::Style::Question);
        QCOMPARE(shown.title, QString("Version Check"));
        // Compared character for character, with its \r\r breaks and double spaces, so a change of
        // wording must be made here too.
        QCOMPARE(shown.text,
                 QString("You current have Quintaro version 1.0.0\r\rYour web browser should be "
                         "pointing to information showing the most recent updates.  If there is "
                         "a later version of the program with updates or new features that you "
                         "would like, you are encouraged to download and install that version "
                         "before continuing.\r\rSelect 'Yes' if you are satisfied with the "
                         "version you have and wish to continue now.  Select 'No' if you do not "
                         "have the latest version and wish to download and install the latest "
                         "version before your continue."));
        QCOMPARE(ended, keepVersion ? 0 : 1);
    }

    // When the browser fails as well, an error replaces the question, so no answer is queued and
    // the program goes on. The card table set here must reach the shell as the owner.
    void updaterAndBrowserMissing() {
        env->shell.programStarts = false;
        env->shell.browserWorks = false;
        QWidget table;
        env->ctx.cardTable = &table;
        quintaro::CheckForUpdates(env->ctx);
        const QString history = QString::fromUtf8(quintaro::config::historyUrl);
        QCOMPARE(env->shell.owners, QList<QWidget*>{&table});
        QCOMPARE(env->messages.shown.size(), 1);
        QCOMPARE(env->messages.shown.first().style, Messages::Style::Critical);
        QCOMPARE(env->messages.shown.first().title, QString("Error Launching Browser"));
        QCOMPARE(env->messages.shown.first().text, quintaro::BrowserLaunchFailureText(history));
        QVERIFY(env->messages.shown.first().text.endsWith("and then go to " + history));
        QCOMPARE(ended, 0);
    }

    void readOnlyProgramFolder() {
        QVERIFY(QFile::setPermissions(program->path(), QFile::ReadOwner | QFile::ExeOwner));
        // Root may write despite the permission bits, so an actual attempt decides whether the
        // test can mean anything.
        if (QFile probe(env->ctx.AppFolder + "probe"); probe.open(QIODevice::WriteOnly)) {
            probe.close();
            probe.remove();
            QSKIP("the folder stays writable for this user (root)");
        }
        quintaro::CheckForUpdates(env->ctx);
        QCOMPARE(env->messages.shown.size(), 1);
        const auto& shown = env->messages.shown.first();
        QCOMPARE(shown.style, Messages::Style::Critical);
        QCOMPARE(shown.title, QString("Administrator Privileges Error"));
        QCOMPARE(shown.text,
                 QString("ERROR: Although some updates may exist, you must be logged in as an "
                         "'Administrator' of this system to make any updates.  Please log in as "
                         "a system 'Administrator' and try again.  "));
        QVERIFY(env->shell.started.isEmpty());
        QVERIFY(env->shell.opened.isEmpty());
        QCOMPARE(ended, 0);
    }

    // The limit lies between 30 days (silent) and 31 (asks). A file dated ahead shows its distance
    // without a sign, and 1234 gets a group separator. An empty shownDays means no question is
    // expected.
    void firstRunAsksAboutAnOldProgram_data() {
        QTest::addColumn<int>("age");
        QTest::addColumn<QString>("shownDays");
        QTest::newRow("30 days") << 30 << QString();
        QTest::newRow("31 days") << 31 << "31";
        QTest::newRow("31 days ahead") << -31 << "31";
        QTest::newRow("1,234 days") << 1234 << "1,234";
    }
    void firstRunAsksAboutAnOldProgram() {
        QFETCH(int, age);
        QFETCH(QString, shownDays);
        const QString programFile = env->ctx.AppFolder + "quintaro";
        QVERIFY(writeFile(programFile, "program"));
        const QDate compiled = today.addDays(-age);
        QFile file(programFile);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // The late hour must not shorten the age: 31 dates back at 23:50 still counts as 31 days,
        // not 30. setFileTime needs the file open.
        QVERIFY(file.setFileTime(QDateTime(compiled, QTime(23, 50)),
                                 QFileDevice::FileModificationTime));
        file.close();

        env->messages.answer({false});
        quintaro::FirstRunVersionCheck(env->ctx, programFile, today);
        // The marker is written even when the program is too young for a question.
        QVERIFY(QFile::exists(marker()));
        if (shownDays.isEmpty()) {
            QVERIFY(env->messages.shown.isEmpty());
            // The queued No was not used in this row, so it is taken out again.
            env->messages.answers.clear();
            return;
        }
        QCOMPARE(env->messages.shown.size(), 1);
        QCOMPARE(env->messages.shown.first().style, Messages::Style::Question);
        QCOMPARE(env->messages.shown.first().title, QString("Version Check"));
        QCOMPARE(env->messages.shown.first().text,
                 "NOTE: Quintaro version 1.0.0 was compiled on " +
                     QLocale().toString(compiled, QLocale().dateFormat(QLocale::ShortFormat)) +
                     " and, therefore, is " + shownDays +
                     " days old.\r\rWould you like to check for a more recent version now?");
        QVERIFY(env->shell.started.isEmpty());
        QCOMPARE(ended, 0);

        // The marker now stands: the next start asks nothing.
        env->messages.shown.clear();
        // The file is as old as before and no answer is queued, so the silence comes from the
        // marker alone.
        quintaro::FirstRunVersionCheck(env->ctx, programFile, today);
        QVERIFY(env->messages.shown.isEmpty());
    }

    // Yes leads on into the update check: the updater starts and the program ends once.
    void firstRunYesChecksForUpdates() {
        const QString programFile = env->ctx.AppFolder + "quintaro";
        QVERIFY(writeFile(programFile, "program"));
        QFile file(programFile);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime(today.addDays(-400), QTime(8, 0)),
                                 QFileDevice::FileModificationTime));
        file.close();
        env->messages.answer({true});
        quintaro::FirstRunVersionCheck(env->ctx, programFile, today);
        QCOMPARE(env->shell.started.size(), 1);
        QCOMPARE(ended, 1);

        // The marker holds exactly one line, ended by CR LF. What the line says is not checked.
        QFile markerFile(marker());
        QVERIFY(markerFile.open(QIODevice::ReadOnly));
        const QByteArray line = markerFile.readAll();
        QVERIFY(line.endsWith("\r\n"));
        QCOMPARE(line.count('\n'), 1);
    }
};

// updaterAndBrowserMissing creates a QWidget, so this main has to provide a QApplication. The moc
// include follows because the Q_OBJECT class is defined in a .cpp file.
QUINTARO_TEST_MAIN(TestUpdate)
#include "test_update.moc"
