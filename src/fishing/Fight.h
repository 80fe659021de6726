#pragma once
// The fight's constants, its step and its two small rolls; the rest of the fight is ClassSpin's
// (SetupUkazatelSpeed, ActivePokazatel, KlevSkip, CheckSriv, CheckObriv, CheckSpeenBroken).
#include <cstdint>

class ClassSpin;

namespace Fight {
inline constexpr double RodIncrementDivisor = 2000.0;
inline constexpr double ReelIncrementDivisor = 1500.0;
inline constexpr double RodIncrementCap = 15.0;
inline constexpr double ReelIncrementCap = 18.0;
inline constexpr double RedZone = 135.0;
inline constexpr double Overflow = 163.0;
// A fish from this weight on comes closer on the retrieve only while the pull-up's credit lasts.
inline constexpr std::int32_t PullUpWeight = 500;
// A fish from this weight on is not landed by the retrieve: at the bank it waits for the net.
inline constexpr std::int32_t LandingNetWeight = 1000;
// No reel the game hands out (shop, prizes, the bar's deal, transfers) comes near these; a
// reel above them was tampered with and is brought back to a plain one.
inline constexpr std::int32_t ReelQualityCeiling = 1000;
inline constexpr std::int32_t ReelResourceCeiling = 100000;
// A reel's quality below this is taken as this, so a worn or broken record never divides
// a tension increment by zero.
inline constexpr std::int32_t ReelQualityFloor = 1;

// The rod's and the reel's tension, on the scale above.
struct Tensions {
    double rod = 0.0;
    double reel = 0.0;
};

// One step of the fight on a rod with a fish on, in this order: pulling (the pull-up key), the
// tensions falling back where neither key is held, reeling (the reel key). The fish may come
// off, the line, the rod or the reel may be lost. ClassSpin::ActivePokazatel runs it on the
// active rod once per main tick.
void Step(ClassSpin& rod);

// What the two tension bars show: the active rod's tensions while a fish is on it, and none
// otherwise (before the first fish, after a landing or a loss, with a rod chosen that has no
// fish on), so a bar never tells of a strain that is not there. A fight paused on another rod
// shows again when that rod is chosen.
Tensions Shown();
}  // namespace Fight

namespace GameFunc {
// A fish nibbling on `slot` (0..3) steals the bait: one chance in 150 - Accuratnost.
bool RollBaitStolen(std::int32_t slot);
// A lure drawn over a snag section catches: one chance in 70.
bool RollSnag();
}  // namespace GameFunc
