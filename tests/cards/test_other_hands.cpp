#include "cards/cards.h"
#include "cards/games.h"
#include "support/test_env.h"

#include <QObject>
#include <QSet>
#include <QTest>

#include <array>
#include <cstdint>
#include <random>
#include <vector>

using namespace quintaro;

namespace {

// The extra hands of a round of ten: hands 2 to 10.
constexpr int FirstOther = 2;
constexpr int LastOther = 10;

QString deckOf(bool joker) {
    return joker ? fullDeck() + JokerLetter : fullDeck();
}

// A round as the table deals it: five cards off a shuffled deck and a
// round seed of its own. Seeded, so a failure repeats.
struct Round {
    QString dealt;
    std::uint64_t seed = 0;
};

class Rounds {
public:
    explicit Rounds(QString deck) : deck(std::move(deck)) {}
    Round next() {
        UniformRandom shuffle(engine());
        return {shuffled(deck, [&shuffle] { return shuffle.next(); }).left(5), engine()};
    }

private:
    QString deck;
    std::mt19937_64 engine{20261216};
};

QString notDealt(const QString& deck, const QString& dealt) {
    QString rest = deck;
    for (const QChar card : dealt) {
        rest.remove(card);
    }
    return rest;
}

} // namespace

class TestOtherHands : public QObject {
    Q_OBJECT
private slots:
    // Each extra hand's replacement card is any card not dealt, each alike
    // often, whatever the hand's number.
    void replacementIsUniformOverTheCardsNotDealt_data() { deckData(); }
    void replacementIsUniformOverTheCardsNotDealt() {
        QFETCH(bool, joker);
        QFETCH(double, critical);
        const QString deck = deckOf(joker);
        const auto left = static_cast<std::size_t>(deck.size() - 5);
        Rounds rounds(deck);
        // Counted by the card's place among those not dealt, in deck order,
        // so that every deal counts into the same bins.
        std::vector<int> counts(left, 0);
        constexpr int RoundCount = 2000;
        for (int r = 0; r < RoundCount; ++r) {
            const Round round = rounds.next();
            const QString rest = notDealt(deck, round.dealt);
            for (int h = FirstOther; h <= LastOther; ++h) {
                const QString hand = otherHandDraw(deck, round.dealt, 0b01111U, round.seed, h);
                const auto place = rest.indexOf(hand[4]);
                QVERIFY2(place >= 0, qPrintable(hand));
                ++counts[static_cast<std::size_t>(place)];
            }
        }
        const double expected =
            double(RoundCount) * (LastOther - FirstOther + 1) / static_cast<double>(left);
        double chiSquare = 0;
        for (const int count : counts) {
            chiSquare += (count - expected) * (count - expected) / expected;
        }
        QVERIFY2(chiSquare < critical, qPrintable(QString::number(chiSquare)));
    }

    // Whatever is held stays at its place; the rest comes only from the
    // cards not dealt, never twice; and a resumed round draws the same.
    void everyHandKeepsTheHoldAndDrawsOnlyCardsNotDealt_data() { deckData(); }
    void everyHandKeepsTheHoldAndDrawsOnlyCardsNotDealt() {
        QFETCH(bool, joker);
        const QString deck = deckOf(joker);
        Rounds rounds(deck);
        for (int r = 0; r < 640; ++r) {
            const Round round = rounds.next();
            const unsigned held = static_cast<unsigned>(r) % 32U;
            const QString rest = notDealt(deck, round.dealt);
            for (int h = FirstOther; h <= LastOther; ++h) {
                const QString hand = otherHandDraw(deck, round.dealt, held, round.seed, h);
                const QString context = QStringLiteral("dealt %1 held %2 hand %3: %4")
                                            .arg(round.dealt)
                                            .arg(held)
                                            .arg(h)
                                            .arg(hand);
                QVERIFY2(hand.size() == 5, qPrintable(context));
                for (int k = 0; k < 5; ++k) {
                    if ((held & (1U << k)) != 0) {
                        QVERIFY2(hand[k] == round.dealt[k], qPrintable(context));
                    } else {
                        QVERIFY2(rest.contains(hand[k]), qPrintable(context));
                    }
                }
                QVERIFY2(QSet<QChar>(hand.begin(), hand.end()).size() == 5, qPrintable(context));
                QCOMPARE(otherHandDraw(deck, round.dealt, held, round.seed, h), hand);
            }
        }
    }

    // The hands of one round draw apart: no two alike, and one hand's card
    // tells nothing of another's (the same card about one time in 47 or 48).
    void handsOfOneRoundDrawApart_data() { deckData(); }
    void handsOfOneRoundDrawApart() {
        QFETCH(bool, joker);
        const QString deck = deckOf(joker);
        const auto left = static_cast<double>(deck.size() - 5);
        Rounds rounds(deck);
        constexpr int RoundCount = 2000;
        int pairs = 0;
        int sameFirstCard = 0;
        for (int r = 0; r < RoundCount; ++r) {
            const Round round = rounds.next();
            std::array<QString, LastOther + 1> hands;
            for (int h = FirstOther; h <= LastOther; ++h) {
                hands[static_cast<std::size_t>(h)] =
                    otherHandDraw(deck, round.dealt, 0U, round.seed, h);
            }
            for (int a = FirstOther; a <= LastOther; ++a) {
                for (int b = a + 1; b <= LastOther; ++b) {
                    const QString& one = hands[static_cast<std::size_t>(a)];
                    const QString& other = hands[static_cast<std::size_t>(b)];
                    QVERIFY2(one != other, qPrintable(one));
                    ++pairs;
                    sameFirstCard += one[0] == other[0] ? 1 : 0;
                }
            }
        }
        // About 1,500 expected, the bounds some twenty deviations away.
        const double expected = pairs / left;
        QVERIFY2(sameFirstCard > expected / 2 && sameFirstCard < expected * 3 / 2,
                 qPrintable(QStringLiteral("%1 of %2").arg(sameFirstCard).arg(pairs)));
    }

private:
    void deckData() {
        QTest::addColumn<bool>("joker");
        QTest::addColumn<double>("critical");
        // The chi-square value a uniform draw exceeds once in a thousand
        // runs: 46 degrees of freedom for the 47 cards left of 52, 47 for
        // the 48 left of the joker's 53.
        QTest::newRow("52 cards") << false << 81.40;
        QTest::newRow("53 cards with the joker") << true << 82.72;
    }
};

QUINTARO_TEST_MAIN(TestOtherHands)
#include "test_other_hands.moc"
