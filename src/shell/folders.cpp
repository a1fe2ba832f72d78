/*
 * Finds the per-user folders and carries older data files into them in two stages. MoveOldData
 * copies from the program folder to the data folder, and MoveSettingsToConfig then takes the
 * settings file on to the settings folder, so it has to run second to pick up what the first
 * brought. Both look names up without regard to case and copy through copyReplacing, and an
 * original is removed only after its own copy has succeeded. Nothing is cached: each call decides
 * from what is on disk.
 */
#include "shell/folders.h"

#include "shell/safe_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace quintaro {

namespace {

const QString playersName = QStringLiteral("players.dat");
const QString oldSettingsName = QStringLiteral("qtaro.ini");
const QString settingsName = QStringLiteral("QTARO.INI");

QString withSlash(const QString& folder) {
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

// Copies through a temporary file renamed into place and read back, so
// that a failed copy never leaves a half-written file, never destroys the
// one it was to replace, and is never taken for a good one.
bool copyReplacing(const QString& from, const QString& to, QString* reason) {
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly)) {
        *reason = source.errorString();
        return false;
    }
    const QByteArray bytes = source.readAll();
    // readAll also returns an empty array when reading fails, so only the error state tells a
    // failed read from an empty file.
    if (source.error() != QFileDevice::NoError) {
        *reason = source.errorString();
        return false;
    }
    const FileWriteResult written = writeFileWhole(to, bytes);
    if (!written.ok) {
        *reason = written.reason;
        return false;
    }
    // The old file goes only when the new one holds it whole.
    return fileHolds(to, bytes, reason) && fileHolds(from, bytes, reason);
}

} // namespace

QString GetSpecialFolder() {
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // The loop stops at one character, so a base of "/" or "//" ends as "/" and is returned as
    // empty; dataFolderUnder then gives "/title/" rather than "//title/".
    while (base.size() > 1 && base.endsWith(QLatin1Char('/'))) {
        base.chop(1);
    }
    return base == QLatin1String("/") ? QString() : base;
}

QString dataFolderUnder(const QString& base, const QString& appTitle) {
    return base + QLatin1Char('/') + appTitle + QLatin1Char('/');
}

bool prepareDataFolder(const QString& dataFolder) {
    const QFileInfo info(dataFolder);
    if (info.exists()) {
        return info.isDir();
    }
    // A new account may not have its data folder yet; the XDG rules say to
    // create it (private to the user) rather than fail.
    QDir dir(dataFolder);
    // absolutePath drops the trailing slash. With it, path() would give the folder itself instead
    // of its parent.
    const QString base = QFileInfo(dir.absolutePath()).path();
    if (!QFileInfo::exists(base)) {
        if (!QDir().mkpath(base)) {
            return false;
        }
        // Only a parent created here is made private; one that already existed keeps its
        // permissions.
        QFile::setPermissions(base, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                        QFileDevice::ExeOwner);
    }
    return QDir().mkdir(dir.absolutePath());
}

QString programFolder(const QString& applicationDirPath) {
    return withSlash(applicationDirPath);
}

QString existingFileIgnoringCase(const QString& path) {
    const QFileInfo info(path);
    // A directory of this name also counts as existing, so callers check isFile on the result.
    if (info.exists()) {
        return path;
    }
    const QDir folder = info.dir();
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        if (name.compare(info.fileName(), Qt::CaseInsensitive) == 0) {
            return folder.filePath(name);
        }
    }
    return path;
}

QStringList filesWithSuffix(const QString& folder, const QString& suffix) {
    QStringList found;
    const QDir dir(folder);
    const QFileInfoList entries =
        dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo& entry : entries) {
        // The System filter also lists entries such as sockets and broken links, which isFile
        // drops.
        if (entry.isFile() && entry.fileName().endsWith(suffix, Qt::CaseInsensitive)) {
            found.append(entry.fileName());
        }
    }
    return found;
}

OldDataMove MoveOldData(const QString& appFolder, const QString& dataFolder) {
    OldDataMove move;
    const QString from = withSlash(appFolder);
    const QString to = withSlash(dataFolder);
    const QString dat = QStringLiteral(".dat");
    const QStringList oldFiles = filesWithSuffix(from, dat);
    // This makes the move happen once: a copied players.dat in the data folder stops later calls.
    // If that copy failed, the original is still in the program folder and the next call tries
    // again.
    if (!filesWithSuffix(to, dat).isEmpty() || oldFiles.isEmpty()) {
        return move;
    }
    move.ran = true;

    const QString oldPlayers = existingFileIgnoringCase(from + playersName);
    move.playersCopied = QFileInfo(oldPlayers).isFile() &&
                         copyReplacing(oldPlayers, to + playersName, &move.playersProblem);

    const QString oldSettings = existingFileIgnoringCase(from + oldSettingsName);
    if (QFileInfo(oldSettings).isFile()) {
        // The data folder's settings file may be spelt either way; replace
        // the one that is there so that only one remains to be read.
        move.settingsCopied = copyReplacing(
            oldSettings, existingFileIgnoringCase(to + settingsName), &move.settingsProblem);
    }

    // The spelling found on disk, for instance PLAYERS.DAT, so that the exact comparison below
    // recognises the file in the list.
    const QString oldPlayersName = QFileInfo(oldPlayers).fileName();
    for (const QString& name : oldFiles) {
        if (name == oldPlayersName && !move.playersCopied) {
            move.kept.append(name);
            continue;
        }
        // A file that cannot be removed appears in neither deleted nor kept.
        if (QFile::remove(from + name)) {
            move.deleted.append(name);
        }
    }
    return move;
}

QString GetConfigFolder() {
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    while (base.size() > 1 && base.endsWith(QLatin1Char('/'))) {
        base.chop(1);
    }
    return base == QLatin1String("/") ? QString() : base;
}

QString MoveSettingsToConfig(const QString& dataFolder, const QString& configFolder,
                             bool preferOld) {
    const QString oldFile = existingFileIgnoringCase(withSlash(dataFolder) + settingsName);
    const QString newFile = existingFileIgnoringCase(withSlash(configFolder) + settingsName);
    const bool hasOld = QFileInfo(oldFile).isFile();
    const bool hasNew = QFileInfo(newFile).isFile();
    // With both files present and preferOld false, the new one wins and the old one stays
    // untouched. With neither, the result is a path where no file exists yet.
    if (!hasOld || (hasNew && !preferOld)) {
        if (hasNew || prepareDataFolder(withSlash(configFolder))) {
            return newFile;
        }
        return hasOld ? oldFile : withSlash(dataFolder) + settingsName;
    }
    QString reason;
    if (!prepareDataFolder(withSlash(configFolder)) || !copyReplacing(oldFile, newFile, &reason)) {
        return oldFile;
    }
    // The result of the removal does not matter here: if the old file stays, a later call without
    // preferOld still chooses the new one.
    QFile::remove(oldFile);
    return newFile;
}

} // namespace quintaro
