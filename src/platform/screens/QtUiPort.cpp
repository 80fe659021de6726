/*
 * Carries out the game's interface requests on Qt. Dialogs and reminders go to the DialBox
 * singleton, messages to a GameMessageBox whose ask() gives the answer, links to the desktop, and
 * wave files to one shared QSoundEffect. The last port constructed is the one qtUi() returns, and
 * its destructor clears that only while it is still the current one.
 */
#include "platform/screens/QtUiPort.h"

#include <QAudioDevice>
#include <QDesktopServices>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include "data/screens/DialBox.h"
#include "platform/screens/GameMessageBox.h"

namespace sw {
namespace {
QtUiPort* g_port = nullptr;
}

QtUiPort::QtUiPort() { g_port = this; }

// Looks for a sound device only once, on the first wave played; with no output, no effect is made
// and every later play returns early.
void QtUiPort::prepareSound() {
    if (soundPrepared_) return;
    soundPrepared_ = true;
    audio_ = !QMediaDevices::audioOutputs().isEmpty();
    if (audio_) sound_ = std::make_unique<QSoundEffect>();
}

QtUiPort::~QtUiPort() {
    if (g_port == this) g_port = nullptr;
}

QtUiPort* qtUi() { return g_port; }

void QtUiPort::showDialog(const QString& title, const QString& text, bool withInput) {
    DialBox::instance().showDialog(title, text, withInput);
}

void QtUiPort::showReminder(const QString& title, const QString& text) {
    // A reminder has no input field and passes Keyboard::Leave.
    DialBox::instance().showDialog(title, text, false, DialBox::Keyboard::Leave);
}

void QtUiPort::playWave(const QString& path) {
    prepareSound();
    if (!audio_ || path.isEmpty()) return;
    sound_->stop();
    sound_->setSource(QUrl::fromLocalFile(path));
    sound_->play();
}

MsgAnswer QtUiPort::messageBox(const QString& text, const QString& title, MsgButtons buttons) {
    GameMessageBox box(text, title, buttons);
    return box.ask();
}

bool QtUiPort::openUrl(const QString& url) { return QDesktopServices::openUrl(QUrl(url)); }

}  // namespace sw
