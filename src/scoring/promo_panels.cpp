#include "scoring/promo_panels.h"

#include <QWidget>

namespace quintaro {

PromoPanels::PromoPanels(AppContext& context, QWidget* table, int) : QObject(table), ctx(context) {}

void PromoPanels::rotate() {}

} // namespace quintaro
