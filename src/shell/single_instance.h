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

    enum class Claim {
        Alone,        // the only copy: it now listens for later ones
        HandedOver,   // another copy runs and has taken the request to come forward
        NotAnswering, // another copy holds the lock but did not answer in time
    };
    // Asks a running copy to come forward and waits for it to take the
    // request, a second or two at most: a copy that has hung must not make
    // every later start end without a word.
    Claim claim();
    // After NotAnswering, when the player wants this copy anyway: it runs
    // without the lock, listening if it can.
    void runAnyway();
    // The process that holds the lock, when known (0 otherwise).
    qint64 lockHolder() const;

    QString serverName() const { return name; }

signals:
    // A later copy asked this one to come forward.
    void activationRequested();

private:
    class Caller;

    void listen(bool removeStale);
    void accept();
    enum class Reply { Taken, NoAnswer, NobodyThere };
    // Sends the request and waits, until the deadline, for the copy to
    // take it (it closes the connection); NobodyThere while nothing
    // listens at the name (tried again until the deadline when
    // waitForListener).
    static Reply sendActivate(const QString& serverName, int waitMs, bool waitForListener);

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
