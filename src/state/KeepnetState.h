#pragma once
// The keepnet and the catch counters that travel with the saved game.
#include <cstdint>
#include <vector>

#include "records/HookedFish.h"

namespace sw {

struct KeepnetState {
    // Entry 0 holds no fish; entries 1..UlovCount are the landed fish, oldest first.
    std::vector<HookedFish> UlovFish = std::vector<HookedFish>(1);
    std::int32_t UlovCount = 0;
    // Every registered fish counts here (blasted fish do not).
    std::int32_t TotalFishCaught = 0;
    std::int32_t WebLevel = 0;
};

KeepnetState& keepnetState();

}  // namespace sw
