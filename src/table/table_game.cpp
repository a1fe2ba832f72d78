#include "table/table_game.h"

#include "cards/payouts.h"

#include <QDateTime>

#include <algorithm>

namespace quintaro {

TableGame::TableGame(QObject* parent)
    : QObject(parent),
      seedSource([] { return static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()); }) {}

void TableGame::setSeedSource(std::function<std::uint64_t()> source) {
    seedSource = std::move(source);
}

double TableGame::random() {
    return Random.next();
}

bool TableGame::setRules(const GameRules& rules) {
    if (currentPhase != Phase::Betting) {
        return false;
    }
    if (rules != playRules) {
        playRules = rules;
        emit rulesChanged(playRules);
        StartUpRoutine();
    }
    return true;
}

void TableGame::setPhase(Phase next) {
    if (currentPhase != next) {
        currentPhase = next;
        emit phaseChanged(next);
    }
}

void TableGame::setBalance(Money amount) {
    Balance = amount;
    emit balanceChanged(amount);
}

unsigned TableGame::holdMask() const {
    unsigned mask = 0;
    for (int k = 1; k <= 5; ++k) {
        if (held(k)) {
            mask |= 1U << (k - 1);
        }
    }
    return mask;
}

void TableGame::StartUpRoutine() {
    Random.seed(seedSource());
    Deck = gameDeck(playRules.game());
    Shuffle();
    HandsSinceShuffle = 0;
    drawPlace = 0;
    resumedDrawPlace = 0;
    dealBegun = false;
    for (int k = 1; k <= 5; ++k) {
        HandCards[static_cast<std::size_t>(k)] = QChar();
        HoldMarks[static_cast<std::size_t>(k)] = false;
        emit cardChanged(k, QChar());
    }
    setPhase(Phase::Betting);
    emit tableReset();
}

void TableGame::Shuffle() {
    Deck = quintaro::shuffled(Deck, [this] { return random(); });
    emit shuffled();
}

void TableGame::NewGame() {
    setBalance(NewGameBalance);
    StartUpRoutine();
    emit newGameStarted();
}

TableGame::BetCheck TableGame::checkBet(Money bet) const {
    const Money money = Balance;
    if (money <= 0) {
        return BetCheck::OutOfMoney;
    }
    if (money < bet) {
        return BetCheck::MoreThanBalance;
    }
    if (bet < 0) {
        return BetCheck::Negative;
    }
    if (!payoutFits(money - bet, bet, playRules.topPay())) {
        return BetCheck::TooLargeForTable;
    }
    if (bet == 0) {
        return BetCheck::NoBet;
    }
    return BetCheck::Ok;
}

bool TableGame::takeBet(Money bet) {
    if (checkBet(bet) != BetCheck::Ok) {
        return false;
    }
    setBalance(Balance - bet);
    CurrentBet = bet;
    emit betTaken(bet);
    setPhase(Phase::Dealing);
    return true;
}

int TableGame::randomFace() {
    return static_cast<int>(random() * 50 + 1);
}

void TableGame::beginDeal() {
    if (HandsSinceShuffle >= DealsPerShuffle - 1) {
        Shuffle();
        HandsSinceShuffle = 0;
    } else {
        ++HandsSinceShuffle;
    }
    RankTally.fill(0);
    SuitTally.fill(0);
    HoldMarks.fill(false);
    resumedDrawPlace = 0;
    for (int k = 1; k <= 5; ++k) {
        emit holdChanged(k, false);
    }
    dealBegun = true;
    dealtSoFar = 0;
    emit handInPlayChanged();
}

void TableGame::dealCard(int place) {
    if (Deck.isEmpty()) {
        return;
    }
    const QChar card = Deck.at(0);
    Deck = Deck.mid(1) + card;
    countCard(card, RankTally, SuitTally);
    HandCards[static_cast<std::size_t>(place)] = card;
    if (currentPhase == Phase::Dealing) {
        DealtCards[static_cast<std::size_t>(place)] = card;
        ++dealtSoFar;
    }
    emit cardChanged(place, card);
}

void TableGame::nameHand() {
    if (playRules.ownGame()) {
        const HandResult result = evaluateHand(RankTally, SuitTally);
        HandCategory = result.HandCategory;
        PairCount = result.PairCount;
    } else {
        std::array<QChar, 5> letters{};
        for (int k = 1; k <= 5; ++k) {
            letters[static_cast<std::size_t>(k - 1)] = card(k);
        }
        HandCategory = static_cast<qint16>(evaluateLine(playRules.game(), letters));
        PairCount = 0;
    }
    emit handNamed(HandCategory);
}

void TableGame::finishDeal() {
    nameHand();
    setPhase(Phase::Holding);
}

bool TableGame::canToggle(int place) const {
    if (place < 1 || place > 5) {
        return false;
    }
    if (currentPhase == Phase::Holding) {
        return place >= resumedDrawPlace;
    }
    return currentPhase == Phase::Drawing && place >= drawPlace;
}

