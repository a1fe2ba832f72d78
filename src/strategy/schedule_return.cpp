#include "strategy/schedule_return.h"

#include "strategy/fast_evaluation.h"
#include "strategy/subset_tables.h"

#include <QtGlobal>

#include <algorithm>

#include <atomic>
#include <bit>
#include <numeric>
#include <thread>
#include <vector>

namespace quintaro {

namespace {

// A deal is four rank masks, one a suit. Renaming suits permutes them, so
// a class is the masks in descending order, and stands for as many deals
// as there are distinct orders of its masks.
struct ClassBuilder {
    std::array<std::vector<unsigned>, 6> masksByCount; // ascending, per card count
    std::vector<std::uint64_t> spread = std::vector<std::uint64_t>(1U << 13);
    std::array<unsigned, 4> masks{};
    std::vector<DealClass> classes;

    ClassBuilder() {
        for (unsigned mask = 0; mask < (1U << 13); ++mask) {
            if (const int n = std::popcount(mask); n <= 5) {
                masksByCount[static_cast<std::size_t>(n)].push_back(mask);
            }
            for (int rank = 0; rank < 13; ++rank) {
                if ((mask >> rank) & 1U) {
                    spread[mask] |= std::uint64_t{1} << (4 * rank);
                }
            }
        }
    }

    void place(int suit, int cardsLeft, unsigned above) {
        if (suit == 4) {
            if (cardsLeft == 0) {
                addClass();
            }
            return;
        }
        // The last suit takes all that is left.
        const int least = suit == 3 ? cardsLeft : 0;
        for (int n = least; n <= cardsLeft; ++n) {
            for (const unsigned mask : masksByCount[static_cast<std::size_t>(n)]) {
                if (mask > above) {
                    break;
                }
                masks[static_cast<std::size_t>(suit)] = mask;
                place(suit + 1, cardsLeft - n, mask);
            }
        }
    }

    void addClass() {
        // Card codes are rank * 4 + suit: spreading each suit's ranks four
        // bits apart lays the deal out in code order.
        std::uint64_t deck = 0;
        for (std::size_t suit = 0; suit < 4; ++suit) {
            deck |= spread[masks[suit]] << suit;
        }
        DealClass deal;
        for (int& code : deal.codes) {
            code = std::countr_zero(deck);
            deck &= deck - 1;
        }
        // 24 orders over the orders that only swap equal masks.
        int same = 1;
        int fixing = 1;
        for (std::size_t i = 1; i < 4; ++i) {
            same = masks[i] == masks[i - 1] ? same + 1 : 1;
            fixing *= same;
        }
        deal.deals = 24 / fixing;
        classes.push_back(deal);
    }
};

struct Tally {
    std::int64_t total = 0;
    std::array<std::int64_t, 10> counts{};
};

// What the hands holding a set of cards pay in all, per table entry, so
// that a deal's 32 holds are valued on plain numbers; the counts are only
// formed for the hold that is played.
struct PayTables {
    const SubsetTables& counts = subsetTables();
    const PaySchedule& schedule;
    std::int64_t none = 0;
    std::array<std::int64_t, 13> single{};
    std::vector<std::int64_t> pairs;
    std::vector<std::int64_t> triples;

    explicit PayTables(const PaySchedule& pays) : schedule(pays) {
        none = pay(counts.none);
        for (std::size_t rank = 0; rank < single.size(); ++rank) {
            single[rank] = pay(counts.single[rank]);
        }
        pairs.reserve(counts.pairs.size());
        for (const auto& entry : counts.pairs) {
            pairs.push_back(pay(entry));
        }
        triples.reserve(counts.triples.size());
        for (const auto& entry : counts.triples) {
            triples.push_back(pay(entry));
        }
    }

