#pragma once
// The rolls behind a bite: the weight of a fish and the nibble turning into a real bite.
// The bite decision itself is ClassSpin::PreBiting (BiteDecision.cpp).
#include <cstdint>

namespace GameFunc {

// Weight in grams from a species' maximum and minimum weight and a number of passes. The
// game hour (dawn 5..8, dusk 20..23) and a pit under the active rod each take one pass
// away, in the caller's `passes`. The first pass gives min..max-1, each further pass
// min..(previous + min - 1). Throws std::range_error when the weight leaves the 32-bit range.
std::int32_t RollFishWeight(std::int32_t maxWeight, std::int32_t minWeight, std::int32_t& passes);

// Whether the nibble on rod slot `slot` (0..3) turns into a real bite now: always for a fish
// of accuracy 3 or less, else three chances in its accuracy. False for any other slot.
bool RollRealBite(std::int32_t slot);

}  // namespace GameFunc
