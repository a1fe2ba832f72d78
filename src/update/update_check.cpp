#include "update/update_check.h"

namespace quintaro {

void CheckForUpdates(AppContext&) {}
void FirstRunVersionCheck(AppContext&) {}

} // namespace quintaro
