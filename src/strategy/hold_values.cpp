#include "strategy/hold_values.h"

#include "cards/payouts.h"
#include "strategy/fast_evaluation.h"
#include "strategy/subset_tables.h"

#include <algorithm>
#include <bit>

namespace quintaro {

namespace {

namespace fe = fast_evaluation;

// C(47, k) for k cards drawn.
constexpr std::array<std::int64_t, 6> drawCount = {1, 47, 1081, 16215, 178365, 1533939};

template <typename Counts> void copyCounts(CategoryCounts& to, const Counts& from) {
    for (std::size_t i = 0; i < to.size(); ++i) {
        to[i] = static_cast<std::int32_t>(from[i]);
    }
}

// The 48 hands that hold the four given cards.
CategoryCounts countOneCardCompletions(const std::array<int, 4>& codes) {
    std::uint64_t nibbles = 0;
    unsigned ranks = 0;
    unsigned suits = 0;
    std::uint64_t used = 0;
    for (const int code : codes) {
        const Card card{static_cast<std::uint8_t>(code)};
        nibbles += fe::nibbleOf(card);
        ranks |= 1U << card.rank();
        suits |= 1U << card.suit();
        used |= std::uint64_t{1} << code;
    }
    const bool oneSuit = std::popcount(suits) == 1;
    CategoryCounts counts{};
    for (int code = 0; code < DeckSize; ++code) {
        if ((used >> code) & 1U) {
            continue;
        }
        const Card card{static_cast<std::uint8_t>(code)};
        const bool flush = oneSuit && (suits >> card.suit()) & 1U;
        ++counts[static_cast<std::size_t>(
            fe::category(nibbles + fe::nibbleOf(card), ranks | (1U << card.rank()), flush))];
    }
    return counts;
}

} // namespace

PaySchedule gamePaySchedule() {
    PaySchedule schedule{};
    for (int category = 0; category < 10; ++category) {
        schedule[static_cast<std::size_t>(category)] = payoutMultiplier(category);
    }
    return schedule;
}

bool isValidSchedule(const PaySchedule& schedule) {
    return std::all_of(schedule.begin(), schedule.end(),
                       [](std::int64_t m) { return m >= 0 && m <= MaxMultiplier; });
}

int HoldValue::heldCount() const {
    return std::popcount(static_cast<unsigned>(mask));
}

int compareValues(const HoldValue& a, const HoldValue& b) {
    // Numerators stay below 2^38 and denominators below 2^21.
    const std::int64_t left = a.numerator * b.denominator;
    const std::int64_t right = b.numerator * a.denominator;
    return left < right ? -1 : (left > right ? 1 : 0);
}

bool rankedBefore(const HoldValue& a, const HoldValue& b) {
    if (const int order = compareValues(a, b); order != 0) {
        return order > 0;
    }
    for (int category = 9; category >= 0; --category) {
        const auto i = static_cast<std::size_t>(category);
        const std::int64_t left = std::int64_t{a.counts[i]} * b.denominator;
        const std::int64_t right = std::int64_t{b.counts[i]} * a.denominator;
        if (left != right) {
            return left > right;
        }
    }
    return a.mask < b.mask;
}

void valueHoldsOfSortedCards(const std::array<int, 5>& codes, const PaySchedule& schedule,
                             std::array<HoldValue, 32>& holds) {
    const SubsetTables& tables = subsetTables();
    // counts[s]: hands of the whole deck holding the cards of s; then, by
    // inclusion and exclusion over the other cards, those that avoid them.
    std::array<CategoryCounts, 32> counts{};
    counts[0] = tables.none;
    for (int i = 0; i < 5; ++i) {
        counts[1U << i] = tables.single[static_cast<std::size_t>(codes[i] >> 2)];
        for (int j = i + 1; j < 5; ++j) {
            counts[(1U << i) | (1U << j)] =
                tables.pairs[static_cast<std::size_t>(pairIndex(codes[i], codes[j]))];
            for (int k = j + 1; k < 5; ++k) {
                copyCounts(counts[(1U << i) | (1U << j) | (1U << k)],
                           tables.triples[static_cast<std::size_t>(
                               tripleIndex(codes[i], codes[j], codes[k]))]);
            }
        }
    }
    for (int left = 0; left < 5; ++left) {
        std::array<int, 4> four{};
        for (int i = 0, n = 0; i < 5; ++i) {
            if (i != left) {
                four[static_cast<std::size_t>(n++)] = codes[i];
            }
        }
        counts[31U & ~(1U << left)] = countOneCardCompletions(four);
    }
    std::array<Card, 5> cards{};
    for (std::size_t i = 0; i < 5; ++i) {
        cards[i] = Card{static_cast<std::uint8_t>(codes[i])};
    }
    counts[31] = CategoryCounts{};
    counts[31][static_cast<std::size_t>(fe::category(cards))] = 1;

    for (unsigned bit = 1; bit < 32; bit <<= 1) {
        for (unsigned mask = 0; mask < 32; ++mask) {
            if ((mask & bit) == 0) {
                for (std::size_t c = 0; c < 10; ++c) {
                    counts[mask][c] -= counts[mask | bit][c];
                }
            }
        }
    }

    for (unsigned mask = 0; mask < 32; ++mask) {
        HoldValue& hold = holds[mask];
        hold.mask = static_cast<std::uint8_t>(mask);
        hold.counts = counts[mask];
        hold.denominator = drawCount[static_cast<std::size_t>(5 - std::popcount(mask))];
        std::int64_t total = 0;
        for (std::size_t c = 0; c < 10; ++c) {
            total += std::int64_t{counts[mask][c]} * schedule[c];
        }
        hold.numerator = total;
    }
}

std::array<HoldValue, 32> analyzeHand(const DealtCards& cards, const PaySchedule& schedule) {
    std::array<int, 5> order = {0, 1, 2, 3, 4};
    std::sort(order.begin(), order.end(),
              [&cards](int a, int b) { return cards[a].code < cards[b].code; });
    std::array<int, 5> codes{};
    for (std::size_t i = 0; i < 5; ++i) {
        codes[i] = cards[static_cast<std::size_t>(order[i])].code;
    }
    std::array<HoldValue, 32> sorted{};
    valueHoldsOfSortedCards(codes, schedule, sorted);
    std::array<HoldValue, 32> holds{};
    for (unsigned mask = 0; mask < 32; ++mask) {
        unsigned dealtMask = 0;
        for (int i = 0; i < 5; ++i) {
            if ((mask >> i) & 1U) {
                dealtMask |= 1U << order[static_cast<std::size_t>(i)];
            }
        }
        holds[mask] = sorted[mask];
        holds[mask].mask = static_cast<std::uint8_t>(dealtMask);
    }
    std::sort(holds.begin(), holds.end(), rankedBefore);
    return holds;
}

HoldValue bestHold(const DealtCards& cards, const PaySchedule& schedule) {
    return analyzeHand(cards, schedule).front();
}

void prepareHoldValues() {
    subsetTables();
}

} // namespace quintaro
