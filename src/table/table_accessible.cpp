#include "table/table_accessible.h"

#include "shell/widgets.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QWidget>

namespace quintaro {

namespace {

constexpr const char* RoleProperty = "quintaroAccessibleRole";
constexpr const char* CheckedProperty = "quintaroAccessibleChecked";

std::function<void(QObject*, QAccessible::Event)>& listener() {
    static std::function<void(QObject*, QAccessible::Event)> heard;
    return heard;
}

void tell(QAccessibleEvent& event) {
    // Sending resolves the widget's interface for good; only do it when a
    // tool listens, which is after the table has given out its roles.
    if (QAccessible::isActive()) {
        QAccessible::updateAccessibility(&event);
    }
    if (listener()) {
        listener()(event.object(), event.type());
    }
}

class DrawnControl : public QAccessibleWidget {
public:
    explicit DrawnControl(QWidget* widget) : QAccessibleWidget(widget) {}

    // Read each time: a panel's interface may be made before its owner
    // gives it a role.
    QAccessible::Role role() const override {
        const QVariant role = widget()->property(RoleProperty);
        return role.isValid() ? static_cast<QAccessible::Role>(role.toInt()) : QAccessible::Pane;
    }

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

// Space or Enter on a focused panel clicks it, as a button would.
class PanelKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        auto* panel = qobject_cast<SSPanel*>(watched);
        if (panel == nullptr || panel->focusPolicy() == Qt::NoFocus) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() != Qt::NoModifier && key->modifiers() != Qt::KeypadModifier) {
            return false;
        }
        switch (key->key()) {
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (panel->isEnabled()) {
                emit panel->clicked();
            }
            return true;
        default:
            return false;
        }
    }
};

QAccessibleInterface* drawnControlFactory(const QString&, QObject* object) {
    if (object == nullptr || !object->isWidgetType()) {
        return nullptr;
    }
    if (!object->property(RoleProperty).isValid() && qobject_cast<SSPanel*>(object) == nullptr) {
        return nullptr;
    }
    return new DrawnControl(static_cast<QWidget*>(object));
}

} // namespace

void installDrawnControls() {
    static const bool installed = [] {
        QAccessible::installFactory(drawnControlFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void setAccessibleRole(QWidget* widget, QAccessible::Role role) {
    installDrawnControls();
    widget->setProperty(RoleProperty, static_cast<int>(role));
}

void setAccessibleChecked(QWidget* widget, bool checked) {
    const QVariant before = widget->property(CheckedProperty);
    widget->setProperty(CheckedProperty, checked);
    if (!before.isValid() || before.toBool() != checked) {
        QAccessible::State changed;
        changed.checked = true;
        QAccessibleStateChangeEvent event(widget, changed);
        tell(event);
    }
}

void rename(QWidget* widget, const QString& name) {
    if (widget->accessibleName() == name) {
        return;
    }
    widget->setAccessibleName(name);
    QAccessibleEvent event(widget, QAccessible::NameChanged);
    tell(event);
}

void redescribe(QWidget* widget, const QString& description) {
    if (widget->accessibleDescription() == description) {
        return;
    }
    widget->setAccessibleDescription(description);
    QAccessibleEvent event(widget, QAccessible::DescriptionChanged);
    tell(event);
}

void announce(QWidget* widget) {
    QAccessibleEvent event(widget, QAccessible::Alert);
    tell(event);
}

void clickOnKeys(SSPanel* panel) {
    panel->setFocusPolicy(Qt::TabFocus);
    panel->installEventFilter(new PanelKeys(panel));
}

void setAccessibilityListener(std::function<void(QObject*, QAccessible::Event)> heard) {
    listener() = std::move(heard);
}

} // namespace quintaro
