/*
 * Buys and sells houses at the current map's location and starts trips to them. Houses sit in the
 * travel state's vector from index 1 to HouseCount, with index 0 unused, and each one keeps its
 * purchase price for a sale. TripTo only sets the flag that a later journey reads.
 */
#include "travel/RealEstate.h"

#include <algorithm>

#include "platform/GameEvents.h"
#include "platform/NumberText.h"
#include "state/ConfigState.h"
#include "state/MapState.h"
#include "state/PlayerState.h"
#include "state/TravelState.h"
#include "travel/Region.h"
#include "travel/TravelCommon.h"

namespace RealEstate {
namespace {

// Returns null unless s lies within 1 to HouseCount and also inside the vector.
const sw::OwnedHouse* house(std::int32_t s) {
    const auto& g = sw::travelState();
    if (s < 1 || s > g.HouseCount || s >= static_cast<std::int32_t>(g.Houses.size())) return nullptr;
    return &g.Houses[static_cast<std::size_t>(s)];
}

}  // namespace

// The product is formed in 64 bits and clamped to 0 to INT32_MAX, so a large or negative rating
// cannot overflow or give a negative price.
std::int32_t HousePrice() {
    const std::int64_t p = std::int64_t{sw::mapState().CurrentMap.MapRating} * kPricePerRating;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(p, 0, INT32_MAX));
}

QString OfferLine() {
    return sw::Text(370) + QStringLiteral(" - ") + sw::WithUnit(HousePrice(), QStringLiteral("$"));
}

void Buy() {
    auto& player = sw::playerState();
    auto& travel = sw::travelState();
    auto& map = sw::mapState();
    const std::int32_t price = HousePrice();
    if (player.Money < price) {
        sw::TellPlayer(sw::Text(23));
        return;
    }
    // A house is refused (text 372) when one is already owned at this map's system name, which is
    // checked only after the money.
    for (std::int32_t s = 1; s <= travel.HouseCount; ++s)
        if (house(s) && house(s)->SysName == map.CurrentMap.MapSysName) {
            sw::TellPlayer(sw::Text(372));
            return;
        }
    sw::addMoney(-price);
    sw::PostDeed(QStringLiteral(" купил дом в ") + map.CurrentMap.MapName);
    // The resize drops any entries past HouseCount, so push_back puts the new house at index
    // HouseCount + 1.
    travel.Houses.resize(static_cast<std::size_t>(travel.HouseCount) + 1);
    travel.Houses.push_back({map.CurrentMap.MapSysName, price, map.CurrentMap.MapName});
    travel.HouseCount += 1;
    sw::TellPlayer(sw::Text(371));
}

QStringList Open() {
    auto& g = sw::travelState();
    g.TripToOwnHouse = false;
    QStringList names;
    for (std::int32_t s = 1; s <= g.HouseCount; ++s)
        if (const sw::OwnedHouse* h = house(s)) names << h->Name;
    if (names.isEmpty()) sw::TellPlayer(sw::Text(390));
    return names;
}

QString PriceLine(std::int32_t s) {
    const sw::OwnedHouse* h = house(s);
    return h ? sw::Text(374) + QStringLiteral(": ") + sw::WithUnit(h->Price, QStringLiteral("$")) : QString();
}

bool Sell(std::int32_t s) {
    auto& travel = sw::travelState();
    const sw::OwnedHouse* h = house(s);
    if (!h) return false;
    // The house is copied first because h points into the vector that the next lines overwrite.
    const sw::OwnedHouse sold = *h;
    sw::addMoney(sold.Price);
    sw::PostDeed(QStringLiteral(" продал дом в ") + sold.Name);
    // The last house moves into the sold slot, so the order changes. For example, selling house 1
    // of 3 moves house 3 to slot 1 and leaves a count of 2. The sale pays back the stored purchase
    // price.
    travel.Houses[static_cast<std::size_t>(s)] = travel.Houses[static_cast<std::size_t>(travel.HouseCount)];
    travel.HouseCount -= 1;
    travel.Houses.resize(static_cast<std::size_t>(travel.HouseCount) + 1);
    return true;
}

// The flag is set only when a base with the house's name is found in some region.
bool TripTo(std::int32_t s) {
    const sw::OwnedHouse* h = house(s);
    if (!h) return false;
    if (!RegionLogic::FindBaseByName(h->Name)) {
        sw::TellPlayer(RegionLogic::BaseNotFoundText());
        return false;
    }
    sw::travelState().TripToOwnHouse = true;
    return true;
}

}  // namespace RealEstate
