#pragma once
// The game's sound output. It lives in a module of its own beside the program
// (libstillwater_sound.so), so the sound libraries load when the game first looks for a sound
// device, not with the program.
#include <QString>

namespace sw {

class SoundOut {
public:
    virtual ~SoundOut() = default;
    // Plays the wave file, cutting off the one that plays.
    virtual void play(const QString& path) = 0;
};

// The module's one entry: a player on the system's sound device, or null when there is none.
using MakeSoundOut = SoundOut* (*)();
inline constexpr char kMakeSoundOutSymbol[] = "sw_make_sound_out";
inline constexpr char kSoundModuleFile[] = "libstillwater_sound.so";

}  // namespace sw
