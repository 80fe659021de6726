#pragma once
// The UI port of the running game: message boxes, the game dialog, sound and the browser.
#include <QString>
#include <memory>

#include "platform/UiPort.h"

namespace sw {

class SoundOut;

class QtUiPort final : public UiPort {
public:
    QtUiPort();
    ~QtUiPort() override;

    void showDialog(const QString& title, const QString& text, bool withInput) override;
    void showReminder(const QString& title, const QString& text) override;
    void playWave(const QString& path) override;
    MsgAnswer messageBox(const QString& text, const QString& title, MsgButtons buttons) override;
    bool openUrl(const QString& url) override;

    // Loads the sound module beside the program, looks for a sound device and makes the
    // player (at most once; the first sound does it when nothing asked before). Without the
    // module or a device the game is silent.
    void prepareSound();

private:
    std::unique_ptr<SoundOut> sound_;
    bool audio_ = false;
    bool soundPrepared_ = false;
};

// The running game's port (null before main installs it).
QtUiPort* qtUi();

}  // namespace sw
