#include "update/update_rules.h"

#include <QCoreApplication>
#include <QLocale>

namespace quintaro {

namespace {
const QChar CR(u'\r');
} // namespace

QString updaterArgument(const QString& code, const QString& updateBaseUrl, int majorVersion,
                        const QString& appVersion, const QString& appTitle) {
    const QString document = updateBaseUrl + QString::number(majorVersion) + QStringLiteral(".rtf");
    return QStringList{code, document, appVersion, appTitle}.join(QStringLiteral(" | "));
}

qint64 calendarDaysBetween(const QDate& a, const QDate& b) {
    return qAbs(a.daysTo(b));
}

QString versionMarkerPath(const QString& dataFolder, const QString& markerStem) {
    return dataFolder + markerStem + QStringLiteral(".frd");
}

QString versionMarkerLine(const QDateTime& now) {
    return now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString administratorErrorTitle() {
    return QCoreApplication::translate("quintaro::Update", "Administrator Privileges Error");
}

QString administratorErrorText() {
    return QCoreApplication::translate(
        "quintaro::Update", "ERROR: Although some updates may exist, you must be logged in "
                            "as an 'Administrator' of this system to make any "
                            "updates.  Please log in as a system 'Administrator' "
                            "and try again.  ");
}

QString versionCheckTitle() {
    return QCoreApplication::translate("quintaro::Update", "Version Check");
}

QString versionCheckQuestion(const QString& appTitle, const QString& appVersion) {
    // The paragraphs are one text, so that a translation can order them.
    return QCoreApplication::translate(
               "quintaro::Update", "You current have %1 version %2%3%3Your web browser should be "
                                   "pointing to information showing the most recent "
                                   "updates.  If there is a later version of the program "
                                   "with updates or new features that you would like, you "
                                   "are encouraged to download and install that version "
                                   "before continuing.%3%3Select 'Yes' if you are satisfied "
                                   "with the version you have and wish to continue now.  "
                                   "Select 'No' if you do not have the latest version and "
                                   "wish to download and install the latest version before "
                                   "your continue.")
        .arg(appTitle, appVersion, QString(CR));
}

QString programAgeQuestion(const QString& appTitle, const QString& appVersion,
                           const QString& fileDate, qint64 days) {
    // "#,###": digit groups with the user's separator.
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    const QString count = locale.toString(days);
    return QCoreApplication::translate(
               "quintaro::Update", "NOTE: %1 version %2 was compiled on %3 and, therefore, is %4 "
                                   "days old.%5%5Would you like to check for a more recent "
                                   "version now?")
        .arg(appTitle, appVersion, fileDate, count, QString(CR));
}

} // namespace quintaro
