#include "shell/messages.h"

#include <QApplication>
#include <QMessageBox>

namespace quintaro {

bool QtMessages::show(Style style, const QString& title, const QString& text, QWidget* parent) {
    // A lone carriage return is the game's line break.
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // Every box has an owner: one without would count as a window of its
    // own, and closing it could end a program whose only window is a tool
    // window, as the roster is.
    if (parent == nullptr) {
        parent = QApplication::activeModalWidget();
    }
    if (parent == nullptr) {
        parent = QApplication::activeWindow();
    }
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (parent == nullptr && window->isVisible()) {
            parent = window;
        }
    }
    QMessageBox box(parent);
    box.setWindowTitle(title.isEmpty() ? QStringLiteral(" ") : title);
    box.setText(shown);
    switch (style) {
    case Style::Critical:
        box.setIcon(QMessageBox::Critical);
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case Style::Question:
        box.setIcon(QMessageBox::Question);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        break;
    case Style::Information:
        box.setIcon(QMessageBox::Information);
        box.setStandardButtons(QMessageBox::Ok);
        break;
    }
    const int answer = box.exec();
    return answer == QMessageBox::Yes || answer == QMessageBox::Ok;
}

} // namespace quintaro
