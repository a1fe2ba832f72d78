#include "table/balance_label.h"

#include "shell/geometry.h"
#include "shell/money.h"
#include "shell/widgets.h"
#include "table/table_accessible.h"
#include "table/table_game.h"
#include "table/table_look.h"
#include "table/table_scale.h"

namespace quintaro {

BalanceLabel::BalanceLabel(const TableGame& game, QWidget* parent)
    : QLabel(parent), designed(designFont(9.75)) {
    setObjectName(QStringLiteral("balance"));
    setFont(designed);
    setTextColor(this, vbColor(0x0080FF80));
    setGeometry(twRect(7200, 240, 1650, 240));
    setText(balanceCaption(0));
    setAccessibleName(tr("Account balance: ") + text().trimmed());
    connect(&game, &TableGame::balanceChanged, this,
            [this](Money balance) { showBalance(balance); });
}

void BalanceLabel::showBalance(Money balance) {
    const QString caption = balanceCaption(balance);
    setFont(
        fittedFont(design_scale::scaled(designed, design_scale::factorOf(this)), caption, width()));
    setText(caption);
    rename(this, tr("Account balance: ") + caption.trimmed());
}

} // namespace quintaro
