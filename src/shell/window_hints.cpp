#include "shell/window_hints.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#ifdef QUINTARO_HAVE_XCB
#include <xcb/xcb.h>
#endif

#include <array>
#include <cstdint>
#include <cstdlib>

namespace quintaro {

namespace {

#ifdef QUINTARO_HAVE_XCB
void writeMotifHints(QWidget* window) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr) {
        return;
    }
    xcb_connection_t* connection = x11->connection();
    static const char name[] = "_MOTIF_WM_HINTS";
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr);
    if (atom == nullptr) {
        return;
    }
    // flags (functions and decorations given), functions: move only,
    // decorations: border and title; input mode and status unused.
    constexpr std::uint32_t functions = 1U << 0;
    constexpr std::uint32_t decorations = 1U << 1;
    constexpr std::uint32_t move = 1U << 2;
    constexpr std::uint32_t border = 1U << 1;
    constexpr std::uint32_t title = 1U << 3;
    const std::array<std::uint32_t, 5> hints = {functions | decorations, move, border | title, 0,
                                                0};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE,
                        static_cast<xcb_window_t>(window->winId()), atom->atom, atom->atom, 32,
                        static_cast<std::uint32_t>(hints.size()), hints.data());
    xcb_flush(connection);
    std::free(atom);
}
#endif

// Qt writes its own hints whenever the native window is made, so ours go
// on just before each showing, when the window manager reads them.
class NoCloseButton : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
#ifdef QUINTARO_HAVE_XCB
            writeMotifHints(static_cast<QWidget*>(watched));
#endif
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void askForNoCloseButton(QWidget* window) {
    window->installEventFilter(new NoCloseButton(window));
}

namespace {

// True when Qt was told: the X focus is the window's but Qt had it
// elsewhere.
bool claimXFocus(QWidget* window) {
#ifdef QUINTARO_HAVE_XCB
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 != nullptr && x11->connection() != nullptr) {
        xcb_connection_t* connection = x11->connection();
        xcb_get_input_focus_reply_t* focus =
            xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
        const bool ours =
            focus != nullptr && focus->focus == static_cast<xcb_window_t>(window->winId());
        std::free(focus);
        if (ours) {
            QApplication::setActiveWindow(window);
            return true;
        }
    }
#else
    Q_UNUSED(window);
#endif
    return false;
}

} // namespace

void reclaimFocus(QWidget* window) {
    if (window == nullptr || !window->isVisible() || QApplication::activeWindow() == window) {
        return;
    }
    if (!claimXFocus(window)) {
        window->activateWindow();
    }
    // The window manager's hand-over may come a moment later, and be the
    // one Qt ignores: look again a few times while the window is idle.
    const QPointer<QWidget> target(window);
    for (const int ms : {100, 400, 1200}) {
        QTimer::singleShot(ms, window, [target] {
            if (!target.isNull() && target->isVisible() &&
                QApplication::activeWindow() == nullptr) {
                claimXFocus(target.data());
            }
        });
    }
}

} // namespace quintaro
