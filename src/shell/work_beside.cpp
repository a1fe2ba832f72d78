#include "shell/work_beside.h"

#include <QCoreApplication>
#include <QList>
#include <QPointer>
#include <QThread>

namespace quintaro {

namespace {

QList<QPointer<QThread>>& runningWork() {
    static QList<QPointer<QThread>> threads;
    return threads;
}

void waitForRunningWork() {
    for (const QPointer<QThread>& thread : runningWork()) {
        if (thread) {
            thread->wait();
        }
    }
    runningWork().clear();
}

} // namespace

void runBeside(std::function<void()> work, QObject* context, std::function<void()> done) {
    static const bool waitsAtExit = [] {
        qAddPostRoutine(waitForRunningWork);
        return true;
    }();
    Q_UNUSED(waitsAtExit);
    QThread* worker = QThread::create(std::move(work));
    runningWork().removeAll(QPointer<QThread>());
    runningWork().append(worker);
    QObject::connect(worker, &QThread::finished, context, std::move(done));
    QObject::connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    worker->start(QThread::LowPriority);
}

} // namespace quintaro
