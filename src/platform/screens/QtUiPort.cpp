#include "platform/screens/QtUiPort.h"

#include <QAudioDevice>
#include <QDesktopServices>
#include <QMediaDevices>
#include <QMessageBox>
#include <QSoundEffect>
#include <QUrl>

#include "data/screens/DialBox.h"

namespace sw {
namespace {
QtUiPort* g_port = nullptr;
}

QtUiPort::QtUiPort() {
    g_port = this;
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

void QtUiPort::playWave(const QString& path) {
    if (!audio_ || path.isEmpty()) return;
    sound_->stop();
    sound_->setSource(QUrl::fromLocalFile(path));
    sound_->play();
}

MsgAnswer QtUiPort::messageBox(const QString& text, const QString& title, MsgButtons buttons) {
    if (buttons == MsgButtons::YesNo) {
        const auto r = QMessageBox::question(nullptr, title, text, QMessageBox::Yes | QMessageBox::No);
        return r == QMessageBox::Yes ? MsgAnswer::Yes : MsgAnswer::No;
    }
    QMessageBox::information(nullptr, title, text);
    return MsgAnswer::Ok;
}

bool QtUiPort::openUrl(const QString& url) { return QDesktopServices::openUrl(QUrl(url)); }

}  // namespace sw
