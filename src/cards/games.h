#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>
#include <vector>

namespace quintaro {

// Card codes shared by the games and the strategy engine: rank 0 (two) up
// to 12 (ace) times four plus the suit 0 clubs, 1 diamonds, 2 hearts,
// 3 spades; the joker comes after the 52 cards.
inline constexpr int JokerCode = 52;

// The joker in the table's deck ring, and the picture drawn for it.
inline constexpr QChar JokerLetter = QLatin1Char('*');
inline constexpr int JokerPicture = 53;

// Longest list of pay lines any game has, plus the line that pays nothing.
inline constexpr int MaxPayLines = 13;

struct PayLine {
    const char* id;   // "pair", "two-pair", ..., "four-aces-kicker", "royal"
    const char* name; // what players read: "Jacks or Better", "Four Aces"
};

struct NamedPayTable {
    const char* name;               // "9/6", "8/5", "full pay", "20/7/5"
    std::vector<std::int64_t> pays; // one per pay line, lowest line first,
                                    // paid "for one" per unit bet
};

enum class GameId { Own, Jacks, Bonus, DoubleBonus, DoubleDoubleBonus, Deuces, Joker };

struct Game {
    GameId id;
    const char* key;                   // "own", "jacks", "bonus", "double-bonus",
                                       // "double-double-bonus", "deuces", "joker"
    const char* name;                  // "Quintaro", "Jacks or Better", ...
    int deckSize;                      // 52, or 53 with the joker
    std::vector<PayLine> lines;        // lowest first; line index i+1
    std::vector<NamedPayTable> tables; // tables[0] is the full-pay one
};

// Every game, the table's own first.
const std::vector<Game>& allGames();
const Game& game(GameId id);
// nullptr for a key no game has.
const Game* findGame(QStringView key);
// The named table of a game, nullptr when it has none by that name.
const NamedPayTable* findTable(const Game& game, QStringView name);

// The names as players read them, in their language where there is a
// translation; the names in the tables above stay the ones the files keep.
QString gameName(const Game& game);
QString lineName(const PayLine& line);
QString tableName(const QString& table);

// True when pays has one entry per pay line of the game, each 0..limit.
bool isValidPays(const Game& game, const std::vector<std::int64_t>& pays, std::int64_t limit);

// True when the code is a card of the game that stands for any card.
bool isWildCode(GameId id, int code);

// The pay line of five distinct cards of the game's deck: 0 when the hand
// pays nothing, else 1..lines.size(). For the own game the line equals the
// hand category 0-9 of cards/hand_evaluation.h.
int evaluateLine(const Game& game, const std::array<int, 5>& codes);
// The same for the table's card letters, JokerLetter the joker.
int evaluateLine(const Game& game, const std::array<QChar, 5>& letters);

// The card code of a table letter (JokerLetter gives JokerCode), -1 for a
// character that is no card.
int codeOfLetter(QChar letter);
QChar letterOfCode(int code);

} // namespace quintaro
