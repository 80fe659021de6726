#pragma once
// The two keyboard actions of the fishing screen beside the rods: the dynamite blast and
// digging for bait. The fishing screen's keys refuse them first (no charge, a rod in the
// water, no shovel) and play the blast's sound afterwards.
#include <QString>
#include <cstdint>

namespace sw {
// Draws of a charge: "small" 1..5, "medium" 3..9, "big" 7..19, anything else none. Takes one
// draw of the random source for a known size.
std::int32_t BlastDrawCount(const QString& size);
// Lower-case display names of the species the blast spares.
bool isProtectedSpecies(const QString& fishName);
}  // namespace sw

namespace GameFunc {

// Sets off the charge: up to its draw count of fish of the location go into the keepnet and
// the log, the experience is halved, the blast is announced, the keepnet is shown and the
// charge is used up.
void ExplodeDynamite();

// One chance in five of finding the dug bait (text 323): one stack of 5 per catalogue entry
// of that name.
void DigForBait();

}  // namespace GameFunc
