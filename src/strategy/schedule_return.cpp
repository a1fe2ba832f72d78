#include "strategy/schedule_return.h"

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

std::int64_t pay(const CategoryCounts& counts, const PaySchedule& schedule) {
    std::int64_t total = 0;
    for (std::size_t c = 0; c < schedule.size(); ++c) {
        total += std::int64_t{counts[c]} * schedule[c];
    }
    return total;
}

// The holds are compared on their pay alone, one number each, and only the
// hold that is played has its counts formed.
void countDeal(const DealClass& deal, const PaySchedule& schedule, Tally& tally) {
    const std::array<int, 5>& codes = deal.codes;
    std::array<CategoryCounts, 32> counts;
    fillSubsetCounts(codes, counts);
    std::array<std::int64_t, 32> value{};
    for (std::size_t mask = 0; mask < 32; ++mask) {
        value[mask] = pay(counts[mask], schedule);
    }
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
        const std::int64_t scaled = value[mask] * (CommonDrawCount / DrawsOfHold[mask]);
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
        valueHoldsOfSortedCards(codes, schedule, holds);
        played = holds[best];
        for (const HoldValue& hold : holds) {
            if (scaledValue(hold) == bestValue && rankedBefore(hold, played)) {
                played = hold;
            }
        }
    } else {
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
        played.denominator = DrawsOfHold[best];
    }
    const std::int64_t weight = deal.deals * (CommonDrawCount / played.denominator);
    tally.total += weight * played.numerator;
    for (std::size_t c = 0; c < 10; ++c) {
        tally.counts[c] += weight * played.counts[c];
    }
}

void countClasses(const std::vector<DealClass>& classes, const PaySchedule& schedule,
                  std::atomic<std::size_t>& next, Tally& tally) {
    constexpr std::size_t chunk = 512;
    for (;;) {
        const std::size_t begin = next.fetch_add(chunk);
        if (begin >= classes.size()) {
            return;
        }
        const std::size_t end = std::min(begin + chunk, classes.size());
        for (std::size_t i = begin; i < end; ++i) {
            countDeal(classes[i], schedule, tally);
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
    if (threads <= 0) {
        threads = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
    }
    std::atomic<std::size_t> next{0};
    std::vector<Tally> tallies(static_cast<std::size_t>(threads));
    std::vector<std::thread> workers;
    for (int t = 1; t < threads; ++t) {
        workers.emplace_back(countClasses, std::cref(classes), std::cref(schedule), std::ref(next),
                             std::ref(tallies[static_cast<std::size_t>(t)]));
    }
    countClasses(classes, schedule, next, tallies[0]);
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
