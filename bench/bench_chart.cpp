// The strategy chart of every game's full-pay table from a cold start, two
// threads: prints the seconds each takes (the goal is 5 s on two cores),
// the lines and what playing by the chart loses against perfect play.
//   bench_chart [game [lines [differences]]]
#include "cards/games.h"
#include "strategy/fraction_text.h"
#include "strategy/strategy_chart.h"

#include <QString>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace quintaro;

int main(int argc, char* argv[]) {
    const int lines = argc > 2 ? std::atoi(argv[2]) : 40;
    for (const Game& game : allGames()) {
        if (argc > 1 && std::strcmp(argv[1], game.key) != 0) {
            continue;
        }
        const auto start = std::chrono::steady_clock::now();
        const StrategyChart chart = buildStrategyChart(game, game.tables.front().pays, lines, 2);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const std::int64_t whole = chart.deals * chart.common;
        std::printf("%-20s %-9s %5.2f s  %2zu lines  chart %s  perfect %s  lost %s\n", game.key,
                    game.tables.front().name, seconds, chart.lines.size(),
                    qPrintable(decimalText(chart.chartTotal, whole, 8)),
                    qPrintable(decimalText(chart.perfectTotal, whole, 8)),
                    qPrintable(decimalText(chart.perfectTotal - chart.chartTotal, whole, 8)));
        const std::size_t shown = argc > 3 ? static_cast<std::size_t>(std::atoi(argv[3])) : 0;
        for (std::size_t i = 0; i < shown && i < chart.differences.size(); ++i) {
            const ChartDifference& d = chart.differences[i];
            std::printf("  %s | %s: %s, cost %s\n", qPrintable(patternText(game, d.chartPattern)),
                        qPrintable(patternText(game, d.bestPattern)),
                        qPrintable(QString::number(d.deals)),
                        qPrintable(decimalText(d.cost, whole, 8)));
        }
        for (std::size_t i = 0; shown > 0 && i < chart.lines.size(); ++i) {
            std::printf("%2zu. %s\n", i + 1, qPrintable(chart.lines[i].text));
        }
    }
    return 0;
}
