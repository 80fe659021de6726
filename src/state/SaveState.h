#pragma once
// The saved game's own values.
#include <QString>
#include <cstdint>

namespace sw {

struct SaveState {
    // Carried through the player record unchanged; nothing else uses it.
    std::int32_t ReservedSaveNumber = 0;
    // Set when loading the profile failed a check: what is in memory then is only part of the
    // saved game, so it must never be written over the player's files.
    bool SaveBlocked = false;
};

SaveState& saveState();

}  // namespace sw
