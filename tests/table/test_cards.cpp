/*
 * Checks the card alphabet and the deck helpers built on it: letter to suit, rank and picture, the
 * full deck, shuffling, random positions and the tallies by rank and suit. The tests need no
 * window and no shared state. The random ones use fixed seeds, so a failure repeats on the next
 * run.
 */
#include "cards/cards.h"
#include "support/test_env.h"

#include <QObject>
#include <QSet>
#include <QTest>

using namespace quintaro;

class TestCards : public QObject {
    Q_OBJECT
private slots:
    // Rank and picture count differently: the ace has the highest rank, 13, but the first picture
    // of its suit. The pictures do not follow the suit numbers either: suit 4 has 14 to 26, suit 2
    // has 27 to 39 and suit 3 has 40 to 52.
    void cardCode_data() {
        QTest::addColumn<QChar>("letter");
        QTest::addColumn<int>("suit");
        QTest::addColumn<int>("rank");
        QTest::addColumn<int>("picture");
        QTest::newRow("A ace of suit 1") << QChar('A') << 1 << 13 << 1;
        QTest::newRow("B two of suit 1") << QChar('B') << 1 << 1 << 2;
        QTest::newRow("K jack of suit 1") << QChar('K') << 1 << 10 << 11;
        QTest::newRow("M king of suit 1") << QChar('M') << 1 << 12 << 13;
        QTest::newRow("N ace of suit 2") << QChar('N') << 2 << 13 << 27;
        QTest::newRow("Z king of suit 2") << QChar('Z') << 2 << 12 << 39;
        QTest::newRow("a ace of suit 3") << QChar('a') << 3 << 13 << 40;
        QTest::newRow("m king of suit 3") << QChar('m') << 3 << 12 << 52;
        QTest::newRow("n ace of suit 4") << QChar('n') << 4 << 13 << 14;
        QTest::newRow("o two of suit 4") << QChar('o') << 4 << 1 << 15;
        QTest::newRow("z king of suit 4") << QChar('z') << 4 << 12 << 26;
        // A character that is no card gives suit 0, which the test also takes as the mark for
        // isCardLetter being false.
        QTest::newRow("no card") << QChar('1') << 0 << 0 << 55;
    }
    void cardCode() {
        QFETCH(QChar, letter);
        QFETCH(int, suit);
        QFETCH(int, rank);
        QFETCH(int, picture);
        QCOMPARE(cardSuit(letter), suit);
        QCOMPARE(cardRank(letter), rank);
        QCOMPARE(cardPicture(letter), picture);
        QCOMPARE(isCardLetter(letter), suit != 0);
    }

    void fullDeckShowsEveryPictureOnce() {
        const QString deck = fullDeck();
        QCOMPARE(deck.size(), 52);
        QSet<int> pictures;
        for (QChar c : deck) {
            pictures.insert(cardPicture(c));
        }
        // The set drops duplicates, so 52 entries between 1 and 52 mean that no picture is missing
        // or repeated.
        QCOMPARE(pictures.size(), 52);
        QCOMPARE(*std::min_element(pictures.begin(), pictures.end()), 1);
        QCOMPARE(*std::max_element(pictures.begin(), pictures.end()), 52);
    }

    void shuffleKeepsTheLetters() {
        UniformRandom random(7);
        const QString deck = shuffled(fullDeck(), [&] { return random.next(); });
        QVERIFY(deck != fullDeck());
        // Sorting gives back the full deck because its letters are in character order, A to Z
        // before a to z.
        QString sorted = deck;
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(sorted, fullDeck());
    }

    void randomPositionCoversTheDeck() {
        QCOMPARE(randomPosition(0.0, 52), 1);
        QCOMPARE(randomPosition(0.999999999, 52), 52);
        // Half of 52 is 26, and positions count from 1, hence 27.
        QCOMPARE(randomPosition(0.5, 52), 27);
        QCOMPARE(randomPosition(0.0, 1), 1);
        UniformRandom random(1);
        for (int i = 0; i < 100000; ++i) {
            const double r = random.next();
            // The upper bound must stay excluded: by the same arithmetic a value of 1.0 would give
            // position 53 in a deck of 52.
            QVERIFY(r >= 0.0 && r < 1.0);
        }
    }

    void tallies() {
        RankTallies ranks{};
        SuitTallies suits{};
        // Two aces, of suits 4 and 2, and the two of suit 1: rank 13 stands at 2 while their suits
        // stand at 1 apiece.
        countCard('n', ranks, suits);
        countCard('N', ranks, suits);
        countCard('B', ranks, suits);
        QCOMPARE(int(ranks[13]), 2);
        QCOMPARE(int(ranks[1]), 1);
        QCOMPARE(int(suits[4]), 1);
        QCOMPARE(int(suits[2]), 1);
        QCOMPARE(int(suits[1]), 1);
        uncountCard('N', ranks, suits);
        QCOMPARE(int(ranks[13]), 1);
        QCOMPARE(int(suits[2]), 0);
    }
};

QObject* newTestCards() {
    return new TestCards;
}

#include "test_cards.moc"
