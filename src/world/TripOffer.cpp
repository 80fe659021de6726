#include "world/TripOffer.h"

#include <cstdint>

#include "platform/Numbers.h"
#include "platform/Random.h"
#include "state/GameState.h"

namespace GameFunc {

void MakeTripOffer() {
    auto& g = sw::gs();
    sw::Randomize();
    const std::int32_t regions = std::min<std::int32_t>(g.RegionCount, static_cast<std::int32_t>(g.Regions.size()) - 1);
    if (regions < 1) return;
    const std::int32_t r = sw::OneOf(regions);
    const sw::RegionEntry& region = g.Regions[static_cast<std::size_t>(r)];
    const std::int32_t bases = std::min<std::int32_t>(region.MapCount, static_cast<std::int32_t>(region.Maps.size()) - 1);
    if (bases < 1) return;
    const std::int32_t k = sw::OneOf(bases);
    const sw::RegionMap& base = region.Maps[static_cast<std::size_t>(k)];
    const std::int32_t days = sw::OneOf(5);
    const bool plane = sw::OneOf(3) == 3;
    // Every field is drawn before the first is written: the offer changes as a whole.
    g.TripOfferBase = base.Name;
    g.TripOfferText = base.Description;
    g.TripOfferDays = days;
    g.TripOfferPrice = static_cast<std::int32_t>(std::int64_t{base.Price} * days / 2);
    g.TripOfferTransport = plane ? QStringLiteral("plane") : QStringLiteral("train");
}

}  // namespace GameFunc
