#pragma once

namespace quintaro {

struct AppContext;

// Shows the about box modally. (Placeholder.)
void ShowAboutBox(AppContext& ctx);

} // namespace quintaro
