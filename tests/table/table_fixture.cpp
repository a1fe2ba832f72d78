#include "table_fixture.h"

#include "shell/card_pictures.h"
#include "shell/timing.h"
#include "shell/widgets.h"

#include <QLabel>
#include <QLineEdit>

namespace quintaro::test {

frmMain* TableFixture::open(Money balance, bool sounds) {
    Timing::resetStop();
    tc = std::make_unique<TestContext>();
    tc->ctx.PlaySounds = sounds;
    tc->ctx.CurrentPlayer = QStringLiteral("Tester");
    tc->ctx.CurrentBalance = balance;
    table = new frmMain(tc->ctx);
    table->setSeedSource([] { return std::uint64_t(20240601); });
    tc->ctx.cardTable = table.data();
    if (!table->Form_Load()) {
        return table;
    }
    table->show();
    table->activateWindow();
    if (!QTest::qWaitForWindowActive(table)) {
        qWarning("the table did not become active");
    }
    if (!table->AlreadyActivated) {
        table->Form_Activate();
    }
    // The table slides in on steps of its own; tests start once it is in.
    waitForTable(table);
    tc->sound.played.clear();
    return table;
}

void TableFixture::close() {
    delete table.data();
    tc.reset();
    Timing::resetStop();
}

void TableFixture::stackDeck(const QString& top) {
    QString rest = fullDeck();
    for (QChar c : top) {
        rest.remove(c);
    }
    table->Game().Deck = top + rest;
}

void TableFixture::dealWithBet(const QString& betText) {
    table->txtCurrentBet->setText(betText);
    QTest::keyClick(table->txtCurrentBet, Qt::Key_Return);
    waitIdle();
}

void TableFixture::hold(const QList<int>& places) {
    for (int k : places) {
        QTest::mouseClick(table->btnDiscard[k], Qt::LeftButton);
    }
    waitIdle();
}

void TableFixture::pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget()
                                                             : static_cast<QWidget*>(table);
    QTest::keyClick(target, key, modifiers);
    waitIdle();
}

bool TableFixture::waitIdle() {
    return waitForTable(table);
}

QString TableFixture::balanceText() const {
    return table->lblPlayersMoney->text();
}

QString TableFixture::betText() const {
    return table->txtCurrentBet->text();
}

QString TableFixture::status() const {
    return table->SSPanelStatus->caption();
}

int TableFixture::picture(int place) const {
    return table->picCard[place]->number();
}

bool TableFixture::holding() const {
    return !table->btnDraw->isHidden();
}

} // namespace quintaro::test
