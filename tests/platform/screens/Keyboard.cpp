/*
 * Stands in for a player's keyboard in tests. A table of key caps gives each key its Latin and
 * Russian key codes and texts, next to a list of modifier keys. The keyboard remembers which
 * modifiers are held, whether CapsLock is on and which layout is active. stroke() presses the held
 * modifiers, then the key, then releases them, and every event goes through send() to the target
 * or focused window. KeyStorm draws a random action for each strike from its seeded generator.
 */
#include "Keyboard.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QTest>
#include <QWindow>
#include <algorithm>

namespace sw::test {

namespace {

// Both strings are ordered by the keys' places on the board, so the i-th Latin letter and the i-th
// Cyrillic letter share a key: index 0 pairs Q with Й, and each string holds 26 letters.
constexpr char kLatinRows[] = "QWERTYUIOPASDFGHJKLZXCVBNM";

QString russianRows() { return QStringLiteral("ЙЦУКЕНГШЩЗФЫВАПРОЛДЯЧСМИТЬ"); }

// Only the Latin A–Z codes count as letters, so the punctuation keys that carry Russian letters
// are not letters here.
bool isLetter(const KeyCap& k) { return k.latinKey >= Qt::Key_A && k.latinKey <= Qt::Key_Z; }

}  // namespace

const std::vector<KeyCap>& Keyboard::keys() {
    // Built once, on the first call. The 26 letters come first, which KeyStorm relies on when it
    // picks a letter.
    static const std::vector<KeyCap> all = [] {
        std::vector<KeyCap> k;
        const QString cyr = russianRows();
        for (int i = 0; kLatinRows[i]; ++i) {
            const QChar up = QLatin1Char(kLatinRows[i]);
            const QChar ru = cyr[i];
            // Field order: latinKey, russianKey, latin, latinShifted, russian, russianShifted. For
            // index 0 that gives Qt::Key_Q, the code of Й, and the texts "q", "Q", "й", "Й".
            k.push_back({up.unicode(), ru.unicode(), QString(up.toLower()), QString(up), QString(ru.toLower()),
                         QString(ru)});
        }
        // The Russian letters on the Latin layout's punctuation keys.
        const struct {
            int latinKey;
            const char* latin;
            const char* latinShifted;
            const char16_t* russian;
        } punctuation[] = {
            {Qt::Key_BracketLeft, "[", "{", u"х"}, {Qt::Key_BracketRight, "]", "}", u"ъ"},
            {Qt::Key_Semicolon, ";", ":", u"ж"},   {Qt::Key_Apostrophe, "'", "\"", u"э"},
            {Qt::Key_Comma, ",", "<", u"б"},       {Qt::Key_Period, ".", ">", u"ю"},
            {Qt::Key_QuoteLeft, "`", "~", u"ё"},
        };
        for (const auto& p : punctuation) {
            const QString ru = QString::fromUtf16(p.russian);
            // As with the letters, russianKey is the capital Cyrillic letter's code. The [ key
            // gives "[" and "{" in Latin and "х" and "Х" in Russian.
            k.push_back({p.latinKey, ru.toUpper().front().unicode(), QString::fromLatin1(p.latin),
                         QString::fromLatin1(p.latinShifted), ru, ru.toUpper()});
        }
        // Indexed by digit: 0 gives ')' and 1 gives '!'. Both layouts get the same texts.
        const char* shiftedDigits = ")!@#$%^&*(";
        for (int d = 0; d <= 9; ++d) {
            const QString digit = QString::number(d);
            k.push_back({Qt::Key_0 + d, Qt::Key_0 + d, digit, QString(QLatin1Char(shiftedDigits[d])), digit,
                         QString(QLatin1Char(shiftedDigits[d]))});
        }
        // A plain key has one code and one text, in both layouts and shifted or not.
        const auto plain = [&k](int key, const QString& text) { k.push_back({key, key, text, text, text, text}); };
        // F1 to F12 rely on consecutive Qt key codes. They carry no text.
        for (int f = 0; f < 12; ++f) plain(Qt::Key_F1 + f, {});
        plain(Qt::Key_Tab, QStringLiteral("\t"));
        plain(Qt::Key_Left, {});
        plain(Qt::Key_Right, {});
        plain(Qt::Key_Up, {});
        plain(Qt::Key_Down, {});
        plain(Qt::Key_Home, {});
        plain(Qt::Key_End, {});
        plain(Qt::Key_PageUp, {});
        plain(Qt::Key_PageDown, {});
        plain(Qt::Key_Insert, {});
        plain(Qt::Key_Delete, QStringLiteral("\x7f"));
        plain(Qt::Key_Escape, QStringLiteral("\x1b"));
        plain(Qt::Key_Return, QStringLiteral("\r"));
        plain(Qt::Key_Enter, QStringLiteral("\r"));
        plain(Qt::Key_Backspace, QStringLiteral("\b"));
        plain(Qt::Key_Space, QStringLiteral(" "));
        plain(Qt::Key_Menu, {});
        return k;
    }();
    return all;
}

// The order matters: shiftLetter and shiftInsert take entry 0 as Shift, and ctrlLetter takes entry
// 1 as Control.
const std::vector<ModifierKey>& Keyboard::modifiers() {
    static const std::vector<ModifierKey> all = {
        {Qt::Key_Shift, Qt::ShiftModifier},
        {Qt::Key_Control, Qt::ControlModifier},
        {Qt::Key_Alt, Qt::AltModifier},
        {Qt::Key_AltGr, Qt::GroupSwitchModifier},
        {Qt::Key_Meta, Qt::MetaModifier},
    };
    return all;
}

const KeyCap& Keyboard::letter(char latin) {
    // Qt::Key_A to Qt::Key_Z equal the capital ASCII codes, so 'v' becomes 'V', which is
    // Qt::Key_V.
    return key(static_cast<Qt::Key>(QChar::toUpper(static_cast<char32_t>(latin))));
}

const KeyCap& Keyboard::key(Qt::Key key) {
    for (const KeyCap& k : keys())
        if (k.latinKey == key) return k;
    // Another key in its place ("q" opens a chat line) would let a test pass on what it never
    // pressed.
    ADD_FAILURE() << "the keyboard has no key " << key;
    // The test has already failed by this point. The first key is returned only so callers still
    // get a reference.
    return keys().front();
}

QString Keyboard::textOf(const KeyCap& key) const {
    const bool shift = down_ & Qt::ShiftModifier;
    if (key.latinKey == Qt::Key_Tab && shift) return QStringLiteral("\t");
    // Ctrl with a letter writes its control character in either layout: A gives 0x01 and V gives
    // 0x16.
    if (isLetter(key) && (down_ & Qt::ControlModifier))
        return QString(QChar(static_cast<char16_t>(key.latinKey - Qt::Key_A + 1)));
    // CapsLock turns the letters, and only them, the other way round.
    const bool upper = shift != (capsLock_ && (isLetter(key) || (russian_ && key.russian != key.latin)));
    if (russian_) return upper ? key.russianShifted : key.russian;
    return upper ? key.latinShifted : key.latin;
}

void Keyboard::send(bool press, int key, const QString& text, bool autoRepeat) {
    // With no target and no focused window the event is dropped and not counted.
    QWindow* to = target_ ? target_ : QGuiApplication::focusWindow();
    if (!to) return;
    // The callback runs before every event, modifier presses included.
    if (before_) before_();
    qt_handleKeyEvent(to, press ? QEvent::KeyPress : QEvent::KeyRelease, key, down_, text, autoRepeat, 1);
    ++sent_;
}

// Each held modifier's flag is set before its press event, so a Shift press already carries
// ShiftModifier.
void Keyboard::stroke(const KeyCap& key, const std::vector<ModifierKey>& held, int repeats) {
    for (const ModifierKey& m : held) {
        down_ |= m.flag;
        send(true, m.key, {});
    }
    // Shift with Tab is the backward Tab; Ctrl with a letter is the Latin letter in any layout,
    // as the platform reports it for shortcuts.
    int code = russian_ && !(down_ & Qt::ControlModifier) ? key.russianKey : key.latinKey;
    if (code == Qt::Key_Tab && (down_ & Qt::ShiftModifier)) code = Qt::Key_Backtab;
    const QString text = textOf(key);
    send(true, code, text);
    // Each repeat adds an auto-repeat release and press pair. With repeats = 2 the key sends six
    // events.
    for (int r = 0; r < repeats; ++r) {
        send(false, code, text, true);
        send(true, code, text, true);
    }
    send(false, code, text);
    // Modifiers are released in reverse order, each flag cleared before its release, so every
    // release carries only the modifiers still down.
    for (auto m = held.rbegin(); m != held.rend(); ++m) {
        down_ &= ~m->flag;
        send(false, m->key, {});
    }
}

void Keyboard::lone(Qt::Key key, Qt::KeyboardModifiers flag) {
    down_ |= flag;
    send(true, key, {});
    down_ &= ~flag;
    send(false, key, {});
    // CapsLock flips only after its full press and release.
    if (key == Qt::Key_CapsLock) capsLock_ = !capsLock_;
}

// Alt+Shift switches the layout. The texts and codes of every later stroke follow russian_.
void Keyboard::switchLayout() {
    down_ |= Qt::AltModifier;
    send(true, Qt::Key_Alt, {});
    down_ |= Qt::ShiftModifier;
    send(true, Qt::Key_Shift, {});
    down_ &= ~Qt::ShiftModifier;
    send(false, Qt::Key_Shift, {});
    down_ &= ~Qt::AltModifier;
    send(false, Qt::Key_Alt, {});
    russian_ = !russian_;
}

// Looks keys up by their unshifted Latin text, so a capital letter or "!" fails the test instead
// of typing.
void Keyboard::type(const QString& latinLetters) {
    for (const QChar c : latinLetters) {
        const auto k = std::find_if(keys().begin(), keys().end(), [&](const KeyCap& cap) { return cap.latin == c; });
        if (k == keys().end())
            ADD_FAILURE() << "no key writes \"" << QString(c).toStdString() << "\" in the Latin layout";
        else
            stroke(*k);
    }
}

void Keyboard::shiftLetter(char latin) { stroke(letter(latin), {modifiers()[0]}); }

void Keyboard::ctrlLetter(char latin) { stroke(letter(latin), {modifiers()[1]}); }

void Keyboard::backspace() { stroke(key(Qt::Key_Backspace)); }

void Keyboard::shiftInsert() { stroke(key(Qt::Key_Insert), {modifiers()[0]}); }

void KeyStorm::strike(Keyboard& board) {
    const auto& keys = Keyboard::keys();
    const auto& mods = Keyboard::modifiers();
    const auto roll = [this](int n) { return static_cast<int>(rng_() % static_cast<unsigned>(n)); };
    // Of 100 rolls, 0–7 press a lone modifier, 8–10 CapsLock, 11–13 switch the layout, and 14–99 a
    // stroke.
    const int kind = roll(100);
    if (kind < 8) {
        const ModifierKey& m = mods[static_cast<std::size_t>(roll(static_cast<int>(mods.size())))];
        board.lone(m.key, m.flag);
        return;
    }
    if (kind < 11) {
        board.lone(Qt::Key_CapsLock, Qt::NoModifier);
        return;
    }
    if (kind < 14) {
        board.switchLayout();
        return;
    }
    // Letters come most often, then everything else alike.
    const std::size_t letters = 26;
    // Half the strokes take one of the first 26 entries, the letters. The other half take any key,
    // letters included.
    const std::size_t k = roll(2) == 0 ? static_cast<std::size_t>(roll(static_cast<int>(letters)))
                                       : static_cast<std::size_t>(roll(static_cast<int>(keys.size())));
    std::vector<ModifierKey> held;
    // combo 0–3 holds no modifier and 4–6 hold one. At 7, each other modifier is also held with a
    // one-in-three chance, never repeating the first.
    const int combo = roll(8);
    if (combo >= 4) held.push_back(mods[static_cast<std::size_t>(roll(static_cast<int>(mods.size())))]);
    if (combo >= 7)
        for (const ModifierKey& m : mods)
            if (roll(3) == 0 && (held.empty() || held.front().key != m.key)) held.push_back(m);
    // One stroke in ten auto-repeats, 1 to 4 times.
    board.stroke(keys[k], held, roll(10) == 0 ? 1 + roll(4) : 0);
}

}  // namespace sw::test
