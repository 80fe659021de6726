// The sound module: the wave player on the system's sound device (see SoundOut.h).
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include "platform/screens/SoundOut.h"

namespace {

class EffectOut final : public sw::SoundOut {
public:
    void play(const QString& path) override {
        effect_.stop();
        effect_.setSource(QUrl::fromLocalFile(path));
        effect_.play();
    }

private:
    QSoundEffect effect_;
};

}  // namespace

extern "C" Q_DECL_EXPORT sw::SoundOut* sw_make_sound_out() {
    if (QMediaDevices::audioOutputs().isEmpty()) return nullptr;
    return new EffectOut();
}
