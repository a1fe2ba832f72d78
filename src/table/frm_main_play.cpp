// The play of a hand: the deck, the deal, holding and drawing, settlement.

#include "table/frm_main.h"

#include "info/promo_panels.h"
#include "players/players_file.h"
#include "shell/app_context.h"
#include "shell/card_pictures.h"
#include "shell/durations.h"
#include "shell/effects.h"
#include "shell/geometry.h"
#include "shell/timing.h"
#include "shell/widgets.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace quintaro {

namespace {

const char* const ShuffledText =
    QT_TRANSLATE_NOOP("quintaro::frmMain", "The cards have been shuffled.  Place your bet.");
const char* const HoldInstruction =
    QT_TRANSLATE_NOOP("quintaro::frmMain", "  -  Click on the cards you wish to hold");
const char* const DrawPrompt = QT_TRANSLATE_NOOP("quintaro::frmMain", "Press F12 to draw");
const char* const ResumedText = QT_TRANSLATE_NOOP("quintaro::frmMain", "Hand resumed: ");
const char* const OutOfMoneyQuestion = QT_TRANSLATE_NOOP(
    "quintaro::frmMain",
    "Sorry, you're out of money!!!  You probably just ran into a bit of bad luck, "
    "would you like to start a new game?");
const char* const BetTooHighQuestion =
    QT_TRANSLATE_NOOP("quintaro::frmMain",
                      "Your bet may not exceed the amount in your account.  Would you like to bet "
                      "all the money in your account?");
const char* const NoBetMessage = QT_TRANSLATE_NOOP("quintaro::frmMain", "Please place a bet.");
const char* const BetTooLargeMessage = QT_TRANSLATE_NOOP(
    "quintaro::frmMain", "This bet is too large for the table: a Royal Flush could not be paid out "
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

void frmMain::connectGame() {
    connect(game, &TableGame::balanceChanged, this, [this](Money balance) {
        const QString caption = balanceCaption(balance);
        lblPlayersMoney->setFont(fittedFont(BalanceFont, caption, lblPlayersMoney->width()));
        lblPlayersMoney->setText(caption);
        // The chosen player's balance follows every change, so that the
        // roster and the save see what the table shows.
        ctx.CurrentBalance = balance;
    });
    connect(game, &TableGame::cardChanged, this, &frmMain::showCard);
    connect(game, &TableGame::holdChanged, this, &frmMain::showHold);
    connect(game, &TableGame::shuffled, this,
            [this] { SSPanelStatus->setCaption(tr(ShuffledText)); });
    connect(game, &TableGame::handNamed, this,
            [this](int category) { SSPanelStatus->setCaption(game->lineName(category)); });
    connect(game, &TableGame::newGameStarted, this,
            [this] { txtCurrentBet->setText(currencyText(TableGame::NewGameBet)); });
}

void frmMain::showCard(int place, QChar card) {
    picCard[place]->setNumber(card.isNull() ? CardBackPicture : cardPicture(card));
}

void frmMain::showHold(int place, bool hold) {
    btnDiscard[place]->setForeColor(vbColor(hold ? HoldText : DiscardText));
    btnDiscard[place]->setText(
        QStringLiteral("&%1 - %2").arg(place).arg(hold ? tr("Hold") : tr("Discard")));
}

void frmMain::paintHoldFrame(int place) {
    SSPanel2[place]->setBackColor(vbColor(game->held(place) ? HoldFrame : DiscardFrame));
}

void frmMain::setSeedSource(std::function<std::uint64_t()> source) {
    game->setSeedSource(std::move(source));
}

bool frmMain::StartUpRoutine() {
    game->StartUpRoutine();
    return showResetTable();
}

bool frmMain::showResetTable() {
    for (int k = 1; k <= 5; ++k) {
        btnDiscard[k]->hide();
        SSPanel2[k]->setBackColor(vbColor(ResetFrame));
    }
    btnDeal->show();
    btnDraw->hide();
    txtCurrentBet->setEnabled(true);
    readyBetBox();
    return !Timing::stopping();
}

bool frmMain::DrawCard(int place) {
    game->dealCard(place);
    return paceCard();
}

bool frmMain::paceCard() {
    QPointer<frmMain> self(this);
    const durations::HandPacing& pace = pacing();
    Timing::Pause(pace.cardLanded);
    if (!stillHere(self)) {
        return false;
    }
    if (ctx.PlaySounds && pace.dealSounds) {
        if (ctx.sound == nullptr || ctx.sound->deviceCount() < 1) {
            return true;
        }
        PlayGameSound(ctx, QStringLiteral("deal.wav"), false);
        if (!stillHere(self)) {
            return false;
        }
        Timing::Pause(durations::AfterDealSound);
        if (!stillHere(self)) {
            return false;
        }
    }
    return true;
}

bool frmMain::NewGame() {
    // The game's new start resets the table itself: one reseed, one shuffle.
    game->NewGame();
    return showResetTable();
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
    startedOver = ctx.messages->question(QString(), tr(OutOfMoneyQuestion), this);
    if (!stillHere(self)) {
        return false;
    }
    if (startedOver) {
        return NewGame();
    }
    game->declineNewGame();
    return true;
}

bool frmMain::balanceSavesBeforeDeal(Money balance) {
    const SaveResult result =
        savePlayerBalance(ctx.PlayersFile, ctx.DataFolder, ctx.CurrentPlayer, balance);
    unsavedReason = result.ok ? QString() : result.error;
    keepFailureTold = false;
    return result.ok;
}

bool frmMain::dealHand() {
    QPointer<frmMain> self(this);
    // A bet is taken as written or not at all: cents, or more decimals
    // than the currency has, are no bet rather than a rounded one.
    const MoneyReading typed = readWholeAmount(txtCurrentBet->text());
    Money bet = typed.amount;

    // Out of money comes first, whatever the box holds.
    TableGame::BetCheck check = game->checkBet(bet);
    if (typed.kind == MoneyReading::TooLarge && check != TableGame::BetCheck::OutOfMoney) {
        return refuseBet(tr(BetTooLargeMessage));
    }
    if (check == TableGame::BetCheck::OutOfMoney) {
        bool startedOver = false;
        return offerNewGame(startedOver);
    }
    if (check == TableGame::BetCheck::MoreThanBalance) {
        const bool betAll = ctx.messages->question(QString(), tr(BetTooHighQuestion), this);
        if (!stillHere(self)) {
            return false;
        }
        if (!betAll) {
            txtCurrentBet->setEnabled(true);
            readyBetBox();
            return true;
        }
        bet = game->Balance;
        check = game->checkBet(bet);
    }
    switch (check) {
    case TableGame::BetCheck::Negative:
        return refuseBet(tr(NoBetMessage));
    case TableGame::BetCheck::TooLargeForTable:
        return refuseBet(tr(BetTooLargeMessage));
    case TableGame::BetCheck::NoBet:
        txtCurrentBet->setText(currencyText(bet));
        return refuseBet(tr(NoBetMessage));
    default:
        break;
    }

    // No hand is played while the players file cannot be written (a full
    // disk, a read-only file): the balance it holds is written once more to
    // find out. The bet itself reaches the file only once the hand in play
    // is kept, below, so that a program ended in between loses no stake.
    if (!balanceSavesBeforeDeal(game->Balance)) {
        return refuseBet(unsavedBalanceText(game->Balance));
    }
    game->takeBet(bet);
    txtCurrentBet->setText(currencyText(bet));

    setDealDrawEnabled(false);
    setQuickBetsEnabled(false);

    if (!runDealAnimation()) {
        return false;
    }

    // The hand in play is kept as soon as its cards are known, and only
    // then does the players file learn of the bet: ended at any moment,
    // the program leaves either both or neither.
    game->beginDeal();
    if (!stillHere(self)) {
        return false;
    }
    keepBalance(game->Balance);
    if (!stillHere(self)) {
        return false;
    }
    for (int k = 1; k <= 5; ++k) {
        if (!DrawCard(k)) {
            return false;
        }
    }
    game->finishDeal();

    btnDeal->hide();
    for (int k = 1; k <= 5; ++k) {
        btnDiscard[k]->show();
    }
    txtCurrentBet->setEnabled(false);
    btnDraw->show();
    SSPanelStatus->setCaption(game->lineName(game->HandCategory) + tr(HoldInstruction));
    setDealDrawEnabled(true);
    return true;
}

bool frmMain::resumeHandInPlay() {
    seatPending = false;
    if (!handInPlaySource || handRunning || game->phase() != TableGame::Phase::Betting) {
        return false;
    }
    const std::optional<HandInPlay> hand = handInPlaySource(ctx.CurrentPlayer);
    if (hand && hand->settledBalance) {
        // Ended after the hand was recorded and before the players file had
        // its balance: the file gets it now, and the hand is over.
        game->setBalance(*hand->settledBalance);
        if (keepBalance(game->Balance) && ctx.forgetHandsInPlay) {
            ctx.forgetHandsInPlay({ctx.CurrentPlayer});
        }
        return false;
    }
    if (!hand || !game->resumeHand(*hand)) {
        return false;
    }
    // Ended after the hand was kept and before the players file learnt of
    // its bet: the bet is taken now, once.
    if (game->Balance == hand->balance + hand->bet) {
        game->setBalance(hand->balance);
        keepBalance(game->Balance);
    }
    btnDeal->hide();
    for (int k = 1; k <= 5; ++k) {
        // Places the draw had already replaced keep their cards.
        btnDiscard[k]->setVisible(game->canToggle(k));
        if (game->held(k)) {
            paintHoldFrame(k);
        }
    }
    txtCurrentBet->setText(currencyText(hand->bet));
    txtCurrentBet->setEnabled(false);
    btnDraw->show();
    SSPanelStatus->setCaption(tr(ResumedText) + handName(game->HandCategory) + tr(HoldInstruction));
    setQuickBetsEnabled(false);
    setDealDrawEnabled(true);
    return true;
}

bool frmMain::runDealAnimation() {
    QPointer<frmMain> self(this);
    const durations::HandPacing& pace = pacing();
    for (int pass = 1; pass <= pace.dealPasses; ++pass) {
        for (int place = 1; place <= 5; ++place) {
            // Faces 1-50 only: the last two never flash by.
            picCard[place]->setNumber(game->randomFace());
            if (ctx.PlaySounds && pace.dealSounds) {
                PlayGameSound(ctx, QStringLiteral("deal.wav"), false);
            } else {
                Timing::Pause(pace.dealFace);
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
    if (!game->toggleHold(place)) {
        return;
    }
    paintHoldFrame(place);
    const bool hold = game->held(place);
    if (pacing().holdSounds) {
        PlayGameSound(ctx, hold ? QStringLiteral("bloop.wav") : QStringLiteral("bloop2.wav"), true);
        if (!stillHere(self)) {
            return;
        }
    }
    SSPanelStatus->setCaption(tr(DrawPrompt));
}

void frmMain::picCard_Click(int place) {
    if (game->canToggle(place)) {
        btnDiscard_Click(place);
    }
}

void frmMain::btnDraw_Click() {
    if (handRunning || !game->holding() || !trainerAllowsDraw()) {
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
    // The game reads each mark as the draw reaches its place: a card
    // clicked while the draw runs is drawn by its new mark if the draw has
    // not passed it.
    game->beginDraw();
    while (game->drawNext() != 0) {
        if (!paceCard()) {
            return false;
        }
    }
    if (!CalculateWinnings()) {
        return false;
    }

    btnDraw->hide();
    btnDeal->show();
    if (game->Balance <= 0) {
        txtCurrentBet->setEnabled(false);
    } else {
        txtCurrentBet->setEnabled(true);
        readyBetBox();
    }
    setDealDrawEnabled(true);
    setQuickBetsEnabled(true);
    // Only now: moving the keyboard to the bet box would talk over it.
    tellHandResult();
    return true;
}

bool frmMain::CalculateWinnings() {
    QPointer<frmMain> self(this);
    for (int k = 1; k <= 5; ++k) {
        SSPanel2[k]->setBackColor(vbColor(SettledFrame));
    }
    const TableGame::Settlement settlement = game->settle();
    // The file learns the outcome at once, together with the hand history,
    // rather than after the sound and the flash.
    keepBalance(settlement.newBalance);
    if (!stillHere(self)) {
        return false;
    }

    const durations::HandPacing& pace = pacing();
    if (pace.resultSounds) {
        PlayGameSound(ctx,
                      settlement.win() ? QStringLiteral("scor1.wav") : QStringLiteral("nohand.wav"),
                      true);
        if (!stillHere(self)) {
            return false;
        }
    }

    if (settlement.win()) {
        for (int flash = 0; flash < pace.winFlashes; ++flash) {
            for (const unsigned int colour : {FlashGreen, FlashBlue}) {
                SSPanel1->setBackColor(vbColor(colour));
                SSPanel1->repaint();
                Timing::Pause(pace.winFlash);
                if (!stillHere(self)) {
                    return false;
                }
            }
        }
    }

    if (!game->payOut(settlement)) {
        bool startedOver = false;
        const bool alive = offerNewGame(startedOver);
        if (alive) {
            keepBalance(game->Balance);
        }
        if (!alive || startedOver) {
            return alive;
        }
    }

    if (promo != nullptr) {
        promo->rotate();
    }
    return stillHere(self);
}

void frmMain::MenuPlayDealOrDraw_Click() {
    if (handRunning) {
        return;
    }
    if (game->holding()) {
        btnDraw_Click();
    } else {
        btnDeal_Click();
    }
}

} // namespace quintaro
