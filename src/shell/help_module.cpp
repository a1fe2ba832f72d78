// The help module: the help window and the Qt help engine, loaded when help
// is first asked for.
#include "shell/help_window.h"
#include "shell/plugin_host.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT quintaro::HelpViewer*
quintaroCreateHelpViewer(const quintaro::PluginHost* host) {
    return new quintaro::HelpWindow(*host);
}
