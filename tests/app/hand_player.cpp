// Plays hands without end at a card table whose data folder is given, for
// the test that kills a player in the middle of a hand. Prints one line per
// settled hand.

#include "support/table_controls.h"
#include "support/table_wait.h"
#include "support/test_env.h"
#include "table/frm_main.h"

#include <QLineEdit>
#include <QTest>

#include <cstdio>

using namespace quintaro;

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    test::initTestEnvironment();
    if (argc < 2) {
        std::fprintf(stderr, "usage: hand_player DATA_FOLDER\n");
        return 2;
    }
    test::TestContext tc;
    tc.ctx.setFolders(test::testAppFolder(), QString::fromLocal8Bit(argv[1]));
    tc.ctx.PlaySounds = false;
    tc.ctx.CurrentPlayer = QStringLiteral("Runner");
    tc.ctx.ChosenBalance = 100000;
    tc.ctx.showCardTable(false);
    auto* table = qobject_cast<frmMain*>(tc.ctx.cardTable.data());
    if (table == nullptr) {
        return 1;
    }
    test::waitForTable(table);
    for (int hand = 1;; ++hand) {
        test::betBox(table)->setText(QStringLiteral("10"));
        QTest::keyClick(test::betBox(table), Qt::Key_Return);
        test::waitForTable(table);
        table->btnDiscard_Click(1 + hand % 5);
        table->btnDraw_Click();
        test::waitForTable(table);
        std::printf("hand %d\n", hand);
        std::fflush(stdout);
    }
}
