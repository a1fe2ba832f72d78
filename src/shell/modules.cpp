#include "shell/modules.h"

#include "shell/effects.h"
#include "shell/messages.h"
#include "shell/timing.h"

#include <QDir>
#include <QLibrary>
#include <QtDebug>

namespace quintaro {

namespace {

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

} // namespace

PluginHost programHost() {
    PluginHost host;
    host.stopping = &Timing::stopping;
    host.centerWindow = &CenterForm;
    return host;
}

ModuleSound::ModuleSound(const QString& programFolder) : folder(programFolder) {}

ModuleSound::~ModuleSound() = default;

bool ModuleSound::load() const {
    if (!tried) {
        tried = true;
        QString error;
        sound = createFromModule<Sound>(folder, soundModuleFile, soundFactoryName, error);
        if (!sound) {
            qWarning().noquote() << "Sounds are off:" << error;
        }
    }
    return sound != nullptr;
}

int ModuleSound::deviceCount() const {
    return load() ? sound->deviceCount() : 0;
}

void ModuleSound::playSync(const QString& path) {
    if (load()) {
        sound->playSync(path);
    }
}

ModuleHelp::ModuleHelp(const QString& programFolder, Messages& messages)
    : folder(programFolder), messages(messages) {}

ModuleHelp::~ModuleHelp() = default;

void ModuleHelp::showContext(const QString& helpFile, int context, QWidget* owner) {
    if (!viewer) {
        QString error;
        viewer = createFromModule<HelpViewer>(folder, helpModuleFile, helpViewerFactoryName, error);
        if (!viewer) {
            messages.critical(
                QStringLiteral("Quintaro Help"),
                QStringLiteral("The help viewer could not be started.\n\n%1").arg(error), owner);
            return;
        }
    }
    viewer->showContext(helpFile, context, owner);
}

} // namespace quintaro
