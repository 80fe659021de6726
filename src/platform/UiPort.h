#pragma once
// What game logic asks of the screen and waits for or cannot do itself: the game dialog,
// message boxes, sounds, the browser. Screens implement it (QtUiPort in the UI library);
// tests install a recorder. Logic never includes a widget header. What the logic only
// announces (a status line, a console line, a change) goes through sw::events().
#include <QString>
#include <memory>

namespace sw {

enum class MsgButtons { Ok, YesNo };
enum class MsgAnswer { Ok, Yes, No };

class UiPort {
public:
    virtual ~UiPort() = default;
    // The game's non-blocking message box (title, text, optional input row).
    virtual void showDialog(const QString& title, const QString& text, bool withInput) = 0;
    // The same box for a reminder that comes back at every clock step: it never takes the
    // keyboard from the window the player is using, stands beside that window (covering none
    // of its controls and taking none of its clicks) and never takes the place of another
    // message still shown. It closes by itself once its reason has gone.
    virtual void showReminder(const QString& title, const QString& text) { showDialog(title, text, false); }
    // One wave file at a time; a new sound cuts off the previous one. Never blocks.
    virtual void playWave(const QString& path) = 0;
    // A modal system message box. Tests answer it from a script.
    virtual MsgAnswer messageBox(const QString& text, const QString& title, MsgButtons buttons) = 0;
    // Opens an http(s) address in the system browser; false when that failed.
    virtual bool openUrl(const QString& url) = 0;
};

// Does nothing and answers every box with its first choice; the port before a screen exists.
class NullUiPort final : public UiPort {
public:
    void showDialog(const QString&, const QString&, bool) override {}
    void playWave(const QString&) override {}
    MsgAnswer messageBox(const QString&, const QString&, MsgButtons b) override {
        return b == MsgButtons::YesNo ? MsgAnswer::Yes : MsgAnswer::Ok;
    }
    bool openUrl(const QString&) override { return false; }
};

UiPort& ui();
std::unique_ptr<UiPort> setUiPort(std::unique_ptr<UiPort> port);

}  // namespace sw
