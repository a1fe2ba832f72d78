/*
 * Checks the engine that values holds under a ten-entry pay schedule, from card conversion up to
 * the return of perfect play. The fast evaluation is first held against the game's own on every
 * five-card hand, then the counts and values of single hands against plainly enumerated draws. The
 * last tests go through the deal classes, weigh the best hold of each, and expect
 * perfectPlayReturn to reach the same counts and the same reduced fraction.
 */
#include "cards/cards.h"
#include "cards/hand_evaluation.h"
#include "cards/line_evaluation.h"
#include "strategy/card_codes.h"
#include "strategy/hold_values.h"
#include "strategy/schedule_return.h"
#include "support/plain_draws.h"
#include "support/test_env.h"

#include <QObject>
#include <QTest>

#include <array>
#include <numeric>

using namespace quintaro;

// Lets a schedule be a column of a test table. It has to stand at global scope, before the first
// addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(quintaro::PaySchedule)

namespace {

// Indexed by hand category: entry 0 is a hand that pays nothing and entry 9 the royal flush.
const PaySchedule nineSix = {0, 1, 2, 3, 4, 6, 9, 25, 50, 800};

// The engine counts up to the longest game's pay lines.
decltype(HoldValue::counts) widened(const std::array<std::int32_t, 10>& counts) {
    // The entries past the tenth stay zero, so comparing with the engine's counts also shows that
    // nothing was counted beyond the ten categories.
    decltype(HoldValue::counts) wide{};
    std::copy(counts.begin(), counts.end(), wide.begin());
    return wide;
}

DealtCards hand(const char* text) {
    const auto cards = readHand(QString::fromLatin1(text));
    Q_ASSERT(cards);
    return *cards;
}

} // namespace

class TestHoldValues : public QObject {
    Q_OBJECT
private slots:
    void cardsConvertBothWays() {
        for (int code = 0; code < DeckSize; ++code) {
            const Card card{static_cast<std::uint8_t>(code)};
            QCOMPARE(cardFromLetter(letterFromCard(card)), card);
            QCOMPARE(cardFromText(cardText(card)), card);
            QCOMPARE(cardFromText(cardText(card).toLower()), card);
        }
        // The game's letters: suit 2 is hearts, rank 12 the king.
        const QChar kingOfHearts = letterFromCard(*cardFromText(u"KH"));
        // The round trips above would also pass if two suits were swapped in both directions.
        // These fixed numbers pin the numbering itself.
        QCOMPARE(cardSuit(kingOfHearts), 2);
        QCOMPARE(cardRank(kingOfHearts), 12);
        QCOMPARE(cardPicture(letterFromCard(*cardFromText(u"2D"))), 15);
    }

    void evaluationAgreesWithTheGameOnEveryHand() {
        const QString deck = fullDeck();
        int disagreements = 0;
        std::array<Card, 5> cards{};
        for (int a = 0; a < 52; ++a)
            for (int b = a + 1; b < 52; ++b)
                for (int c = b + 1; c < 52; ++c)
                    for (int d = c + 1; d < 52; ++d)
                        for (int e = d + 1; e < 52; ++e) {
                            // Both tallies start empty for each of the 2,598,960 hands; one left
                            // over from the hand before would spoil the next.
                            RankTallies ranks{};
                            SuitTallies suits{};
                            const std::array<int, 5> at = {a, b, c, d, e};
                            for (std::size_t i = 0; i < 5; ++i) {
                                countCard(deck[at[i]], ranks, suits);
                                // The card is made from the letter and not from the loop index, so
                                // the order of fullDeck does not have to be the order of the card
                                // codes.
                                cards[i] = *cardFromLetter(deck[at[i]]);
                            }
                            line_evaluation::Summary summary;
                            for (const Card card : cards) {
                                summary =
                                    line_evaluation::withCard(GameId::Own, summary, card.code);
                            }
                            // Mismatches are only counted here and compared once after the loops,
                            // so a failure tells how many hands differ.
                            if (line_evaluation::lineOf(GameId::Own, summary) !=
                                evaluateHand(ranks, suits).HandCategory) {
                                ++disagreements;
                            }
                        }
        QCOMPARE(disagreements, 0);
    }

    void holdsMatchEnumeratedDraws_data() {
        QTest::addColumn<QString>("cards");
        QTest::newRow("four to a royal") << "KH QH JH TH 2C";
        QTest::newRow("high pair, low pair") << "AS 7C AD 7H 2S";
        QTest::newRow("open straight") << "5C 6D 7H 8S TC";
        QTest::newRow("nothing") << "2C 3D 5H 9S JC";
        QTest::newRow("wheel straight flush") << "AH 2H 3H 4H 5H";
        QTest::newRow("four tens") << "TS TD TC TH 9S";
    }
    void holdsMatchEnumeratedDraws() {
        QFETCH(QString, cards);
        const DealtCards dealt = *readHand(cards);
        const auto holds = analyzeHand(dealt, nineSix);
        unsigned seen = 0;
        for (const HoldValue& hold : holds) {
            seen |= 1U << hold.mask;
            const auto counts = test::plainDrawCounts(dealt, hold.mask);
            QCOMPARE(hold.counts, widened(counts));
            const std::int64_t draws = std::accumulate(counts.begin(), counts.end(), 0LL);
            QCOMPARE(hold.denominator, draws);
            std::int64_t pay = 0;
            // Here counts and pays share one index, as the schedule has its own entry for a hand
            // that pays nothing.
            for (std::size_t c = 0; c < 10; ++c) {
                pay += counts[c] * nineSix[c];
            }
            QCOMPARE(hold.numerator, pay);
        }
        QCOMPARE(seen, 0xFFFFFFFFU);
        for (std::size_t i = 1; i < holds.size(); ++i) {
            QVERIFY(compareValues(holds[i - 1], holds[i]) >= 0);
        }
    }

