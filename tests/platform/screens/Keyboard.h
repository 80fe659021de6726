#pragma once
// A player's keyboard for the screens' tests: keys go in through the window system, to the
// window that has the keyboard and on to its focused control, as the platform sends them:
// each modifier is a key of its own, pressed before and released after the key it changes,
// and the text a key writes follows the modifiers and the layout (Latin or Russian).
#include <QString>
#include <Qt>
#include <functional>
#include <random>
#include <vector>

class QWindow;
class QWidget;

namespace sw::test {

// One key of the keyboard: its Qt key in the Latin and in the Russian layout and the text it
// writes there, plain and shifted. Keys that write nothing have empty texts.
struct KeyCap {
    int latinKey = 0;
    int russianKey = 0;
    QString latin, latinShifted, russian, russianShifted;
};

// The modifiers as keys: the Qt key, the modifier flag it adds while it is down.
struct ModifierKey {
    Qt::Key key;
    Qt::KeyboardModifiers flag;
};

class Keyboard {
public:
    // Sends to `target` (null: the window that has the keyboard now).
    explicit Keyboard(QWindow* target = nullptr) : target_(target) {}

    // Every key of a player's keyboard: letters, digits, F1-F12, Tab, arrows, Home/End,
    // PageUp/PageDown, Insert/Delete, Escape, Return, Backspace, Space, Menu.
    static const std::vector<KeyCap>& keys();
    // Shift, Ctrl, Alt, AltGr, Meta; CapsLock is a key of its own.
    static const std::vector<ModifierKey>& modifiers();
    static const KeyCap& letter(char latin);
    // The key that sends `key` in the Latin layout (Insert, Escape, ...).
    static const KeyCap& key(Qt::Key key);

    void setRussian(bool russian) { russian_ = russian; }
    // Runs before each key event goes out.
    void onSend(std::function<void()> before) { before_ = std::move(before); }
    // Alt with Shift, the switch most players use, to the other layout.
    void switchLayout();

    // Presses the modifiers, strikes the key (press, `repeats` auto-repeated presses, release)
    // and lets the modifiers go in the opposite order.
    void stroke(const KeyCap& key, const std::vector<ModifierKey>& held = {}, int repeats = 0);
    // A modifier (or CapsLock) pressed and let go alone.
    void lone(Qt::Key key, Qt::KeyboardModifiers flag);

    // Shorthands of the tests.
    void type(const QString& latinLetters);  // plain letters and digits of the Latin layout
    void shiftLetter(char latin);
    void ctrlLetter(char latin);
    void backspace();
    // The other paste: Shift+Insert.
    void shiftInsert();

    // The number of key events sent so far (presses, repeats and releases).
    long long sent() const { return sent_; }

private:
    void send(bool press, int key, const QString& text, bool autoRepeat = false);
    QString textOf(const KeyCap& key) const;

    QWindow* target_;
    std::function<void()> before_;
    bool russian_ = false;
    bool capsLock_ = false;
    Qt::KeyboardModifiers down_ = Qt::NoModifier;
    long long sent_ = 0;
};

// A seeded run of keystrokes as a player's hands make them: keys with any combination of
// modifiers, modifiers alone, CapsLock, the layout switched, held keys repeating.
class KeyStorm {
public:
    explicit KeyStorm(unsigned seed) : rng_(seed) {}
    // One stroke on the keyboard.
    void strike(Keyboard& board);

private:
    std::mt19937 rng_;
};

}  // namespace sw::test
