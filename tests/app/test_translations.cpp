// The program speaks the user's language where it has a translation, and
// Qt's standard buttons speak it with it.

#include "cards/hand_evaluation.h"
#include "shell/translations.h"
#include "support/test_env.h"

#include <QFile>
#include <QLibraryInfo>
#include <QTest>

using namespace quintaro;

class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    // Runs first: English is the texts in the code and needs no file.
    void englishLoadsNoTranslation() {
        QVERIFY(!installTranslations(*qApp, QLocale(QLocale::English, QLocale::UnitedStates)));
        QCOMPARE(handName(2), QStringLiteral("Two Pair"));
    }

    void germanSpeaksGermanWithQtsButtons() {
        QVERIFY(installTranslations(*qApp, QLocale(QLocale::German, QLocale::Germany)));
        QCOMPARE(handName(2), QStringLiteral("Zwei Paare"));
        QCOMPARE(handName(0), QStringLiteral("Keine Gewinnhand"));
        QCOMPARE(QCoreApplication::translate("Games", "Deuces Wild"),
                 QStringLiteral("Deuces Wild"));
        const QString qtbase =
            QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_de.qm");
        if (!QFile::exists(qtbase)) {
            QSKIP("Qt's own translations (qt6-translations-l10n) are not installed");
        }
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Ja"));
    }
};

QUINTARO_TEST_MAIN(TestTranslations)
#include "test_translations.moc"
