#pragma once
// The fishing rules' test of a hooked fish (the fish itself is records/HookedFish.h).
#include <cstdint>

#include "records/HookedFish.h"

namespace GameFunc {

// The weight test of a fish landed on rod slot `slot` (1..3), made before it is registered.
// False when the slot's WeightCode does not belong to its Weight (or the slot does not
// exist); the player is then told that the fish was not counted, so a landed fish never
// disappears without a word.
bool CheckLandedFish(std::int32_t slot);

}  // namespace GameFunc
