#include "platform/screens/WindowInUse.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace sw {

namespace {

// A window of the game the player works in; a combo box's list, a menu or a tooltip is not one.
bool isGameWindow(const QWidget* w) {
    if (!w->isWindow()) return false;
    const Qt::WindowType type = w->windowType();
    return type != Qt::Popup && type != Qt::ToolTip && type != Qt::Desktop;
}

}  // namespace

WindowsInUse& windowsInUse() {
    static WindowsInUse* watcher = new WindowsInUse();
    return *watcher;
}

WindowsInUse::WindowsInUse() : QObject(qApp) { qApp->installEventFilter(this); }

QWidget* WindowsInUse::current(const QWidget* besides) const {
    for (const QPointer<QWidget>& w : used_)
        if (w && w != besides && w->isVisible()) return w.data();
    return nullptr;
}

QWidget* WindowsInUse::keyboardCameFrom(const QWidget* w) const {
    // The window's own activation may reach it before or after the watcher hears of it.
    return active_ == w ? before_.data() : active_.data();
}

bool WindowsInUse::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    const bool used = type == QEvent::Show || type == QEvent::WindowActivate;
    const bool moved = type == QEvent::Hide || type == QEvent::Move || type == QEvent::Resize;
    if ((used || moved) && watched->isWidgetType()) {
        auto* w = static_cast<QWidget*>(watched);
        if (isGameWindow(w)) {
            if (type == QEvent::WindowActivate && active_ != w) {
                before_ = active_;
                active_ = w;
            }
            if (used) {
                used_.removeIf([w](const QPointer<QWidget>& p) { return p.isNull() || p == w; });
                used_.prepend(w);
            }
            emit changed(w);
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace sw