bool TableGame::toggleHold(int place) {
    if (!canToggle(place)) {
        return false;
    }
    auto& mark = HoldMarks[static_cast<std::size_t>(place)];
    mark = !mark;
    emit holdChanged(place, mark);
    emit handInPlayChanged();
    return true;
}

void TableGame::beginDraw() {
    drawPlace = std::max(1, resumedDrawPlace);
    resumedDrawPlace = 0;
    setPhase(Phase::Drawing);
}

int TableGame::drawNext() {
    while (drawPlace >= 1 && drawPlace <= 5) {
        const int place = drawPlace++;
        if (!held(place)) {
            uncountCard(card(place), RankTally, SuitTally);
            dealCard(place);
            emit handInPlayChanged();
            return place;
        }
    }
    drawPlace = 0;
    return 0;
}

TableGame::Settlement TableGame::settle() {
    dealBegun = false;
    nameHand();
    setPhase(Phase::Settling);

    Settlement s;
    s.category = HandCategory;
    s.bet = CurrentBet;
    s.newBalance = Balance;
    s.multiplier = playRules.ownGame() ? payoutMultiplier(HandCategory)
                                       : static_cast<int>(playRules.pay(HandCategory));
    if (s.win()) {
        // The deal refused every bet whose top payout could not be held.
        if (const auto paid = settledBalanceAt(Balance, CurrentBet, s.multiplier)) {
            s.newBalance = *paid;
            s.payout = *paid - Balance;
        }
    }
    emit settled(s);
    return s;
}

bool TableGame::payOut(const Settlement& settlement) {
    if (settlement.newBalance <= 0) {
        return false;
    }
    setBalance(settlement.newBalance);
    emit paid(settlement);
    setPhase(Phase::Betting);
    return true;
}

void TableGame::declineNewGame() {
    setBalance(0);
    setPhase(Phase::Betting);
}

std::optional<HandInPlay> TableGame::handInPlay() const {
    if (!dealBegun || Deck.size() < 5) {
        return std::nullopt;
    }
    HandInPlay hand;
    hand.bet = CurrentBet;
    hand.balance = Balance;
    hand.handsSinceShuffle = HandsSinceShuffle;
    hand.game = QString::fromUtf8(playRules.game().key);
    hand.payTable = playRules.tableText();
    if (currentPhase == Phase::Dealing) {
        // Mid-deal, the hand is the one the deal is about to finish: the
        // places dealt so far and the cards on top of the ring after them.
        const int rest = 5 - dealtSoFar;
        for (int k = 1; k <= dealtSoFar; ++k) {
            hand.dealt += dealtCard(k);
        }
        hand.dealt += Deck.left(rest);
        hand.cards = hand.dealt;
        hand.deck = Deck.mid(rest) + Deck.left(rest);
        return hand;
    }
    if (currentPhase != Phase::Holding && currentPhase != Phase::Drawing) {
        return std::nullopt;
    }
    for (int k = 1; k <= 5; ++k) {
        hand.dealt += dealtCard(k);
        hand.cards += card(k);
    }
    hand.held = holdMask();
    hand.deck = Deck;
    if (currentPhase == Phase::Drawing) {
        hand.drawnUpTo = drawPlace == 0 ? 6 : drawPlace;
    } else {
        hand.drawnUpTo = resumedDrawPlace;
    }
    return hand;
}

bool TableGame::resumeHand(const HandInPlay& hand) {
    // The hand goes on in the game and by the table it was dealt with.
    const std::optional<GameRules> rules = GameRules::fromHistory(hand.game, hand.payTable);
    if (currentPhase != Phase::Betting || !rules || !hand.plausible(gameDeck(rules->game())) ||
        !setRules(*rules)) {
        return false;
    }
    Deck = hand.deck;
    HandsSinceShuffle = static_cast<qint16>(hand.handsSinceShuffle);
    CurrentBet = hand.bet;
    RankTally.fill(0);
    SuitTally.fill(0);
    drawPlace = 0;
    resumedDrawPlace = hand.drawnUpTo;
    // What the table shows of the last hand goes, as at any deal.
    emit betTaken(CurrentBet);
    for (int k = 1; k <= 5; ++k) {
        const auto i = static_cast<std::size_t>(k);
        DealtCards[i] = hand.dealt.at(k - 1);
        HandCards[i] = hand.cards.at(k - 1);
        HoldMarks[i] = (hand.held & (1U << (k - 1))) != 0;
        countCard(HandCards[i], RankTally, SuitTally);
        emit cardChanged(k, HandCards[i]);
        emit holdChanged(k, HoldMarks[i]);
    }
    dealBegun = true;
    dealtSoFar = 5;
    nameHand();
    setPhase(Phase::Holding);
    return true;
}

} // namespace quintaro
