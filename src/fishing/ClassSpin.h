#pragma once
// The fishing rules over the player's rods as a list (a rod itself is records/ClassSpin.h; its
// members are defined in the fishing sources).
#include "records/ClassSpin.h"

namespace GameFunc {
// Sets SpScenePicIndex of every rod standing in a rod slot from the slots' Tags.
void RebindSceneRods();
}  // namespace GameFunc
