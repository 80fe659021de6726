/*
 * Sells cars and the weekly tour through the shared travel, player and tournament state. Cars are
 * looked up in a fixed table by dealer row, and a purchase sets the car class and takes the price.
 * The tour is paid for only after Trip::SelComplete reports that its journey started.
 */
#include "travel/Cars.h"

#include "platform/GameEvents.h"
#include "platform/NumberText.h"
#include "state/ConfigState.h"
#include "state/PlayerState.h"
#include "state/TournamentState.h"
#include "state/TravelState.h"
#include "travel/Region.h"
#include "travel/TravelCommon.h"
#include "travel/Trip.h"

namespace Cars {
namespace {

struct Row {
    const char16_t* carClass;
    std::int32_t price;
};
// Entry 0 is a placeholder, so dealer rows 1 to 3 index the table directly.
constexpr Row kRows[] = {{u"", 0}, {u"bad", 1500}, {u"normal", 12000}, {u"super", 80000}};

bool valid(std::int32_t row) { return row >= 1 && row <= 3; }

}  // namespace

QString ClassOf(std::int32_t row) { return valid(row) ? QString::fromUtf16(kRows[row].carClass) : QString(); }
std::int32_t PriceOf(std::int32_t row) { return valid(row) ? kRows[row].price : 0; }

QString Hint(std::int32_t row) {
    return valid(row) ? sw::Text(370) + QStringLiteral(" - ") + sw::WithUnit(PriceOf(row), QStringLiteral("y.e.")) : QString();
}

// The checks run in order: an invalid row is ignored silently, the car already owned is refused,
// and missing money is refused with text 23. For example, 1499 in cash for row 1 (price 1500) is
// refused.
void Buy(std::int32_t row) {
    auto& travel = sw::travelState();
    auto& player = sw::playerState();
    if (!valid(row)) return;
    if (travel.CarClass == ClassOf(row)) {
        sw::TellPlayer(QStringLiteral("Этот автомобиль у вас уже есть."));
        return;
    }
    if (player.Money < PriceOf(row)) {
        sw::TellPlayer(sw::Text(23));
        return;
    }
    travel.CarClass = ClassOf(row);
    sw::addMoney(-PriceOf(row));
    sw::PostDeed(QStringLiteral(" купил автомобиль за %1 у.е.").arg(PriceOf(row)));
    sw::TellPlayer(sw::Text(383));
}

// For example, class "normal" gives "\images\pic\car_normal.gif".
QString Picture() {
    const QString c = sw::travelState().CarClass;
    return c.isEmpty() ? QString() : QStringLiteral("\\images\\pic\\car_") + c + QStringLiteral(".gif");
}

}  // namespace Cars

namespace Tour {

Lines Describe() {
    const auto& g = sw::tournamentState();
    Lines l;
    l.base = g.TripOfferBase;
    l.text = g.TripOfferText;
    l.days = sw::Text(388) + QStringLiteral(": ") + QString::number(g.TripOfferDays);
    QString way = g.TripOfferTransport;
    // The offer's transport words are shown in Russian, and any other word is shown as it stands.
    way.replace(QStringLiteral("train"), QStringLiteral("поезд")).replace(QStringLiteral("plane"), QStringLiteral("самолет"));
    l.transport = sw::Text(389) + QStringLiteral(": ") + way;
    l.price = sw::Text(29) + QStringLiteral(": ") + sw::WithUnit(g.TripOfferPrice, QStringLiteral("y.e"));
    return l;
}

// The money is checked before the base lookup, so a player short of money hears text 23 even when
// the base is also missing.
bool Buy() {
    auto& player = sw::playerState();
    auto& tournament = sw::tournamentState();
    auto& travel = sw::travelState();
    if (player.Money < tournament.TripOfferPrice) {
        sw::TellPlayer(sw::Text(23));
        return false;
    }
    if (!RegionLogic::FindBaseByName(tournament.TripOfferBase)) {
        sw::TellPlayer(RegionLogic::BaseNotFoundText());
        return false;
    }
    travel.TripToOwnHouse = false;
    travel.TripIsTour = true;
    // Paid once the journey is under way: a tour that cannot start costs nothing. A tour home
    // travels as the trip home does; either way the next choice is no tour.
    const Trip::Choice c = Trip::SelComplete(tournament.TripOfferTransport, tournament.TripOfferPrice);
    // TripIsTour is set only for the SelComplete call and is cleared whatever it returned.
    travel.TripIsTour = false;
    if (c != Trip::Choice::TourJourney && c != Trip::Choice::OwnHouseJourney) return false;
    sw::addMoney(-tournament.TripOfferPrice);
    return true;
}

}  // namespace Tour
