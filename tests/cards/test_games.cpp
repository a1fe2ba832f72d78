#include "cards/cards.h"
#include "cards/games.h"
#include "cards/hand_evaluation.h"
#include "cards/pay_table.h"
#include "support/test_env.h"

#include <QObject>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <array>
#include <vector>

using namespace quintaro;

namespace {

// Codes as the games count them: rank 0 (two) .. 12 (ace) times four plus
// the suit; read from "KH", "2c", "JK".
int codeOf(const QString& text) {
    if (text.compare(QLatin1String("JK"), Qt::CaseInsensitive) == 0) {
        return JokerCode;
    }
    const int rank = QStringLiteral("23456789TJQKA").indexOf(text[0].toUpper());
    const int suit = QStringLiteral("CDHS").indexOf(text[1].toUpper());
    Q_ASSERT(text.size() == 2 && rank >= 0 && suit >= 0);
    return rank * 4 + suit;
}

std::array<int, 5> codesOf(const QString& text) {
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    Q_ASSERT(words.size() == 5);
    std::array<int, 5> codes{};
    for (std::size_t i = 0; i < 5; ++i) {
        codes[i] = codeOf(words[static_cast<qsizetype>(i)]);
    }
    return codes;
}

int lineIndex(const Game& g, const char* id) {
    for (std::size_t i = 0; i < g.lines.size(); ++i) {
        if (qstrcmp(g.lines[i].id, id) == 0) {
            return static_cast<int>(i) + 1;
        }
    }
    return -1;
}

// The plain way to name a hand: each wild card tries every rank in turn
// (taking the naturals' suit when they share one), each try is named by
// the usual rules of poker, and the best pay line any try reaches counts.
struct Named {
    int counts[13] = {}; // cards per rank, wild ones as what they stand for
    bool flush = false;
    int wilds = 0;
};

bool isRun(const Named& h) {
    for (int low = -1; low <= 8; ++low) { // -1: the ace plays low
        bool run = true;
        for (int r = low; r < low + 5; ++r) {
            run = run && h.counts[r < 0 ? 12 : r] == 1;
        }
        if (run) {
            return true;
        }
    }
    return false;
}

int lineOfTry(const Game& g, const Named& h) {
    // The ranks held once, twice ... five times, highest first.
    struct Ranks {
        int rank[5] = {};
        int n = 0;
        bool empty() const { return n == 0; }
        int size() const { return n; }
        int operator[](int i) const { return rank[i]; }
    };
    Ranks byCount[6];
    for (int r = 12; r >= 0; --r) {
        Ranks& ranks = byCount[h.counts[r]];
        if (h.counts[r] > 0) {
            ranks.rank[ranks.n++] = r;
        }
    }
    const bool run = isRun(h);
    const bool royalRun = run && h.counts[12] == 1 && h.counts[8] == 1;
    const auto line = [&g](const char* id) { return lineIndex(g, id); };
    const bool wildGame = g.id == GameId::Deuces || g.id == GameId::Joker;
    if (g.id == GameId::Deuces && h.wilds == 4) {
        return line("four-deuces");
    }
    if (h.flush && royalRun) {
        return h.wilds > 0 ? line("wild-royal") : line("royal");
    }
    if (!byCount[5].empty()) {
        return line("five-kind");
    }
    if (h.flush && run) {
        return line("straight-flush");
    }
    if (!byCount[4].empty()) {
        const int quad = byCount[4][0];
        const int kicker = byCount[1][0];
        const bool lowQuad = quad <= 2;
        switch (g.id) {
        case GameId::Bonus:
        case GameId::DoubleBonus:
            return quad == 12 ? line("four-aces") : (lowQuad ? line("four-2-4") : line("four-5-k"));
        case GameId::DoubleDoubleBonus:
            if (quad == 12) {
                return kicker <= 2 ? line("four-aces-kicker") : line("four-aces");
            }
            if (lowQuad) {
                return (kicker <= 2 || kicker == 12) ? line("four-2-4-kicker") : line("four-2-4");
            }
            return line("four-5-k");
        default:
            return line("four-kind");
        }
    }
    if (byCount[3].size() == 1 && byCount[2].size() == 1) {
        return line("full-house");
    }
    if (h.flush) {
        return line("flush");
    }
    if (run) {
        return line("straight");
    }
    if (byCount[3].size() == 1) {
        return line("three-kind");
    }
    if (g.id == GameId::Deuces) {
        return 0;
    }
    if (byCount[2].size() == 2) {
        return line("two-pair");
    }
    const int lowestPaying = g.id == GameId::Joker ? 11 : 9; // kings, else jacks
    if (byCount[2].size() == 1 && byCount[2][0] >= lowestPaying) {
        return line("pair");
    }
    Q_UNUSED(wildGame);
    return 0;
}

int plainLine(const Game& g, const std::array<int, 5>& codes) {
    Named h;
    unsigned suits = 0;
    for (const int code : codes) {
        if (code == JokerCode || (g.id == GameId::Deuces && code / 4 == 0)) {
            ++h.wilds;
        } else {
            ++h.counts[code / 4];
            suits |= 1U << (code % 4);
        }
    }
    h.flush = (suits & (suits - 1)) == 0;
    if (g.id == GameId::Deuces && h.wilds == 4) {
        return lineOfTry(g, h);
    }
    int best = 0;
    const auto tryRanks = [&](auto& self, int left) -> void {
        if (left == 0) {
            best = std::max(best, lineOfTry(g, h));
            return;
        }
        for (int r = 0; r < 13; ++r) {
            ++h.counts[r];
            self(self, left - 1);
            --h.counts[r];
        }
    };
    tryRanks(tryRanks, h.wilds);
    return best;
}

} // namespace

