#pragma once
// The fishing rules over the player's rods as a list (a rod itself is records/ClassSpin.h; its
// members are defined in the fishing sources).
#include "records/ClassSpin.h"

namespace GameFunc {
// Sets SpScenePicIndex of every rod standing in a rod slot from the slots' Tags.
void RebindSceneRods();

// The retrieve and the pull-up run while their keys are held, and block the rod's cast and
// bites until they end. These end `motion` (RodAnimation::Retrieve or RodAnimation::PullUp), or
// both, on `rod` when it runs there, as the key's release ends it on the active rod; for a rod
// that is not the active one, or is leaving the water. A rod standing in its slot is drawn from
// its own state there; the picture of a slot the rod no longer stands in is left alone.
void EndHeldMotion(ClassSpin& rod, RodAnimation motion);
void EndHeldMotions(ClassSpin& rod);
}  // namespace GameFunc
