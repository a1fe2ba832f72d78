#include "cards/games.h"
#include "history/hand_history.h"
#include "strategy/drill_window.h"
#include "strategy/hold_values.h"
#include "support/test_env.h"

#include <QDir>
#include <QLabel>
#include <QObject>
#include <QSignalSpy>
#include <QTest>
#include <QUuid>

using namespace quintaro;

namespace {

const QString ann = QStringLiteral("Ann");

QString freshDatabase() {
    const QString folder =
        test::tempRoot() + QStringLiteral("/d-") + QUuid::createUuid().toString(QUuid::Id128);
    QDir().mkpath(folder);
    return folder + QStringLiteral("/history.sqlite");
}

// A hand of the own game dealt as given and held wrongly.
HandRecord mistaken(const QString& dealt) {
    const auto cards = readHand(dealt);
    Q_ASSERT(cards);
    HandRecord hand;
    hand.player = ann;
    hand.playedAt = QDateTime::currentDateTimeUtc();
    for (const Card card : *cards) {
        hand.dealtCards += letterFromCard(card);
    }
    hand.finalCards = hand.dealtCards;
    hand.bet = 5;
    hand.balance = 995;
    hand.bestValue = 1.0;
    hand.heldValue = 0.5;
    return hand;
}

} // namespace

class TestDrillWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::initTestEnvironment(); }

    void theDrillDealsTheKindGotWrongUntilItIsMastered() {
        const QString path = freshDatabase();
        const GameRules rules = GameRules::standard();
        const auto flushDraw = *readHand(u"2H 5H 8H JH KC");
        const PatternKey kind = handKind(rules.game(), rules.pays, flushDraw);
        {
            HandHistory history(path);
            QVERIFY(
                history.recordAll(QList<HandRecord>{mistaken(QStringLiteral("2H 5H 8H JH KC")),
                                                    mistaken(QStringLiteral("3C 6C 9C QC KD")),
                                                    mistaken(QStringLiteral("5H 5D 9C JS 2C"))}));
        }
        DrillWindow window(path, ann, rules, 42);
        QSignalSpy ready(&window, &DrillWindow::readyToDrill);
        QVERIFY(ready.count() == 1 || ready.wait(120000));
        QVERIFY(!window.kinds().empty());
        QCOMPARE(window.kinds().front(), kind); // two of the three mistakes

        int right = 0;
        for (int n = 0; n < 12 && right < DrillPlan::MasteredRun; ++n) {
            if (window.dealtKind() != 0) {
                QCOMPARE(window.dealtKind(), kind);
                QCOMPARE(handKind(rules.game(), rules.pays, window.cards()), kind);
                ++right;
            }
            const HoldValue best = bestHold(window.cards(), rules.game(), rules.pays);
            for (int i = 0; i < 5; ++i) {
                window.setHeld(i, ((best.mask >> i) & 1U) != 0);
            }
            QVERIFY(window.check());
            window.nextHand();
        }
        QCOMPARE(right, DrillPlan::MasteredRun);
        QVERIFY(!window.statusText().contains(QStringLiteral("Four to a flush")));

        HandHistory history(path);
        const auto drills = history.drillHands(ann);
        QVERIFY(drills.has_value());
        QVERIFY(drills->size() >= DrillPlan::MasteredRun);
        // No money changed hands and play's figures stay as they were.
        const auto s = history.statistics(ann, {});
        QCOMPARE(s->hands, 3);
        QCOMPARE(s->totalBet, Money(15));
    }

    void aWrongHoldIsToldWithTheBest() {
        const QString path = freshDatabase();
        DrillWindow window(path, ann, GameRules::standard(), 3);
        QSignalSpy ready(&window, &DrillWindow::readyToDrill);
        QVERIFY(ready.count() == 1 || ready.wait(120000));
        QVERIFY(window.kinds().empty()); // no mistakes: any hands
        const auto holds =
            analyzeHand(window.cards(), GameRules::standard().game(), GameRules::standard().pays);
        const HoldValue& worst = holds.back();
        for (int i = 0; i < 5; ++i) {
            window.setHeld(i, ((worst.mask >> i) & 1U) != 0);
        }
        QVERIFY(!window.check());
        QVERIFY(window.verdictText().startsWith(QStringLiteral("Not the best")));
    }
};

QUINTARO_TEST_MAIN(TestDrillWindow)
#include "test_drill_window.moc"
