#pragma once

#include "cards/pay_table.h"

#include <QLabel>
#include <QList>

namespace quintaro {

class PayoutEntry;

// One line of the payout schedule. It draws the line exactly as one label
// does; each entry of the line lies over its own words as a widget of its
// own, which can be lit to point out the hand just paid. Unlit, an entry
// draws nothing, so the line looks as it always did.
class PayoutLine : public QLabel {
    Q_OBJECT
public:
    // Room on either side of the text for an entry's lit box.
    static constexpr int Pad = 3;

    PayoutLine(int line, const QFont& font, const QColor& colour, QWidget* parent);
    // A line of any entries; an entry's category is what setLit names.
    PayoutLine(const QList<ScheduleEntry>& entries, const QString& name, const QFont& font,
               const QColor& colour, QWidget* parent);

    // Places the line so that its text starts at the point, as a label
    // moved there would.
    void placeText(QPoint at);
    // Lights the entry of that hand category, or none (-1).
    void setLit(int category);

    const QList<PayoutEntry*>& entries() const { return items; }

private:
    QList<PayoutEntry*> items;
};

class PayoutEntry : public QWidget {
    Q_OBJECT
public:
    PayoutEntry(int category, const QString& text, PayoutLine* line);

    int category() const { return hand; }
    QString text() const { return words; }
    bool isLit() const { return lit; }
    // Lit for the hands of a round that made it (made > 0: how many).
    void setLit(bool on, int made = 0);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void describe();

    PayoutLine* line;
    int hand;
    QString words;
    bool lit = false;
    int hands = 0;
};

} // namespace quintaro
