#pragma once

#include "shell/money.h"
#include "strategy/card_codes.h"

#include <QPointer>

#include <optional>

class QWidget;

namespace quintaro {

class HoldAnalyzer;

// Shows the analyzer in window, making it first if there is none or it
// belongs to another parent: a window of its own over parent (which may be
// null), going when closed or with its parent. It is
// given the cards (none: an empty hand to type into), the bet on each hand
// and the hands it is placed on (a window opened for one hand forgets an
// earlier round's), and never reaches back into the window that opened it.
HoldAnalyzer* ShowHoldAnalyzer(QPointer<HoldAnalyzer>& window, QWidget* parent,
                               const std::optional<DealtCards>& cards, Money bet, int hands = 1);

} // namespace quintaro
