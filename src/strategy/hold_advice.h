#pragma once

#include "shell/money.h"
#include "strategy/card_codes.h"
#include "strategy/hold_values.h"

#include <QString>

#include <array>
#include <optional>

namespace quintaro {

// The hold the player has marked next to the best one, for the hint and
// the trainer.
struct HoldAdvice {
    HoldValue chosen;
    HoldValue best; // the first of analyzeHand's ranking

    // A hold worth exactly as much as the best is no mistake, whichever
    // cards it keeps.
    bool mistake() const { return compareValues(chosen, best) < 0; }
    // What the chosen hold gives up at this bet, on average.
    double cost(Money bet) const;
};

// mask: bit i for dealt card i, as HoldValue counts them.
HoldAdvice adviseHold(const DealtCards& cards, unsigned mask,
                      const PaySchedule& schedule = gamePaySchedule());
HoldAdvice adviseHold(const DealtCards& cards, unsigned mask, const Game& game,
                      const LinePays& pays);

// The five table cards from the game's letters; nullopt unless all five
// are distinct cards.
std::optional<DealtCards> cardsFromLetters(const std::array<QChar, 5>& letters);

// The held cards by rank and suit symbol ("K♥ Q♥"), or "no cards (draw
// five)" for an empty hold.
QString heldCardsText(const DealtCards& cards, unsigned mask);

// A hold's worth in bets and in money at the bet: "19.68 bets ($98.40)",
// the bets to so many decimals.
QString holdWorthText(const HoldValue& hold, Money bet, int places = 2,
                      const QLocale& locale = QLocale());

// The decimals, from 2 up to 6, at which two different values no longer
// read the same.
int placesToTell(const HoldValue& a, const HoldValue& b);

} // namespace quintaro
