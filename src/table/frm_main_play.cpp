// The play of a hand: the deck, the deal, holding and drawing, settlement.

#include "table/frm_main.h"

#include "cards/payouts.h"
#include "info/promo_panels.h"
#include "shell/app_context.h"
#include "shell/effects.h"
#include "shell/geometry.h"
#include "shell/timing.h"
#include "shell/widgets.h"
#include "table/card_pictures.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace quintaro {

namespace {

const QString ShuffledText = QStringLiteral("The cards have been shuffled.  Place your bet.");
const QString HoldInstruction = QStringLiteral("  -  Click on the cards you wish to hold");
const QString DrawPrompt = QStringLiteral("Press F12 to draw");
const QString OutOfMoneyQuestion =
    QStringLiteral("Sorry, you're out of money!!!  You probably just ran into a bit of bad luck, "
                   "would you like to start a new game?");
const QString BetTooHighQuestion =
    QStringLiteral("Your bet may not exceed the amount in your account.  Would you like to bet "
                   "all the money in your account?");
const QString NoBetMessage = QStringLiteral("Please place a bet.");
const QString BetTooLargeMessage =
    QStringLiteral("This bet is too large for the table: a Royal Flush could not be paid out "
                   "on it.  Please place a smaller bet.");

constexpr unsigned int ResetFrame = 0x00FFFF00;
constexpr unsigned int HoldFrame = 0x0080FF80;
constexpr unsigned int DiscardFrame = 0x00800000;
constexpr unsigned int SettledFrame = 0x00C00000;
constexpr unsigned int DiscardText = 192;
constexpr unsigned int HoldText = 64;
constexpr unsigned int FlashGreen = 0x0000FF00;
constexpr unsigned int FlashBlue = 0x00800000;

// After anything that let events run: is the table still there to touch?
bool stillHere(const QPointer<frmMain>& table) {
    return !table.isNull() && !Timing::stopping();
}

} // namespace

// Marks a deal or a draw as running for as long as it lives, so that no
// second one starts from the events it lets through.
class HandGuard {
public:
    explicit HandGuard(frmMain* table) : table(table) { table->handRunning = true; }
    ~HandGuard() {
        if (table != nullptr) {
            table->handRunning = false;
        }
    }
    HandGuard(const HandGuard&) = delete;
    HandGuard& operator=(const HandGuard&) = delete;

private:
    QPointer<frmMain> table;
};

bool frmMain::StartUpRoutine() {
    Random.seed(seedSource());
    Deck = fullDeck();
    ShuffledDeck.clear();
    if (!Shuffle()) {
        return false;
    }
    HandsSinceShuffle = 0;
    for (int k = 1; k <= 5; ++k) {
        picCard[k]->setNumber(CardBackPicture);
        btnDiscard[k]->hide();
        SSPanel2[k]->setBackColor(vbColor(ResetFrame));
    }
    btnDeal->show();
    btnDraw->hide();
    txtCurrentBet->setEnabled(true);
    readyBetBox();
    return true;
}

bool frmMain::Shuffle() {
    // The new order is built aside and put in place whole, so that whatever
    // runs while the shuffle yields never sees a half-built deck.
    QPointer<frmMain> self(this);
    QString deck = Deck;
    QString built;
    built.reserve(deck.size());
    while (!deck.isEmpty()) {
        if (!Timing::stopping()) {
            Timing::processEvents();
            if (self.isNull()) {
                return false;
            }
        }
        built.append(takeRandomLetter(deck, random()));
    }
    ShuffledDeck = built;
    Deck = built;
    SSPanelStatus->setCaption(ShuffledText);
    return stillHere(self);
}

bool frmMain::DrawCard(int place) {
    QPointer<frmMain> self(this);
    if (Deck.isEmpty()) {
        return true;
    }
    const QChar card = Deck.at(0);
    countCard(card, RankTally, SuitTally);
    Deck = Deck.mid(1) + card;
    picCard[place]->setNumber(cardPicture(card));

    Timing::Pause(0.025);
    if (!stillHere(self)) {
        return false;
    }
    if (ctx.PlaySounds) {
        if (ctx.sound == nullptr || ctx.sound->deviceCount() < 1) {
            return true;
        }
        PlayGameSound(ctx, QStringLiteral("deal.wav"), false);
        if (!stillHere(self)) {
            return false;
        }
        Timing::Pause(0.01);
        if (!stillHere(self)) {
            return false;
        }
    }
    return true;
}

void frmMain::ThrowCard(int place) {
    uncountCard(HandCards[place], RankTally, SuitTally);
}

