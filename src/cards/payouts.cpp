#include "cards/payouts.h"

#include <array>

namespace quintaro {

int payoutMultiplier(int category) {
    static constexpr std::array<int, 10> multipliers = {0, 1, 2, 3, 5, 8, 11, 50, 200, 1000};
    if (category < 0 || category > 9) {
        return 0;
    }
    return multipliers[static_cast<std::size_t>(category)];
}

std::optional<Money> settledBalance(Money balance, Money bet, int category) {
    const auto winnings = multiplyChecked(bet, payoutMultiplier(category));
    if (!winnings) {
        return std::nullopt;
    }
    return addChecked(balance, *winnings);
}

bool payoutFits(Money balanceAfterBet, Money bet) {
    const auto top = multiplyChecked(bet, TopPayoutMultiplier);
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
