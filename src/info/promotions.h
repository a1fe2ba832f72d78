#pragma once

#include <QtGlobal>

namespace quintaro {

// What the promotional panels of the card table do after a settled hand.
enum class PromoAction {
    None,          // panels stay as they are
    ShowBargainly, // the discount site
    ShowStakewise,
    ShowDonation,
    HideAll,
};

// The rotation for settled hand number n: multiples of 7 advertise the
// discount site, then 9 Stakewise, then 11 the donation page; any other
// multiple of 3 clears the strip.
PromoAction promotionForHand(int n);

// The count of settled hands since the table was created. It is a 16-bit
// count and stays at its top value rather than wrapping into negatives,
// where the rotation would start misbehaving.
struct PromoSchedule {
    static constexpr qint16 countLimit = 32767;

    qint16 SettledHandCount = 0;

    // Counts one settled hand and tells what the panels do for it.
    PromoAction settle();
};

} // namespace quintaro
