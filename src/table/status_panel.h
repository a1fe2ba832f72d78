#pragma once

#include "shell/widgets.h"

namespace quintaro {

class TableGame;

// The grey panel under the cards that tells the player how the hand
// stands: the shuffle, the hand's name, what to do next.
class StatusPanel : public SSPanel {
    Q_OBJECT
public:
    StatusPanel(const TableGame& game, QWidget* parent);
};

// The F12 panel under the status: Deal between hands, Draw while holding.
// Both lie in one place (Draw a little wider); the window shows one.
class DealDrawPanel : public SSPanel {
    Q_OBJECT
public:
    enum class Kind { Deal, Draw };
    DealDrawPanel(Kind kind, QWidget* parent);
};

} // namespace quintaro
