#include "table/frm_main.h"

#include "shell/app_context.h"
#include "shell/card_pictures.h"
#include "shell/effects.h"
#include "shell/geometry.h"
#include "shell/timeline.h"
#include "shell/timing.h"
#include "shell/widgets.h"
#include "strategy/chart_window.h"
#include "table/bet_box.h"
#include "table/payout_schedule.h"
#include "table/table_accessible.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QWindow>

namespace quintaro {

namespace {

// The client area as laid out: wide enough for the bet area and the
// payout lines, tall enough to show the payout lines whole; the strip
// Label4(1) lies below it.
constexpr int ClientWidthTw = 10290;
constexpr int ClientHeightTw = 7620;

// The designed faces: "MS Sans Serif" and "Arial" both map to Liberation
// Sans, which keeps Arial's metrics.
QFont designFont(double points, bool bold = false) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

void setTextColor(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    widget->setPalette(palette);
}

void setBackground(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QLabel* makeLabel(QWidget* parent, const QString& text, const QFont& font, const QColor& color) {
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    setTextColor(label, color);
    return label;
}

// The client area: the card-table blue, bright at the top and fading to
// black, over the 512-unit vertical scale.
class TableClient : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        paintGradient(painter, size(), cardTableGradient());
    }
};

} // namespace

