#pragma once
// Experience, levels and rank titles. Experience is guarded by its shadow text
// ExperienceCheck (the decimal text reversed), the level by LevelCheck.
#include <QString>
#include <cstdint>

namespace sw {

// Each level's threshold is the previous one times this factor, rounded.
inline constexpr double LevelThresholdFactor = 1.4;

// Index 1..20 into RankTitles of the band that holds `level` (levels below 5, negative ones
// included, are band 1; 70 and above band 20).
int RankBandOfLevel(std::int32_t level);
// Whole part of level / 5, at least 1 and at most 10.
int StarCountOfLevel(std::int32_t level);

}  // namespace sw

namespace GameFunc {

// The shadow text of an experience value: its decimal digits in reverse order.
QString ExperienceCheckText(std::int64_t experience);
// Writes Experience and renews its shadow, as every writer of Experience must.
void SetExperience(std::int64_t experience);

// The experience check: the shadow read back must equal Experience. On a mismatch the
// player is told ("Ошибка памяти!"), saving is blocked for the rest of the run, the program
// is asked to end, and false is returned: the caller must stop at once.
bool ExperienceCheck();

// Adds points x Int(weight / rate) to Experience and raises the level while the experience
// reaches the threshold (several levels in one call if need be). Everything is 64-bit, so no
// level or threshold overflows. False only when the experience check failed (see above); a
// rate of 0 or less adds nothing.
bool AddExperience(double points, double rate, std::int32_t weight);

// The blast's penalty: Experience = Int(Experience / 2); the level stays.
void HalveExperience();

// RankTitle from Level and RankTitles.
void UpdateRankTitle();

}  // namespace GameFunc
