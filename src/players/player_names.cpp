/*
 * Vets a name typed for a new player before a record is made of it. Both checks pass text through
 * Windows-1252 and back, so a name is judged by what the file would return, not by what was typed.
 * newPlayerNameProblem turns the first check that fails into a message.
 */
#include "players/player_names.h"

#include "players/crypt_text.h"

#include <QCoreApplication>

namespace quintaro {

namespace {

QString storedName(const QString& name) {
    return fromWindows1252(toWindows1252(name));
}

} // namespace

QString unstorableCharacters(const QString& name) {
    QStringList refused;
    // Goes by code points, not QChars, so a character stored as a surrogate pair is tested and
    // listed whole.
    for (const char32_t code : name.toUcs4()) {
        const QString character = QString::fromUcs4(&code, 1);
        // A lone surrogate reads back as U+FFFD: it has no character to keep.
        if (storedName(character) != character && !refused.contains(character)) {
            refused.append(character);
        }
    }
    return refused.join(QLatin1Char(' '));
}

bool sameStoredName(const QString& a, const QString& b) {
    return storedName(a).compare(storedName(b), Qt::CaseInsensitive) == 0;
}

QString newPlayerNameProblem(const QString& name, const QList<PlayerRecord>& players) {
    const QString refused = unstorableCharacters(name);
    if (!refused.isEmpty()) {
        return QCoreApplication::translate("quintaro::PlayerNames",
                                           "The players file cannot keep these characters of "
                                           "the name: %1\rPlease type the name without them.")
            .arg(refused);
    }
    for (const PlayerRecord& player : players) {
        if (sameStoredName(player.name, name)) {
            // Quotes the spelling on the roster: typing "ANNA" when "Anna" exists reports "Anna".
            return QCoreApplication::translate(
                       "quintaro::PlayerNames",
                       "There is already a player named %1 on the roster.\rPlease type another "
                       "name.")
                .arg(player.name);
        }
    }
    return {};
}

} // namespace quintaro
