// The table's game without a window: deals, holds, draws and settlements
// as the model plays them.

#include "cards/cards.h"
#include "table/table_game.h"

#include <QSignalSpy>
#include <QTest>

#include <limits>

using namespace quintaro;

namespace {

using Phase = TableGame::Phase;
using BetCheck = TableGame::BetCheck;

// A game with a fixed seed, a balance and these letters on top of the ring.
struct SeededGame {
    TableGame game;
    explicit SeededGame(Money balance = 1000, const QString& top = QString()) {
        game.setSeedSource([] { return std::uint64_t{42}; });
        game.StartUpRoutine();
        game.setBalance(balance);
        if (!top.isEmpty()) {
            QString rest = game.Deck;
            for (QChar c : top) {
                rest.remove(c);
            }
            game.Deck = top + rest;
        }
    }
    void deal(Money bet) {
        QVERIFY(game.takeBet(bet));
        game.beginDeal();
        for (int k = 1; k <= 5; ++k) {
            game.dealCard(k);
        }
        game.finishDeal();
    }
    QString hand() const {
        QString cards;
        for (int k = 1; k <= 5; ++k) {
            cards += game.card(k);
        }
        return cards;
    }
    void drawAll() {
        game.beginDraw();
        while (game.drawNext() != 0) {
        }
    }
};

} // namespace

class TestTableGame : public QObject {
    Q_OBJECT
private slots:
    void seededDealGivesTheKnownCards() {
        SeededGame a;
        SeededGame b;
        const QString ring = a.game.Deck;
        QCOMPARE(b.game.Deck, ring);
        a.deal(10);
        QCOMPARE(a.hand(), ring.left(5));
        QCOMPARE(a.game.Deck, ring.mid(5) + ring.left(5));
        QCOMPARE(a.game.phase(), Phase::Holding);
        QCOMPARE(a.game.Balance, Money{990});
        // The seed decides the order: a fixed seed, the same ring every run.
        QCOMPARE(ring.left(5), QStringLiteral("ngmGv"));
    }

    void everyFifthDealReshuffles() {
        SeededGame s;
        QSignalSpy shuffles(&s.game, &TableGame::shuffled);
        for (int deal = 1; deal <= 10; ++deal) {
            const QString before = s.game.Deck;
            s.deal(1);
            QCOMPARE(shuffles.count(), deal / 5);
            if (deal % 5 != 0) {
                QCOMPARE(s.hand(), before.left(5));
            }
            s.drawAll();
            s.game.payOut(s.game.settle());
            s.game.setBalance(1000);
        }
    }

    void drawReplacesDiscardsLeftToRightFromTheRing() {
        SeededGame s(1000, QStringLiteral("ABCDEFGHIJ"));
        s.deal(10);
        s.game.toggleHold(2);
        s.game.toggleHold(4);
        s.game.beginDraw();
        QCOMPARE(s.game.drawNext(), 1);
        // A place the draw has passed no longer changes; one ahead still does.
        QVERIFY(!s.game.toggleHold(1));
        QVERIFY(s.game.toggleHold(5));
        QCOMPARE(s.game.drawNext(), 3);
        QCOMPARE(s.game.drawNext(), 0);
        QCOMPARE(s.hand(), QStringLiteral("FBGDE"));
        QCOMPARE(s.game.dealtCard(1), QLatin1Char('A'));
        QCOMPARE(s.game.holdMask(), 0b11010U);
    }

