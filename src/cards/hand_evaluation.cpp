/*
 * Turns rank and suit tallies into a hand category and a pair count, and looks up the name to show
 * for a category. evaluateHand builds a short-lived evaluator, which runs its detectors one after
 * another over the same tallies and leaves the outcome in HandCategory and PairCount. The tallies
 * are only read; those two fields carry all the state from one detector to the next.
 */
#include "cards/hand_evaluation.h"

#include "cards/pay_table.h"

#include <QCoreApplication>

namespace quintaro {

namespace {

// Rank indexes: 1 deuce ... 9 ten, 10 jack, 11 queen, 12 king, 13 ace.
constexpr int Ten = 9;
constexpr int Jack = 10;
constexpr int Ace = 13;

} // namespace

QString handName(int category) {
    if (category < 0 || category >= static_cast<int>(PayTable.size())) {
        category = NoHand;
    }
    return QCoreApplication::translate("Hands", PayTable[static_cast<std::size_t>(category)].name);
}

void HandEvaluator::DetectHand() {
    HandCategory = NoHand;
    DetectOnePair();
    DetectTwoPair();
    DetectThreeKind();
    DetectStraight();
    DetectFlush();
    DetectFullHouse();
    DetectFourKind();
    DetectStraightFlush();
    DetectRoyalFlush();
}

void HandEvaluator::DetectOnePair() {
    for (int rank = 1; rank <= 13; ++rank) {
        // A pair below jacks leaves the category at NoHand, though DetectTwoPair still counts it:
        // two nines end as NoHand with PairCount 1.
        if (RankTally[rank] == 2 && rank >= Jack) {
            HandCategory = OnePair;
            return;
        }
    }
}

void HandEvaluator::DetectTwoPair() {
    // Pairs of every rank count here, and three or four of a rank do not. DetectFullHouse reads
    // this count later, so it must be set first.
    PairCount = 0;
    for (int rank = 1; rank <= 13; ++rank) {
        if (RankTally[rank] == 2) {
            ++PairCount;
        }
    }
    if (PairCount == 2) {
        HandCategory = TwoPair;
    }
}

void HandEvaluator::DetectThreeKind() {
    for (int rank = 1; rank <= 13; ++rank) {
        if (RankTally[rank] == 3) {
            HandCategory = ThreeKind;
            return;
        }
    }
}

bool HandEvaluator::holdsRun() const {
    // The ace also plays low, below the deuce; no other run wraps round.
    if (RankTally[Ace] == 1 && RankTally[1] == 1 && RankTally[2] == 1 && RankTally[3] == 1 &&
        RankTally[4] == 1) {
        return true;
    }
    // The last start, ten, covers indexes 9 to 13, so the inner loop never reads past the ace.
    for (int start = 1; start <= Ten; ++start) {
        bool run = true;
        for (int rank = start; rank < start + 5; ++rank) {
            run = run && RankTally[rank] == 1;
        }
        if (run) {
            return true;
        }
    }
    return false;
}

bool HandEvaluator::holdsFiveOfASuit() const {
    for (int suit = 1; suit <= 4; ++suit) {
        if (SuitTally[suit] == 5) {
            return true;
        }
    }
    return false;
}

void HandEvaluator::DetectStraight() {
    if (holdsRun()) {
        HandCategory = Straight;
    }
}

void HandEvaluator::DetectFlush() {
    if (holdsFiveOfASuit()) {
        HandCategory = Flush;
    }
}

void HandEvaluator::DetectFullHouse() {
    // Kings full of fours gives PairCount 1 and ThreeKind; the straight test in between cannot
    // overwrite that, as it needs five different ranks.
    if (PairCount == 1 && HandCategory == ThreeKind) {
        HandCategory = FullHouse;
    }
}

void HandEvaluator::DetectFourKind() {
    for (int rank = 1; rank <= 13; ++rank) {
        if (RankTally[rank] == 4) {
            HandCategory = FourKind;
            return;
        }
    }
}

void HandEvaluator::DetectStraightFlush() {
    if (holdsFiveOfASuit() && holdsRun()) {
        HandCategory = StraightFlush;
    }
}

void HandEvaluator::DetectRoyalFlush() {
    if (!holdsFiveOfASuit()) {
        return;
    }
    // A royal flush has already been marked StraightFlush by holdsRun; ten to ace each held once
    // raises it from 8 to 9.
    for (int rank = Ten; rank <= Ace; ++rank) {
        if (RankTally[rank] != 1) {
            return;
        }
    }
    HandCategory = RoyalFlush;
}

HandResult evaluateHand(const RankTallies& ranks, const SuitTallies& suits) {
    HandEvaluator evaluator(ranks, suits);
    evaluator.DetectHand();
    return {evaluator.HandCategory, evaluator.PairCount};
}

} // namespace quintaro
