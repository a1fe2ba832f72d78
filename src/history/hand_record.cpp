#include "history/hand_record.h"

#include "cards/games.h"
#include "strategy/card_codes.h"

namespace quintaro {

QString readableCards(const QString& letters) {
    QString text;
    text.reserve(letters.size() * 3);
    for (const QChar letter : letters) {
        if (!text.isEmpty()) {
            text += QLatin1Char(' ');
        }
        if (letter == JokerLetter) {
            text += QStringLiteral("JK");
            continue;
        }
        const auto card = cardFromLetter(letter);
        text += card ? cardText(*card) : QStringLiteral("??");
    }
    return text;
}

QString heldDigits(const std::array<bool, 5>& held) {
    QString digits;
    for (const bool h : held) {
        digits += h ? QLatin1Char('1') : QLatin1Char('0');
    }
    return digits;
}

QString playedAtText(const QDateTime& when) {
    return when.toUTC().toString(Qt::ISODateWithMs);
}

} // namespace quintaro
