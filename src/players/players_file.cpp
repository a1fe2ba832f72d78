#include "players/players_file.h"

namespace quintaro {

SaveResult savePlayerBalance(const QString&, const QString&, const QString&, Money) {
    return {};
}

} // namespace quintaro
