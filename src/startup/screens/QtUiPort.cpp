#include "startup/screens/QtUiPort.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QLibrary>
#include <QUrl>

#include "platform/screens/GameMessageBox.h"
#include "platform/screens/SoundOut.h"
#include "platform/screens/WindowInUse.h"
#include "profiles/screens/DialBox.h"

namespace sw {
namespace {
QtUiPort* g_port = nullptr;
}

QtUiPort::QtUiPort() {
    g_port = this;
    // The box stands beside the window the player uses: which one that is, is watched from the
    // start, before any window is shown.
    windowsInUse();
}

void QtUiPort::prepareSound() {
    if (soundPrepared_) return;
    soundPrepared_ = true;
    // The module stays loaded to the end: the player's code lives there.
    QLibrary module(QCoreApplication::applicationDirPath() + u'/' + QString::fromLatin1(kSoundModuleFile));
    if (auto make = reinterpret_cast<MakeSoundOut>(module.resolve(kMakeSoundOutSymbol))) sound_.reset(make());
    audio_ = sound_ != nullptr;
}

QtUiPort::~QtUiPort() {
    if (g_port == this) g_port = nullptr;
}

QtUiPort* qtUi() { return g_port; }

void QtUiPort::showDialog(const QString& title, const QString& text, bool withInput) {
    DialBox::instance().showDialog(title, text, withInput);
}

void QtUiPort::showReminder(const QString& title, const QString& text) {
    DialBox::instance().showReminder(title, text);
}

void QtUiPort::playWave(const QString& path) {
    prepareSound();
    if (!audio_ || path.isEmpty()) return;
    sound_->play(path);
}

MsgAnswer QtUiPort::messageBox(const QString& text, const QString& title, MsgButtons buttons) {
    GameMessageBox box(text, title, buttons);
    return box.ask();
}

bool QtUiPort::openUrl(const QString& url) { return QDesktopServices::openUrl(QUrl(url)); }

}  // namespace sw
