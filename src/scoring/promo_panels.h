#pragma once

#include <QObject>

class QWidget;

namespace quintaro {

struct AppContext;

// The three promotional panels of the card table and their rotation.
// (Placeholder.)
class PromoPanels : public QObject {
    Q_OBJECT
public:
    // Creates the hidden panels on the table, their tops at fillerTop.
    PromoPanels(AppContext& ctx, QWidget* table, int fillerTop);
    // The last step of every settlement that does not end in a new game.
    void rotate();

private:
    AppContext& ctx;
};

} // namespace quintaro
