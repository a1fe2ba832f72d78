#include "shell/settings.h"

namespace quintaro {

void ReadSettings(AppContext&) {}

void WriteSetting(const AppContext&, const QString&, const QString&) {}

} // namespace quintaro