frmMain::frmMain(AppContext& context, QWidget* parent)
    : QMainWindow(parent), ctx(context), game(new TableGame(this)), pace(new Timeline(this)) {
    installDrawnControls();
    setWindowTitle(QStringLiteral("Quintaro"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);

    client = new TableClient(this);
    client->setFixedSize(tw(ClientWidthTw), tw(ClientHeightTw));
    setCentralWidget(client);

    buildCardArea();
    buildBetArea();
    buildPayoutArea();
    buildMenus();
    buildFeedback();
    connectGame();
    buildStrategyItems();
    buildGameItems();
    connectFeedback();
    setUpAccessibility();
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &frmMain::followFocus);

    // A fixed single border: the window keeps the size of its client area
    // plus the menu bar.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

frmMain::~frmMain() = default;

bool frmMain::idle() const {
    // Once the program is ending no step runs any more, so a hand cut
    // short is as still as one that has ended.
    return !pace->busy() && !MotionRunning(this) && (!handRunning || Timing::stopping());
}

void frmMain::buildCardArea() {
    // The shadow first, so that the plate lies over it.
    Shape3 = new Shape(client, Qt::black);
    Shape3->setGeometry(twRect(840, 225, 8775, 3900));
    Shape6 = new Shape(client, vbColor(0x00C00000), vbColor(0x00FF0000));
    Shape6->setGeometry(twRect(780, 200, 8775, 3855));

    SSPanel1 = new SSPanel(client);
    SSPanel1->setGeometry(twRect(1080, 480, 8295, 2535));
    SSPanel1->setBackColor(vbColor(0x00800000));

    for (int k = 1; k <= 5; ++k) {
        const int left = 360 + 1560 * (k - 1);
        auto* frame = new SSPanel(SSPanel1);
        frame->setGeometry(twRect(left, 240, 1307, 1695));
        frame->setBackColor(vbColor(0x00FFFF00));
        connect(frame, &SSPanel::clicked, this, [this, k] { picCard_Click(k); });
        SSPanel2[k] = frame;

        // Clicks on the picture reach its frame, which does the same.
        auto* picture = new CardPicture(frame);
        picture->setGeometry(twRect(120, 120, 1065, 1455));
        picture->setAttribute(Qt::WA_TransparentForMouseEvents);
        picture->setNumber(CardBackPicture);
        picCard[k] = picture;

        auto* button = new SSCommand(SSPanel1);
        button->setGeometry(twRect(left, 2040, k == 1 ? 1305 : 1307, 375));
        button->setFont(designFont(8.25, true));
        button->setBackColor(vbColor(0x00C0C0C0));
        button->hide();
        connect(button, &SSCommand::clicked, this, [this, k] { btnDiscard_Click(k); });
        btnDiscard[k] = button;
    }

    SSPanelStatus = new SSPanel(client);
    SSPanelStatus->setGeometry(twRect(1080, 3000, 8295, 375));
    SSPanelStatus->setCaption(tr("Welcome"));
    SSPanelStatus->setForeColor(vbColor(0x00404040));
    SSPanelStatus->setBackColor(vbColor(0x00C0C0C0));
    SSPanelStatus->setFont(designFont(9.75, true));

    auto makeDealPanel = [this](const QRect& geometry, const QString& caption) {
        auto* panel = new SSPanel(client);
        panel->setGeometry(geometry);
        panel->setCaption(caption);
        panel->setForeColor(vbColor(0x00008000));
        panel->setBackColor(vbColor(0x00E0E0E0));
        panel->setFont(designFont(8.25, true));
        panel->setCursor(Qt::PointingHandCursor);
        return panel;
    };
    btnDeal = makeDealPanel(twRect(2520, 3480, 5295, 495), tr(">>>>>>>  F12 - Deal  <<<<<<<"));
    connect(btnDeal, &SSPanel::clicked, this, &frmMain::btnDeal_Click);
    btnDraw = makeDealPanel(twRect(2400, 3480, 5535, 495), tr(">>>>>>>  F12 - Draw  <<<<<<<"));
    btnDraw->hide();
    connect(btnDraw, &SSPanel::clicked, this, &frmMain::btnDraw_Click);

    for (int i = 0; i < 5; ++i) {
        auto* filler = new QLabel(client);
        filler->setGeometry(twRect(1320, 4440 + 120 * i, 7515, 45));
        setBackground(filler, vbColor(0x00808080));
        lblFiller[static_cast<std::size_t>(i)] = filler;
    }
}

void frmMain::buildBetArea() {
    Frame1 = new QWidget(client);
    Frame1->setGeometry(twRect(360, 5640, 9585, 1095));
    setBackground(Frame1, vbColor(0x00800000));

    Shape5 = new Shape(Frame1, Qt::black);
    Shape5->setGeometry(twRect(600, 120, 8580, 900));
    Shape7 = new Shape(Frame1, vbColor(0x00C00000), vbColor(0x00FF0000));
    Shape7->setGeometry(twRect(600, 110, 8535, 855));

    const QFont labelFont = designFont(9.75);
    BetBoxFont = designFont(8.25);
    lblCurrentBet = makeLabel(Frame1, tr("Current Bet:"), labelFont, Qt::white);
    lblCurrentBet->move(tw(1080), tw(240));
    lblCurrentBet->adjustSize();

    txtCurrentBet = new BetBox(Frame1);
    txtCurrentBet->setGeometry(twRect(2160, 240, 1335, 285));
    txtCurrentBet->setFont(BetBoxFont);
    connect(txtCurrentBet, &QLineEdit::textChanged, this, [this](const QString& text) {
        // The frame and the text margins take about eight pixels.
        txtCurrentBet->setFont(fittedFont(BetBoxFont, text, txtCurrentBet->width() - 8));
    });
    txtCurrentBet->installEventFilter(this);
    // Typed text must pass the key filter; an input method would go round it.
    txtCurrentBet->setAttribute(Qt::WA_InputMethodEnabled, false);

    Label2 = makeLabel(Frame1, tr("Account Balance:"), labelFont, Qt::white);
    Label2->move(tw(5520), tw(240));
    Label2->adjustSize();

    BalanceFont = labelFont;
    lblPlayersMoney = makeLabel(Frame1, balanceCaption(0), labelFont, vbColor(0x0080FF80));
    lblPlayersMoney->setGeometry(twRect(7200, 240, 1650, 240));

    const std::array<int, 6> lefts = {0, 1200, 2640, 4080, 5640, 7200};
    for (int n = 1; n <= 5; ++n) {
        auto* button = new QPushButton(tr("Bet %1%   (F%2)").arg(n * 10).arg(n + 4), Frame1);
        button->setGeometry(twRect(lefts[static_cast<std::size_t>(n)], 600, 1300, 250));
        button->setFont(designFont(8.25));
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, n] { btnBet_Click(n); });
        btnBet[static_cast<std::size_t>(n)] = button;
    }
}

