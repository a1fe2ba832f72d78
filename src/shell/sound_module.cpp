// The sound module: Qt Multimedia output, loaded when the first sound plays.
#include "shell/plugin_host.h"
#include "shell/qt_sound.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT quintaro::Sound* quintaroCreateSound(const quintaro::PluginHost* host) {
    return new quintaro::QtSound(*host);
}
