#pragma once

#include "cards/pay_table.h"
#include "shell/money.h"

#include <optional>

namespace quintaro {

// What a winning hand adds per unit bet: 1 for One Pair up to 1000 for a
// Royal Flush; 0 for "No Hand" and anything out of range.
int payoutMultiplier(int category);

// The largest multiplier any hand pays.
inline constexpr int TopPayoutMultiplier = PayTable.back().multiplier;

// The balance after the hand is paid: balance + bet x multiplier, or
// nullopt when that cannot be held.
std::optional<Money> settledBalance(Money balance, Money bet, int category);
// The same for a hand that pays multiplier per unit bet.
std::optional<Money> settledBalanceAt(Money balance, Money bet, std::int64_t multiplier);

// True when even the top payout of this bet, added to the balance left
// after the bet, can be held; the deal refuses bets for which it cannot.
bool payoutFits(Money balanceAfterBet, Money bet);
// The same for a table whose top pay is topMultiplier.
bool payoutFits(Money balanceAfterBet, Money bet, std::int64_t topMultiplier);

// A quick bet of share tenths of the balance: the whole part of
// balance x share / 10, exact for every balance.
Money quickBetAmount(Money balance, int share);

} // namespace quintaro
