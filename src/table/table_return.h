#pragma once

#include "cards/games.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace quintaro {

// The exact return of perfect play of a game's pay table, in lowest terms.
struct TableReturn {
    std::int64_t numerator = 0;
    std::int64_t denominator = 1;
};

// nullopt for pays the engine cannot value (not one per line, or too large).
std::optional<TableReturn> tableReturn(const Game& game, const std::vector<std::int64_t>& pays);

} // namespace quintaro