    std::int64_t pay(const auto& categoryCounts) const {
        std::int64_t total = 0;
        for (std::size_t c = 0; c < 10; ++c) {
            total += std::int64_t{categoryCounts[c]} * schedule[c];
        }
        return total;
    }
};

constexpr std::array<std::int64_t, 6> drawCount = {1, 47, 1081, 16215, 178365, 1533939};

void countDeal(const DealClass& deal, const PayTables& tables, Tally& tally) {
    const std::array<int, 5>& codes = deal.codes;
    std::array<std::int64_t, 32> value{};
    value[0] = tables.none;
    for (int i = 0; i < 5; ++i) {
        value[1U << i] = tables.single[static_cast<std::size_t>(codes[i] >> 2)];
        for (int j = i + 1; j < 5; ++j) {
            value[(1U << i) | (1U << j)] =
                tables.pairs[static_cast<std::size_t>(pairIndex(codes[i], codes[j]))];
            for (int k = j + 1; k < 5; ++k) {
                value[(1U << i) | (1U << j) | (1U << k)] = tables.triples[static_cast<std::size_t>(
                    tripleIndex(codes[i], codes[j], codes[k]))];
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
        value[31U & ~(1U << left)] = tables.pay(countOneCardCompletions(four));
    }
    std::array<Card, 5> cards{};
    for (std::size_t i = 0; i < 5; ++i) {
        cards[i] = Card{static_cast<std::uint8_t>(codes[i])};
    }
    value[31] = tables.schedule[static_cast<std::size_t>(fast_evaluation::category(cards))];
    for (unsigned bit = 1; bit < 32; bit <<= 1) {
        for (unsigned mask = 0; mask < 32; ++mask) {
            if ((mask & bit) == 0) {
                value[mask] -= value[mask | bit];
            }
        }
    }

    unsigned best = 0;
    std::int64_t bestValue = -1;
    int tied = 0;
    for (unsigned mask = 0; mask < 32; ++mask) {
        const std::int64_t scaled =
            value[mask] *
            (CommonDrawCount /
             drawCount[static_cast<std::size_t>(5 - (fast_evaluation::rankShapes[mask] & 7U))]);
        if (scaled > bestValue) {
            best = mask;
            bestValue = scaled;
            tied = 1;
        } else if (scaled == bestValue) {
            ++tied;
        }
    }

    HoldValue played;
    if (tied > 1) {
        // Equal values: the full ranking decides, on the counts.
        std::array<HoldValue, 32> holds;
        valueHoldsOfSortedCards(codes, tables.schedule, holds);
        played = holds[best];
        for (const HoldValue& hold : holds) {
            if (scaledValue(hold) == bestValue && rankedBefore(hold, played)) {
                played = hold;
            }
        }
    } else {
        std::array<CategoryCounts, 32> counts;
        fillSubsetCounts(codes, counts);
        CategoryCounts sum{};
        for (unsigned mask = best; mask < 32; mask = (mask + 1) | best) {
            const int sign = ((std::popcount(mask ^ best) & 1) != 0) ? -1 : 1;
            for (std::size_t c = 0; c < sum.size(); ++c) {
                sum[c] += sign * counts[mask][c];
            }
        }
        played.mask = static_cast<std::uint8_t>(best);
        std::copy_n(sum.begin(), played.counts.size(), played.counts.begin());
        played.numerator = value[best];
        played.denominator =
            drawCount[static_cast<std::size_t>(5 - (fast_evaluation::rankShapes[best] & 7U))];
    }
    const std::int64_t weight = deal.deals * (CommonDrawCount / played.denominator);
    tally.total += weight * played.numerator;
    for (std::size_t c = 0; c < 10; ++c) {
        tally.counts[c] += weight * played.counts[c];
    }
}

void countClasses(const std::vector<DealClass>& classes, const PayTables& tables,
                  std::atomic<std::size_t>& next, Tally& tally) {
    constexpr std::size_t chunk = 512;
    for (;;) {
        const std::size_t begin = next.fetch_add(chunk);
        if (begin >= classes.size()) {
            return;
        }
        const std::size_t end = std::min(begin + chunk, classes.size());
        for (std::size_t i = begin; i < end; ++i) {
            countDeal(classes[i], tables, tally);
        }
    }
}

} // namespace

std::vector<DealClass> dealClasses() {
    ClassBuilder builder;
    builder.classes.reserve(134459);
    builder.place(0, 5, (1U << 13) - 1);
    return std::move(builder.classes);
}

ScheduleReturn perfectPlayReturn(const PaySchedule& schedule, int threads) {
    Q_ASSERT(isValidSchedule(schedule));
    const std::vector<DealClass> classes = dealClasses();
    const PayTables tables(schedule);
    if (threads <= 0) {
        threads = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
    }
    std::atomic<std::size_t> next{0};
    std::vector<Tally> tallies(static_cast<std::size_t>(threads));
    std::vector<std::thread> workers;
    for (int t = 1; t < threads; ++t) {
        workers.emplace_back(countClasses, std::cref(classes), std::cref(tables), std::ref(next),
                             std::ref(tallies[static_cast<std::size_t>(t)]));
    }
    countClasses(classes, tables, next, tallies[0]);
    for (std::thread& worker : workers) {
        worker.join();
    }

    ScheduleReturn result;
    std::int64_t total = 0;
    for (const Tally& tally : tallies) {
        total += tally.total;
        for (std::size_t c = 0; c < 10; ++c) {
            result.counts[c] += tally.counts[c];
        }
    }
    const std::int64_t divisor = std::gcd(total, ScheduleReturn::TotalCombinations);
    result.numerator = total / divisor;
    result.denominator = ScheduleReturn::TotalCombinations / divisor;
    return result;
}

} // namespace quintaro
