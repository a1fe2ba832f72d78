#include "history/hand_record.h"

#include "cards/cards.h"

namespace quintaro {

QString readableCards(const QString& letters) {
    // cardRank: 1 for a Two up to 12 for a King, 13 for an Ace.
    static constexpr char ranks[] = "?23456789TJQKA";
    // Suit numbers 1-4 are clubs, hearts, spades and diamonds (the picture
    // blocks show the order).
    static constexpr char suits[] = "?CHSD";
    QString text;
    text.reserve(letters.size() * 3);
    for (const QChar letter : letters) {
        if (!text.isEmpty()) {
            text += QLatin1Char(' ');
        }
        text += QLatin1Char(ranks[cardRank(letter)]);
        text += QLatin1Char(suits[cardSuit(letter)]);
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
