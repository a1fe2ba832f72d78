#include "shell/single_instance.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>
#include <QWidget>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace quintaro {

namespace {

const QByteArray activateMessage = QByteArrayLiteral("activate\n");

// A folder only this user may enter: the runtime folder, or where there is
// none, one of our own in the temporary folder, which must be a real
// folder of this user's that nobody else can open.
QString privateSocketFolder() {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // Socket paths are short; a long runtime path would not fit.
    if (!runtime.isEmpty() && runtime.size() < 64) {
        return runtime;
    }
    const QString folder =
        QDir::tempPath() + QStringLiteral("/quintaro-") + QString::number(::getuid());
    const QByteArray path = QFile::encodeName(folder);
    ::mkdir(path.constData(), 0700);
    struct stat info {};
    if (::lstat(path.constData(), &info) != 0 || !S_ISDIR(info.st_mode) ||
        info.st_uid != ::getuid() || (info.st_mode & 077) != 0) {
        return QString();
    }
    return folder;
}

// The socket's name follows the data folder, so that each user (and each
// test) has its own.
QString serverNameFor(const QString& dataFolder) {
    const QByteArray hash =
        QCryptographicHash::hash(dataFolder.toUtf8(), QCryptographicHash::Sha256).toHex();
    const QString folder = privateSocketFolder();
    if (folder.isEmpty()) {
        return QString();
    }
    return folder + QStringLiteral("/quintaro-") + QString::fromLatin1(hash.left(24));
}

// The socket address of a path; false when the path does not fit.
bool socketAddress(const QString& name, sockaddr_un& address) {
    const QByteArray path = QFile::encodeName(name);
    address = sockaddr_un{};
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || path.size() >= static_cast<qsizetype>(sizeof address.sun_path)) {
        return false;
    }
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    return true;
}

// Only a process of this user may ask us to come forward.
bool peerIsThisUser(int fd) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::getuid();
}

} // namespace

// One connection from a later copy: it may send the short message, and
// nothing else.
class SingleInstance::Caller : public QObject {
public:
    Caller(int fd, SingleInstance* owner)
        : QObject(owner), fd(fd), notifier(fd, QSocketNotifier::Read) {
        connect(&notifier, &QSocketNotifier::activated, this, [this, owner] { read(owner); });
    }
    ~Caller() override { ::close(fd); }

private:
    void read(SingleInstance* owner) {
        char buffer[256];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
            return;
        }
        if (n > 0) {
            received.append(buffer, n);
        }
        // Anything but the one short message is no later copy of ours.
        const bool tooLong = received.size() > 2 * activateMessage.size();
        const bool asked = !tooLong && received.contains(activateMessage);
        if (n <= 0 || asked || tooLong) {
            notifier.setEnabled(false);
            deleteLater();
            if (asked) {
                emit owner->activationRequested();
            }
        }
    }

    int fd;
    QSocketNotifier notifier;
    QByteArray received;
};

SingleInstance::SingleInstance(const QString& dataFolder, QObject* parent)
    : QObject(parent), lock(dataFolder + QStringLiteral("quintaro.lock")),
      name(serverNameFor(dataFolder)) {
    // A lock whose owner still runs never goes stale, however long the
    // game has been open; one left by a crashed copy is taken over.
    lock.setStaleLockTime(0);
}

SingleInstance::~SingleInstance() {
    if (acceptor != nullptr) {
        const auto listener = static_cast<int>(acceptor->socket());
        delete acceptor;
        ::close(listener);
        ::unlink(QFile::encodeName(name).constData());
    }
}

SingleInstance::Claim SingleInstance::claim() {
    if (lock.tryLock(0)) {
        listen(true);
        return Claim::Alone;
    }
    if (lock.error() == QLockFile::LockFailedError) {
        // The first copy may be between taking the lock and listening;
        // one that has not taken the request within two seconds is stuck.
        return sendActivate(name, 2000, true) == Reply::Taken ? Claim::HandedOver
                                                              : Claim::NotAnswering;
    }
    // No lock can be taken here (the data folder is missing or read-only):
    // only a copy that answers counts as running.
    if (sendActivate(name, 1000, false) == Reply::Taken) {
        return Claim::HandedOver;
    }
    listen(false);
    return Claim::Alone;
}

