#pragma once

#include "history/player_statistics.h"

#include <QList>
#include <QPalette>

class QChart;

namespace quintaro {

// The balance after each hand, as a line.
QChart* balanceChart(const QList<BalancePoint>& points);

// Each category's count beside its expected count, best hand on top.
QChart* frequencyChart(const PlayerStatistics& figures);

// Gives the chart the colours of the palette (background, titles, labels,
// axes and grid), so that it reads under a dark theme as under a light one.
void followPalette(QChart* chart, const QPalette& palette);

} // namespace quintaro
