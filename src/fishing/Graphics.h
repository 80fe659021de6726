#pragma once
// The float on the water: where a slot's float and line dot stand and which way the float
// lies, and the water section and depth under the active rod's float.
#include <cstdint>

namespace Graphics {
// Puts the float picture and line dot of `slot` (1..3) where rod `rod` (index in Spins) has
// them and turns the float by comparing bait depth and water depth. A slot outside 1..3 or
// a rod outside the list changes nothing.
void DrawFloat(std::int32_t slot, std::int32_t rod);
// Section under the active rod's float, its water depth (GlubinaNasadki) and the echo
// sounder's depth label.
void LocateFloat();
}  // namespace Graphics
