#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPalette>

namespace quintaro {

// The table's designed faces: "MS Sans Serif" and "Arial" both map to
// Liberation Sans, which keeps Arial's metrics.
inline QFont designFont(double points, bool bold = false) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

inline void setTextColor(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    widget->setPalette(palette);
}

inline void setBackground(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

inline QLabel* makeLabel(QWidget* parent, const QString& text, const QFont& font,
                         const QColor& color) {
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    setTextColor(label, color);
    return label;
}

} // namespace quintaro
