#pragma once

namespace quintaro {

struct AppContext;

// Shows the Quick Start window; modal returns when it has closed.
// (Placeholder.)
void ShowQuickStartWindow(AppContext& ctx, bool modal);

} // namespace quintaro
