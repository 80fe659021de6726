#pragma once
// Which of the game's windows the player is using: the one he last brought up or went to (it was
// shown or made active) that is still on screen. The window system's active window does not
// tell it: right after a window goes (a message clicked away, the backpack put away, the
// journey's window at the arrival) none of the game's windows may be active for a while, or the
// one that went may still be named active; and while the game is in the background none is.
#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

namespace sw {

class WindowsInUse : public QObject {
    Q_OBJECT
public:
    // The window in use: of the windows on screen (popups and tooltips aside, and `besides`),
    // the one shown or made active last. Null when none is on screen.
    QWidget* current(const QWidget* besides = nullptr) const;

    // The game's window that had the keyboard before `w` took it (a moment in between with
    // none of them active does not count). Null when there was none.
    QWidget* keyboardCameFrom(const QWidget* w) const;

signals:
    // A window came up, went, was made active, moved or changed its size.
    void changed(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend WindowsInUse& windowsInUse();
    WindowsInUse();

    QList<QPointer<QWidget>> used_;  // the last used first
    QPointer<QWidget> active_;       // the game's window made active last
    QPointer<QWidget> before_;       // the one made active before it
};

// The one watcher. It watches the game's windows from the first call on; the UI port makes that
// call before any window is shown.
WindowsInUse& windowsInUse();

}  // namespace sw
