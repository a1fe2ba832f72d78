// The card table drawn at any size: every control keeps its designed
// place multiplied by one factor, and comes back to it exactly.

#include "shell/widgets.h"
#include "support/table_controls.h"
#include "table/payout_schedule.h"
#include "table_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

using namespace quintaro;
using namespace quintaro::test;

namespace {

QList<QWidget*> namedControls(const frmMain* t) {
    QList<QWidget*> controls;
    for (int k = 1; k <= 5; ++k) {
        controls << cardFrame(t, k) << holdButton(t, k) << quickBet(t, k);
    }
    controls << cardPlate(t) << statusPanel(t) << dealPanel(t) << drawPanel(t) << betBox(t)
             << balanceLabel(t) << wonLabel(t) << bettingPanel(t) << schedulePanel(t)
             << scheduleLine(t, 0) << scheduleLine(t, 1);
    return controls;
}

QRect inClient(const QWidget* control, const QWidget* client) {
    return QRect(control->mapTo(client, QPoint(0, 0)), control->size());
}

} // namespace

class TestTableScale : public QObject {
    Q_OBJECT

    TableFixture f;

private slots:
    void init() { f.open(); }
    void cleanup() { f.close(); }

    void resizedTableKeepsEveryControlInsideAndInProportion_data() {
        QTest::addColumn<QSize>("client");
        QTest::newRow("half again") << QSize(1029, 762);
        QTest::newRow("twice") << QSize(1372, 1016);
        QTest::newRow("wide and low, maximised on 1920x1080") << QSize(1920, 1040);
        QTest::newRow("smaller") << QSize(480, 400);
    }
    void resizedTableKeepsEveryControlInsideAndInProportion() {
        QFETCH(QSize, client);
        frmMain* t = f.table;
        QWidget* area = t->centralWidget();
        const QSize design = area->size();
        const QList<QWidget*> controls = namedControls(t);
        QList<QRect> designed;
        for (const QWidget* control : controls) {
            QVERIFY(control != nullptr);
            designed << inClient(control, area);
        }
        const double designPoints = statusPanel(t)->font().pointSizeF();

        t->resize(client.width(), client.height() + t->menuBar()->height());
        QTRY_COMPARE(area->size(), client);
        const double factor = std::min(double(client.width()) / design.width(),
                                       double(client.height()) / design.height());
        const QPoint offset((client.width() - qRound(design.width() * factor)) / 2,
                            (client.height() - qRound(design.height() * factor)) / 2);
        for (qsizetype i = 0; i < controls.size(); ++i) {
            const QRect now = inClient(controls[i], area);
            const QByteArray name = controls[i]->objectName().toLatin1();
            QVERIFY2(area->rect().contains(now), name);
            // Edges are rounded one by one, parents' and children's alike.
            const QRect expected(offset + designed[i].topLeft() * factor,
                                 designed[i].size() * factor);
            QVERIFY2(qAbs(now.left() - expected.left()) <= 2, name);
            QVERIFY2(qAbs(now.top() - expected.top()) <= 2, name);
            QVERIFY2(qAbs(now.height() - expected.height()) <= 2, name);
            // A line of type may take a little more room than in proportion.
            QVERIFY2(now.width() >= expected.width() - 2, name);
            QVERIFY2(qobject_cast<QLabel*>(controls[i]) != nullptr ||
                         now.width() <= expected.width() + 2,
                     name);
        }
        QCOMPARE(statusPanel(t)->font().pointSizeF(), designPoints * factor);
        // What the factor leaves around the design is the gradient's alone.
        const QRect shown = QRect(offset, design * factor).adjusted(-2, -2, 2, 2);
        for (const QWidget* child : area->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child->isVisible()) {
                QVERIFY2(shown.contains(child->geometry()),
                         qPrintable(QStringLiteral("%1 %2 at %3,%4 outside the design")
                                        .arg(QLatin1String(child->metaObject()->className()),
                                             child->objectName())
                                        .arg(child->x())
                                        .arg(child->y())));
            }
        }

        t->resize(design.width(), design.height() + t->menuBar()->height());
        QTRY_COMPARE(area->size(), design);
        for (qsizetype i = 0; i < controls.size(); ++i) {
            QCOMPARE(inClient(controls[i], area), designed[i]);
        }
        QCOMPARE(statusPanel(t)->font().pointSizeF(), designPoints);
    }

    // A hand played at another size: the views keep placing and fitting
    // what they show at that size.
    void handAtAnotherSizeFitsItsTexts() {
        frmMain* t = f.table;
        QWidget* area = t->centralWidget();
        t->resize(area->width() * 2, area->height() * 2 + t->menuBar()->height());
        QTRY_VERIFY(area->width() > 1000);
        f.stackDeck(QStringLiteral("ANZmL"));
        f.dealWithBet(QStringLiteral("100"));
        f.hold({1, 2});
        f.pressKey(Qt::Key_F12);
        QLabel* won = wonLabel(t);
        QVERIFY(won->isVisible());
        QVERIFY(QFontMetrics(won->font()).horizontalAdvance(won->text()) <= won->width());
        QVERIFY(won->font().pointSizeF() > 9.75 * 1.5);
        QVERIFY(balanceLabel(t)->font().pointSizeF() > 9.75 * 1.5);
    }
};

QObject* newTestTableScale() {
    return new TestTableScale;
}

#include "test_table_scale.moc"
