#include "strategy/subset_tables.h"

#include "strategy/fast_evaluation.h"

#include <algorithm>

namespace quintaro {

namespace {

namespace fe = fast_evaluation;

// Partial hands carry what the evaluation needs, so that each card added
// costs an add and two ors.
struct Partial {
    std::uint64_t nibbles = 0;
    unsigned ranks = 0;
    unsigned suits = 0;
    std::uint64_t used = 0;

    Partial with(int code) const {
        const Card card{static_cast<std::uint8_t>(code)};
        return {nibbles + fe::nibbleOf(card), ranks | (1U << card.rank()),
                suits | (1U << card.suit()), used | (std::uint64_t{1} << code)};
    }
    int category() const { return fe::category(nibbles, ranks, (suits & (suits - 1)) == 0); }
};

CategoryCounts countTwoCardCompletions(const Partial& three) {
    CategoryCounts counts{};
    for (int d = 0; d < DeckSize; ++d) {
        if ((three.used >> d) & 1U) {
            continue;
        }
        const Partial four = three.with(d);
        for (int e = d + 1; e < DeckSize; ++e) {
            if ((four.used >> e) & 1U) {
                continue;
            }
            ++counts[static_cast<std::size_t>(four.with(e).category())];
        }
    }
    return counts;
}

// Sets of cards with the same ranks in the same order, whose suits repeat in
// the same pattern, are suit relabellings of each other and count alike.
int tripleShape(int a, int b, int c) {
    const auto rank = [](int code) { return code >> 2; };
    const auto suit = [](int code) { return code & 3; };
    const int pattern =
        (suit(a) == suit(b) ? 1 : 0) | (suit(a) == suit(c) ? 2 : 0) | (suit(b) == suit(c) ? 4 : 0);
    return ((rank(a) * 13 + rank(b)) * 13 + rank(c)) * 8 + pattern;
}

int pairShape(int a, int b) {
    return ((a >> 2) * 13 + (b >> 2)) * 2 + ((a & 3) == (b & 3) ? 1 : 0);
}

void addInto(CategoryCounts& sum, const auto& more) {
    for (std::size_t i = 0; i < sum.size(); ++i) {
        sum[i] += more[i];
    }
}

SubsetTables buildTables() {
    SubsetTables t;
    t.triples.resize(22100);
    t.pairs.resize(1326);

    std::vector<int> shapeSlot(13 * 13 * 13 * 8, -1);
    std::vector<CategoryCounts> shapes;
    for (int c = 2; c < DeckSize; ++c) {
        for (int b = 1; b < c; ++b) {
            for (int a = 0; a < b; ++a) {
                int& slot = shapeSlot[static_cast<std::size_t>(tripleShape(a, b, c))];
                if (slot < 0) {
                    slot = static_cast<int>(shapes.size());
                    shapes.push_back(countTwoCardCompletions(Partial{}.with(a).with(b).with(c)));
                }
                const CategoryCounts& counts = shapes[static_cast<std::size_t>(slot)];
                auto& entry = t.triples[static_cast<std::size_t>(tripleIndex(a, b, c))];
                for (std::size_t i = 0; i < entry.size(); ++i) {
                    entry[i] = static_cast<std::uint16_t>(counts[i]);
                }
            }
        }
    }

    // Each hand holding a pair has three other cards, so summing over the
    // third card counts it three times; likewise four times for one card.
    std::vector<int> pairSlot(13 * 13 * 2, -1);
    std::vector<CategoryCounts> pairShapes;
    for (int b = 1; b < DeckSize; ++b) {
        for (int a = 0; a < b; ++a) {
            int& slot = pairSlot[static_cast<std::size_t>(pairShape(a, b))];
            if (slot < 0) {
                CategoryCounts sum{};
                for (int c = 0; c < DeckSize; ++c) {
                    if (c == a || c == b) {
                        continue;
                    }
                    const int lo = std::min(a, c);
                    const int hi = std::max(b, c);
                    const int mid = a + b + c - lo - hi;
                    addInto(sum, t.triples[static_cast<std::size_t>(tripleIndex(lo, mid, hi))]);
                }
                for (auto& n : sum) {
                    n /= 3;
                }
                slot = static_cast<int>(pairShapes.size());
                pairShapes.push_back(sum);
            }
            t.pairs[static_cast<std::size_t>(pairIndex(a, b))] =
                pairShapes[static_cast<std::size_t>(slot)];
        }
    }

    for (int rank = 0; rank < 13; ++rank) {
        const int a = rank * 4;
        CategoryCounts sum{};
        for (int b = 0; b < DeckSize; ++b) {
            if (b != a) {
                addInto(
                    sum,
                    t.pairs[static_cast<std::size_t>(pairIndex(std::min(a, b), std::max(a, b)))]);
            }
        }
        for (auto& n : sum) {
            n /= 4;
        }
        t.single[static_cast<std::size_t>(rank)] = sum;
        for (std::size_t i = 0; i < sum.size(); ++i) {
            t.none[i] += 4 * sum[i];
        }
    }
    for (auto& n : t.none) {
        n /= 5;
    }
    return t;
}

template <typename Counts> void copyCounts(CategoryCounts& to, const Counts& from) {
    for (std::size_t i = 0; i < to.size(); ++i) {
        to[i] = static_cast<std::int32_t>(from[i]);
    }
}

} // namespace

// The 48 hands that hold the four given cards, one rank at a time: the
// cards left of a rank end alike, but for the one that fills a flush.
CategoryCounts countOneCardCompletions(const std::array<int, 4>& codes) {
    std::uint64_t nibbles = 0;
    unsigned ranks = 0;
    unsigned suits = 0;
    for (const int code : codes) {
        const Card card{static_cast<std::uint8_t>(code)};
        nibbles += fe::nibbleOf(card);
        ranks |= 1U << card.rank();
        suits |= 1U << card.suit();
    }
    const bool oneSuit = (suits & (suits - 1)) == 0;
    CategoryCounts counts{};
    for (int rank = 0; rank < 13; ++rank) {
        const auto held = static_cast<int>((nibbles >> (4 * rank)) & 0xFU);
        int left = 4 - held;
        const std::uint64_t withRank = nibbles + (std::uint64_t{1} << (4 * rank));
        const unsigned rankMask = ranks | (1U << rank);
        if (oneSuit && held == 0) {
            ++counts[static_cast<std::size_t>(fe::category(withRank, rankMask, true))];
            --left;
        }
        counts[static_cast<std::size_t>(fe::category(withRank, rankMask, false))] += left;
    }
    return counts;
}

void fillSubsetCounts(const std::array<int, 5>& codes, std::array<CategoryCounts, 32>& counts) {
    const SubsetTables& tables = subsetTables();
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
}

const SubsetTables& subsetTables() {
    static const SubsetTables tables = buildTables();
    return tables;
}

} // namespace quintaro
