#pragma once

#include <QChar>
#include <QString>
#include <QtGlobal>

#include <array>
#include <cstdint>
#include <random>

namespace quintaro {

// One letter per card: "A"-"M" suit 1, "N"-"Z" suit 2, "a"-"m" suit 3,
// "n"-"z" suit 4, each block running Ace, Two ... King. Compared with case.
bool isCardLetter(QChar letter);

// Suit number 1-4 of a card letter, 0 for anything else.
int cardSuit(QChar letter);

// Rank number: 1 for a Two up to 12 for a King, 13 for an Ace; 0 for a
// character that is no card.
int cardRank(QChar letter);

// The card-picture number: suit 1 shows 1-13, suit 4 14-26, suit 2 27-39
// and suit 3 40-52 (the picture blocks do not follow the suit numbers).
// The joker (JokerLetter, games.h) shows JokerPicture; anything else that
// is no card shows the back.
int cardPicture(QChar letter);

inline constexpr int CardBackPicture = 55;

// All 52 letters in order: the deck before its first shuffle.
QString fullDeck();

// The game's generator: uniform numbers in [0, 1), reseeded by the table
// from the clock; tests give it a fixed seed.
class UniformRandom {
public:
    explicit UniformRandom(std::uint64_t seed = 0) : engine(seed) {}
    void seed(std::uint64_t value) { engine.seed(value); }
    // 53 random bits scaled into [0, 1): never reaches 1.
    double next() { return static_cast<double>(engine() >> 11) * 0x1.0p-53; }

private:
    std::mt19937_64 engine;
};

// Position Int(r * L + 1) of a deck of L letters (1-based), for 0 <= r < 1.
int randomPosition(double r, int length);

// Takes the letter at the random position r picks out of deck and returns
// it; deck is one letter shorter afterwards.
QChar takeRandomLetter(QString& deck, double r);

// The whole shuffle at once: letters are taken from deck at random and
// appended to the result until deck is empty.
template <typename Random> QString shuffled(QString deck, Random&& random) {
    QString result;
    result.reserve(deck.size());
    while (!deck.isEmpty()) {
        result.append(takeRandomLetter(deck, random()));
    }
    return result;
}

// One of the other hands of a round of several: the dealt cards at the
// held places (bit 0 of held for place 1), and for each discarded place in
// turn a card of this hand's own shuffle of the cards of deck that were
// not dealt. The shuffle is seeded by the round's seed and the hand's
// number, so the same round always draws the same.
QString otherHandDraw(const QString& deck, const QString& dealt, unsigned held,
                      std::uint64_t roundSeed, int hand);

// How many cards of each rank (index 1-13) and of each suit (index 1-4)
// the hand holds; index 0 is unused.
using RankTallies = std::array<qint16, 14>;
using SuitTallies = std::array<qint16, 5>;

// Counts the card in, or takes it back out of, the tallies.
void countCard(QChar letter, RankTallies& ranks, SuitTallies& suits);
void uncountCard(QChar letter, RankTallies& ranks, SuitTallies& suits);

} // namespace quintaro
