#include "shell/settings.h"

#include "shell/app_context.h"
#include "shell/profile.h"

namespace quintaro {

namespace {

bool isYes(const QString& value) {
    return value.toUpper() == QLatin1String("YES");
}

} // namespace

QString ReadSetting(const QString& section, const QString& key, const QString& defaultValue,
                    const QString& file) {
    return GetProfileString(file, section, key, defaultValue);
}

void ReadSettings(AppContext& ctx) {
    const QString section = QLatin1String(settingsSection);
    const QString yes = QStringLiteral("Yes");
    ctx.PlaySounds =
        isYes(ReadSetting(section, QStringLiteral("Play Sounds"), yes, ctx.SettingsFile));
    ctx.ShowQuickStart =
        isYes(ReadSetting(section, QStringLiteral("Show Quick Start"), yes, ctx.SettingsFile));
    ctx.Trainer = isYes(
        ReadSetting(section, QStringLiteral("Trainer"), QStringLiteral("No"), ctx.SettingsFile));
    ctx.FastPlay = isYes(ReadSetting(section, FastPlayKey, QStringLiteral("No"), ctx.SettingsFile));
}

void WriteSetting(const AppContext& ctx, const QString& key, const QString& value) {
    WriteProfileString(ctx.SettingsFile, QLatin1String(settingsSection), key, value);
}

} // namespace quintaro
