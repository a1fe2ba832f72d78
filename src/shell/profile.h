#pragma once

#include <QString>

namespace quintaro {

// Private-profile (INI) files, read and written by the rules the game's
// settings file has always followed: section and key names compare without
// case, blanks around names and values do not count, a value in matching
// quotes loses them, the first matching section and the first matching key
// in it win, and a write changes only the key's own line. Lines end CR LF;
// files with LF ends read the same. Not QSettings, which would rewrite the
// whole file and escape the blanks in the key names.

// The longest value a read returns; longer values come back cut to it.
inline constexpr int profileValueLimit = 254;

// The key's value in text, or defaultValue when the section or the key is
// missing.
QString profileValue(const QString& text, const QString& section, const QString& key,
                     const QString& defaultValue);

// text with key set to value: its line replaced in place, or a new line at
// the end of the section, or a new section at the end. Every other line
// keeps its content; all lines end CR LF.
QString profileWithValue(const QString& text, const QString& section, const QString& key,
                         const QString& value);

// The same on a file. A missing file reads as empty. The file's name
// compares without case, so "qtaro.ini" serves for "QTARO.INI".
QString GetProfileString(const QString& file, const QString& section, const QString& key,
                         const QString& defaultValue);

// Creates the file, the section and the key as needed; false when the file
// could not be read or written, with the reason in *reason. The file is
// replaced in one step and read back, never half-written or emptied.
bool WriteProfileString(const QString& file, const QString& section, const QString& key,
                        const QString& value, QString* reason = nullptr);

} // namespace quintaro
