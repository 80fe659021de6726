#pragma once
// The fishing session's rules: the 50 ms main tick and the slots' timers. The session's data is
// the state section sw::SceneModel (records/SceneModel.h); the fishing screen draws it and
// forwards its timers here.
#include <QString>
#include <cstdint>

#include "records/ClassSpin.h"
#include "records/SceneModel.h"

// The logic side of the fishing screen.
namespace SceneLogic {
// Index in Spins of the rod standing in slot 1..3; 0 for an empty slot, a slot outside 1..3
// or a Tag that names no rod of the list.
std::int32_t SlotRod(std::int32_t slot);
// The rod of slot 1..3 (the placeholder rod 0 when the slot is empty or invalid).
ClassSpin& SlotSpin(std::int32_t slot);

// Set-up on arrival at a location.
void InitScene();
// One 50 ms main tick.
void FpsTick();
// End of fishing at the location.
void EndProcessLovli();
// The slot's loss timer fired (the screen stops the timer itself).
void DeathForTick(std::int32_t slot);
// The snag picture's timer fired: the slot named by TimerZacepTag shows the straight rod.
void ZacepTick();
// Ambient sound: plays a night or day sound by the game hour.
void SoundTick();
// The status line shows `text` and is cleared 5 s after the last line (StatusLineTick).
void ShowStatusLine(const QString& text);
void StatusLineTick();
}  // namespace SceneLogic
