#pragma once

#include <QString>

namespace quintaro {

struct AppContext;

// Plays the click, opens the address in the browser (owned by the card
// table while it is open) and tells the player where to go by hand when no
// browser starts. (Placeholder.)
void OpenWebPage(AppContext& ctx, const QString& address);
void OpenDonationPage(AppContext& ctx);
void OpenStakewisePage(AppContext& ctx);
void OpenBargainlyPage(AppContext& ctx);

} // namespace quintaro
