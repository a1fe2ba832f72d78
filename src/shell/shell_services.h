#pragma once

#include <QString>

class QWidget;

namespace quintaro {

// Opening addresses in the browser and starting the updater.
class Shell {
public:
    virtual ~Shell() = default;
    // True when the browser took the address.
    virtual bool openUrl(const QString& address, QWidget* owner) = 0;
    // Starts the program by absolute path, without a shell, with the one
    // argument; true when it started.
    virtual bool startProgram(const QString& program, const QString& argument,
                              const QString& workingFolder) = 0;
};

class QtShell : public Shell {
public:
    bool openUrl(const QString& address, QWidget* owner) override;
    bool startProgram(const QString& program, const QString& argument,
                      const QString& workingFolder) override;
};

// The help viewer, opened at a topic by its context number.
class HelpViewer {
public:
    virtual ~HelpViewer() = default;
    virtual void showContext(const QString& helpFile, int context, QWidget* owner) = 0;
    // A topic written at run time in place of the help file's topic of that
    // name (the payouts of the game in play); empty html gives the file's
    // own topic back.
    virtual void replaceTopic(const QString& file, const QString& html) {
        Q_UNUSED(file);
        Q_UNUSED(html);
    }
};

} // namespace quintaro
