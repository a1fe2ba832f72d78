#pragma once

#include "cards/cards.h"
#include "cards/hand_evaluation.h"
#include "shell/money.h"
#include "table/game_rules.h"
#include "table/hand_in_play.h"

#include <QObject>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace quintaro {

// One table's game: the deck ring and its shuffle cadence, the five card
// places, the tallies, the hold marks, the bet and the working balance.
// It keeps every rule of a hand and signals each change; the card table
// window paces, sounds, asks and renders what it hears. Nothing here
// waits, plays or asks.
//
// A hand runs in steps so that the window can pace it: checkBet, takeBet,
// then dealCard for each place and finishDeal; toggleHold while holding;
// beginDraw, drawNext until it returns 0, then settle and payOut.
class TableGame : public QObject {
    Q_OBJECT
public:
    enum class Phase {
        Betting,  // between hands: the bet box is open
        Dealing,  // the bet is taken, the cards are coming
        Holding,  // five cards out, holds being marked
        Drawing,  // discards being replaced, place by place
        Settling, // the final hand is named, not yet paid
    };
    Q_ENUM(Phase)

    // What the deal makes of a bet, one result per refusal.
    enum class BetCheck {
        Ok,
        OutOfMoney,       // the balance is 0 or less: offer a new game
        MoreThanBalance,  // ask whether to bet everything
        Negative,         // a pasted negative amount
        TooLargeForTable, // a royal flush on it could not be paid
        NoBet,            // nothing to deal for
    };

    struct Settlement {
        int category = NoHand; // the pay line in play; for the own game its category
        int multiplier = 0;
        Money bet = 0;
        Money payout = 0;     // what is paid back; 0 on a loss
        Money newBalance = 0; // the balance once paid
        bool win() const { return multiplier > 0; }
    };

    static constexpr Money NewGameBalance = 10000;
    static constexpr Money NewGameBet = 100;
    // Every fifth deal shuffles the ring first.
    static constexpr int DealsPerShuffle = 5;

    explicit TableGame(QObject* parent = nullptr);

    // Where each reseed takes its seed; the clock unless a test fixes it.
    void setSeedSource(std::function<std::uint64_t()> source);

    // The game dealt and the table paid. A change of game comes between
    // hands only (false otherwise) and resets the table with a fresh deck
    // of the game's cards. HandCategory then holds the pay line of the
    // game, 0 for none; for the own game that is its hand category.
    bool setRules(const GameRules& rules);
    const GameRules& rules() const { return playRules; }
    // The name of a pay line of the game in play ("No Hand" for 0).
    QString lineName(int line) const { return playRules.lineName(line); }

    // A fresh deck in a new order, all places empty, betting again.
    void StartUpRoutine();
    void Shuffle();
    // Back to the first balance after running out.
    void NewGame();

    // The deal. checkBet looks at a bet without changing anything;
    // takeBet takes the bet off the balance and, for a bet above 0, starts
    // the deal (false for a bet of 0 or less, which stays refused).
    BetCheck checkBet(Money bet) const;
    bool takeBet(Money bet);
    // The numbers that flash by while the deal runs: faces 1-50.
    int randomFace();
    // Shuffles when due, then clears the tallies for the five new cards.
    void beginDeal();
    void dealCard(int place);
    void finishDeal();

    // Holding: toggles a place's mark. Marks can change while the draw has
    // not yet reached the place. False when the place cannot change.
    bool toggleHold(int place);
    bool canToggle(int place) const;

    // The draw: beginDraw, then drawNext until it returns 0. Each call
    // replaces the next discarded place (returned, 1-5) from the ring,
    // reading its mark only when it gets there.
    void beginDraw();
    int drawNext();

    // Names the final hand and works out what it pays.
    Settlement settle();
    // Pays the settled hand; false when the balance is then 0 or less
    // (the player is out of money and nothing changed).
    bool payOut(const Settlement& settlement);
    // The out-of-money refusal of a new game: the balance shows 0.
    void declineNewGame();

    void setBalance(Money amount);

    // The hand in play from the moment its five cards are known (beginDeal)
    // until it is settled, whatever step it is at; nullopt otherwise.
    // handInPlayChanged tells each change of it.
    std::optional<HandInPlay> handInPlay() const;
    // Takes a kept hand up again in the hold phase, with its cards, marks,
    // bet and ring; places the draw had already replaced stay as drawn.
    // The balance is left alone. False, changing nothing, for a hand that
    // cannot have come from a table or while another hand is in play.
    bool resumeHand(const HandInPlay& hand);

    Phase phase() const { return currentPhase; }
    bool holding() const { return currentPhase == Phase::Holding; }
    QChar card(int place) const { return HandCards[static_cast<std::size_t>(place)]; }
    QChar dealtCard(int place) const { return DealtCards[static_cast<std::size_t>(place)]; }
    bool held(int place) const { return HoldMarks[static_cast<std::size_t>(place)]; }
    // The hold marks as bits, bit 0 for place 1.
    unsigned holdMask() const;

    // --- the state, open for reading ---
    QString Deck;                      // the ring, first letter on top
    std::array<QChar, 6> HandCards{};  // places 1-5
    std::array<QChar, 6> DealtCards{}; // the cards as first dealt
    RankTallies RankTally{};           // 1-13
    SuitTallies SuitTally{};           // 1-4
    qint16 HandsSinceShuffle = 0;
    qint16 HandCategory = NoHand;
    qint16 PairCount = 0;
    std::array<bool, 6> HoldMarks{}; // places 1-5, true = Hold
    Money Balance = 0;
    Money CurrentBet = 0;

signals:
    void balanceChanged(Money balance);
    void betTaken(Money bet);
    void shuffled();
    void cardChanged(int place, QChar card); // a null card shows the back
    void holdChanged(int place, bool hold);
    void handNamed(int category);
    void phaseChanged(TableGame::Phase phase);
    void settled(const TableGame::Settlement& settlement);
    // The settled hand has been paid and the balance shows it.
    void paid(const TableGame::Settlement& settlement);
    // A fresh deck and empty places: nothing of the last hand stands.
    void tableReset();
    void newGameStarted();
    void rulesChanged(const GameRules& rules);
    // The hand in play took a new shape: its cards became known, a mark
    // changed or the draw replaced a card. Told before any of its cards
    // has been shown.
    void handInPlayChanged();

private:
    void setPhase(Phase next);
    void nameHand();
    double random();

    Phase currentPhase = Phase::Betting;
    GameRules playRules = GameRules::standard();
    int drawPlace = 0; // the draw's next place to look at, 0 when none
    // A resumed hand whose draw had begun: the draw goes on from here, and
    // the places before it keep their drawn cards. 0 otherwise.
    int resumedDrawPlace = 0;
    bool dealBegun = false; // the deal's cards are known
    int dealtSoFar = 0;
    UniformRandom Random;
    std::function<std::uint64_t()> seedSource;
};

} // namespace quintaro
