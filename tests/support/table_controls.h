#pragma once

#include <QList>
#include <QString>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QWidget;

namespace quintaro {
class CardPicture;
class HeldMarker;
class PayoutLine;
class SSCommand;
class SSPanel;
class frmMain;
} // namespace quintaro

// The card table's controls as a test reaches them: by their object names,
// the way a player finds them by their place. A control that is not there
// fails the lookup with a warning and returns null.
namespace quintaro::test {

QWidget* tableControl(const frmMain* table, const QString& name);

QLineEdit* betBox(const frmMain* table);
QLabel* balanceLabel(const frmMain* table);
QLabel* wonLabel(const frmMain* table);
QPushButton* quickBet(const frmMain* table, int share);
QWidget* bettingPanel(const frmMain* table);

SSPanel* cardPlate(const frmMain* table);
SSPanel* cardFrame(const frmMain* table, int place);
CardPicture* cardFace(const frmMain* table, int place);
SSCommand* holdButton(const frmMain* table, int place);
HeldMarker* heldBadge(const frmMain* table, int place);

SSPanel* statusPanel(const frmMain* table);
SSPanel* dealPanel(const frmMain* table);
SSPanel* drawPanel(const frmMain* table);

QWidget* schedulePanel(const frmMain* table);
QLabel* scheduleHeading(const frmMain* table);
PayoutLine* scheduleLine(const frmMain* table, int line); // 0 top, 1 bottom
// The pay lines of a game other than the own, top first.
QList<PayoutLine*> gameScheduleLines(const frmMain* table);

QMenu* tableMenu(const frmMain* table, const QString& name); // fileMenu, playMenu, helpMenu
QAction* menuItem(const frmMain* table, const QString& name);

} // namespace quintaro::test
