#include "table/table_accessible.h"

#include "shell/widgets.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace quintaro {

namespace {

constexpr const char* RoleProperty = "quintaroAccessibleRole";
constexpr const char* CheckedProperty = "quintaroAccessibleChecked";

class DrawnControl : public QAccessibleWidget {
public:
    explicit DrawnControl(QWidget* widget)
        : QAccessibleWidget(
              widget, static_cast<QAccessible::Role>(widget->property(RoleProperty).toInt())) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            if (const auto* panel = qobject_cast<const SSPanel*>(widget())) {
                return panel->caption();
            }
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        const QVariant checked = widget()->property(CheckedProperty);
        if (checked.isValid()) {
            s.checkable = true;
            s.checked = checked.toBool();
        }
        return s;
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (pressable()) {
            names.prepend(pressAction());
        }
        return names;
    }

    void doAction(const QString& action) override {
        if (action == pressAction() && pressable() && widget()->isEnabled()) {
            if (auto* panel = qobject_cast<SSPanel*>(widget())) {
                emit panel->clicked();
            }
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    bool pressable() const {
        return role() == QAccessible::Button && qobject_cast<const SSPanel*>(widget()) != nullptr;
    }
};

QAccessibleInterface* drawnControlFactory(const QString&, QObject* object) {
    if (object == nullptr || !object->isWidgetType() || !object->property(RoleProperty).isValid()) {
        return nullptr;
    }
    return new DrawnControl(static_cast<QWidget*>(object));
}

void installFactoryOnce() {
    static const bool installed = [] {
        QAccessible::installFactory(drawnControlFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace

void setAccessibleRole(QWidget* widget, QAccessible::Role role) {
    installFactoryOnce();
    widget->setProperty(RoleProperty, static_cast<int>(role));
}

void setAccessibleChecked(QWidget* widget, bool checked) {
    const QVariant before = widget->property(CheckedProperty);
    widget->setProperty(CheckedProperty, checked);
    if (!before.isValid() || before.toBool() != checked) {
        QAccessible::State changed;
        changed.checked = true;
        QAccessibleStateChangeEvent event(widget, changed);
        QAccessible::updateAccessibility(&event);
    }
}

void announce(QWidget* widget) {
    QAccessibleEvent event(widget, QAccessible::Alert);
    QAccessible::updateAccessibility(&event);
}

} // namespace quintaro
