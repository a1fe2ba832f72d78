#include "strategy/schedule_return.h"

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
    std::array<unsigned, 4> masks{};
    std::vector<DealClass> classes;

    ClassBuilder() {
        for (unsigned mask = 0; mask < (1U << 13); ++mask) {
            if (const int n = std::popcount(mask); n <= 5) {
                masksByCount[static_cast<std::size_t>(n)].push_back(mask);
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
        DealClass deal;
        int n = 0;
        for (int rank = 0; rank < 13; ++rank) {
            for (int suit = 0; suit < 4; ++suit) {
                if ((masks[static_cast<std::size_t>(suit)] >> rank) & 1U) {
                    deal.codes[static_cast<std::size_t>(n++)] = rank * 4 + suit;
                }
            }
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

void countClasses(const std::vector<DealClass>& classes, const PaySchedule& schedule,
                  std::atomic<std::size_t>& next, Tally& tally) {
    constexpr std::size_t chunk = 512;
    std::array<HoldValue, 32> holds{};
    for (;;) {
        const std::size_t begin = next.fetch_add(chunk);
        if (begin >= classes.size()) {
            return;
        }
        const std::size_t end = std::min(begin + chunk, classes.size());
        for (std::size_t i = begin; i < end; ++i) {
            valueHoldsOfSortedCards(classes[i].codes, schedule, holds);
            const HoldValue* best = &holds[0];
            std::int64_t bestValue = scaledValue(*best);
            for (const HoldValue& hold : holds) {
                const std::int64_t value = scaledValue(hold);
                if (value > bestValue || (value == bestValue && rankedBefore(hold, *best))) {
                    best = &hold;
                    bestValue = value;
                }
            }
            const std::int64_t weight =
                classes[i].deals * (ScheduleReturn::DrawWeightCommon / best->denominator);
            tally.total += weight * best->numerator;
            for (std::size_t c = 0; c < 10; ++c) {
                tally.counts[c] += weight * best->counts[c];
            }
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
    prepareHoldValues();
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
