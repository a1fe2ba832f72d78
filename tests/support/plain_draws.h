#pragma once

#include "cards/cards.h"
#include "cards/hand_evaluation.h"
#include "strategy/card_codes.h"

#include <QString>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

namespace quintaro::test {

// The plain way to value a hold, as a yardstick for the fast engine: every
// draw of the hold (bit i of mask keeps dealt card i), each final hand named
// by the game's own evaluation; how many draws end in each category.
inline std::array<std::int32_t, 10> plainDrawCounts(const DealtCards& dealt, unsigned mask) {
    QString deck;
    for (const QChar letter : fullDeck()) {
        if (std::find(dealt.begin(), dealt.end(), *cardFromLetter(letter)) == dealt.end()) {
            deck.append(letter);
        }
    }
    RankTallies ranks{};
    SuitTallies suits{};
    for (int i = 0; i < 5; ++i) {
        if ((mask >> i) & 1U) {
            countCard(letterFromCard(dealt[static_cast<std::size_t>(i)]), ranks, suits);
        }
    }
    std::array<std::int32_t, 10> counts{};
    const auto draw = [&](auto& self, int from, int left) -> void {
        if (left == 0) {
            ++counts[static_cast<std::size_t>(evaluateHand(ranks, suits).HandCategory)];
            return;
        }
        for (int i = from; i <= deck.size() - left; ++i) {
            countCard(deck[i], ranks, suits);
            self(self, i + 1, left - 1);
            uncountCard(deck[i], ranks, suits);
        }
    };
    draw(draw, 0, 5 - std::popcount(mask));
    return counts;
}

} // namespace quintaro::test
