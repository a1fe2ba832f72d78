#include "cards/cards.h"
#include "cards/hand_evaluation.h"
#include "cards/payouts.h"
#include "support/test_env.h"

#include <QObject>
#include <QTest>

#include <array>
#include <limits>

using namespace quintaro;

namespace {

HandResult evaluate(const QString& letters) {
    RankTallies ranks{};
    SuitTallies suits{};
    for (QChar c : letters) {
        countCard(c, ranks, suits);
    }
    return evaluateHand(ranks, suits);
}

} // namespace

class TestScoring : public QObject {
    Q_OBJECT
private slots:
    // Every five-card hand of the deck, counted by category: the schedule
    // pays exactly the classic frequencies.
    void everyHandOfTheDeck() {
        const QString deck = fullDeck();
        std::array<qint64, 10> counts{};
        RankTallies ranks{};
        SuitTallies suits{};
        for (int a = 0; a < 52; ++a) {
            countCard(deck[a], ranks, suits);
            for (int b = a + 1; b < 52; ++b) {
                countCard(deck[b], ranks, suits);
                for (int c = b + 1; c < 52; ++c) {
                    countCard(deck[c], ranks, suits);
                    for (int d = c + 1; d < 52; ++d) {
                        countCard(deck[d], ranks, suits);
                        for (int e = d + 1; e < 52; ++e) {
                            countCard(deck[e], ranks, suits);
                            ++counts[static_cast<std::size_t>(
                                evaluateHand(ranks, suits).HandCategory)];
                            uncountCard(deck[e], ranks, suits);
                        }
                        uncountCard(deck[d], ranks, suits);
                    }
                    uncountCard(deck[c], ranks, suits);
                }
                uncountCard(deck[b], ranks, suits);
            }
            uncountCard(deck[a], ranks, suits);
        }
        const std::array<qint64, 10> expected = {2062860, 337920, 123552, 54912, 10200,
                                                 5108,    3744,   624,    36,    4};
        for (std::size_t i = 0; i < counts.size(); ++i) {
            QCOMPARE(counts[i], expected[i]);
        }
    }

    // Letters: "A"-"M" and "a"-"m" run Ace, 2 ... 10 (J), Jack (K),
    // Queen (L), King (M); "N"-"Z" and "n"-"z" likewise from N.
    void namesTheHand_data() {
        QTest::addColumn<QString>("cards");
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("pairs");
        QTest::newRow("jacks pay") << "KXGqB" << 1 << 1;
        QTest::newRow("aces pay") << "ANGqB" << 1 << 1;
        QTest::newRow("tens do not") << "JWGqB" << 0 << 1;
        QTest::newRow("low two pair") << "BOCPM" << 2 << 2;
        QTest::newRow("full house") << "ERrMZ" << 6 << 1;
        QTest::newRow("full house on low pair") << "EReBO" << 6 << 1;
        QTest::newRow("three of a kind") << "ERrMB" << 3 << 0;
        QTest::newRow("four of a kind") << "MZmzB" << 7 << 0;
        QTest::newRow("ace-low straight") << "AOcqE" << 4 << 0;
        QTest::newRow("ace-high straight") << "JXlzN" << 4 << 0;
        QTest::newRow("no wrap past the ace") << "LZaOc" << 0 << 0;
        QTest::newRow("flush") << "abdfh" << 5 << 0;
        QTest::newRow("straight flush nine to king") << "IJKLM" << 8 << 0;
        QTest::newRow("ace-low straight flush") << "ABCDE" << 8 << 0;
        QTest::newRow("royal flush") << "JKLMA" << 9 << 0;
        QTest::newRow("royal flush in another suit") << "wxyzn" << 9 << 0;
        QTest::newRow("case matters") << "ABCDe" << 4 << 0;
    }
    void namesTheHand() {
        QFETCH(QString, cards);
        QFETCH(int, category);
        QFETCH(int, pairs);
        const HandResult result = evaluate(cards);
        QCOMPARE(int(result.HandCategory), category);
        QCOMPARE(int(result.PairCount), pairs);
    }

    void handNames() {
        const QStringList names = {"No Hand",        "One Pair",   "Two Pair",   "Three of a Kind",
                                   "Straight",       "Flush",      "Full House", "Four of a Kind",
                                   "Straight Flush", "Royal Flush"};
        for (int i = 0; i < names.size(); ++i) {
            QCOMPARE(handName(i), names[i]);
        }
        QCOMPARE(handName(10), QStringLiteral("No Hand"));
    }

    void payouts_data() {
        QTest::addColumn<int>("category");
        QTest::addColumn<qint64>("balance");
        const std::array<int, 10> multipliers = {0, 1, 2, 3, 5, 8, 11, 50, 200, 1000};
        for (int c = 0; c < 10; ++c) {
            QTest::addRow("%s", qPrintable(handName(c)))
                << c << qint64(9900 + 100 * multipliers[static_cast<std::size_t>(c)]);
        }
    }
    void payouts() {
        QFETCH(int, category);
        QFETCH(qint64, balance);
        QCOMPARE(settledBalance(9900, 100, category), std::optional<Money>(balance));
    }

    void payoutsThatCannotBeHeld() {
        constexpr Money top = std::numeric_limits<Money>::max();
        QVERIFY(!settledBalance(top, 1, OnePair).has_value());
        QCOMPARE(settledBalance(top, 1, NoHand), std::optional<Money>(top));
        QVERIFY(payoutFits(0, top / 1000));
        QVERIFY(!payoutFits(0, top / 1000 + 1));
        QVERIFY(!payoutFits(top - 999, 1));
        QVERIFY(payoutFits(top - 1000, 1));
    }

    void quickBets_data() {
        QTest::addColumn<qint64>("balance");
        QTest::addColumn<int>("share");
        QTest::addColumn<qint64>("bet");
        for (int n = 1; n <= 5; ++n) {
            QTest::addRow("10,000 at %d0%%", n) << qint64(10000) << n << qint64(1000 * n);
        }
        QTest::newRow("15 at 10%") << qint64(15) << 1 << qint64(1);
        QTest::newRow("15 at 50%") << qint64(15) << 5 << qint64(7);
        QTest::newRow("9 at 10%") << qint64(9) << 1 << qint64(0);
        QTest::newRow("0") << qint64(0) << 3 << qint64(0);
        QTest::newRow("largest at 50%")
            << std::numeric_limits<qint64>::max() << 5 << qint64(4611686018427387903LL);
        QTest::newRow("largest at 30%")
            << std::numeric_limits<qint64>::max() << 3 << qint64(2767011611056432742LL);
    }
    void quickBets() {
        QFETCH(qint64, balance);
        QFETCH(int, share);
        QFETCH(qint64, bet);
        QCOMPARE(quickBetAmount(balance, share), bet);
    }
};

QUINTARO_TEST_MAIN(TestScoring)
#include "test_scoring.moc"
