#include "scoring/web_links.h"

namespace quintaro {

void OpenWebPage(AppContext&, const QString&) {}
void OpenDonationPage(AppContext&) {}
void OpenStakewisePage(AppContext&) {}
void OpenBargainlyPage(AppContext&) {}

} // namespace quintaro