bool frmMain::NewGame() {
    txtCurrentBet->setText(currencyText(100));
    setBalance(10000);
    return StartUpRoutine();
}

void frmMain::DetectHand() {
    const HandResult result = evaluateHand(RankTally, SuitTally);
    HandCategory = result.HandCategory;
    PairCount = result.PairCount;
    SSPanelStatus->setCaption(handName(HandCategory));
}

void frmMain::setBalance(Money amount) {
    Balance = amount;
    lblPlayersMoney->setText(balanceCaption(amount));
    // Every activation shows CurrentBalance again, so it follows the label
    // at once; a bet taken at the deal would otherwise come back.
    ctx.CurrentBalance = lblPlayersMoney->text();
}

void frmMain::readyBetBox() {
    txtCurrentBet->setFocus();
    txtCurrentBet->selectAll();
}

void frmMain::setDealDrawEnabled(bool enabled) {
    btnDraw->setEnabled(enabled);
    btnDeal->setEnabled(enabled);
    MenuPlayDealOrDraw->setEnabled(enabled);
}

void frmMain::setQuickBetsEnabled(bool enabled) {
    for (int n = 1; n <= 5; ++n) {
        btnBet[n]->setEnabled(enabled);
        MenuPlayBetNow[n]->setEnabled(enabled);
    }
}

void frmMain::btnDeal_Click() {
    if (handRunning) {
        return;
    }
    runHandStep(&frmMain::dealHand);
}

void frmMain::runHandStep(bool (frmMain::*step)()) {
    QPointer<frmMain> self(this);
    bool alive = false;
    {
        HandGuard guard(this);
        alive = (this->*step)();
    }
    if (alive && stillHere(self)) {
        finishHand();
    }
}

bool frmMain::refuseBet(const QString& text) {
    QPointer<frmMain> self(this);
    ctx.messages->critical(QString(), text, this);
    if (!stillHere(self)) {
        return false;
    }
    txtCurrentBet->setEnabled(true);
    readyBetBox();
    return true;
}

bool frmMain::offerNewGame(bool& startedOver) {
    QPointer<frmMain> self(this);
    startedOver = ctx.messages->question(QString(), OutOfMoneyQuestion, this);
    if (!stillHere(self)) {
        return false;
    }
    if (startedOver) {
        return NewGame();
    }
    setBalance(0);
    return true;
}

bool frmMain::dealHand() {
    QPointer<frmMain> self(this);
    Money bet = readMoney(txtCurrentBet->text());
    const Money money = Balance;

    if (money <= 0) {
        bool startedOver = false;
        return offerNewGame(startedOver);
    }
    if (money < bet) {
        const bool betAll = ctx.messages->question(QString(), BetTooHighQuestion, this);
        if (!stillHere(self)) {
            return false;
        }
        if (!betAll) {
            txtCurrentBet->setEnabled(true);
            readyBetBox();
            return true;
        }
        bet = money;
    }
    // A pasted negative amount would otherwise be added to the balance.
    if (bet < 0) {
        return refuseBet(NoBetMessage);
    }
    if (!payoutFits(money - bet, bet)) {
        return refuseBet(BetTooLargeMessage);
    }

    setBalance(money - bet);
    CurrentBet = bet;
    txtCurrentBet->setText(currencyText(bet));
    if (bet <= 0) {
        return refuseBet(NoBetMessage);
    }

    setDealDrawEnabled(false);
    setQuickBetsEnabled(false);

    if (!runDealAnimation()) {
        return false;
    }

    if (HandsSinceShuffle >= 4) {
        if (!Shuffle()) {
            return false;
        }
        HandsSinceShuffle = 0;
    } else {
        ++HandsSinceShuffle;
    }

    ShuffledDeck.clear();
    RankTally.fill(0);
    SuitTally.fill(0);
    for (int k = 1; k <= 5; ++k) {
        HandCards[k] = Deck.isEmpty() ? QChar() : Deck.at(0);
        if (!DrawCard(k)) {
            return false;
        }
    }
    DetectHand();

    btnDeal->hide();
    for (int k = 1; k <= 5; ++k) {
        btnDiscard[k]->show();
        HoldMarks[k] = false;
        btnDiscard[k]->setForeColor(vbColor(DiscardText));
        btnDiscard[k]->setText(QStringLiteral("&%1 - Discard").arg(k));
    }
    txtCurrentBet->setEnabled(false);
    btnDraw->show();
    SSPanelStatus->setCaption(SSPanelStatus->caption() + HoldInstruction);
    setDealDrawEnabled(true);
    return true;
}

