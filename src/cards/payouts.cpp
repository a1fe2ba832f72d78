#include "cards/payouts.h"

#include "cards/pay_table.h"

namespace quintaro {

int payoutMultiplier(int category) {
    if (category < 0 || category >= static_cast<int>(PayTable.size())) {
        return 0;
    }
    return PayTable[static_cast<std::size_t>(category)].multiplier;
}

std::optional<Money> settledBalance(Money balance, Money bet, int category) {
    return settledBalanceAt(balance, bet, payoutMultiplier(category));
}

std::optional<Money> settledBalanceAt(Money balance, Money bet, std::int64_t multiplier) {
    const auto winnings = multiplyChecked(bet, multiplier);
    if (!winnings) {
        return std::nullopt;
    }
    return addChecked(balance, *winnings);
}

bool payoutFits(Money balanceAfterBet, Money bet) {
    return payoutFits(balanceAfterBet, bet, TopPayoutMultiplier);
}

bool payoutFits(Money balanceAfterBet, Money bet, std::int64_t topMultiplier) {
    const auto top = multiplyChecked(bet, topMultiplier);
    return top && addChecked(balanceAfterBet, *top);
}

Money quickBetAmount(Money balance, int share) {
    // Split off the last digit so that balance x share never has to be
    // formed whole; the remainder part is floored like the product would be.
    const Money tens = balance / 10;
    const Money units = balance % 10;
    const Money rest = units * share;
    Money restTenths = rest / 10;
    if (rest % 10 != 0 && rest < 0) {
        --restTenths;
    }
    return tens * share + restTenths;
}

} // namespace quintaro
