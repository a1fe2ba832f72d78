#include "shell/accessible_roles.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QWidget>

namespace quintaro {

namespace {

const char* const RoleProperty = "quintaroPlainRole";

QAccessibleInterface* roleFactory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) {
        return nullptr;
    }
    const QVariant role = widget->property(RoleProperty);
    if (!role.isValid()) {
        return nullptr;
    }
    return new QAccessibleWidget(widget, static_cast<QAccessible::Role>(role.toInt()));
}

void giveRole(QWidget* widget, QAccessible::Role role) {
    static const bool installed = [] {
        QAccessible::installFactory(roleFactory);
        return true;
    }();
    Q_UNUSED(installed);
    widget->setProperty(RoleProperty, static_cast<int>(role));
}

} // namespace

void setUpReadableText(QWidget* widget, const QString& text) {
    giveRole(widget, QAccessible::StaticText);
    widget->setAccessibleName(QString(text).remove(QLatin1Char('&')));
}

void setUpPlainWindow(QWidget* window) {
    giveRole(window, QAccessible::Window);

    auto* leave = new QAction(window);
    leave->setShortcut(QKeySequence(Qt::Key_Escape));
    leave->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(leave, &QAction::triggered, window, &QWidget::close);
    window->addAction(leave);
}

} // namespace quintaro
