#include "shell/messages.h"
#include "support/test_env.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>

using namespace quintaro;

class TestMessages : public QObject {
    Q_OBJECT

    enum class Action { Escape, CloseButton };

private slots:
    // A question is answered by Yes or No only; an OK box may still be
    // dismissed either way.
    void onlyAnAnswerEndsAQuestion_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("action");
        QTest::addColumn<bool>("staysOpen");
        const int question = static_cast<int>(Messages::Style::Question);
        const int information = static_cast<int>(Messages::Style::Information);
        QTest::newRow("question, Escape") << question << int(Action::Escape) << true;
        QTest::newRow("question, close button") << question << int(Action::CloseButton) << true;
        QTest::newRow("information, Escape") << information << int(Action::Escape) << false;
    }
    void onlyAnAnswerEndsAQuestion() {
        QFETCH(int, style);
        QFETCH(int, action);
        QFETCH(bool, staysOpen);

        bool openAfter = false;
        QTimer::singleShot(0, [&] {
            QPointer<QMessageBox> box =
                qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            QVERIFY(QTest::qWaitForWindowExposed(box));
            if (Action(action) == Action::Escape) {
                QTest::keyClick(box, Qt::Key_Escape);
            } else {
                // As the window manager's close button does it.
                box->windowHandle()->close();
            }
            QTest::qWait(20);
            openAfter = box && box->isVisible();
            if (openAfter) {
                box->button(style == static_cast<int>(Messages::Style::Question) ? QMessageBox::No
                                                                                 : QMessageBox::Ok)
                    ->click();
            }
        });
        QtMessages messages;
        const bool answer = messages.show(Messages::Style(style), QStringLiteral("Version Check"),
                                          QStringLiteral("Go on?"), nullptr);
        QCOMPARE(openAfter, staysOpen);
        if (staysOpen) {
            QVERIFY(!answer); // the No clicked afterwards
        }
    }
};

QUINTARO_TEST_MAIN(TestMessages)
#include "test_messages.moc"
