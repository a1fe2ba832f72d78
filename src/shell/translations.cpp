#include "shell/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace quintaro {

bool installTranslations(QCoreApplication& app, const QLocale& locale) {
    // The translators are children of the application, so that they live
    // as long as any window that asks them.
    auto* own = new QTranslator(&app);
    const bool found = own->load(locale, QStringLiteral("quintaro"), QStringLiteral("_"),
                                 QStringLiteral(":/i18n"));
    if (found) {
        QCoreApplication::installTranslator(own);
        // Qt's own texts only where the program speaks the language too:
        // a German "Ja" beside an English question would be worse than none.
        auto* qt = new QTranslator(&app);
        if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(qt);
        } else {
            delete qt;
        }
    } else {
        delete own;
    }
    return found;
}

} // namespace quintaro
