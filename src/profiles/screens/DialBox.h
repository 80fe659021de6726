#pragma once
// The game's own message box: title, message and, for a new profile, an input row with "ok".
// It never blocks the caller and hides on a click, on Enter or Escape, or when another window
// becomes active. The window in use (sw::WindowsInUse) gets the keyboard back when the box goes.
#include <QPointer>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

class DialBox : public QWidget {
    Q_OBJECT
public:
    static DialBox& instance();

    // Whether the box may take the keyboard. A box asked for with Leave, and any box shown over
    // a window that keeps its keys (the fishing screen, where a key held to reel in must come up
    // where it went down), stands beside that window: it closes with a click, or with Escape
    // typed in that window when the window has no use for it (the fishing screen).
    enum class Keyboard { Take, Leave };
    // A window that sets this property to true never loses the keyboard to the box.
    static constexpr const char* KeepsKeyboard = "swKeepsKeyboard";

    void showDialog(const QString& title, const QString& text, bool withInput, Keyboard keys = Keyboard::Take);
    // The reminder that comes back at every clock step (hunger). It never takes the place of
    // another message still on screen (that one stays until the player closes it, the reminder
    // comes at a later step), and it stands beside the window in use, not over its controls,
    // following that window as the player goes from one to another; where it has to stand over
    // it, it takes none of its clicks. It never takes a key: Escape is the window's. It closes
    // with a click where it stands aside, and by itself when a change of the needs leaves the
    // player no longer hungry (GameFunc::HungerReminderDue).
    void showReminder(const QString& title, const QString& text);

    // True while the box is shown without the keyboard.
    bool standsAside() const { return isVisible() && standingAside_; }
    // True while the box shows the reminder.
    bool showsReminder() const { return isVisible() && reminder_; }

    QLabel* Label1 = nullptr;     // title
    QLabel* Label3 = nullptr;     // message; a click hides the box
    QLineEdit* Text1 = nullptr;   // input row
    QPushButton* Command1 = nullptr;

    // Creates the profile typed into the input row.
    void Command1Click();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void changeEvent(QEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DialBox();

    void present(const QString& title, const QString& text, bool withInput, Keyboard keys, bool reminder);
    // Sets a window flag, keeping the box's hide steps out of the hide that new flags bring.
    void setFlagQuietly(Qt::WindowType flag, bool on);
    // Places a box that leaves the keyboard: the reminder beside the window in use (or over
    // none of its click targets, taking none of its clicks), a notice in the middle.
    void placeAside();
    // A window came, went, moved or became active: the reminder is placed anew.
    void windowsChanged(QWidget* window);
    void needsChanged();

    QPointer<QWidget> returnTo_;   // the window that had the keyboard before the box took it
    bool standingAside_ = false;
    bool reminder_ = false;
    bool changingFlags_ = false;   // the window is hidden only to take new window flags
    bool refusing_ = false;        // the refusal of a name is on screen: the box stays
    bool placing_ = false;         // the reminder is to be placed anew once the windows settle
};
