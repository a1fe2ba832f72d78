#pragma once

#include "cards/cards.h"

#include <QString>
#include <QtGlobal>

namespace quintaro {

// Hand categories, 0 "No Hand" up to 9 "Royal Flush".
enum HandCategoryValue : qint16 {
    NoHand = 0,
    OnePair = 1,
    TwoPair = 2,
    ThreeKind = 3,
    Straight = 4,
    Flush = 5,
    FullHouse = 6,
    FourKind = 7,
    StraightFlush = 8,
    RoyalFlush = 9,
};

// The same categories as a type of their own, for the places that hold a
// hand of the table's own game and nothing else.
enum class Category : qint16 {
    NoHand = 0,
    OnePair = 1,
    TwoPair = 2,
    ThreeKind = 3,
    Straight = 4,
    Flush = 5,
    FullHouse = 6,
    FourKind = 7,
    StraightFlush = 8,
    RoyalFlush = 9,
};

// The name the status line shows for a category ("No Hand" for anything
// out of range).
QString handName(int category);
inline QString handName(Category category) {
    return handName(static_cast<int>(category));
}

// Names a five-card hand from its rank and suit tallies alone. Every
// detector only ever writes its own category and they run in rising order,
// so the last one that holds decides; the full-house test builds on the
// three of a kind and the pair count found before it.
class HandEvaluator {
public:
    HandEvaluator(const RankTallies& ranks, const SuitTallies& suits)
        : RankTally(ranks), SuitTally(suits) {}

    void DetectHand();

    void DetectOnePair();
    void DetectTwoPair();
    void DetectThreeKind();
    void DetectStraight();
    void DetectFlush();
    void DetectFullHouse();
    void DetectFourKind();
    void DetectStraightFlush();
    void DetectRoyalFlush();

    qint16 HandCategory = NoHand;
    qint16 PairCount = 0;

private:
    bool holdsRun() const;
    bool holdsFiveOfASuit() const;

    const RankTallies& RankTally;
    const SuitTallies& SuitTally;
};

struct HandResult {
    qint16 HandCategory = NoHand;
    qint16 PairCount = 0;
};

HandResult evaluateHand(const RankTallies& ranks, const SuitTallies& suits);

} // namespace quintaro
