#pragma once

#include <QString>
#include <QStringList>

namespace quintaro {

// The per-user data folder the system offers (XDG_DATA_HOME, by default
// ~/.local/share), without a trailing "/"; empty when there is none.
QString GetSpecialFolder();

// base + "/" + appTitle + "/". An empty base gives the folder at the root.
QString dataFolderUnder(const QString& base, const QString& appTitle);

// Creates the data folder when nothing at all exists at its path (a file
// of that name is left alone). True when the folder exists afterwards.
bool prepareDataFolder(const QString& dataFolder);

// The folder of the program file, always ending in "/".
QString programFolder(const QString& applicationDirPath);

// File names compare without case, as the game's files always have: the
// path of an existing file in the same folder whose name matches `path`'s
// name without regard to case (the exact spelling first), or `path` itself
// when there is none.
QString existingFileIgnoringCase(const QString& path);

// Names of the regular files in folder whose names end in suffix, compared
// without case, sorted.
QStringList filesWithSuffix(const QString& folder, const QString& suffix);

// What the one-time move of old data files did: for tests, and for the
// start-up, which tells the player when a copy failed.
struct OldDataMove {
    bool ran = false; // the data folder had no ".dat" file and the program folder had some
    bool playersCopied = false;
    bool settingsCopied = false;
    QStringList deleted;     // names in the program folder
    QStringList kept;        // ".dat" files left because their copy failed
    QString playersProblem;  // why the players file's copy failed
    QString settingsProblem; // why the settings file's copy failed
};

// Older versions kept players.dat and qtaro.ini beside the program. When
// the data folder holds no ".dat" file and the program folder does, copies
// players.dat and qtaro.ini into the data folder (the settings replacing
// any there) and deletes the program folder's ".dat" files. A players file
// is deleted only once its copy has been read back whole: it would
// otherwise be the player's only copy.
OldDataMove MoveOldData(const QString& appFolder, const QString& dataFolder);

// The per-user settings folder the system offers (XDG_CONFIG_HOME, by
// default ~/.config), without a trailing "/"; empty when there is none.
QString GetConfigFolder();

// The settings file lives in the settings folder (configFolder ends in
// "/"); earlier versions kept it in the data folder. Moves it from there
// when the settings folder has none yet, or always when `preferOld` (the
// old-data move has just brought older settings in). The old file goes
// only once its copy is in place. Returns the settings file to use: the
// data folder's when the settings folder cannot be made or written, so
// that no setting is lost.
QString MoveSettingsToConfig(const QString& dataFolder, const QString& configFolder,
                             bool preferOld = false);

} // namespace quintaro
