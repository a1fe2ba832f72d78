#include "table/table_return.h"

#include "strategy/schedule_return.h"

namespace quintaro {

std::optional<TableReturn> tableReturn(const Game& game, const std::vector<std::int64_t>& pays) {
    if (game.id != GameId::Own || pays.size() != 9) {
        return std::nullopt;
    }
    PaySchedule schedule{};
    for (std::size_t i = 0; i < pays.size(); ++i) {
        schedule[i + 1] = pays[i];
    }
    if (!isValidSchedule(schedule)) {
        return std::nullopt;
    }
    const ScheduleReturn figure = perfectPlayReturn(schedule);
    return TableReturn{figure.numerator, figure.denominator};
}

} // namespace quintaro
