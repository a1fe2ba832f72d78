#pragma once

#include "cards/games.h"

#include <array>
#include <cstdint>
#include <vector>

namespace quintaro {

// One lane per pay line, the line that pays nothing first, and spare lanes
// up to sixteen, so that sums run on whole vectors.
inline constexpr std::size_t CountLanes = 16;
static_assert(MaxPayLines + 1 <= static_cast<int>(CountLanes));
using CategoryCounts = std::array<std::int32_t, CountLanes>;

// How many five-card hands of a game's deck that contain a given set of up
// to three cards end in each pay line. Holds are valued from these by
// inclusion and exclusion over the discarded cards; sets of four are
// counted on the spot (48 or 49 hands each). Built once per evaluation,
// about three quarters of a megabyte.
struct SubsetTables {
    CategoryCounts none{};
    std::vector<CategoryCounts> single;                         // by card code
    std::vector<CategoryCounts> pairs;                          // by pairIndex
    std::vector<std::array<std::uint16_t, CountLanes>> triples; // by tripleIndex
};

// Card codes a < b (< c).
constexpr int pairIndex(int a, int b) {
    return b * (b - 1) / 2 + a;
}
constexpr int tripleIndex(int a, int b, int c) {
    return c * (c - 1) * (c - 2) / 6 + b * (b - 1) / 2 + a;
}

// The hands of the game's deck that hold four given cards.
CategoryCounts countOneCardCompletions(const std::array<int, 4>& codes, GameId id = GameId::Own);

// counts[s]: the hands that hold the cards of subset s of five cards given
// in ascending code order.
void fillSubsetCounts(const std::array<int, 5>& codes, std::array<CategoryCounts, 32>& counts,
                      GameId id = GameId::Own);

// Built on first use, thread-safe; read-only afterwards. Games that name
// their hands alike share them.
const SubsetTables& subsetTables(GameId id = GameId::Own);

} // namespace quintaro
