#include "shell/widgets.h"

#include <QSignalSpy>
#include <QTest>

using namespace quintaro;

class TestWidgets : public QObject {
    Q_OBJECT
private slots:
    void focusedButtonAnswersItsKeys_data();
    void focusedButtonAnswersItsKeys();
};

void TestWidgets::focusedButtonAnswersItsKeys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("clicks");
    QTest::newRow("Space") << int(Qt::Key_Space) << 0 << true << 1;
    QTest::newRow("Enter") << int(Qt::Key_Return) << 0 << true << 1;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true << 1;
    QTest::newRow("Alt+Enter") << int(Qt::Key_Return) << int(Qt::AltModifier) << true << 0;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << 0 << true << 0;
    QTest::newRow("Enter, disabled") << int(Qt::Key_Return) << 0 << false << 0;
}

void TestWidgets::focusedButtonAnswersItsKeys() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, enabled);
    QFETCH(int, clicks);
    QWidget window;
    auto* button = new SSCommand(&window);
    button->setText(QStringLiteral("&Ok"));
    button->setEnabled(enabled);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    button->setFocus();
    QSignalSpy clicked(button, &QAbstractButton::clicked);
    QTest::keyClick(button, static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(clicked.count(), clicks);
}

QTEST_MAIN(TestWidgets)
#include "test_widgets.moc"
