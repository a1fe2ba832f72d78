#include "update/update_rules.h"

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
    return QStringLiteral("Administrator Privileges Error");
}

QString administratorErrorText() {
    return QStringLiteral("ERROR: Although some updates may exist, you must be logged in ") +
           QStringLiteral("as an 'Administrator' of this system to make any updates.  ") +
           QStringLiteral("Please log in as a system 'Administrator' and try again.  ");
}

QString versionCheckTitle() {
    return QStringLiteral("Version Check");
}

QString versionCheckQuestion(const QString& appTitle, const QString& appVersion) {
    return QStringLiteral("You current have ") + appTitle + QStringLiteral(" version ") +
           appVersion + CR + CR +
           QStringLiteral("Your web browser should be pointing to information showing the most "
                          "recent updates.  ") +
           QStringLiteral("If there is a later version of the program with updates or new "
                          "features that you would like, ") +
           QStringLiteral("you are encouraged to download and install that version before "
                          "continuing.") +
           CR + CR +
           QStringLiteral("Select 'Yes' if you are satisfied with the version you have and wish "
                          "to continue ") +
           QStringLiteral("now.  Select 'No' if you do not have the latest version and wish to "
                          "download ") +
           QStringLiteral("and install the latest version before your continue.");
}

QString programAgeQuestion(const QString& appTitle, const QString& appVersion,
                           const QString& fileDate, qint64 days) {
    // "#,###": digit groups with the user's separator.
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    const QString count = locale.toString(days);
    return QStringLiteral("NOTE: ") + appTitle + QStringLiteral(" version ") + appVersion +
           QStringLiteral(" was compiled on ") + fileDate + QStringLiteral(" and, therefore, is ") +
           count + QStringLiteral(" days old.") + CR + CR +
           QStringLiteral("Would you like to check for a more recent version now?");
}

} // namespace quintaro
