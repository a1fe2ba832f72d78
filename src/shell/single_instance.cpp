#include "shell/single_instance.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <QWidget>

#include <memory>

namespace quintaro {

namespace {

const QByteArray activateMessage = QByteArrayLiteral("activate\n");

// The socket's name follows the data folder, so that each user (and each
// test) has its own. It lives in the user's runtime folder, which only the
// user may enter; where there is none, Qt's temporary folder serves and
// the socket itself is made private.
QString serverNameFor(const QString& dataFolder) {
    const QByteArray hash =
        QCryptographicHash::hash(dataFolder.toUtf8(), QCryptographicHash::Sha256).toHex();
    const QString stem = QStringLiteral("quintaro-") + QString::fromLatin1(hash.left(24));
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // Socket paths are short; a long runtime path would not fit.
    if (!runtime.isEmpty() && runtime.size() < 64) {
        return runtime + QLatin1Char('/') + stem;
    }
    return stem;
}

} // namespace

SingleInstance::SingleInstance(const QString& dataFolder, QObject* parent)
    : QObject(parent), lock(dataFolder + QStringLiteral("quintaro.lock")),
      name(serverNameFor(dataFolder)) {
    // A lock whose owner still runs never goes stale, however long the
    // game has been open; one left by a crashed copy is taken over.
    lock.setStaleLockTime(0);
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::claim() {
    if (lock.tryLock(0)) {
        listen(true);
        return true;
    }
    if (lock.error() == QLockFile::LockFailedError) {
        // The first copy may be between taking the lock and listening.
        sendActivate(name, 20);
        return false;
    }
    // No lock can be taken here (the data folder is missing or read-only):
    // only a copy that answers counts as running.
    if (sendActivate(name, 1)) {
        return false;
    }
    listen(false);
    return true;
}

void SingleInstance::listen(bool removeStale) {
    server = new QLocalServer(this);
    if (!QDir::isAbsolutePath(name)) {
        server->setSocketOptions(QLocalServer::UserAccessOption);
    }
    if (removeStale) {
        // We hold the lock, so a socket of that name was left by a copy
        // that crashed.
        QLocalServer::removeServer(name);
    }
    connect(server, &QLocalServer::newConnection, this, &SingleInstance::accept);
    server->listen(name);
}

void SingleInstance::accept() {
    while (QLocalSocket* socket = server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        auto received = std::make_shared<QByteArray>();
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, received] {
            received->append(socket->readAll());
            // Anything but the one short message is no later copy of ours.
            if (received->size() > 2 * activateMessage.size()) {
                socket->abort();
                return;
            }
            if (received->contains(activateMessage)) {
                received->clear();
                socket->disconnectFromServer();
                emit activationRequested();
            }
        });
    }
}

bool SingleInstance::sendActivate(const QString& serverName, int attempts) {
    for (int i = 0; i < attempts; ++i) {
        QLocalSocket socket;
        socket.connectToServer(serverName);
        if (socket.waitForConnected(500)) {
            socket.write(activateMessage);
            socket.waitForBytesWritten(1000);
            socket.disconnectFromServer();
            if (socket.state() != QLocalSocket::UnconnectedState) {
                socket.waitForDisconnected(1000);
            }
            return true;
        }
        if (i + 1 < attempts) {
            QThread::msleep(100);
        }
    }
    return false;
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
