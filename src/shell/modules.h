#pragma once

#include "shell/plugin_host.h"
#include "shell/shell_services.h"
#include "shell/sound.h"

#include <QDir>
#include <QHash>
#include <QLibrary>
#include <QString>

#include <memory>

namespace quintaro {

class Messages;

// The program's own services, as lent to the modules.
PluginHost programHost();

// Loads the module and makes its service with the named factory. The
// module stays loaded until the program ends. On failure, error says why.
template <typename Service>
std::unique_ptr<Service> createFromModule(const QString& folder, const char* file,
                                          const char* factoryName, QString& error) {
    QLibrary module(QDir(folder).filePath(QString::fromLatin1(file)));
    using Factory = Service* (*)(const PluginHost*);
    const auto factory = reinterpret_cast<Factory>(module.resolve(factoryName));
    if (factory == nullptr) {
        error = module.errorString();
        return nullptr;
    }
    const PluginHost host = programHost();
    return std::unique_ptr<Service>(factory(&host));
}

// Sound from the sound module in the program folder, loaded the first time
// a sound is played or the devices are counted. Without the module there
// is no sound and no device.
class ModuleSound : public Sound {
public:
    explicit ModuleSound(const QString& programFolder);
    ~ModuleSound() override;

    int deviceCount() const override;
    double play(const QString& path) override;

    // Loads the module if that has not been tried yet; true when it is in.
    bool load() const;

private:
    QString folder;
    mutable bool tried = false;
    mutable std::unique_ptr<Sound> sound;
};

// Help from the help module in the program folder, loaded the first time
// help is asked for. Without the module the player is told so.
class ModuleHelp : public HelpViewer {
public:
    ModuleHelp(const QString& programFolder, Messages& messages);
    ~ModuleHelp() override;

    void showContext(const QString& helpFile, int context, QWidget* owner) override;
    void replaceTopic(const QString& file, const QString& html) override;

private:
    QString folder;
    Messages& messages;
    // Kept for the viewer until the module is loaded.
    QHash<QString, QString> replaced;
    std::unique_ptr<HelpViewer> viewer;
};

} // namespace quintaro
