#include "support/table_wait.h"

#include "table/frm_main.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPointer>
#include <QTimer>

namespace quintaro::test {

bool waitUntil(const std::function<bool()>& done, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    QTimer wake;
    wake.start(50);
    while (!done()) {
        if (deadline.hasExpired()) {
            return done();
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

bool waitForTable(const frmMain* table) {
    const QPointer<const frmMain> watched(table);
    if (!waitUntil([&] { return watched.isNull() || watched->idle(); })) {
        qWarning("the card table is still busy");
        return false;
    }
    return true;
}

} // namespace quintaro::test
