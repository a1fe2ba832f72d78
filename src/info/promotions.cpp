/*
 * Counts settled hands and picks the panel action from the count's divisors.
 */
#include "info/promotions.h"

namespace quintaro {

PromoAction promotionForHand(int n) {
    // The first match wins: 63 divides by 7 and by 9 and gives ShowBargainly, while 99 gives
    // ShowStakewise.
    if (n % 7 == 0) {
        return PromoAction::ShowBargainly;
    }
    if (n % 9 == 0) {
        return PromoAction::ShowStakewise;
    }
    if (n % 11 == 0) {
        return PromoAction::ShowDonation;
    }
    if (n % 3 == 0) {
        return PromoAction::HideAll;
    }
    return PromoAction::None;
}

PromoAction PromoSchedule::settle() {
    if (SettledHandCount < countLimit) {
        ++SettledHandCount;
    }
    return promotionForHand(SettledHandCount);
}

} // namespace quintaro
