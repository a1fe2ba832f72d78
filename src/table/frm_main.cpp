#include "table/frm_main.h"

#include "shell/app_context.h"

namespace quintaro {

frmMain::frmMain(AppContext& context, QWidget* parent) : QMainWindow(parent), ctx(context) {}

void ShowCardTable(AppContext& ctx, bool repaintNow) {
    Q_UNUSED(ctx);
    Q_UNUSED(repaintNow);
}

} // namespace quintaro
