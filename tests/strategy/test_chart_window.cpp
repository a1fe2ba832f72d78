#include "cards/games.h"
#include "strategy/chart_window.h"
#include "support/test_env.h"

#include <QFile>
#include <QObject>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>

using namespace quintaro;

class TestChartWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::initTestEnvironment(); }

    void theChartOfTheGameInPlayIsShownPrintedAndSaved() {
        StrategyChartWindow window;
        QSignalSpy ready(&window, &StrategyChartWindow::chartReady);
        const Game& jacks = *findGame(u"jacks");
        window.showChart(jacks, findTable(jacks, u"9/6")->pays);
        QVERIFY(ready.count() == 1 || ready.wait(120000));
        QVERIFY(window.ready());
        const QString shown =
            window.findChild<QTextBrowser*>(QStringLiteral("chartText"))->toPlainText();
        QVERIFY(shown.contains(QStringLiteral("Four to a royal flush")));
        QVERIFY(shown.contains(QStringLiteral("Return of playing by the chart:")));
        QVERIFY(window.text().contains(QStringLiteral("= 0.99542919")));

        const QString folder = test::tempRoot();
        const QString pdf = folder + QStringLiteral("/chart.pdf");
        QVERIFY(window.savePdf(pdf));
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.read(5) == "%PDF-");

        const QString page = folder + QStringLiteral("/chart.html");
        QVERIFY(window.saveFile(page));
        QVERIFY(test::readBytes(page).contains("<ol>"));
        const QString text = folder + QStringLiteral("/chart.txt");
        QVERIFY(window.saveFile(text));
        QVERIFY(test::readBytes(text).startsWith("Strategy chart for Jacks or Better"));

        // Asked again, the chart made this run shows at once.
        window.showChart(jacks, findTable(jacks, u"9/6")->pays);
        QCOMPARE(ready.count(), 2);
    }

    void aFileThatCannotBeWrittenIsTold() {
        StrategyChartWindow window;
        QSignalSpy ready(&window, &StrategyChartWindow::chartReady);
        const Game& jacks = *findGame(u"jacks");
        window.showChart(jacks, findTable(jacks, u"9/6")->pays);
        QVERIFY(ready.count() == 1 || ready.wait(120000));
        QStringList told;
        window.tellFailure = [&told](QWidget*, const QString& text) { told << text; };
        QVERIFY(!window.saveFile(test::tempRoot() + QStringLiteral("/no such folder/chart.txt")));
        QCOMPARE(told.size(), 1);
    }
};

QUINTARO_TEST_MAIN(TestChartWindow)
#include "test_chart_window.moc"
