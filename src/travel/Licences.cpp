/*
 * Sells the three fishing licences and the rare-species licence. The three licences are read from
 * the catalog by number 1 to 3, their bought time is kept in the travel state as hours per
 * licence, and the rare licence is kept there as a single flag.
 */
#include "travel/Licences.h"

#include <algorithm>

#include "data/Catalogs.h"
#include "platform/GameEvents.h"
#include "platform/NumberText.h"
#include "state/CatalogState.h"
#include "state/ConfigState.h"
#include "state/PlayerState.h"
#include "state/TravelState.h"
#include "travel/TravelCommon.h"

namespace Licence {
namespace {

// Licence numbers 1 to 3 index the catalog directly; any other number gives null, so every caller
// returns empty results for it.
const sw::FishingLicence* licence(std::int32_t k) {
    if (k < 1 || k > 3) return nullptr;
    return &sw::catalogState().Licences[static_cast<std::size_t>(k)];
}

}  // namespace

QString Name(std::int32_t k) { return k >= 1 && k <= 3 ? sw::Text(399 + k) : QString(); }

QString Description(std::int32_t k) {
    const sw::FishingLicence* l = licence(k);
    return l ? QString(l->Description).replace(u'-', u' ') : QString();
}

Info Describe(std::int32_t k) {
    Info i;
    const sw::FishingLicence* l = licence(k);
    if (!l) return i;
    i.price = sw::Text(29) + QStringLiteral(": ") + sw::WithUnit(l->Price, QStringLiteral("y.e."));
    i.duration = sw::Text(403) + QStringLiteral(": ") + sw::WithUnit(l->Days, sw::Text(404));
    i.level = sw::Text(164) + QStringLiteral(": ") + QString::number(l->MinLevel);
    i.heading = sw::Text(405) + QStringLiteral(": ");
    i.description = Description(k);
    return i;
}

void Buy(std::int32_t k) {
    auto& player = sw::playerState();
    auto& travel = sw::travelState();
    const sw::FishingLicence* l = licence(k);
    if (!l) return;
    if (player.Level < l->MinLevel) {
        sw::TellPlayer(sw::Text(408));
        return;
    }
    if (player.Money < l->Price) {
        sw::TellPlayer(sw::Text(23));
        return;
    }
    sw::addMoney(-l->Price);
    std::int32_t& hours = travel.LicenceHours[static_cast<std::size_t>(k)];
    // Days are added as hours in 64-bit arithmetic and capped at INT32_MAX. For example, 10 hours
    // held plus a 7-day licence gives 178.
    hours = static_cast<std::int32_t>(std::min<std::int64_t>(std::int64_t{hours} + std::int64_t{l->Days} * 24, INT32_MAX));
    sw::TellPlayer(sw::Text(406) + u' ' + Name(k).toLower() + u' ' + sw::Text(407) + u' ' + sw::WithUnit(l->Days, sw::Text(404)));
}

// The price comes from the caller, so the office and the bar's official can charge different
// amounts for the same flag.
void BuyRare(std::int32_t price) {
    auto& travel = sw::travelState();
    auto& player = sw::playerState();
    // Nothing more to buy once held: a second licence would be paid for nothing.
    if (travel.HasRareLicence) {
        sw::TellPlayer(sw::Text(306));
        return;
    }
    if (player.Money < price) {
        sw::TellPlayer(sw::Text(23));
        return;
    }
    sw::addMoney(-price);
    travel.HasRareLicence = true;
    sw::PostDeed(QStringLiteral(" Купил лицензию ") + sw::kRareLicenceWords.toString());
    sw::TellPlayer(sw::Text(307));
}

QString RareOffer() {
    return QStringLiteral("Лицензия ") + sw::kRareLicenceWords.toString() + QStringLiteral(" - ") +
           sw::WithUnit(kRareOfficePrice, QStringLiteral("y.e."));
}

QString HeldLine(std::int32_t k) {
    if (k < 1 || k > 3) return QString();
    const std::int32_t hours = sw::travelState().LicenceHours[static_cast<std::size_t>(k)];
    const QString head = Name(k) + u' ' + sw::Text(409).toLower() + QStringLiteral(" - ");
    // Any non-zero number of hours is shown with its unit; zero shows text 410.
    return hours != 0 ? head + sw::WithUnit(hours, sw::Text(382).toLower()) : head + sw::Text(410).toLower();
}

}  // namespace Licence