void frmMain::buildPayoutArea() {
    fraWinners = new QWidget(client);
    fraWinners->setGeometry(twRect(360, 6720, 9585, 900));
    setBackground(fraWinners, vbColor(0x00800000));

    Label1 = makeLabel(fraWinners, tr("Winning Hands: Payout"), designFont(8.25, true), Qt::white);
    Label1->move(tw(600), tw(75));
    Label1->adjustSize();

    const QFont lineFont = designFont(8.25);
    lblScheduleTop = new PayoutLine(0, lineFont, Qt::white, fraWinners);
    lblScheduleTop->placeText({tw(960), tw(360)});
    lblScheduleBottom = new PayoutLine(1, lineFont, Qt::white, fraWinners);
    lblScheduleBottom->placeText({tw(480), tw(600)});

    // Below the visible client area; nothing writes to it.
    Label4_1 = makeLabel(client, QString(), designFont(18), Qt::white);
    Label4_1->setGeometry(twRect(0, 7800, 10680, 435));
    Label4_1->setAlignment(Qt::AlignCenter);
    setBackground(Label4_1, Qt::black);
}

void frmMain::buildMenus() {
    MenuFile = menuBar()->addMenu(tr("&File"));
    MenuFileNewPlayer = MenuFile->addAction(tr("New &Player"));
    connect(MenuFileNewPlayer, &QAction::triggered, this, &frmMain::MenuFileNewPlayer_Click);
    MenuFileUseSound = MenuFile->addAction(tr("Use &Sound Effects"));
    MenuFileUseSound->setCheckable(true);
    MenuFileUseSound->setChecked(true);
    connect(MenuFileUseSound, &QAction::triggered, this, &frmMain::MenuFileUseSound_Click);
    MenuFile->addSeparator();
    MenuFileExit = MenuFile->addAction(tr("E&xit"));
    connect(MenuFileExit, &QAction::triggered, this, &frmMain::MenuFileExit_Click);

    MenuPlay = menuBar()->addMenu(tr("&Play"));
    for (int n = 1; n <= 5; ++n) {
        QAction* item = MenuPlay->addAction(tr("Bet %1% of Account Balance NOW").arg(n * 10));
        item->setShortcut(QKeySequence(Qt::Key_F4 + n));
        connect(item, &QAction::triggered, this, [this, n] { MenuPlayBetNow_Click(n); });
        MenuPlayBetNow[static_cast<std::size_t>(n)] = item;
    }
    MenuPlay->addSeparator();
    MenuPlayDealOrDraw = MenuPlay->addAction(tr("Deal/Draw Cards"));
    MenuPlayDealOrDraw->setShortcut(QKeySequence(Qt::Key_F12));
    connect(MenuPlayDealOrDraw, &QAction::triggered, this, &frmMain::MenuPlayDealOrDraw_Click);

    mnuHelp = menuBar()->addMenu(tr("&Help"));
    menuContents = mnuHelp->addAction(tr("&Contents"));
    menuContents->setShortcut(QKeySequence(Qt::Key_F1));
    connect(menuContents, &QAction::triggered, this, &frmMain::menuContents_Click);
    MenuHelpShowQuickStart = mnuHelp->addAction(tr("Show &Quick Start Information"));
    connect(MenuHelpShowQuickStart, &QAction::triggered, this,
            &frmMain::MenuHelpShowQuickStart_Click);
    mnuHelp->addSeparator();
    MenuHelpDonation = mnuHelp->addAction(tr("Make a Small &Donation to Support this Program"));
    connect(MenuHelpDonation, &QAction::triggered, this, &frmMain::MenuHelpDonation_Click);
    MenuHelpStakewise = mnuHelp->addAction(tr("Are you ready for a real &Stakewise?"));
    connect(MenuHelpStakewise, &QAction::triggered, this, &frmMain::MenuHelpStakewise_Click);
    mnuHelp->addSeparator();
    MenuHelpCheckForUpdates = mnuHelp->addAction(tr("Check for &Updates"));
    connect(MenuHelpCheckForUpdates, &QAction::triggered, this,
            &frmMain::MenuHelpCheckForUpdates_Click);
    menuAbout = mnuHelp->addAction(tr("&About"));
    connect(menuAbout, &QAction::triggered, this, &frmMain::menuAbout_Click);
    // Beside the described items: the chart of the game in play.
    mnuHelp->addSeparator();
    connect(mnuHelp->addAction(tr("Strategy C&hart")), &QAction::triggered, this,
            [this] { ShowStrategyChart(this, Game().rules()); });
}

} // namespace quintaro
