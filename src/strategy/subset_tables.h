#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace quintaro {

// Ten categories and two spare lanes, so that sums run on whole vectors.
using CategoryCounts = std::array<std::int32_t, 12>;

// How many five-card hands of the full deck that contain a given set of
// up to three cards end in each category. Holds are valued from these by
// inclusion and exclusion over the discarded cards; sets of four are
// counted on the spot (48 hands each). Built once, about half a megabyte.
struct SubsetTables {
    CategoryCounts none{};
    std::array<CategoryCounts, 13> single{};            // by rank: suits do not matter
    std::vector<CategoryCounts> pairs;                  // by pairIndex
    std::vector<std::array<std::uint16_t, 12>> triples; // by tripleIndex
};

// Card codes a < b (< c).
constexpr int pairIndex(int a, int b) {
    return b * (b - 1) / 2 + a;
}
constexpr int tripleIndex(int a, int b, int c) {
    return c * (c - 1) * (c - 2) / 6 + b * (b - 1) / 2 + a;
}

// The 48 hands that hold four given cards.
CategoryCounts countOneCardCompletions(const std::array<int, 4>& codes);

// counts[s]: the hands that hold the cards of subset s of five cards given
// in ascending code order.
void fillSubsetCounts(const std::array<int, 5>& codes, std::array<CategoryCounts, 32>& counts);

// Built on first use, thread-safe; read-only afterwards.
const SubsetTables& subsetTables();

} // namespace quintaro
