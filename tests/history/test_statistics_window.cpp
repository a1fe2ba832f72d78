#include "history/module_statistics.h"
#include "history/statistics_window.h"
#include "history_fixtures.h"
#include "shell/modules.h"
#include "support/test_env.h"

#include <QApplication>
#include <QLabel>
#include <QObject>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace quintaro;
using quintaro::test::fixtureHand;

namespace {

const QString ann = QStringLiteral("Ann");

QString figure(const QWidget& window, const char* name) {
    const auto* label = window.findChild<QLabel*>(QLatin1String(name));
    return label != nullptr ? label->text() : QStringLiteral("(missing)");
}

QPushButton* button(const QWidget& window, const QString& text) {
    for (QPushButton* b : window.findChildren<QPushButton*>()) {
        if (b->text() == text) {
            return b;
        }
    }
    return nullptr;
}

// Three hands of Ann and one of Bob's.
StatisticsRequest fixtureRequest(test::ScriptedMessages& messages) {
    StatisticsRequest request;
    request.databasePath = test::freshHistoryPath();
    request.player = ann;
    request.odds[0] = 0.5;
    request.messages = &messages;
    HandHistory history(request.databasePath);
    history.recordAll(QList<HandRecord>{
        fixtureHand(ann, 5, 0, 995, 0, 1.0, 0.5), fixtureHand(ann, 5, 10, 1000, 1),
        fixtureHand(ann, 5, 0, 995, 0), fixtureHand(QStringLiteral("Bob"), 1, 0, 9, 0)});
    return request;
}

} // namespace

class TestStatisticsWindow : public QObject {
    Q_OBJECT
private slots:
    void theWindowShowsThePlayersFigures() {
        test::ScriptedMessages messages;
        StatisticsWindow window(fixtureRequest(messages));
        window.show();
        QCOMPARE(window.windowTitle(), QStringLiteral("Statistics for Ann"));
        QCOMPARE(figure(window, "handsPlayed"), QStringLiteral("3"));
        QCOMPARE(figure(window, "totalBet"), QStringLiteral("$15.00"));
        QCOMPARE(figure(window, "biggestWin"), QStringLiteral("$10.00"));
        QCOMPARE(figure(window, "lostToMistakes"), QStringLiteral("0.50 bets ($3.00)"));
        const auto* table = window.findChild<QTableWidget*>(QStringLiteral("categories"));
        // "No Hand" is the last row: two played against 1.5 expected.
        QCOMPARE(table->item(9, 1)->text(), QStringLiteral("2"));
        QCOMPARE(table->item(9, 2)->text(), QStringLiteral("1.5"));
    }

    void resetAsksFirstAndExportUsesTheChosenFile() {
        test::ScriptedMessages messages;
        const StatisticsRequest request = fixtureRequest(messages);
        StatisticsWindow window(request);
        window.show();
        messages.answer({false, true});
        QTest::mouseClick(button(window, QStringLiteral("&Reset Statistics...")), Qt::LeftButton);
        QCOMPARE(figure(window, "handsPlayed"), QStringLiteral("3"));
        QTest::mouseClick(button(window, QStringLiteral("&Reset Statistics...")), Qt::LeftButton);
        QCOMPARE(messages.shown.size(), 2);
        QCOMPARE(messages.shown.last().style, Messages::Style::Question);
        QVERIFY(messages.lastText().startsWith(QStringLiteral("Reset the statistics of Ann?")));
        QCOMPARE(figure(window, "handsPlayed"), QStringLiteral("0"));

        const QString csv = request.databasePath + QStringLiteral(".csv");
        QString suggested;
        window.chooseExportFile = [&](QWidget*, const QString& offered) {
            suggested = offered;
            return csv;
        };
        QTest::mouseClick(button(window, QStringLiteral("&Export CSV...")), Qt::LeftButton);
        QVERIFY(suggested.endsWith(QStringLiteral("Ann history.csv")));
        QCOMPARE(test::readBytes(csv).count("\r\n"), 4);
        QCOMPARE(messages.shown.size(), 2);
    }

    void theProgramLoadsTheWindowFromItsModule() {
        test::ScriptedMessages messages;
        ModuleStatistics statistics(QStringLiteral(QUINTARO_TEST_PROGRAM_FOLDER));
        statistics.showStatistics(fixtureRequest(messages), nullptr);
        QWidget* shown = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && w->windowTitle() == QStringLiteral("Statistics for Ann")) {
                shown = w;
            }
        }
        QVERIFY(shown != nullptr);
        QCOMPARE(figure(*shown, "handsPlayed"), QStringLiteral("3"));
        QVERIFY(messages.shown.isEmpty());
    }
};

QUINTARO_TEST_MAIN(TestStatisticsWindow)

#include "test_statistics_window.moc"
