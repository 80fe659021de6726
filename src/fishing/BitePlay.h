#pragma once
// What a fish does between taking the bait for real and being landed or lost: the choice and
// play of the float-bite pattern, the drift pattern, the swim path and the bent rod.
#include <QString>
#include <cstdint>

namespace GameFunc {
// A pattern name from the species' list (species index into LocationTables); makes a new
// drift when it is "way". The empty name when the species lists none.
QString PickBitePattern(std::int32_t speciesIndex, std::int32_t rodIndex);
// One tick of a real bite of rod `rod` standing in `slot`.
void PlayBitePattern(const QString& patternName, std::int32_t rod, std::int32_t slot);
// Rewrites entry 0 of BitePatterns with a new random drift of 40 steps.
void MakeDriftPattern(std::int32_t slot);
// A new swim path for the fish of `slot`, starting where its float is.
void MakeSwimPath(std::int32_t slot);
// One step of the fish of `slot` along its swim path.
void StepSwimPath(std::int32_t slot);
// The bent-rod picture of `slot` by the weight of its fish.
void SetRodBend(std::int32_t slot);
// Step count of a swim path for a fish of `weight` grams.
std::int32_t SwimPathSteps(std::int32_t weight);
// Bent-rod picture 1..5 for a fish of `weight` grams.
std::int32_t RodBendPicture(std::int32_t weight);
}  // namespace GameFunc
