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

constexpr int category(std::uint64_t nibbles, unsigned rankMask, bool flush) {
    switch (std::popcount(rankMask)) {
    case 5: {
        const bool straight =
            (rankMask >> std::countr_zero(rankMask)) == 0x1F || rankMask == WheelRanks;
        if (flush) {
            return straight ? (rankMask == RoyalRanks ? 9 : 8) : 5;
        }
        return straight ? 4 : 0;
    }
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
    return category(nibbles, ranks, std::popcount(suits) == 1);
}

} // namespace fast_evaluation

} // namespace quintaro
