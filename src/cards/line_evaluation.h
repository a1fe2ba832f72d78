#pragma once

#include "cards/games.h"

#include <array>
#include <bit>
#include <cstdint>

namespace quintaro {

// Pay lines from bit patterns, for the engine's inner loops. A hand is
// summed up by its natural cards (the cards that are not wild): how many of
// each rank, one nibble per rank in `nibbles`; the ranks present in
// `ranks`; whether they all share one suit; and how many wild cards it has.
// Tests hold it to the plain evaluation of every hand of every deck.
namespace line_evaluation {

inline constexpr std::uint64_t NibbleLowBits = 0x1111111111111ULL;
inline constexpr unsigned RoyalRanks = 0x1F00;
inline constexpr unsigned WheelRanks = 0x100F;
inline constexpr int AceRank = 12;
inline constexpr int KingRank = 11;

// Per rank mask: how many ranks (bits 0-2, for up to five), whether the
// ranks fit inside one straight (FitsRun) and inside ten to ace
// (FitsRoyal). A table, as counting bits is a library call on plain x86-64.
inline constexpr unsigned FitsRun = 8;
inline constexpr unsigned FitsRoyal = 16;

constexpr std::array<std::uint8_t, 8192> makeRankShapes() {
    std::array<std::uint8_t, 8192> shapes{};
    for (unsigned mask = 0; mask < 8192; ++mask) {
        const auto count = static_cast<unsigned>(std::popcount(mask));
        if (count > 5) {
            continue;
        }
        unsigned shape = count;
        bool run = (mask & ~WheelRanks) == 0;
        for (unsigned low = 0; low <= 8; ++low) {
            run = run || (mask & ~(0x1FU << low)) == 0;
        }
        if (run) {
            shape |= FitsRun;
        }
        if ((mask & ~RoyalRanks) == 0) {
            shape |= FitsRoyal;
        }
        shapes[mask] = static_cast<std::uint8_t>(shape);
    }
    return shapes;
}

inline constexpr std::array<std::uint8_t, 8192> rankShapes = makeRankShapes();

constexpr std::uint64_t nibbleOfRank(int rank) {
    return std::uint64_t{1} << (4 * rank);
}

// The most cards of one rank, 0 for no natural card.
constexpr int mostOfARank(std::uint64_t nibbles) {
    if ((nibbles & (NibbleLowBits << 2)) != 0) {
        return 4;
    }
    if ((nibbles & (nibbles >> 1) & NibbleLowBits) != 0) {
        return 3;
    }
    if ((nibbles & (NibbleLowBits << 1)) != 0) {
        return 2;
    }
    return nibbles != 0 ? 1 : 0;
}

// The own game's hand categories 0-9 (jacks or better), five naturals.
constexpr int standardCategory(std::uint64_t nibbles, unsigned ranks, bool oneSuit) {
    constexpr std::uint64_t highPairBits = 0x2222ULL << 36;
    const unsigned shape = rankShapes[ranks];
    switch (shape & 7U) {
    case 5:
        if (oneSuit) {
            return (shape & FitsRun) != 0 ? ((shape & FitsRoyal) != 0 ? 9 : 8) : 5;
        }
        return (shape & FitsRun) != 0 ? 4 : 0;
    case 4:
        return (nibbles & highPairBits) != 0 ? 1 : 0;
    case 3:
        return (nibbles & (nibbles >> 1) & NibbleLowBits) != 0 ? 3 : 2;
    default:
        return (nibbles & (NibbleLowBits << 2)) != 0 ? 7 : 6;
    }
}

// Bonus Poker and Double Bonus: four of a kind split by its rank.
constexpr int bonusLine(std::uint64_t nibbles, unsigned ranks, bool oneSuit) {
    const int category = standardCategory(nibbles, ranks, oneSuit);
    if (category < 7) {
        return category;
    }
    if (category > 7) {
        return category + 2;
    }
    const int quad = std::countr_zero(nibbles & (NibbleLowBits << 2)) / 4;
    return quad == AceRank ? 9 : (quad <= 2 ? 8 : 7);
}

// Double Double Bonus: four aces or four 2s-4s also split by the kicker.
constexpr int doubleDoubleBonusLine(std::uint64_t nibbles, unsigned ranks, bool oneSuit) {
    const int category = standardCategory(nibbles, ranks, oneSuit);
    if (category < 7) {
        return category;
    }
    if (category > 7) {
        return category + 4;
    }
    const int quad = std::countr_zero(nibbles & (NibbleLowBits << 2)) / 4;
    const int kicker = std::countr_zero(ranks & ~(1U << quad));
    if (quad == AceRank) {
        return kicker <= 2 ? 11 : 10;
    }
    if (quad <= 2) {
        return (kicker <= 2 || kicker == AceRank) ? 9 : 8;
    }
    return 7;
}

// Deuces Wild; the deuces are the wild cards and not among the naturals.
constexpr int deucesLine(std::uint64_t nibbles, unsigned ranks, bool oneSuit, int wilds) {
    if (wilds == 4) {
        return 9;
    }
    const int naturals = 5 - wilds;
    const unsigned shape = rankShapes[ranks];
    const auto distinct = static_cast<int>(shape & 7U);
    if (distinct == naturals && oneSuit) {
        if ((shape & FitsRoyal) != 0) {
            return wilds == 0 ? 10 : 8;
        }
        if ((shape & FitsRun) != 0) {
            return 6;
        }
    }
    const int most = mostOfARank(nibbles) + wilds;
    if (most >= 5) {
        return 7;
    }
    if (most >= 4) {
        return 5;
    }
    if (distinct == 2) {
        return 4; // three and two, or two pairs and a deuce
    }
    if (oneSuit) {
        return 3;
    }
    if (distinct == naturals && (shape & FitsRun) != 0) {
        return 2;
    }
    return most >= 3 ? 1 : 0;
}

// Joker Poker, kings or better; the joker is the one wild card.
constexpr int jokerLine(std::uint64_t nibbles, unsigned ranks, bool oneSuit, int wilds) {
    const int naturals = 5 - wilds;
    const unsigned shape = rankShapes[ranks];
    const auto distinct = static_cast<int>(shape & 7U);
    if (distinct == naturals && oneSuit) {
        if ((shape & FitsRoyal) != 0) {
            return wilds == 0 ? 11 : 10;
        }
        if ((shape & FitsRun) != 0) {
            return 8;
        }
    }
    const int most = mostOfARank(nibbles) + wilds;
    if (most >= 5) {
        return 9;
    }
    if (most >= 4) {
        return 7;
    }
    if (distinct == 2) {
        return 6; // three and two, or two pairs and the joker
    }
    if (oneSuit) {
        return 5;
    }
    if (distinct == naturals && (shape & FitsRun) != 0) {
        return 4;
    }
    if (most >= 3) {
        return 3;
    }
    if (distinct == 3) {
        return 2; // two pairs without the joker
    }
    constexpr std::uint64_t highPairBits = 0x22ULL << (4 * KingRank);
    constexpr unsigned highRanks = (1U << KingRank) | (1U << AceRank);
    if (wilds == 0 ? (nibbles & highPairBits) != 0 : (ranks & highRanks) != 0) {
        return 1;
    }
    return 0;
}

constexpr int lineOf(GameId id, std::uint64_t nibbles, unsigned ranks, bool oneSuit, int wilds) {
    switch (id) {
    case GameId::Own:
    case GameId::Jacks:
        return standardCategory(nibbles, ranks, oneSuit);
    case GameId::Bonus:
    case GameId::DoubleBonus:
        return bonusLine(nibbles, ranks, oneSuit);
    case GameId::DoubleDoubleBonus:
        return doubleDoubleBonusLine(nibbles, ranks, oneSuit);
    case GameId::Deuces:
        return deucesLine(nibbles, ranks, oneSuit, wilds);
    case GameId::Joker:
        return jokerLine(nibbles, ranks, oneSuit, wilds);
    }
    return 0;
}

// A hand's summary, built a card at a time.
struct Summary {
    std::uint64_t nibbles = 0;
    unsigned ranks = 0;
    unsigned suits = 0;
    int wilds = 0;

    constexpr bool oneSuit() const { return (suits & (suits - 1)) == 0; }
};

constexpr bool isWild(GameId id, int code) {
    return code == JokerCode || (id == GameId::Deuces && code < 4);
}

constexpr Summary withCard(GameId id, Summary s, int code) {
    if (isWild(id, code)) {
        ++s.wilds;
    } else {
        s.nibbles += nibbleOfRank(code >> 2);
        s.ranks |= 1U << (code >> 2);
        s.suits |= 1U << (code & 3);
    }
    return s;
}

constexpr int lineOf(GameId id, const Summary& s) {
    return lineOf(id, s.nibbles, s.ranks, s.oneSuit(), s.wilds);
}

} // namespace line_evaluation

} // namespace quintaro