class TestGames : public QObject {
    Q_OBJECT
private slots:
    void registryHasEveryGameWithValidTables() {
        const auto& games = allGames();
        QCOMPARE(games.size(), std::size_t{7});
        QCOMPARE(games.front().id, GameId::Own);
        for (const Game& g : games) {
            QCOMPARE(&game(g.id), &g);
            QCOMPARE(findGame(QString::fromLatin1(g.key)), &g);
            QVERIFY(!g.tables.empty());
            QVERIFY(static_cast<int>(g.lines.size()) <= MaxPayLines);
            for (const NamedPayTable& table : g.tables) {
                QVERIFY2(isValidPays(g, table.pays, 100000), table.name);
                QCOMPARE(findTable(g, QString::fromUtf8(table.name)), &table);
            }
        }
        QCOMPARE(findGame(u"poker"), nullptr);
        QCOMPARE(game(GameId::Joker).deckSize, 53);
    }

    // The own game's lines are its hand categories, names and pays as the
    // table has always shown them.
    void ownGameKeepsTheTablesSchedule() {
        const Game& own = game(GameId::Own);
        QCOMPARE(own.lines.size(), std::size_t{9});
        for (std::size_t i = 0; i < own.lines.size(); ++i) {
            QCOMPARE(QString::fromUtf8(own.lines[i].name), handName(static_cast<int>(i) + 1));
            QCOMPARE(own.tables[0].pays[i], std::int64_t{PayTable[i + 1].multiplier});
        }
    }

    void lettersAndCodesConvertBothWays() {
        for (int code = 0; code <= JokerCode; ++code) {
            QCOMPARE(codeOfLetter(letterOfCode(code)), code);
        }
        for (const QChar letter : fullDeck()) {
            QCOMPARE(letterOfCode(codeOfLetter(letter)), letter);
        }
        QCOMPARE(codeOfLetter(QLatin1Char('?')), -1);
        QCOMPARE(cardPicture(JokerLetter), JokerPicture);
    }

