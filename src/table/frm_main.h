#pragma once

#include "shell/durations.h"
#include "shell/money.h"
#include "table/table_game.h"

#include <QFont>
#include <QList>
#include <QMainWindow>
#include <QPointer>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QShortcut;
class QWindow;

namespace quintaro {

struct AppContext;
class BalanceKeeper;
class CardPicture;
class HoldAnalyzer;
class HeldMarker;
class PayoutLine;
class PromoPanels;
class SSCommand;
class SSPanel;
class Shape;
class Timeline;

// The card table: the view of one TableGame, with the window's life and
// menus. It paces the hand, plays its sounds, asks the player and shows
// what the game signals; every rule and all of the hand's state live in
// the game. Controls are open so that tests can look at the table the way
// a player does.
//
// A deal and a draw are each a chain of steps on the table's Timeline
// (every wait a named duration, every sound waited for by its length), so
// the event loop turns between steps and input arrives in the middle of a
// deal or a draw: handRunning refuses a second deal or draw, and the game
// refuses what its phase does not allow. Only modal boxes nest an event
// loop; procedures that show one return false when the table has gone or
// the program is ending, and their callers stop without touching the
// window.
class frmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMain(AppContext& ctx, QWidget* parent = nullptr);
    ~frmMain() override;

    // --- life of the window ---
    bool Form_Load();
    void Form_Activate();
    // The player leaves the table: the balance keeper writes what they own.
    void SaveScore();
    // Whether the players file holds what the table owes the player; while
    // it does not, no hand is dealt.
    bool balanceSaved() const;
    // The player seated at the table, whose hand and balance these are
    // (the roster may have chosen another since, who sits down between
    // hands).
    QString seatedPlayer() const;

    // --- the hand's steps, paced and shown ---
    bool StartUpRoutine();
    bool NewGame();

    // --- events ---
    void btnDeal_Click();
    void btnDraw_Click();
    void btnDiscard_Click(int place);
    void picCard_Click(int place);
    void btnBet_Click(int share);
    void MenuPlayBetNow_Click(int share);
    void MenuPlayDealOrDraw_Click();
    void MenuPlayStatistics_Click();
    void MenuPlayFastPlay_Click();
    void MenuFileNewPlayer_Click();
    void MenuFileUseSound_Click();
    void MenuFileExit_Click();
    void menuContents_Click();
    void MenuHelpShowQuickStart_Click();
    void MenuHelpDonation_Click();
    void MenuHelpStakewise_Click();
    void MenuHelpCheckForUpdates_Click();
    void menuAbout_Click();
    // The strategy items at the end of the Play menu.
    void MenuPlayHint_Click();
    void MenuPlayTrainer_Click();
    void MenuPlayAnalyze_Click();
    // Play > Game...: the game and the pay table, kept for the player.
    void MenuPlayGame_Click();
    // Plays by rules from the next hand on and keeps them for the player;
    // false while a hand runs.
    bool chooseGame(const GameRules& rules);
    // How Play > Game... asks: the game dialog, unless a test answers.
    using GameChooser = std::function<std::optional<GameRules>(const GameRules& current)>;
    void setGameChooser(GameChooser chooser);

    // Where each reseed takes its seed from; the clock unless a test fixes
    // it, so that a seeded table deals the same cards every run.
    void setSeedSource(std::function<std::uint64_t()> source);

    // How New Player shows the roster: modally, by ShowRoster, unless a
    // test puts a scripted roster in its place.
    void setRosterOpener(std::function<void(AppContext&)> opener);

    // Where the table finds a player's hand in play when the player sits
    // down (the program's start, New Player): the program layer installs
    // the hand history's. Installed after the first activation, it looks at
    // once.
    void setHandInPlaySource(std::function<std::optional<HandInPlay>(const QString&)> source);
    // Takes up the current player's kept hand in the hold phase; false when
    // there is none or the table is not between hands.
    bool resumeHandInPlay();

    // True while a deal, a draw or its settlement runs.
    bool handInPlay() const { return handRunning; }
    // Nothing runs or waits on the table's timeline: the deal or draw has
    // ended and the last sound it waits for has been waited for.
    bool idle() const;

    // The game this table shows.
    TableGame& Game() { return *game; }
    const TableGame& Game() const { return *game; }

    bool AlreadyActivated = false;

    // --- controls (arrays indexed as designed, unused slots empty) ---
    QWidget* client = nullptr; // the client area with the gradient
    Shape* Shape3 = nullptr;
    Shape* Shape6 = nullptr;
    SSPanel* SSPanel1 = nullptr;
    std::array<SSPanel*, 6> SSPanel2{};
    std::array<CardPicture*, 6> picCard{};
    std::array<SSCommand*, 6> btnDiscard{};
    SSPanel* SSPanelStatus = nullptr;
    SSPanel* btnDeal = nullptr;
    SSPanel* btnDraw = nullptr;
    std::array<QLabel*, 5> lblFiller{};
    QWidget* Frame1 = nullptr;
    Shape* Shape5 = nullptr;
    Shape* Shape7 = nullptr;
    QLabel* lblCurrentBet = nullptr;
    QLineEdit* txtCurrentBet = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* lblPlayersMoney = nullptr;
    std::array<QPushButton*, 6> btnBet{};
    QWidget* fraWinners = nullptr;
    QLabel* Label1 = nullptr;
    PayoutLine* lblScheduleTop = nullptr;    // One Pair ... Straight Flush
    PayoutLine* lblScheduleBottom = nullptr; // Three of a Kind ... Royal Flush
    QLabel* Label4_1 = nullptr;