void SingleInstance::runAnyway() {
    if (acceptor == nullptr) {
        // The socket of the stuck copy stays: it is still its name.
        listen(false);
    }
}

qint64 SingleInstance::lockHolder() const {
    qint64 pid = 0;
    QString host;
    QString application;
    return lock.getLockInfo(&pid, &host, &application) ? pid : 0;
}

void SingleInstance::listen(bool removeStale) {
    sockaddr_un address{};
    if (!socketAddress(name, address)) {
        return;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return;
    }
    if (removeStale) {
        // We hold the lock, so a socket of that name was left by a copy
        // that crashed.
        ::unlink(address.sun_path);
    }
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(fd, 8) != 0) {
        ::close(fd);
        return;
    }
    acceptor = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(acceptor, &QSocketNotifier::activated, this, &SingleInstance::accept);
}

void SingleInstance::accept() {
    for (;;) {
        const int fd = ::accept4(static_cast<int>(acceptor->socket()), nullptr, nullptr,
                                 SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            return;
        }
        if (!peerIsThisUser(fd)) {
            ::close(fd);
            continue;
        }
        new Caller(fd, this);
    }
}

SingleInstance::Reply SingleInstance::sendActivate(const QString& serverName, int waitMs,
                                                   bool waitForListener) {
    sockaddr_un address{};
    if (!socketAddress(serverName, address)) {
        return Reply::NobodyThere;
    }
    QDeadlineTimer deadline(waitMs);
    const auto limitTo = [&deadline](int fd, int option) {
        const qint64 ms = std::max<qint64>(deadline.remainingTime(), 1);
        const timeval limit{static_cast<time_t>(ms / 1000),
                            static_cast<suseconds_t>((ms % 1000) * 1000)};
        ::setsockopt(fd, SOL_SOCKET, option, &limit, sizeof limit);
    };
    do {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0) {
            return Reply::NobodyThere;
        }
        // A copy that has stopped answering must not hold this one up.
        limitTo(fd, SO_SNDTIMEO);
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            const int error = errno;
            ::close(fd);
            if (error != ENOENT && error != ECONNREFUSED) {
                return Reply::NoAnswer; // the queue of a copy that does not accept is full
            }
            if (!waitForListener) {
                return Reply::NobodyThere;
            }
            // Not pacing: no window is up yet and no event is waited for;
            // the start waits a moment for a copy that is starting to listen.
            QThread::msleep(100);
            continue;
        }
        if (::send(fd, activateMessage.constData(),
                   static_cast<std::size_t>(activateMessage.size()),
                   MSG_NOSIGNAL) != activateMessage.size()) {
            ::close(fd);
            return Reply::NoAnswer;
        }
        // The copy closes the connection once it has read the request; a
        // copy that is stuck leaves it open.
        limitTo(fd, SO_RCVTIMEO);
        char answer = 0;
        ssize_t got = -1;
        do {
            got = ::recv(fd, &answer, 1, 0);
        } while (got < 0 && errno == EINTR && !deadline.hasExpired());
        ::close(fd);
        return got >= 0 ? Reply::Taken : Reply::NoAnswer;
    } while (!deadline.hasExpired());
    return Reply::NobodyThere;
}

QWidget* findWindowTitled(const QString& appTitle) {
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* w : windows) {
        if (w->isVisible() && w->windowTitle() == appTitle) {
            return w;
        }
    }
    auto beginsWithTitle = [&appTitle](const QWidget* w) {
        return w != nullptr && w->isVisible() && w->windowTitle().startsWith(appTitle);
    };
    if (QWidget* modal = QApplication::activeModalWidget(); beginsWithTitle(modal)) {
        return modal;
    }
    // The roster or the table before the help, which marks itself.
    for (QWidget* w : windows) {
        if (beginsWithTitle(w) && !w->property("comesForwardLast").toBool()) {
            return w;
        }
    }
    for (QWidget* w : windows) {
        if (beginsWithTitle(w)) {
            return w;
        }
    }
    return nullptr;
}

void bringForward(QWidget* window) {
    if (window == nullptr) {
        return;
    }
    if (window->isMinimized()) {
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    }
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace quintaro
