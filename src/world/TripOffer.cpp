/*
 * Draws the weekly tour offer from the world's region table and writes it into the tournament
 * state. A region and then one of its bases are drawn with sw::OneOf, each over a count capped at
 * the vector's size less one. The day count and the transport are drawn next, and the price
 * follows from the base's price and the days. When either count is below one, the function returns
 * before anything is written.
 */
#include "world/TripOffer.h"

#include <cstdint>

#include "platform/Numbers.h"
#include "platform/Random.h"
#include "state/TournamentState.h"
#include "state/WorldState.h"

namespace GameFunc {

void MakeTripOffer() {
    auto& world = sw::worldState();
    auto& tournament = sw::tournamentState();
    sw::Randomize();
    const std::int32_t regions =
        std::min<std::int32_t>(world.RegionCount, static_cast<std::int32_t>(world.Regions.size()) - 1);
    if (regions < 1) return;
    const std::int32_t r = sw::OneOf(regions);
    const sw::RegionEntry& region = world.Regions[static_cast<std::size_t>(r)];
    const std::int32_t bases = std::min<std::int32_t>(region.MapCount, static_cast<std::int32_t>(region.Maps.size()) - 1);
    if (bases < 1) return;
    const std::int32_t k = sw::OneOf(bases);
    const sw::RegionMap& base = region.Maps[static_cast<std::size_t>(k)];
    const std::int32_t days = sw::OneOf(5);
    const bool plane = sw::OneOf(3) == 3;
    // Every field is drawn before the first is written: the offer changes as a whole.
    tournament.TripOfferBase = base.Name;
    tournament.TripOfferText = base.Description;
    tournament.TripOfferDays = days;
    // The price is widened to 64 bits before the multiply, so a large base price times the days
    // cannot overflow int32. The division truncates: price 301 for 3 days gives 903 / 2 = 451.
    tournament.TripOfferPrice = static_cast<std::int32_t>(std::int64_t{base.Price} * days / 2);
    tournament.TripOfferTransport = plane ? QStringLiteral("plane") : QStringLiteral("train");
}

}  // namespace GameFunc
