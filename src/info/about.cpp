#include "info/about.h"

namespace quintaro {

void ShowAboutBox(AppContext&) {}

} // namespace quintaro