    // Of the 47 draws, AH pays 800, 9H 50, seven other hearts 6 each, six aces and nines of other
    // suits 4 each, and nine kings, queens and jacks 1 each: 800 + 50 + 42 + 24 + 9 = 925. The
    // test multiplies crosswise, so it holds whether or not the engine reduces the fraction.
    void fourToARoyalIsWorthExactly925Over47() {
        const HoldValue best = bestHold(hand("KH QH JH TH 2C"), nineSix);
        QCOMPARE(best.mask, 0b01111);
        QCOMPARE(best.numerator * 47, 925 * best.denominator);
    }

    // Swapping hearts and spades maps the hand onto itself and the two
    // threes onto each other: their holds tie exactly and keep dealt order.
    void equalHoldsKeepDealtOrder() {
        const auto holds = analyzeHand(hand("3H 3S 8C 9D KC"));
        const auto at = [&holds](unsigned mask) {
            return std::find_if(holds.begin(), holds.end(),
                                [mask](const HoldValue& h) { return h.mask == mask; }) -
                   holds.begin();
        };
        const HoldValue& first = holds[static_cast<std::size_t>(at(0b00001))];
        const HoldValue& second = holds[static_cast<std::size_t>(at(0b00010))];
        QCOMPARE(compareValues(first, second), 0);
        QCOMPARE(first.counts, second.counts);
        QCOMPARE(at(0b00010), at(0b00001) + 1);
    }

    void dealClassesCoverEveryDeal() {
        const auto classes = dealClasses();
        // Hands that differ only by a relabelling of the suits share a class, and each class
        // carries the number of deals it stands for. The four royal flushes, for example, are one
        // class.
        QCOMPARE(classes.size(), std::size_t{134459});
        const std::int64_t deals = std::accumulate(
            classes.begin(), classes.end(), std::int64_t{0},
            [](std::int64_t sum, const DealClass& deal) { return sum + deal.deals; });
        QCOMPARE(deals, ScheduleReturn::Deals);
    }

    void nineSixScheduleReturnsItsKnownFraction() {
        const ScheduleReturn result = perfectPlayReturn(nineSix);
        QCOMPARE(result.numerator, std::int64_t{1653526326983});
        QCOMPARE(result.denominator, std::int64_t{1661102543100});
        // The counts are not reduced along with the fraction: they still add up to all
        // combinations, 12 times the denominator above.
        QCOMPARE(std::accumulate(result.counts.begin(), result.counts.end(), std::int64_t{0}),
                 ScheduleReturn::TotalCombinations);
    }

    // The whole-schedule count values holds on its own short path; it must
    // play every deal as the ranking does, ties included (a schedule that
    // pays nothing ties all 32 holds).
    void scheduleCountPlaysTheFirstRankedHold_data() {
        QTest::addColumn<PaySchedule>("schedule");
        QTest::newRow("game") << gamePaySchedule();
        QTest::newRow("pays nothing") << PaySchedule{};
        // Three of a kind and better pay nothing here, so a count that took higher hands to pay
        // more would choose other holds than the ranking does.
        QTest::newRow("pays pairs only") << PaySchedule{0, 1, 1, 0, 0, 0, 0, 0, 0, 0};
    }
    void scheduleCountPlaysTheFirstRankedHold() {
        QFETCH(PaySchedule, schedule);
        std::int64_t total = 0;
        decltype(ScheduleReturn::counts) counts{};
        for (const DealClass& deal : dealClasses()) {
            DealtCards cards{};
            for (std::size_t i = 0; i < 5; ++i) {
                cards[i] = Card{static_cast<std::uint8_t>(deal.codes[i])};
            }
            const HoldValue best = bestHold(cards, schedule);
            // Brings holds with different draw counts to one scale. A hand kept whole has one draw
            // and gets the full common count for each deal; a one-card draw gets a 47th of it for
            // each of its 47 draws.
            const std::int64_t weight = deal.deals * (CommonDrawCount / best.denominator);
            total += weight * best.numerator;
            for (std::size_t c = 0; c < 10; ++c) {
                counts[c] += weight * best.counts[c];
            }
        }
        const ScheduleReturn result = perfectPlayReturn(schedule);
        QCOMPARE(result.counts, counts);
        // For the schedule that pays nothing the total is 0, and gcd(0, n) is n, so the expected
        // fraction is 0/1. Only the counts then show which of the tied holds was played.
        const std::int64_t divisor = std::gcd(total, ScheduleReturn::TotalCombinations);
        QCOMPARE(result.numerator, total / divisor);
        QCOMPARE(result.denominator, ScheduleReturn::TotalCombinations / divisor);
    }
};

QUINTARO_TEST_MAIN(TestHoldValues)
#include "test_hold_values.moc"
