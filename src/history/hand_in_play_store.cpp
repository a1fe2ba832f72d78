// The round each player has in play (its hands and the seed their draws
// come from), kept beside the hands already played.
#include "history/hand_history.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QVariant>

namespace quintaro {

bool HandHistory::keepHandInPlay(const QString& player, const HandInPlay& hand) {
    return runWrite([&]() -> QSqlError {
        QSqlQuery query(db);
        query.prepare(QStringLiteral(
            "INSERT OR REPLACE INTO hand_in_play (player, bet, balance, dealt, cards, held, "
            "drawn_up_to, deck, hands_since_shuffle, saved_at, game, pay_table, hands, "
            "round_seed) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        query.addBindValue(player);
        query.addBindValue(qint64(hand.bet));
        query.addBindValue(qint64(hand.balance));
        query.addBindValue(hand.dealt);
        query.addBindValue(hand.cards);
        query.addBindValue(hand.heldText());
        query.addBindValue(hand.drawnUpTo);
        query.addBindValue(hand.deck);
        query.addBindValue(hand.handsSinceShuffle);
        query.addBindValue(QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs));
        query.addBindValue(hand.game);
        query.addBindValue(hand.payTable);
        query.addBindValue(hand.hands);
        // SQLite's integers are signed: the seed's 64 bits are kept as they are.
        query.addBindValue(static_cast<qint64>(hand.roundSeed));
        if (!query.exec()) {
            return query.lastError();
        }
        return {};
    });
}

std::optional<HandInPlay> HandHistory::handInPlay(const QString& player) {
    if (!ensureOpen()) {
        return std::nullopt;
    }
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(
        QStringLiteral("SELECT bet, balance, dealt, cards, held, drawn_up_to, deck, "
                       "hands_since_shuffle, game, pay_table, settled_balance, hands, round_seed "
                       "FROM hand_in_play WHERE player = ?"));
    query.addBindValue(player);
    if (!query.exec()) {
        fail(query.lastError());
        return std::nullopt;
    }
    if (!query.next()) {
        return std::nullopt;
    }
    HandInPlay hand;
    hand.bet = query.value(0).toLongLong();
    hand.balance = query.value(1).toLongLong();
    hand.dealt = query.value(2).toString();
    hand.cards = query.value(3).toString();
    hand.held = HandInPlay::heldFromText(query.value(4).toString());
    hand.drawnUpTo = query.value(5).toInt();
    hand.deck = query.value(6).toString();
    hand.handsSinceShuffle = query.value(7).toInt();
    hand.game = query.value(8).toString();
    hand.payTable = query.value(9).toString();
    if (!query.value(10).isNull()) {
        hand.settledBalance = query.value(10).toLongLong();
    }
    hand.hands = query.value(11).toInt();
    hand.roundSeed = static_cast<std::uint64_t>(query.value(12).toLongLong());
    return hand;
}

bool HandHistory::forgetHandInPlay(const QString& player) {
    return runWrite([&]() -> QSqlError {
        QSqlQuery query(db);
        query.prepare(QStringLiteral("DELETE FROM hand_in_play WHERE player = ?"));
        query.addBindValue(player);
        if (!query.exec()) {
            return query.lastError();
        }
        return {};
    });
}

} // namespace quintaro