    void namesTheLine_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("cards");
        QTest::addColumn<QString>("line"); // pay line id, empty: pays nothing
        QTest::newRow("jacks: jacks pay") << "jacks"
                                          << "JH JC 4D 7S 9C"
                                          << "pair";
        QTest::newRow("jacks: tens do not") << "jacks"
                                            << "TH TC 4D 7S 9C"
                                            << "";
        QTest::newRow("jacks: wheel") << "jacks"
                                      << "AH 2C 3D 4S 5C"
                                      << "straight";
        QTest::newRow("jacks: no wrap") << "jacks"
                                        << "QH KC AD 2S 3C"
                                        << "";
        QTest::newRow("bonus: four aces") << "bonus"
                                          << "AH AC AD AS 5C"
                                          << "four-aces";
        QTest::newRow("bonus: four threes") << "bonus"
                                            << "3H 3C 3D 3S KC"
                                            << "four-2-4";
        QTest::newRow("bonus: four fives") << "bonus"
                                           << "5H 5C 5D 5S KC"
                                           << "four-5-k";
        QTest::newRow("bonus: royal") << "bonus"
                                      << "AH KH QH JH TH"
                                      << "royal";
        QTest::newRow("ddb: aces, deuce kicker") << "double-double-bonus"
                                                 << "AH AC AD AS 2C"
                                                 << "four-aces-kicker";
        QTest::newRow("ddb: aces, five kicker") << "double-double-bonus"
                                                << "AH AC AD AS 5C"
                                                << "four-aces";
        QTest::newRow("ddb: fours, ace kicker") << "double-double-bonus"
                                                << "4H 4C 4D 4S AC"
                                                << "four-2-4-kicker";
        QTest::newRow("ddb: fours, king kicker") << "double-double-bonus"
                                                 << "4H 4C 4D 4S KC"
                                                 << "four-2-4";
        QTest::newRow("ddb: kings, ace kicker") << "double-double-bonus"
                                                << "KH KC KD KS AC"
                                                << "four-5-k";
        QTest::newRow("deuces: four deuces") << "deuces"
                                             << "2H 2C 2D 2S AC"
                                             << "four-deuces";
        QTest::newRow("deuces: natural royal") << "deuces"
                                               << "AS KS QS JS TS"
                                               << "royal";
        QTest::newRow("deuces: wild royal") << "deuces"
                                            << "AS 2H QS JS TS"
                                            << "wild-royal";
        QTest::newRow("deuces: five of a kind") << "deuces"
                                                << "9S 9H 9C 2D 2S"
                                                << "five-kind";
        QTest::newRow("deuces: wild wheel flush") << "deuces"
                                                  << "AS 2H 3S 4S 5S"
                                                  << "straight-flush";
        QTest::newRow("deuces: two pair and a deuce") << "deuces"
                                                      << "9S 9H 5C 5D 2S"
                                                      << "full-house";
        QTest::newRow("deuces: two pair pays nothing") << "deuces"
                                                       << "9S 9H 5C 5D KS"
                                                       << "";
        QTest::newRow("deuces: pair and deuce") << "deuces"
                                                << "9S 9H 5C 2D KS"
                                                << "three-kind";
        QTest::newRow("deuces: deuce fills gap") << "deuces"
                                                 << "9S TH JC 2D KS"
                                                 << "straight";
        QTest::newRow("deuces: four of a kind beats flush") << "deuces"
                                                            << "9S 2S 2C 2D 4S"
                                                            << "four-kind";
        QTest::newRow("joker: kings") << "joker"
                                      << "KS KH 5C 8D 3S"
                                      << "pair";
        QTest::newRow("joker: queens do not") << "joker"
                                              << "QS QH 5C 8D 3S"
                                              << "";
        QTest::newRow("joker: joker and an ace") << "joker"
                                                 << "AS JK 5C 8D 3S"
                                                 << "pair";
        QTest::newRow("joker: joker and a queen") << "joker"
                                                  << "QS JK 5C 8D 3S"
                                                  << "";
        QTest::newRow("joker: five aces") << "joker"
                                          << "AS AH AC AD JK"
                                          << "five-kind";
        QTest::newRow("joker: wild royal") << "joker"
                                           << "AS KS JK JS TS"
                                           << "wild-royal";
        QTest::newRow("joker: pair and joker") << "joker"
                                               << "5S 5H JK 8D 3S"
                                               << "three-kind";
        QTest::newRow("joker: two pair and joker") << "joker"
                                                   << "5S 5H JK 8D 8S"
                                                   << "full-house";
        QTest::newRow("joker: two pair") << "joker"
                                         << "5S 5H 3C 8D 8S"
                                         << "two-pair";
        QTest::newRow("joker: not in a 52-card game") << "jacks"
                                                      << "AS AH JK 8D 8S"
                                                      << "";
    }
    void namesTheLine() {
        QFETCH(QString, key);
        QFETCH(QString, cards);
        QFETCH(QString, line);
        const Game* g = findGame(key);
        QVERIFY(g);
        const int expected = line.isEmpty() ? 0 : lineIndex(*g, line.toLatin1().constData());
        QVERIFY(expected >= 0);
        QCOMPARE(evaluateLine(*g, codesOf(cards)), expected);
        std::array<QChar, 5> letters{};
        const auto codes = codesOf(cards);
        for (std::size_t i = 0; i < 5; ++i) {
            letters[i] = codes[i] < g->deckSize ? letterOfCode(codes[i]) : QChar();
        }
        QCOMPARE(evaluateLine(*g, letters), expected);
    }

    // The own game names every hand as the table always has.
    void ownGameAgreesWithTheTableOnEveryHand() {
        const QString deck = fullDeck();
        int disagreements = 0;
        const Game& own = game(GameId::Own);
        for (int a = 0; a < 52; ++a)
            for (int b = a + 1; b < 52; ++b)
                for (int c = b + 1; c < 52; ++c)
                    for (int d = c + 1; d < 52; ++d)
                        for (int e = d + 1; e < 52; ++e) {
                            RankTallies ranks{};
                            SuitTallies suits{};
                            const std::array<QChar, 5> letters = {deck[a], deck[b], deck[c],
                                                                  deck[d], deck[e]};
                            for (const QChar letter : letters) {
                                countCard(letter, ranks, suits);
                            }
                            if (evaluateLine(own, letters) !=
                                evaluateHand(ranks, suits).HandCategory) {
                                ++disagreements;
                            }
                        }
        QCOMPARE(disagreements, 0);
    }

    // Every hand of the game's deck, named the plain way and by the game:
    // they agree hand by hand, and every line is dealt.
    void everyHandOfTheDeck_data() {
        QTest::addColumn<QString>("key");
        for (const Game& g : allGames()) {
            if (g.id != GameId::Own) {
                QTest::newRow(g.key) << QString::fromLatin1(g.key);
            }
        }
    }
    void everyHandOfTheDeck() {
        QFETCH(QString, key);
        const Game& g = *findGame(key);
        const int n = g.deckSize;
        std::vector<std::int64_t> plain(g.lines.size() + 1);
        std::vector<std::int64_t> fast(g.lines.size() + 1);
        std::int64_t disagreements = 0;
        for (int a = 0; a < n; ++a)
            for (int b = a + 1; b < n; ++b)
                for (int c = b + 1; c < n; ++c)
                    for (int d = c + 1; d < n; ++d)
                        for (int e = d + 1; e < n; ++e) {
                            const std::array<int, 5> codes = {a, b, c, d, e};
                            const int byGame = evaluateLine(g, codes);
                            const int byRules = plainLine(g, codes);
                            ++fast[static_cast<std::size_t>(byGame)];
                            ++plain[static_cast<std::size_t>(byRules)];
                            disagreements += byGame != byRules ? 1 : 0;
                        }
        QCOMPARE(disagreements, std::int64_t{0});
        QCOMPARE(fast, plain);
        for (std::size_t line = 1; line < plain.size(); ++line) {
            QVERIFY2(plain[line] > 0, g.lines[line - 1].id);
        }
    }
};

QUINTARO_TEST_MAIN(TestGames)
#include "test_games.moc"
