#include "table/payout_schedule.h"

#include "cards/pay_table.h"
#include "table/table_accessible.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>

#include <cmath>

namespace quintaro {

namespace {
const QColor LitBack(0xFF, 0xD7, 0x00);
const QColor LitText(0x00, 0x00, 0x80);
} // namespace

PayoutLine::PayoutLine(int line, const QFont& font, const QColor& colour, QWidget* parent)
    : PayoutLine(scheduleLine(line), tr("Payout schedule, line %1").arg(line + 1), font, colour,
                 parent) {}

PayoutLine::PayoutLine(const QList<ScheduleEntry>& entries, const QString& name, const QFont& font,
                       const QColor& colour, QWidget* parent)
    : QLabel(parent) {
    QString whole;
    for (const ScheduleEntry& entry : entries) {
        whole += entry.text + entry.separator;
    }
    setText(whole);
    setFont(font);
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, colour);
    setPalette(palette);
    setContentsMargins(Pad, 0, Pad, 0);
    adjustSize();
    setAccessibleName(name);

    // Each entry covers its own words and a little of the blanks around
    // them; the text itself stays the label's.
    const QFontMetricsF metrics(font);
    QString before;
    for (const ScheduleEntry& entry : entries) {
        const double left = Pad + metrics.horizontalAdvance(before);
        const double right = Pad + metrics.horizontalAdvance(before + entry.text);
        auto* item = new PayoutEntry(entry.category, entry.text, this);
        const int x0 = static_cast<int>(std::floor(left)) - Pad;
        const int x1 = static_cast<int>(std::ceil(right)) + Pad;
        item->setGeometry(x0, 0, x1 - x0, height());
        items.append(item);
        before += entry.text + entry.separator;
    }
}

void PayoutLine::placeText(QPoint at) {
    move(at.x() - Pad, at.y());
}

void PayoutLine::setLit(int category) {
    for (PayoutEntry* item : std::as_const(items)) {
        item->setLit(item->category() == category);
    }
}

PayoutEntry::PayoutEntry(int category, const QString& text, PayoutLine* line)
    : QWidget(line), line(line), hand(category), words(text) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleRole(this, QAccessible::StaticText);
    describe();
}

void PayoutEntry::setLit(bool on, int made) {
    if (lit == on && hands == made) {
        return;
    }
    lit = on;
    hands = made;
    describe();
    update();
}

void PayoutEntry::describe() {
    const QString name = words.simplified();
    rename(this, !lit        ? name
                 : hands > 0 ? name + tr(", won by %n hands", nullptr, hands)
                             : name + tr(", won"));
}

void PayoutEntry::paintEvent(QPaintEvent*) {
    if (!lit) {
        return;
    }
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(LitBack);
    p.drawRoundedRect(QRectF(rect()), 3, 3);
    // The line's own text, drawn from the line's origin, so that the lit
    // words sit exactly where the unlit ones do.
    QPalette palette = line->palette();
    palette.setColor(QPalette::WindowText, LitText);
    p.translate(-pos());
    line->style()->drawItemText(&p, line->contentsRect(), line->alignment(), palette, true,
                                line->text(), QPalette::WindowText);
}

} // namespace quintaro
