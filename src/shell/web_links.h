#pragma once

#include <QString>

namespace quintaro {

struct AppContext;

// Plays the click, opens the address in the browser (owned by the card
// table while it is open, by nothing otherwise) and tells the player where
// to go by hand when no browser starts.
void OpenWebPage(AppContext& ctx, const QString& address);
void OpenDonationPage(AppContext& ctx);
void OpenStakewisePage(AppContext& ctx);
void OpenBargainlyPage(AppContext& ctx);

// The message shown when no browser would take an address; the update
// check shows the same one for the version-history page.
QString BrowserLaunchFailureTitle();
QString BrowserLaunchFailureText(const QString& address);
void ShowBrowserLaunchFailure(AppContext& ctx, const QString& address);

} // namespace quintaro
