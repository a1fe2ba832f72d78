#pragma once

#include "shell/plugin_host.h"
#include "shell/shell_services.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <memory>

class QHelpEngine;
class QTemporaryDir;
class QTextBrowser;
class QWidget;

namespace quintaro {

class HelpBrowserWindow;

// The topic file that a help context number opens.
QString helpTopicForContext(int context);

// The help viewer: a window of our own with the contents beside the topic,
// reading the compiled help file through the Qt help engine. Nothing is
// loaded until help is first asked for, so start-up stays quick; it lives
// in the help module.
class HelpWindow : public HelpViewer {
public:
    explicit HelpWindow(const PluginHost& host);
    ~HelpWindow() override;

    void showContext(const QString& helpFile, int context, QWidget* owner) override;
    void replaceTopic(const QString& file, const QString& html) override;

    // The open window and its topic view, for tests; nullptr before help
    // has been shown.
    QWidget* window() const;
    QTextBrowser* browser() const;

private:
    bool loadHelpFile(const QString& helpFile);

    PluginHost host;
    std::unique_ptr<QTemporaryDir> collectionFolder;
    std::unique_ptr<QHelpEngine> engine;
    QString loadedFile;
    QString helpNamespace;
    QPointer<HelpBrowserWindow> view;
    QHash<QString, QString> replaced; // by the topic's file name
};

} // namespace quintaro
