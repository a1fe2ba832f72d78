#pragma once

#include <QByteArray>
#include <QLockFile>
#include <QObject>
#include <QString>

class QSocketNotifier;
class QWidget;

namespace quintaro {

// One copy of the game per user. The first copy holds a lock file in the
// data folder and listens on a local socket in a folder only its user may
// enter; a later copy finds the lock taken, asks the first to come forward
// and ends before it opens a window of its own.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(const QString& dataFolder, QObject* parent = nullptr);
    ~SingleInstance() override;

    // True when this is the only copy (it then listens for later ones);
    // false when another copy runs, which has been asked to come forward.
    bool claim();

    QString serverName() const { return name; }

signals:
    // A later copy asked this one to come forward.
    void activationRequested();

private:
    class Caller;

    void listen(bool removeStale);
    void accept();
    static bool sendActivate(const QString& serverName, int attempts);

    QLockFile lock;
    QString name;
    // Watches the listening socket; none when this copy does not listen.
    QSocketNotifier* acceptor = nullptr;
};

// The top-level window whose title is appTitle, or, when none is, one whose
// title begins with it (the open modal window first, the help last);
// nullptr when none.
QWidget* findWindowTitled(const QString& appTitle);

// Restores the window from the minimised state, raises and activates it.
void bringForward(QWidget* window);

} // namespace quintaro