    QMenu* MenuFile = nullptr;
    QAction* MenuFileNewPlayer = nullptr;
    QAction* MenuFileUseSound = nullptr;
    QAction* MenuFileExit = nullptr;
    QMenu* MenuPlay = nullptr;
    std::array<QAction*, 6> MenuPlayBetNow{};
    QAction* MenuPlayDealOrDraw = nullptr;
    QAction* MenuPlayStatistics = nullptr;
    QAction* MenuPlayFastPlay = nullptr;
    QMenu* mnuHelp = nullptr;
    QAction* menuContents = nullptr;
    QAction* MenuHelpShowQuickStart = nullptr;
    QAction* MenuHelpDonation = nullptr;
    QAction* MenuHelpStakewise = nullptr;
    QAction* MenuHelpCheckForUpdates = nullptr;
    QAction* menuAbout = nullptr;
    QAction* MenuPlayHint = nullptr;
    QAction* MenuPlayTrainer = nullptr;
    QAction* MenuPlayAnalyze = nullptr;
    QAction* MenuPlayGame = nullptr;
    QPointer<HoldAnalyzer> analyzer; // while open

    PromoPanels* promo = nullptr;

    // --- beside the designed table ---
    std::array<HeldMarker*, 6> heldMarker{}; // over each held card until the next deal
    QLabel* lblWon = nullptr;                // "Won $200.00" until the next deal
    std::array<QShortcut*, 11> holdKeys{};   // 1-5, then the keypad 1-5 at 6-10
    QList<PayoutLine*> gameSchedule;         // the pay lines of a game other than the own
    QString handResult;                      // "Two Pair, won $200.00", "No Hand"
    QPointer<QWidget> resultHolder;          // the control that tells it

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildCardArea();
    void buildBetArea();
    void buildPayoutArea();
    void buildMenus();
    // Held markers, the amount won, the hold keys and Fast Play.
    void buildFeedback();
    void connectFeedback();
    void showWin(Money payout, int category);
    const durations::HandPacing& pacing() const;
    // Names and roles for assistive tools, keyboard reach, announcements.
    void setUpAccessibility();
    void connectAccessibility();
    void describeCard(int place);
    // Hands the last result to the control that has the keyboard once the
    // hand is over, where a screen reader reads it.
    void tellHandResult();
    bool panelKeyPress(QObject* watched, QEvent* event);

    void connectGame();
    void followFocus(QWindow* window);
    bool activatedFromOwnWindow() const;
    void showBalance(Money balance);
    void showCard(int place, QChar card);
    void showHold(int place, bool hold);
    // The frame a click gives a card, after its hold mark.
    void paintHoldFrame(int place);
    // Reads and checks the bet and starts the deal's show; false when no
    // deal starts.
    bool dealHand();
    void startDeal();
    void startDraw();
    void beginHandStep();
    // The deal or the draw has ended: the table takes input again.
    void endHandStep();
    void showDealFace(int face);
    void dealCards();
    void dealCard(int place);
    void finishDealing();
    // The pause and sound after a card lands, then next.
    void paceCard(std::function<void()> next);
    void drawNextCard();
    void CalculateWinnings();
    void flashWin(const TableGame::Settlement& settlement, int colour);
    void payOut();
    void finishDraw();
    // The table's controls as a reset leaves them: card backs, the Deal
    // panel, the bet box ready.
    bool showResetTable();
    // The out-of-money question: Yes starts over (startedOver), No shows a
    // balance of 0. False when the table went away meanwhile.
    bool offerNewGame(bool& startedOver);
    bool refuseBet(const QString& text);
    void readyBetBox();
    void setDealDrawEnabled(bool enabled);
    void setQuickBetsEnabled(bool enabled);
    void finishHand();
    bool betKeyPress(QKeyEvent* event);

    void buildStrategyItems();
    // The trainer's question before a draw; false to go back to holding
    // (or when the table went away meanwhile).
    bool trainerAllowsDraw();

    void buildGameItems();
    // The pay table of the game in play under the cards.
    void showPayTable();
    // The chosen player's game, once per player and between hands.
    void loadPlayerRules();

    AppContext& ctx;
    TableGame* game = nullptr;
    QFont BalanceFont; // as designed; smaller only for amounts that need it
    QFont BetBoxFont;
    std::function<void(AppContext&)> rosterOpener;
    std::function<std::optional<HandInPlay>(const QString&)> handInPlaySource;
    // A player has just sat down: the next activation takes up their hand.
    bool seatPending = true;
    enum class FocusHolder { None, Table, MessageBox, OwnWindow };
    FocusHolder currentFocus = FocusHolder::None;
    FocusHolder previousFocus = FocusHolder::None;
    bool handRunning = false;
    Timeline* pace = nullptr;                        // the hand's steps
    const durations::HandPacing* handPace = nullptr; // fixed for one deal or draw
    BalanceKeeper* keeper = nullptr;                 // the players file's one writer
    // A player is on the way to the table (its first showing, New Player):
    // the next activation between hands seats them.
    bool playerArriving = true;
    bool newPlayerWaiting = false;
    QString rulesPlayer; // whose game the table plays
    bool rulesLoaded = false;
    GameChooser gameChooser;
};

// Shows the card table for ctx.CurrentPlayer, loading it at its first
// showing; repaintNow repaints it at once.
void ShowCardTable(AppContext& ctx, bool repaintNow = false);

} // namespace quintaro
