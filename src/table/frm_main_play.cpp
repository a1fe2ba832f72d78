// The play of a hand: the deck, the deal, holding and drawing, settlement.

#include "table/frm_main.h"

#include "info/promo_panels.h"
#include "players/players_file.h"
#include "shell/app_context.h"
#include "shell/card_pictures.h"
#include "shell/durations.h"
#include "shell/effects.h"
#include "shell/geometry.h"
#include "shell/timeline.h"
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

// After a modal box or a save that may have told the player something: is
// the table still there to touch?
bool stillHere(const QPointer<frmMain>& table) {
    return !table.isNull() && !Timing::stopping();
}

} // namespace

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

void frmMain::paceCard(Timeline::Step next) {
    // The pause after the card lands, then its click; the next step waits
    // for the click's length as well.
    pace->after(handPace->cardLanded, [this, next = std::move(next)] {
        if (ctx.PlaySounds && handPace->dealSounds && ctx.sound != nullptr &&
            ctx.sound->deviceCount() >= 1) {
            const double sound = PlayGameSound(ctx, QStringLiteral("deal.wav"), false);
            pace->after(sound + durations::AfterDealSound, next);
        } else {
            next();
        }
    });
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
    // A sound the table waits for holds the deal back, as it always has;
    // the deal starts once it has ended.
    if (pace->busy()) {
        pace->after(0, [this] {
            if (!handRunning) {
                startDeal();
            }
        });
        return;
    }
    startDeal();
}

void frmMain::startDeal() {
    QPointer<frmMain> self(this);
    beginHandStep();
    if (!dealHand() && stillHere(self)) {
        endHandStep();
    }
}

void frmMain::beginHandStep() {
    handRunning = true;
    handPace = &pacing();
}

void frmMain::endHandStep() {
    handRunning = false;
    finishHand();
}

