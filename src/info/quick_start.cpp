#include "info/quick_start.h"

namespace quintaro {

void ShowQuickStartWindow(AppContext&, bool) {}

} // namespace quintaro
