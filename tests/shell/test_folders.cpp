/*
 * Runs the folder and file moves on real files in temporary directories and checks what is left on
 * disk. A test lays out its folders with makeFiles, calls the function, then reads the names back
 * with filesIn and the origin of a file with contentOf. That works because a fresh file contains
 * its own name: a QTARO.INI holding "qtaro.ini" was copied from that file. The two larger tests
 * take their cases from data tables that list both folders before and after. Folder paths end in a
 * slash, since file names are simply appended.
 */
#include "shell/folders.h"
#include "support/test_env.h"

#include <QDir>
#include <QFile>
#include <QObject>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Each file holds its own name, so a copy shows where it came from.
void makeFiles(const QString& folder, const QStringList& names) {
    // Runs even for an empty name list, so a row without data files still starts with an existing,
    // empty folder.
    QDir().mkpath(folder);
    for (const QString& name : names) {
        QFile f(folder + name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(name.toUtf8());
    }
}

QStringList filesIn(const QString& folder) {
    // Sorted by character code, upper case before lower, which is why the expected lists put
    // QTARO.INI ahead of players.dat. A folder that does not exist gives an empty list.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

QString contentOf(const QString& path) {
    QFile f(path);
    // A file that can't be opened reads as a null string, which compares equal to an empty one.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

class TestFolders : public QObject {
    Q_OBJECT
private slots:
    void foldersEndInSlash() {
        QCOMPARE(quintaro::programFolder(QStringLiteral("/opt/quintaro")),
                 QStringLiteral("/opt/quintaro/"));
        // The root already ends in its slash and must not get a second one.
        QCOMPARE(quintaro::programFolder(QStringLiteral("/")), QStringLiteral("/"));
        QCOMPARE(quintaro::dataFolderUnder(QStringLiteral("/home/a/.local/share"),
                                           QStringLiteral("Quintaro")),
                 QStringLiteral("/home/a/.local/share/Quintaro/"));
        // With no data folder from the system, the folder at the root.
        QCOMPARE(quintaro::dataFolderUnder(QString(), QStringLiteral("Quintaro")),
                 QStringLiteral("/Quintaro/"));
        // Unlike the folders above, this one comes back without a slash at the end.
        QCOMPARE(quintaro::GetSpecialFolder(), quintaro::test::tempRoot() + "/data");
    }

    void dataFolderIsCreatedOnlyWhereNothingIs() {
        QTemporaryDir dir;
        const QString fresh = dir.filePath(QStringLiteral("share/Quintaro/"));
        // The parent "share" does not exist yet either, so both levels have to be made.
        QVERIFY(quintaro::prepareDataFolder(fresh));
        QVERIFY(QFileInfo(fresh).isDir());
        // A folder that is already there counts as success.
        QVERIFY(quintaro::prepareDataFolder(fresh));

        const QString blocked = dir.filePath(QStringLiteral("Blocked/"));
        makeFiles(dir.path() + "/", {QStringLiteral("Blocked")});
        // A plain file holds the folder's name, so the call must report failure and leave that
        // file in place.
        QVERIFY(!quintaro::prepareDataFolder(blocked));
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("Blocked"))).isFile());
    }

    void fileNamesCompareWithoutCase() {
        QTemporaryDir dir;
        const QString folder = dir.path() + "/";
        makeFiles(folder, {QStringLiteral("qtaro.ini"), QStringLiteral("Notes.DAT")});
        // The path comes back in the spelling found on disk; with no match, as for players.dat
        // below, it comes back as asked.
        QCOMPARE(quintaro::existingFileIgnoringCase(folder + "QTARO.INI"), folder + "qtaro.ini");
        QCOMPARE(quintaro::existingFileIgnoringCase(folder + "players.dat"),
                 folder + "players.dat");
        QCOMPARE(quintaro::filesWithSuffix(folder, QStringLiteral(".dat")),
                 QStringList{"Notes.DAT"});
        makeFiles(folder, {QStringLiteral("QTARO.INI")});
        // Both spellings now exist side by side, which takes a case-sensitive file system, and the
        // exact one wins over qtaro.ini.
        QCOMPARE(quintaro::existingFileIgnoringCase(folder + "QTARO.INI"), folder + "QTARO.INI");
    }

    void oldDataMovesOnce_data() {
        QTest::addColumn<QStringList>("program");
        QTest::addColumn<QStringList>("data");
        QTest::addColumn<QStringList>("programAfter");
        QTest::addColumn<QStringList>("dataAfter");
        // data file name -> program file name its content came from
        QTest::addColumn<QStringList>("copiedFrom");

        // The last column is read in pairs: here QTARO.INI in the data folder must hold
        // "qtaro.ini", and players.dat must hold "players.dat".
        QTest::newRow("players and settings move, the settings stay behind too")
            << QStringList{"players.dat", "qtaro.ini"} << QStringList{} << QStringList{"qtaro.ini"}
            << QStringList{"QTARO.INI", "players.dat"}
            << QStringList{"QTARO.INI", "qtaro.ini", "players.dat", "players.dat"};
        // One .dat file in the data folder, in any case, stops the whole move: the settings are
        // not copied and nothing is deleted.
        QTest::newRow("data folder already holds a .dat file")
            << QStringList{"players.dat", "qtaro.ini"} << QStringList{"Other.DAT"}
            << QStringList{"players.dat", "qtaro.ini"} << QStringList{"Other.DAT"} << QStringList{};
        QTest::newRow("no players.dat: settings still copied, .dat files still deleted")
            << QStringList{"old.dat", "qtaro.ini"} << QStringList{} << QStringList{"qtaro.ini"}
            << QStringList{"QTARO.INI"} << QStringList{"QTARO.INI", "qtaro.ini"};
        // A .dat file in the program folder is what sets the move off. With none there, even the
        // settings stay uncopied.
        QTest::newRow("only qtaro.ini: nothing copied")
            << QStringList{"qtaro.ini"} << QStringList{} << QStringList{"qtaro.ini"}
            << QStringList{} << QStringList{};
        // The copy is named players.dat in lower case whatever the source was called; its content
        // shows it came from PLAYERS.DAT.
        QTest::newRow("names in upper case")
            << QStringList{"PLAYERS.DAT", "QTARO.INI", "scores.Dat"} << QStringList{}
            << QStringList{"QTARO.INI"} << QStringList{"QTARO.INI", "players.dat"}
            << QStringList{"QTARO.INI", "QTARO.INI", "players.dat", "PLAYERS.DAT"};
        // The content is replaced under the existing name Qtaro.Ini, so no second spelling appears
        // beside it.
        QTest::newRow("old settings replace the data folder's, whatever its spelling")
            << QStringList{"players.dat", "qtaro.ini"} << QStringList{"Qtaro.Ini"}
            << QStringList{"qtaro.ini"} << QStringList{"Qtaro.Ini", "players.dat"}
            << QStringList{"Qtaro.Ini", "qtaro.ini"};
        // Only players.dat is copied; a.dat and b.DAT are deleted without a copy. The suffix must
        // end the name, so x.dat.bak stays.
        QTest::newRow("every .dat file deleted, nothing else")
            << QStringList{"players.dat", "a.dat", "b.DAT", "notes.txt", "x.dat.bak"}
            << QStringList{} << QStringList{"notes.txt", "x.dat.bak"} << QStringList{"players.dat"}
            << QStringList{"players.dat", "players.dat"};
        // With nothing to replace it, the data folder's own QTARO.INI keeps its content.
        QTest::newRow("no settings file to copy")
            << QStringList{"players.dat"} << QStringList{"QTARO.INI"} << QStringList{}
            << QStringList{"QTARO.INI", "players.dat"}
            << QStringList{"QTARO.INI", "QTARO.INI", "players.dat", "players.dat"};
    }
    void oldDataMovesOnce() {
        QFETCH(QStringList, program);
        QFETCH(QStringList, data);
        QFETCH(QStringList, programAfter);
        QFETCH(QStringList, dataAfter);
        QFETCH(QStringList, copiedFrom);

        QTemporaryDir dir;
        const QString appFolder = dir.path() + "/program/";
        const QString dataFolder = dir.path() + "/data/Quintaro/";
        makeFiles(appFolder, program);
        makeFiles(dataFolder, data);

        quintaro::MoveOldData(appFolder, dataFolder);
        QCOMPARE(filesIn(appFolder), programAfter);
        QCOMPARE(filesIn(dataFolder), dataAfter);
        // Steps through name and source pairs; an empty list checks nothing.
        for (qsizetype i = 0; i + 1 < copiedFrom.size(); i += 2) {
            QCOMPARE(contentOf(dataFolder + copiedFrom.at(i)), copiedFrom.at(i + 1));
        }
    }

    void directoriesAreNotDataFiles() {
        QTemporaryDir dir;
        const QString appFolder = dir.path() + "/program/";
        // A directory with a .dat name must not set the move off, so this behaves like a program
        // folder holding only qtaro.ini.
        QDir().mkpath(appFolder + "cache.dat");
        makeFiles(appFolder, {QStringLiteral("qtaro.ini")});
        const auto move = quintaro::MoveOldData(appFolder, dir.path() + "/data/");
        QVERIFY(!move.ran);
        QVERIFY(QFileInfo(appFolder + "cache.dat").isDir());
    }

    void playersFileWhoseCopyFailedIsKept() {
        QTemporaryDir dir;
        const QString appFolder = dir.path() + "/program/";
        makeFiles(appFolder, {QStringLiteral("players.dat"), QStringLiteral("old.dat"),
                              QStringLiteral("qtaro.ini")});
        // The data folder could not be created: every copy fails.
        const auto move = quintaro::MoveOldData(appFolder, dir.path() + "/missing/Quintaro/");
        QVERIFY(move.ran);
        QVERIFY(!move.playersCopied);
        QVERIFY(!move.settingsCopied);
        // With its copy failed, players.dat in the program folder is the only one left and must
        // not be deleted. The other .dat file, old.dat, goes all the same.
        QCOMPARE(move.kept, QStringList{"players.dat"});
        QCOMPARE(filesIn(appFolder), (QStringList{"players.dat", "qtaro.ini"}));
        QCOMPARE(contentOf(appFolder + "players.dat"), QStringLiteral("players.dat"));
    }

    void settingsMoveToTheConfigFolderOnce_data() {
        QTest::addColumn<QStringList>("data");
        QTest::addColumn<QStringList>("config");
        QTest::addColumn<bool>("preferOld");
        QTest::addColumn<QStringList>("dataAfter");
        QTest::addColumn<QStringList>("configAfter");
        // the file used and the content it must hold
        QTest::addColumn<QString>("used");
        QTest::addColumn<QString>("content");

        QTest::newRow("moved from the data folder")
            << QStringList{"QTARO.INI", "players.dat"} << QStringList{} << false
            << QStringList{"players.dat"} << QStringList{"QTARO.INI"} << "config/QTARO.INI"
            << "QTARO.INI";
        // The file takes the name QTARO.INI on the way, while its content still shows the old
        // spelling.
        QTest::newRow("any spelling in the data folder")
            << QStringList{"qtaro.ini"} << QStringList{} << false << QStringList{}
            << QStringList{"QTARO.INI"} << "config/QTARO.INI"
            << "qtaro.ini";
        QTest::newRow("the settings folder's own file wins, the old one is kept")
            << QStringList{"QTARO.INI"} << QStringList{"Qtaro.ini"} << false
            << QStringList{"QTARO.INI"} << QStringList{"Qtaro.ini"} << "config/Qtaro.ini"
            << "Qtaro.ini";
        // With preferOld set, the old content lands under the name already in the settings folder,
        // and the data folder's file is gone.
        QTest::newRow("settings just brought in from the program folder replace it")
            << QStringList{"QTARO.INI"} << QStringList{"Qtaro.ini"} << true << QStringList{}
            << QStringList{"Qtaro.ini"} << "config/Qtaro.ini"
            << "QTARO.INI";
        // The path returned is where settings would be written; no such file exists yet, so its
        // content reads as empty.
        QTest::newRow("nothing anywhere: the settings folder is made")
            << QStringList{} << QStringList{} << false << QStringList{} << QStringList{}
            << "config/QTARO.INI" << QString();
    }
    void settingsMoveToTheConfigFolderOnce() {
        QFETCH(QStringList, data);
        QFETCH(QStringList, config);
        QFETCH(bool, preferOld);
        QFETCH(QStringList, dataAfter);
        QFETCH(QStringList, configAfter);
        QFETCH(QString, used);
        QFETCH(QString, content);

        QTemporaryDir dir;
        const QString dataFolder = dir.path() + "/data/Quintaro/";
        const QString configFolder = dir.path() + "/config/Quintaro/";
        makeFiles(dataFolder, data);
        // makeFiles would create the folder even for an empty list, and the later check that the
        // call itself makes it would then prove nothing.
        if (!config.isEmpty()) {
            makeFiles(configFolder, config);
        }
        const QString file = quintaro::MoveSettingsToConfig(dataFolder, configFolder, preferOld);
        // "config/Qtaro.ini" splits at the slash into top folder and file name, giving
        // config/Quintaro/Qtaro.ini under the temporary directory.
        QCOMPARE(file,
                 dir.path() + "/" + used.section('/', 0, 0) + "/Quintaro/" + used.section('/', 1));
        QVERIFY(QFileInfo(configFolder).isDir());
        QCOMPARE(filesIn(dataFolder), dataAfter);
        QCOMPARE(filesIn(configFolder), configAfter);
        QCOMPARE(contentOf(file), content);
        // A second start finds everything in place and moves nothing.
        QCOMPARE(quintaro::MoveSettingsToConfig(dataFolder, configFolder), file);
        // In the row that keeps the old file, the second call meets it again and must still leave
        // it there.
        QCOMPARE(filesIn(dataFolder), dataAfter);
    }

    void settingsStayInTheDataFolderWhereNoSettingsFolderCanBeMade() {
        QTemporaryDir dir;
        const QString dataFolder = dir.path() + "/data/Quintaro/";
        makeFiles(dataFolder, {QStringLiteral("QTARO.INI")});
        // A file where the settings folder's parent should be.
        makeFiles(dir.path() + "/", {QStringLiteral("config")});
        const QString file =
            quintaro::MoveSettingsToConfig(dataFolder, dir.path() + "/config/Quintaro/");
        // With "config" being a plain file, no folder can be made below it, so the settings stay
        // in use where they were, name and content unchanged.
        QCOMPARE(file, dataFolder + "QTARO.INI");
        QCOMPARE(contentOf(file), QStringLiteral("QTARO.INI"));
    }
};

QUINTARO_TEST_MAIN(TestFolders)
#include "test_folders.moc"
