#pragma once

#include <QMainWindow>

namespace quintaro {

struct AppContext;

// The card table. (Placeholder until the table lands.)
class frmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMain(AppContext& ctx, QWidget* parent = nullptr);

private:
    AppContext& ctx;
};

// Shows the card table for ctx.CurrentPlayer, loading it at its first
// showing; repaintNow repaints it at once.
void ShowCardTable(AppContext& ctx, bool repaintNow = false);

} // namespace quintaro
