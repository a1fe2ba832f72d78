#pragma once

namespace quintaro {

struct AppContext;

// Hands the update to the updater, or opens the version-history page.
// May end the program. (Placeholder.)
void CheckForUpdates(AppContext& ctx);

// At the first start of a major version, offers the check when the program
// is older than 30 days. May end the program. (Placeholder.)
void FirstRunVersionCheck(AppContext& ctx);

} // namespace quintaro
