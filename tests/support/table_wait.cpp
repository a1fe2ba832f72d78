#include "support/table_wait.h"

#include "table/frm_main.h"

#include <QPointer>
#include <QTest>

namespace quintaro::test {

bool waitForTable(const frmMain* table) {
    const QPointer<const frmMain> watched(table);
    const auto settled = [&] { return watched.isNull() || watched->idle(); };
    if (settled()) {
        return true;
    }
    if (!QTest::qWaitFor(settled, 5000)) {
        qWarning("the card table is still busy");
        return false;
    }
    return true;
}

} // namespace quintaro::test
