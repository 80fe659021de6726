#pragma once
// The echo sounder's model: the fishfinder's fish mark, its sweep, and the depth profile of
// the active rod's column of water sections. The screen paints from sw::echoState().
#include <cstdint>

namespace GameFunc {

// Width in pixels of the fish mark for a fish of `weight` grams (15 below 1 kg ... 110 from 80 kg).
std::int32_t FishMarkSize(std::int32_t weight);

// Starts the one-shot 2000 ms timer that hides the fish mark.
void StartFishMarkTimer();
// The fish-mark timer fired: the mark is hidden and the approaching fish forgotten.
void FishMarkTimerTick();

// One 70 ms tick of the fishfinder's sweep: the line turns 0.1 radian, and a fish mark that
// is due and hidden is shown.
void SweepTick();

// Computes the active rod's depth profile into sw::echoState().Profile and raises ProfileVersion.
// A fault (a location without rows, a column outside the grid) ends it where it stands.
void DrawDepthProfile();

}  // namespace GameFunc
