// Play > Game...: which game the table deals and which pay table it pays
// by, kept for each player, and the pay table shown under the cards.

#include "table/frm_main.h"

#include "shell/app_context.h"
#include "shell/geometry.h"
#include "table/game_dialog.h"
#include "table/payout_schedule.h"

#include <QAction>
#include <QFontMetricsF>
#include <QLabel>
#include <QMenu>

namespace quintaro {

namespace {

const QString Separator = QStringLiteral("   |   ");

QFont scheduleFont(double points) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(points);
    return font;
}

QString entryText(const GameRules& rules, int line) {
    return rules.lineName(line) + QStringLiteral(" : ") + QString::number(rules.pay(line)) +
           QStringLiteral("-1");
}

// The entries in rows no wider than width, lowest line first.
QList<QList<ScheduleEntry>> wrapEntries(const GameRules& rules, const QFont& font, double width) {
    const QFontMetricsF metrics(font);
    QList<QList<ScheduleEntry>> rows;
    QString row;
    for (int line = 1; line <= rules.lineCount(); ++line) {
        const QString text = entryText(rules, line);
        if (rows.isEmpty() || metrics.horizontalAdvance(row + Separator + text) > width) {
            rows.append(QList<ScheduleEntry>());
            row.clear();
        } else {
            rows.last().last().separator = Separator;
            row += Separator;
        }
        rows.last().append({line, text, QString()});
        row += text;
    }
    return rows;
}

} // namespace

void frmMain::buildGameItems() {
    MenuPlay->addSeparator();
    MenuPlayGame = MenuPlay->addAction(tr("&Game..."));
    connect(MenuPlayGame, &QAction::triggered, this, &frmMain::MenuPlayGame_Click);
    // The game changes between hands only.
    connect(game, &TableGame::phaseChanged, this, [this](TableGame::Phase phase) {
        MenuPlayGame->setEnabled(phase == TableGame::Phase::Betting);
    });
    connect(game, &TableGame::rulesChanged, this, &frmMain::showPayTable);
}

void frmMain::setGameChooser(GameChooser chooser) {
    gameChooser = std::move(chooser);
}

void frmMain::MenuPlayGame_Click() {
    if (handRunning || game->phase() != TableGame::Phase::Betting) {
        return;
    }
    if (gameChooser) {
        if (const auto chosen = gameChooser(game->rules())) {
            chooseGame(*chosen);
        }
        return;
    }
    // Window-modal and answered through its signal: the table waits
    // without a loop of its own.
    const QString file = ctx.SettingsFile;
    const QString player = seatedPlayer();
    auto* dialog = new GameDialog(
        game->rules(), [file, player](GameId id) { return readPlayerTable(file, player, id); },
        this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    connect(dialog, &QDialog::accepted, this, [this, dialog] { chooseGame(dialog->chosen()); });
    dialog->open();
}

bool frmMain::chooseGame(const GameRules& rules) {
    if (handRunning || game->phase() != TableGame::Phase::Betting) {
        return false;
    }
    writePlayerRules(ctx.SettingsFile, seatedPlayer(), rules);
    rulesPlayer = seatedPlayer();
    rulesLoaded = true;
    if (rules != game->rules() && game->setRules(rules)) {
        StartUpRoutine();
    }
    return true;
}

void frmMain::loadPlayerRules() {
    if (rulesLoaded && rulesPlayer == seatedPlayer()) {
        return;
    }
    if (handRunning || game->phase() != TableGame::Phase::Betting) {
        return;
    }
    rulesLoaded = true;
    rulesPlayer = seatedPlayer();
    const GameRules rules = readPlayerRules(ctx.SettingsFile, seatedPlayer());
    if (rules != game->rules() && game->setRules(rules)) {
        StartUpRoutine();
    }
}

void frmMain::showPayTable() {
    qDeleteAll(gameSchedule);
    gameSchedule.clear();
    const GameRules& rules = game->rules();
    const bool own = rules.ownGame();
    lblScheduleTop->setVisible(own);
    lblScheduleBottom->setVisible(own);
    const QString heading = tr("Winning Hands: Payout");
    Label1->setText(own ? heading
                        : heading + QStringLiteral("   \u2014   %1, %2")
                                        .arg(gameName(rules.game()), rules.playerTable()
                                                                         ? tr("your own table")
                                                                         : tableName(rules.table)));
    Label1->adjustSize();
    if (own) {
        return;
    }

    // As many rows as the frame holds below the heading, in the largest
    // type that lets every line fit.
    const int left = tw(480);
    const int top = Label1->geometry().bottom() + 1;
    const double width = fraWinners->width() - left - tw(240);
    QList<QList<ScheduleEntry>> rows;
    QFont font;
    for (const double points : {8.25, 7.5, 7.0, 6.5, 6.0}) {
        font = scheduleFont(points);
        rows = wrapEntries(rules, font, width);
        if (top + rows.size() * QFontMetrics(font).height() <= fraWinners->height()) {
            break;
        }
    }
    const int rowHeight = QFontMetrics(font).height();
    for (qsizetype r = 0; r < rows.size(); ++r) {
        auto* line = new PayoutLine(rows[r], tr("Payout schedule, line %1").arg(r + 1), font,
                                    Qt::white, fraWinners);
        line->placeText({left, top + static_cast<int>(r) * rowHeight});
        line->show();
        gameSchedule.append(line);
    }
}

} // namespace quintaro