bool frmMain::runDealAnimation() {
    QPointer<frmMain> self(this);
    for (int pass = 1; pass <= 4; ++pass) {
        for (int place = 1; place <= 5; ++place) {
            // Faces 1-50 only: the last two never flash by.
            picCard[place]->setNumber(static_cast<int>(random() * 50 + 1));
            if (ctx.PlaySounds) {
                PlayGameSound(ctx, QStringLiteral("deal.wav"), false);
            } else {
                Timing::Pause(0.1);
            }
            if (!stillHere(self)) {
                return false;
            }
            Timing::processEvents();
            if (!stillHere(self)) {
                return false;
            }
        }
    }
    return true;
}

void frmMain::btnDiscard_Click(int place) {
    QPointer<frmMain> self(this);
    const bool hold = !HoldMarks[place];
    HoldMarks[place] = hold;
    btnDiscard[place]->setForeColor(vbColor(hold ? HoldText : DiscardText));
    btnDiscard[place]->setText(QStringLiteral("&%1 - %2")
                                   .arg(place)
                                   .arg(hold ? QStringLiteral("Hold") : QStringLiteral("Discard")));
    SSPanel2[place]->setBackColor(vbColor(hold ? HoldFrame : DiscardFrame));
    PlayGameSound(ctx, hold ? QStringLiteral("bloop.wav") : QStringLiteral("bloop2.wav"), true);
    if (!stillHere(self)) {
        return;
    }
    SSPanelStatus->setCaption(DrawPrompt);
}

void frmMain::picCard_Click(int place) {
    if (!btnDraw->isHidden()) {
        btnDiscard_Click(place);
    }
}

void frmMain::btnDraw_Click() {
    if (handRunning || btnDraw->isHidden()) {
        return;
    }
    runHandStep(&frmMain::drawHand);
}

bool frmMain::drawHand() {
    setDealDrawEnabled(false);
    setQuickBetsEnabled(false);
    for (int k = 1; k <= 5; ++k) {
        btnDiscard[k]->hide();
    }
    // Marks are read as the draw reaches each place: a card clicked while
    // the draw runs is drawn by its new mark if the draw has not passed it.
    for (int k = 1; k <= 5; ++k) {
        if (!HoldMarks[k]) {
            ThrowCard(k);
            if (!DrawCard(k)) {
                return false;
            }
        }
    }
    DetectHand();
    if (!CalculateWinnings()) {
        return false;
    }

    btnDraw->hide();
    btnDeal->show();
    if (Balance <= 0) {
        txtCurrentBet->setEnabled(false);
    } else {
        txtCurrentBet->setEnabled(true);
        readyBetBox();
    }
    setDealDrawEnabled(true);
    setQuickBetsEnabled(true);
    return true;
}

bool frmMain::CalculateWinnings() {
    QPointer<frmMain> self(this);
    for (int k = 1; k <= 5; ++k) {
        SSPanel2[k]->setBackColor(vbColor(SettledFrame));
    }
    Money money = Balance;
    const bool win = HandCategory >= OnePair && HandCategory <= RoyalFlush;
    if (win) {
        // The deal refused every bet whose top payout could not be held.
        if (const auto paid = settledBalance(money, CurrentBet, HandCategory)) {
            money = *paid;
        }
    }

    PlayGameSound(ctx, win ? QStringLiteral("scor1.wav") : QStringLiteral("nohand.wav"), true);
    if (!stillHere(self)) {
        return false;
    }

    if (win) {
        for (int flash = 0; flash < 3; ++flash) {
            for (const unsigned int colour : {FlashGreen, FlashBlue}) {
                SSPanel1->setBackColor(vbColor(colour));
                SSPanel1->repaint();
                Timing::Pause(0.15);
                if (!stillHere(self)) {
                    return false;
                }
            }
        }
    }

    if (money > 0) {
        setBalance(money);
    } else {
        bool startedOver = false;
        const bool alive = offerNewGame(startedOver);
        if (!alive || startedOver) {
            return alive;
        }
    }
    ctx.CurrentBalance = lblPlayersMoney->text();

    if (promo != nullptr) {
        promo->rotate();
    }
    return stillHere(self);
}

void frmMain::MenuPlayDealOrDraw_Click() {
    if (handRunning) {
        return;
    }
    if (!btnDraw->isHidden()) {
        btnDraw_Click();
    } else {
        btnDeal_Click();
    }
}

} // namespace quintaro
