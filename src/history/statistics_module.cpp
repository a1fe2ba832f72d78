// The statistics module: the statistics window and Qt Charts, loaded when a
// player's statistics are first asked for.
#include "history/statistics_window.h"
#include "shell/plugin_host.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT quintaro::StatisticsViewer*
quintaroCreateStatisticsViewer(const quintaro::PluginHost* host) {
    return new quintaro::StatisticsWindows(*host);
}
