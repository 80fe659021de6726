#pragma once
// The fish on each rod slot and what the bite decision leaves for the bite tests.
#include <array>
#include <cstdint>

#include "records/HookedFish.h"

namespace sw {

struct BiteState {
    // Element n belongs to rod slot n (1..3); element 0 is read for a rod that stands in no slot.
    std::array<HookedFish, 4> HookedFishSlots{};
    // Size class (1, 2 or 3) of the fish the bite decision rolled last.
    std::int32_t FishSizeClass = 0;
};

BiteState& biteState();

}  // namespace sw
