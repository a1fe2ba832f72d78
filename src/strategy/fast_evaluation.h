#pragma once

#include "strategy/card_codes.h"

#include <array>
#include <bit>
#include <cstdint>

namespace quintaro {

// The game's hand categories (cards/hand_evaluation.h) from bit patterns
// instead of tallies: the counted cards of each rank sit in one nibble of
// `nibbles`, the ranks present in `rankMask`. Tests hold it to the game's
// own evaluation on every hand of the deck.
namespace fast_evaluation {

inline constexpr std::uint64_t NibbleLowBits = 0x1111111111111ULL;
// The "2" bit of the jack, queen, king and ace nibbles: a pair that pays.
inline constexpr std::uint64_t HighPairBits = 0x2222ULL << 36;
inline constexpr unsigned RoyalRanks = 0x1F00;
inline constexpr unsigned WheelRanks = 0x100F;

constexpr std::uint64_t nibbleOf(Card card) {
    return std::uint64_t{1} << (4 * card.rank());
}

// Per rank mask: how many ranks (bits 0-2), whether they run in a straight
// (bit 3) and whether that straight is ten to ace (bit 4). A table, as
// counting bits is a library call on plain x86-64.
inline constexpr unsigned ShapeRun = 8;
inline constexpr unsigned ShapeRoyal = 16;

constexpr std::array<std::uint8_t, 8192> makeRankShapes() {
    std::array<std::uint8_t, 8192> shapes{};
    for (unsigned mask = 0; mask < 8192; ++mask) {
        unsigned shape = static_cast<unsigned>(std::popcount(mask));
        if (shape == 5 && ((mask >> std::countr_zero(mask)) == 0x1F || mask == WheelRanks)) {
            shape |= ShapeRun | (mask == RoyalRanks ? ShapeRoyal : 0);
        }
        shapes[mask] = static_cast<std::uint8_t>(shape);
    }
    return shapes;
}

inline constexpr std::array<std::uint8_t, 8192> rankShapes = makeRankShapes();

constexpr int category(std::uint64_t nibbles, unsigned rankMask, bool flush) {
    const unsigned shape = rankShapes[rankMask];
    switch (shape & 7U) {
    case 5:
        if (flush) {
            return (shape & ShapeRun) != 0 ? ((shape & ShapeRoyal) != 0 ? 9 : 8) : 5;
        }
        return (shape & ShapeRun) != 0 ? 4 : 0;
    case 4:
        return (nibbles & HighPairBits) != 0 ? 1 : 0;
    case 3:
        return (nibbles & (nibbles >> 1) & NibbleLowBits) != 0 ? 3 : 2;
    default:
        return (nibbles & (NibbleLowBits << 2)) != 0 ? 7 : 6;
    }
}

constexpr int category(const std::array<Card, 5>& cards) {
    std::uint64_t nibbles = 0;
    unsigned ranks = 0;
    unsigned suits = 0;
    for (const Card card : cards) {
        nibbles += nibbleOf(card);
        ranks |= 1U << card.rank();
        suits |= 1U << card.suit();
    }
    return category(nibbles, ranks, (suits & (suits - 1)) == 0);
}

} // namespace fast_evaluation

} // namespace quintaro
