#include "cards/games.h"
#include "strategy/drill.h"
#include "strategy/hold_values.h"

#include <QObject>
#include <QTest>

#include <set>

using namespace quintaro;

namespace {

DealtCards hand(const QString& text) {
    const auto cards = readHand(text);
    Q_ASSERT(cards);
    return *cards;
}

} // namespace

class TestDrill : public QObject {
    Q_OBJECT

private slots:
    // Every hand dealt for a kind has it, whatever the seed; the suits and
    // places vary.
    void aDrillDealsOnlyHandsOfTheChosenKind_data() {
        QTest::addColumn<QString>("game");
        QTest::addColumn<QString>("example");
        QTest::newRow("four to a flush") << "jacks"
                                         << "2H 5H 8H JH KC";
        QTest::newRow("a low pair") << "jacks"
                                    << "5H 5D 9C JS 2C";
        QTest::newRow("three to a royal") << "own"
                                          << "AH KH QH 2C 7D";
        QTest::newRow("deuces") << "deuces"
                                << "2H 2S 6D 9C KH";
    }
    void aDrillDealsOnlyHandsOfTheChosenKind() {
        QFETCH(QString, game);
        QFETCH(QString, example);
        const Game& g = *findGame(game);
        const LinePays& pays = g.tables.front().pays;
        const PatternKey kind = handKind(g, pays, hand(example));
        DrillDealer dealer(g, pays, 20261216);
        QVERIFY(dealer.dealsOfKind(kind) > 0);
        std::set<int> suitsSeen;
        std::set<int> firstCards;
        for (int n = 0; n < 200; ++n) {
            const DealtCards cards = dealer.deal(kind);
            std::set<int> distinct;
            for (const Card card : cards) {
                distinct.insert(card.code);
                suitsSeen.insert(card.suit());
            }
            QCOMPARE(distinct.size(), std::size_t{5});
            QCOMPARE(handKind(g, pays, cards), kind);
            firstCards.insert(cards[0].code);
        }
        QCOMPARE(suitsSeen.size(), std::size_t{4});
        QVERIFY(firstCards.size() > 10);
    }

    void theSameSeedDealsTheSameHands() {
        const Game& g = *findGame(u"jacks");
        const LinePays& pays = g.tables.front().pays;
        const PatternKey kind = handKind(g, pays, hand("2H 5H 8H JH KC"));
        DrillDealer one(g, pays, 7);
        DrillDealer two(g, pays, 7);
        for (int n = 0; n < 20; ++n) {
            QCOMPARE(one.deal(kind), two.deal(kind));
        }
    }

    void aKindIsMasteredByARunOfRightAnswers() {
        DrillPlan plan({11, 22});
        QCOMPARE(plan.kind(), PatternKey{11});
        for (int n = 0; n < DrillPlan::MasteredRun - 1; ++n) {
            QVERIFY(!plan.answer(true));
        }
        QVERIFY(!plan.answer(false)); // a wrong answer starts the run again
        QCOMPARE(plan.run(), 0);
        for (int n = 0; n < DrillPlan::MasteredRun - 1; ++n) {
            QVERIFY(!plan.answer(true));
        }
        QVERIFY(plan.answer(true));
        QCOMPARE(plan.kind(), PatternKey{22});
        for (int n = 0; n < DrillPlan::MasteredRun; ++n) {
            plan.answer(true);
        }
        QVERIFY(plan.finished());
        QVERIFY(!plan.kindFor(0));
    }
};

QTEST_GUILESS_MAIN(TestDrill)
#include "test_drill.moc"
