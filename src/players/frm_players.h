#pragma once

namespace quintaro {

struct AppContext;

// Shows the roster window: modeless at start-up, modal from New Player.
// (Placeholder.)
void ShowRoster(AppContext& ctx, bool modal);

} // namespace quintaro
