#include "data/SpeciesCheck.h"

#include <cmath>

namespace {
// Every weight is at least 1, so a change of any single value by one whole unit changes the
// rounded result.
constexpr double kWeightMinVes = 1.37;
constexpr double kWeightMaxVes = 1.13;
constexpr double kWeightMinGlubina = 7.29;
constexpr double kWeightFilter = 41.3;
constexpr double kWeightExperience = 13.7;
constexpr double kWeightExpRate = 3.11;
constexpr double kWeightAccuracy = 5.93;
constexpr double kWeightAccuracyByFilter = 2.47;
constexpr double kAddend = 4177.25;
}  // namespace

std::int32_t SpeciesCheckValue(const ClassFish& master, std::int32_t accuracy) {
    const double sum = kWeightMinVes * master.FishMinVes + kWeightMaxVes * master.FishMaxVes +
                       kWeightMinGlubina * master.FishMinGlubina + kWeightFilter * master.FishFilter +
                       kWeightExperience * master.FishExperience + kWeightExpRate * master.FishExpRate +
                       kWeightAccuracy * accuracy +
                       kWeightAccuracyByFilter * static_cast<double>(accuracy) * master.FishFilter +
                       kAddend;
    const double r = std::nearbyint(sum);  // default rounding mode: halves to even
    if (!(r >= 0.0) || r > static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return kSpeciesCheckInvalid;
    return static_cast<std::int32_t>(r);
}