bool frmMain::refuseBet(const QString& text) {
    QPointer<frmMain> self(this);
    ctx.messages->critical(QString(), text, this);
    if (stillHere(self)) {
        txtCurrentBet->setEnabled(true);
        readyBetBox();
    }
    return false;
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
        offerNewGame(startedOver);
        return false;
    }
    if (check == TableGame::BetCheck::MoreThanBalance) {
        const bool betAll = ctx.messages->question(QString(), tr(BetTooHighQuestion), this);
        if (!stillHere(self)) {
            return false;
        }
        if (!betAll) {
            txtCurrentBet->setEnabled(true);
            readyBetBox();
            return false;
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
    showDealFace(0);
    return true;
}

void frmMain::showDealFace(int face) {
    if (face == handPace->dealPasses * 5) {
        dealCards();
        return;
    }
    // Faces 1-50 only: the last two never flash by. With sounds on, each
    // face waits for its click instead of its pause.
    picCard[face % 5 + 1]->setNumber(game->randomFace());
    const double wait = ctx.PlaySounds && handPace->dealSounds
                            ? PlayGameSound(ctx, QStringLiteral("deal.wav"), false)
                            : handPace->dealFace;
    pace->after(wait, [this, face] { showDealFace(face + 1); });
}

void frmMain::dealCards() {
    QPointer<frmMain> self(this);
    // The hand in play is kept as soon as its cards are known, and only
    // then does the players file learn of the bet: ended at any moment,
    // the program leaves either both or neither.
    game->beginDeal();
    if (!stillHere(self)) {
        return;
    }
    keepBalance(game->Balance);
    if (!stillHere(self)) {
        return;
    }
    dealCard(1);
}

void frmMain::dealCard(int place) {
    if (place > 5) {
        finishDealing();
        return;
    }
    game->dealCard(place);
    paceCard([this, place] { dealCard(place + 1); });
}

void frmMain::finishDealing() {
    game->finishDeal();
    btnDeal->hide();
    for (int k = 1; k <= 5; ++k) {
        btnDiscard[k]->show();
    }
    txtCurrentBet->setEnabled(false);
    btnDraw->show();
    SSPanelStatus->setCaption(game->lineName(game->HandCategory) + tr(HoldInstruction));
    setDealDrawEnabled(true);
    endHandStep();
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

void frmMain::btnDiscard_Click(int place) {
    if (!game->toggleHold(place)) {
        return;
    }
    paintHoldFrame(place);
    const bool hold = game->held(place);
    if (!pacing().holdSounds) {
        SSPanelStatus->setCaption(tr(DrawPrompt));
        return;
    }
    // The prompt follows the click's sound, and whatever comes next on the
    // table waits for it.
    const double sound =
        PlayGameSound(ctx, hold ? QStringLiteral("bloop.wav") : QStringLiteral("bloop2.wav"), true);
    pace->after(sound, [this] { SSPanelStatus->setCaption(tr(DrawPrompt)); });
}

void frmMain::picCard_Click(int place) {
    if (game->canToggle(place)) {
        btnDiscard_Click(place);
    }
}

void frmMain::btnDraw_Click() {
    if (handRunning || !game->holding()) {
        return;
    }
    if (pace->busy()) {
        pace->after(0, [this] {
            if (!handRunning && game->holding()) {
                startDraw();
            }
        });
        return;
    }
    startDraw();
}

void frmMain::startDraw() {
    if (!trainerAllowsDraw()) {
        return;
    }
    beginHandStep();
    setDealDrawEnabled(false);
    setQuickBetsEnabled(false);
    for (int k = 1; k <= 5; ++k) {
        btnDiscard[k]->hide();
    }
    game->beginDraw();
    drawNextCard();
}

void frmMain::drawNextCard() {
    // The game reads each mark as the draw reaches its place: a card
    // clicked while the draw runs is drawn by its new mark if the draw has
    // not passed it.
    if (game->drawNext() != 0) {
        paceCard([this] { drawNextCard(); });
    } else {
        CalculateWinnings();
    }
}

void frmMain::CalculateWinnings() {
    QPointer<frmMain> self(this);
    for (int k = 1; k <= 5; ++k) {
        SSPanel2[k]->setBackColor(vbColor(SettledFrame));
    }
    const TableGame::Settlement settlement = game->settle();
    // The file learns the outcome at once, together with the hand history,
    // rather than after the sound and the flash.
    keepBalance(settlement.newBalance);
    if (!stillHere(self)) {
        return;
    }
    const double sound = handPace->resultSounds
                             ? PlayGameSound(ctx,
                                             settlement.win() ? QStringLiteral("scor1.wav")
                                                              : QStringLiteral("nohand.wav"),
                                             true)
                             : 0.0;
    pace->after(sound, [this, settlement] { flashWin(settlement, 0); });
}

void frmMain::flashWin(const TableGame::Settlement& settlement, int colour) {
    if (!settlement.win() || colour == handPace->winFlashes * 2) {
        payOut(settlement);
        return;
    }
    SSPanel1->setBackColor(vbColor(colour % 2 == 0 ? FlashGreen : FlashBlue));
    pace->after(handPace->winFlash,
                [this, settlement, colour] { flashWin(settlement, colour + 1); });
}

void frmMain::payOut(const TableGame::Settlement& settlement) {
    if (!game->payOut(settlement)) {
        QPointer<frmMain> self(this);
        bool startedOver = false;
        const bool alive = offerNewGame(startedOver);
        if (!alive) {
            return;
        }
        keepBalance(game->Balance);
        if (!stillHere(self)) {
            return;
        }
        if (startedOver) {
            finishDraw();
            return;
        }
    }
    if (promo != nullptr) {
        // The hand ends once the panels are done; the table takes them
        // along if it goes meanwhile.
        promo->rotate([this] { finishDraw(); });
        return;
    }
    finishDraw();
}

void frmMain::finishDraw() {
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
    endHandStep();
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
