#pragma once

#include <QString>

namespace quintaro {

struct AppContext;

// Reads "Play Sounds" and "Show Quick Start" from ctx.SettingsFile into
// ctx.PlaySounds and ctx.ShowQuickStart. (Placeholder.)
void ReadSettings(AppContext& ctx);

// Writes one key of the "Quintaro" section of ctx.SettingsFile; a failed
// write is ignored. (Placeholder.)
void WriteSetting(const AppContext& ctx, const QString& key, const QString& value);

} // namespace quintaro
