#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

namespace quintaro {

// The one argument the updater is started with: its code, the address of
// the update document for this major version, the version and the title,
// joined by " | ".
QString updaterArgument(const QString& code, const QString& updateBaseUrl, int majorVersion,
                        const QString& appVersion, const QString& appTitle);

// Calendar days between two dates, whichever comes first.
qint64 calendarDaysBetween(const QDate& a, const QDate& b);

// A program file more than this many days old is worth asking about.
inline constexpr qint64 oldProgramDays = 30;

// The version marker lies beside the players file: DataFolder + stem + ".frd".
QString versionMarkerPath(const QString& dataFolder, const QString& markerStem);
// Its one line; nothing reads it back.
QString versionMarkerLine(const QDateTime& now);

QString administratorErrorTitle();
QString administratorErrorText();

QString versionCheckTitle();
// After the history page has opened: Yes keeps the installed version.
QString versionCheckQuestion(const QString& appTitle, const QString& appVersion);
// At the first start of an old program file. fileDate is already in the
// user's short date format.
QString programAgeQuestion(const QString& appTitle, const QString& appVersion,
                           const QString& fileDate, qint64 days);

} // namespace quintaro