    void betChecks_data() {
        QTest::addColumn<qint64>("balance");
        QTest::addColumn<qint64>("bet");
        QTest::addColumn<int>("check");
        QTest::newRow("fine") << qint64(100) << qint64(10) << int(BetCheck::Ok);
        QTest::newRow("everything") << qint64(100) << qint64(100) << int(BetCheck::Ok);
        QTest::newRow("no money") << qint64(0) << qint64(10) << int(BetCheck::OutOfMoney);
        QTest::newRow("more than the balance")
            << qint64(100) << qint64(101) << int(BetCheck::MoreThanBalance);
        QTest::newRow("negative") << qint64(100) << qint64(-5) << int(BetCheck::Negative);
        QTest::newRow("nothing") << qint64(100) << qint64(0) << int(BetCheck::NoBet);
        QTest::newRow("royal flush not payable")
            << std::numeric_limits<qint64>::max() / 2 << std::numeric_limits<qint64>::max() / 1000
            << int(BetCheck::TooLargeForTable);
    }
    void betChecks() {
        QFETCH(qint64, balance);
        QFETCH(qint64, bet);
        QFETCH(int, check);
        SeededGame s(balance);
        QCOMPARE(int(s.game.checkBet(bet)), check);
        QCOMPARE(s.game.takeBet(bet), check == int(BetCheck::Ok));
        QCOMPARE(s.game.Balance, check == int(BetCheck::Ok) ? balance - bet : balance);
    }

    void settlement_data() {
        QTest::addColumn<QString>("cards");
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("multiplier");
        // Card letters: A-M one suit from the ace up to the king, N-Z,
        // a-m and n-z the other three.
        QTest::newRow("no hand") << "ABCDT" << 0 << 0;
        QTest::newRow("pair of tens pays nothing") << "JWBCD" << 0 << 0;
        QTest::newRow("pair of jacks") << "KXBCD" << 1 << 1;
        QTest::newRow("two pair") << "KXBOD" << 2 << 2;
        QTest::newRow("three of a kind") << "KXkBD" << 3 << 3;
        QTest::newRow("ace-low straight") << "ABPdr" << 4 << 5;
        QTest::newRow("flush") << "ACEGI" << 5 << 8;
        QTest::newRow("full house") << "KXkBO" << 6 << 11;
        QTest::newRow("four of a kind") << "KXkxB" << 7 << 50;
        QTest::newRow("straight flush") << "BCDEF" << 8 << 200;
        QTest::newRow("royal flush") << "AJKLM" << 9 << 1000;
    }
    void settlement() {
        QFETCH(QString, cards);
        QFETCH(int, category);
        QFETCH(int, multiplier);
        SeededGame s(1000, cards);
        s.deal(10);
        for (int k = 1; k <= 5; ++k) {
            s.game.toggleHold(k);
        }
        s.drawAll();
        QSignalSpy settled(&s.game, &TableGame::settled);
        const TableGame::Settlement result = s.game.settle();
        QCOMPARE(settled.count(), 1);
        QCOMPARE(result.category, category);
        QCOMPARE(result.multiplier, multiplier);
        QCOMPARE(result.payout, Money{10} * multiplier);
        QCOMPARE(result.newBalance, 990 + Money{10} * multiplier);
        QVERIFY(s.game.payOut(result));
        QCOMPARE(s.game.Balance, result.newBalance);
        QCOMPARE(s.game.phase(), Phase::Betting);
    }

    void outOfMoneyAndNewGame() {
        SeededGame s(10, QStringLiteral("ABCDT"));
        s.deal(10);
        s.drawAll();
        QVERIFY(s.game.payOut(s.game.settle()) == false);
        QCOMPARE(s.game.Balance, Money{0});
        QCOMPARE(s.game.checkBet(10), BetCheck::OutOfMoney);
        s.game.declineNewGame();
        QCOMPARE(s.game.phase(), Phase::Betting);

        QSignalSpy started(&s.game, &TableGame::newGameStarted);
        s.game.NewGame();
        QCOMPARE(started.count(), 1);
        QCOMPARE(s.game.Balance, TableGame::NewGameBalance);
        QCOMPARE(s.game.HandsSinceShuffle, qint16(0));
        QCOMPARE(s.game.card(1), QChar());
    }
};

QObject* newTestTableGame() {
    return new TestTableGame;
}

#include "test_table_game.moc"
