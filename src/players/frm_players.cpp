#include "players/frm_players.h"

namespace quintaro {

void ShowRoster(AppContext&, bool) {}

} // namespace quintaro
