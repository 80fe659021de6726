/*
 * Runs a trip from the transport choice to arrival. SelComplete stores the transport, the cost and
 * PlanJourney's hours and marker steps. It then either starts a free journey (own house or tour)
 * or opens the voucher panel, where TakeVoucher charges for the paid journey and starts it. Both
 * kinds of start load the destination before anything else changes, then leave the old place and
 * call setOff, which speeds up the clock and enables the journey timer. JourneyTick, driven by
 * Timers, moves the marker until it passes kArrivalTop and then restores the normal clock.
 */
#include "travel/Trip.h"

#include <algorithm>
#include <exception>

#include "base/Places.h"
#include "online/Duels.h"
#include "online/OnlineClient.h"
#include "platform/Errors.h"
#include "platform/Faults.h"
#include "platform/GameEvents.h"
#include "platform/NumberText.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "state/ClockState.h"
#include "state/ConfigState.h"
#include "state/MapState.h"
#include "state/PlayerState.h"
#include "state/RegionState.h"
#include "state/TournamentState.h"
#include "state/TravelState.h"
#include "state/WorldState.h"
#include "travel/Log.h"
#include "travel/Region.h"
#include "travel/TravelCommon.h"
#include "world/AI.h"
#include "world/GameClock.h"
#include "world/Inspector.h"

namespace Trip {
namespace {

// The place the player sets off from is left through its own leave step: the water with its
// rods, the bar (where the unofficial ticket is sold) with its chatter and its fast clock, the
// lobby. The destination is loaded by then, so the rooms are named by the base left.
void leavePlace(const QString& baseLeft) { Places::LeaveAll(Places::Way::Journey, baseLeft); }

// A running duel keeps the player at the water: no journey starts before it ends.
bool duelHolds() {
    // Callers check this before any load or payment, so a refusal changes nothing.
    if (!Duels::Running()) return false;
    sw::TellPlayer(QStringLiteral("Идёт дуэль: пока она не кончится, уехать нельзя."));
    return true;
}

// The base of the trip is loaded first: a base that cannot be read costs nothing and moves
// no one. The message names what failed.
bool loadDestination(const sw::RegionMap& dest) {
    // On a DataError this returns false before the caller has written any trip state or taken any
    // money.
    try {
        sw::mapState().CurrentMap.LoadMap(dest.MapFolder);
    } catch (const sw::DataError& e) {
        sw::logFault(sw::lcTravel, "a trip, loading its base", e);
        sw::TellPlayer(QStringLiteral("Поездка невозможна: база не загружается."));
        return false;
    }
    return true;
}

// The clock runs fast and the marker starts from its corner.
void setOff() {
    auto& clock = sw::clockState();
    auto& travel = sw::travelState();
    auto& regionState = sw::regionState();
    auto& player = sw::playerState();
    clock.IsTravelling = true;
    travel.MarkerLeft = kMarkerStartLeft;
    travel.MarkerTop = kMarkerStartTop;
    travel.JourneyTimerEnabled = true;
    // The unofficial ticket is cleared whichever way the trip was paid.
    regionState.HasUnofficialTicket = false;
    GameClock::SetInterval(GameClock::kTravelInterval);
    // Off and on again: the fast count starts afresh.
    GameClock::SetEnabled(false);
    GameClock::SetEnabled(true);
    Online::Send(QStringLiteral("location"), {player.BaseName, QString::number(sw::proto::kRoomBase)});
    // Some anglers leave for other bases; the company of the new base is who is there now.
    AI::MoveSomeFishers();
    AI::ListMapFishers();
    emit sw::events().journeyStarted();
}

// The own-house and tour journeys: no voucher, a lawful stay of the given hours.
Choice freeJourney(bool tour) {
    auto& player = sw::playerState();
    auto& travel = sw::travelState();
    auto& tournament = sw::tournamentState();
    const sw::RegionEntry* region = RegionLogic::ShownRegion();
    const sw::RegionMap* dest = Destination();
    if (!region || !dest || duelHolds()) return Choice::Refused;
    // The post below names player.BaseName as the destination after the load, so the base being
    // left is read first for leavePlace.
    const QString baseLeft = player.BaseName;
    if (!loadDestination(*dest)) return Choice::Refused;
    GameFunc::ShowRegion(region->SysName);
    leavePlace(baseLeft);
    travel.TicketStatus = QStringLiteral("license");
    if (tour) {
        // A tour of TripOfferDays days lasts days x 24 hours (3 days → 72); clearing TripIsTour
        // makes the next SelComplete a paid trip again.
        travel.StayHoursLeft = tournament.TripOfferDays * 24;
        travel.TripIsTour = false;
    } else {
        // A house stay gets 10000 hours; clearing TripToOwnHouse likewise ends the house request.
        travel.StayHoursLeft = 10000;
        travel.TripToOwnHouse = false;
    }
    sw::PostDeed(tour ? QStringLiteral(" собрался в тур на рыболовную базу: ") + player.BaseName
                  : QStringLiteral(" отправился жить на рыболовную базу: ") + player.BaseName);
    setOff();
    return tour ? Choice::TourJourney : Choice::OwnHouseJourney;
}

}  // namespace

std::int32_t Speed(const QString& transport, const QString& carClass) {
    if (transport == u"plane") return kPlaneSpeed;
    if (transport == u"train") return kTrainSpeed;
    if (transport != u"car") return 0;
    if (carClass == u"super") return 170;
    if (carClass == u"normal") return 140;
    if (carClass == u"bad") return 80;
    return 0;
}

bool IsOwnHouseBase(const QString& mapFolder) { return mapFolder == u"kashirka" || mapFolder == u"home"; }

std::int32_t Fare(const QString& transport, std::int32_t distance) {
    // A negative distance counts as 0, and 64-bit arithmetic keeps d * 4 from overflowing: 2000 km
    // costs 200 by plane and 80 by train.
    const std::int64_t d = std::max(0, distance);
    if (transport == u"plane") return static_cast<std::int32_t>(d / 10);
    if (transport == u"train") return static_cast<std::int32_t>(d * 4 / 100);
    return 0;
}

std::optional<Plan> PlanJourney(const QString& transport, std::int32_t distance, const QString& carClass) {
    const std::int32_t speed = Speed(transport, carClass);
    if (speed <= 0) return std::nullopt;
    Plan p;
    // Whole hours, rounded down, at least 1: a plane over 2000 km gets 2000 / 820 = 2 hours, so
    // the steps are 3240 / 12 = 270 left and 1920 / 12 = 160 up.
    p.hours = std::max(1, std::max(0, distance) / speed);
    p.stepLeft = std::max(1, 3240 / (p.hours * 6));
    p.stepTop = std::max(1, 1920 / (p.hours * 6));
    return p;
}

const sw::RegionMap* Destination() {
    const sw::RegionEntry* region = RegionLogic::ShownRegion();
    const auto& g = sw::regionState();
    if (!region || g.TripMapIndex < 1 || g.TripMapIndex > region->MapCount ||
        g.TripMapIndex >= static_cast<std::int32_t>(region->Maps.size()))
        return nullptr;
    return &region->Maps[static_cast<std::size_t>(g.TripMapIndex)];
}

QString FareHint(const QString& transport) {
    // A car has no fare, so its hint shows text 379 instead of an amount.
    if (transport == u"car") return sw::Text(378) + QStringLiteral(": ") + sw::Text(379).toLower();
    const sw::RegionMap* dest = Destination();
    const std::int32_t fare = dest ? Fare(transport, dest->Distance) : 0;
    return sw::Text(378) + QStringLiteral(": ") + sw::WithUnit(fare, QStringLiteral("y.e."));
}

Choice ChooseTransport(const QString& transport) {
    const sw::RegionMap* dest = Destination();
    if (!dest) return Choice::Refused;
    // Only the car is checked here, against CarClass; any other transport without a speed is
    // refused in SelComplete when PlanJourney returns none.
    if (transport == u"car" && Speed(transport, sw::travelState().CarClass) == 0) {
        sw::TellPlayer(sw::Text(380));
        return Choice::Refused;
    }
    return SelComplete(transport, Fare(transport, dest->Distance));
}

Choice SelComplete(const QString& nachem, std::int32_t stoimost) {
    auto& travel = sw::travelState();
    auto& clock = sw::clockState();
    auto& regionState = sw::regionState();
    const sw::RegionMap* dest = Destination();
    if (!dest) return Choice::Refused;
    // The plan is made before any field is written, so a transport without a speed leaves the trip
    // state untouched.
    const std::optional<Plan> plan = PlanJourney(nachem, dest->Distance, travel.CarClass);
    if (!plan) return Choice::Refused;
    travel.TripTransport = nachem;
    clock.TravelHours = plan->hours;
    travel.TravelCost = stoimost;
    travel.TravelStepLeft = plan->stepLeft;
    travel.TravelStepTop = plan->stepTop;
    // TripToOwnHouse may already be set by an earlier request; it is tested before TripIsTour, so
    // an own-house trip wins over a tour.
    if (IsOwnHouseBase(dest->MapFolder)) travel.TripToOwnHouse = true;
    if (travel.TripToOwnHouse) return freeJourney(false);
    if (travel.TripIsTour) return freeJourney(true);
    regionState.VoucherPanelVisible = true;
    return Choice::VoucherPanel;
}

void ChooserClosed() { sw::travelState().TripToOwnHouse = false; }

std::int32_t VoucherHours(std::int32_t row) {
    static constexpr std::int32_t kHours[] = {0, 24, 48, 72, 120};
    // Row 0 and rows past 4 give 0 hours, which TakeVoucher treats as not offered.
    return row >= 1 && row <= 4 ? kHours[row] : 0;
}

std::int32_t VoucherPrice(std::int32_t basePrice, std::int32_t row, std::int32_t discount) {
    // Twice the factors (1, 1.5, 2.5, 3.5), so the whole part is taken of an exact fraction.
    static constexpr std::int64_t kTwiceFactor[] = {0, 2, 3, 5, 7};
    if (row < 1 || row > 4) return 0;
    const std::int64_t p = std::int64_t{basePrice} * kTwiceFactor[row] * (100 - std::int64_t{discount});
    // Floor, also for a negative product.
    const std::int64_t v = p >= 0 ? p / 200 : -((-p + 199) / 200);
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
}

QString VoucherCaption(std::int32_t row) {
    const sw::RegionMap* dest = Destination();
    const std::int32_t v = dest ? VoucherPrice(dest->Price, row, sw::travelState().ClubTripDiscount) : 0;
    return sw::WithUnit(v, QStringLiteral("y.e."));
}

bool VoucherRowOpen(std::int32_t row) { return row == 1 || !sw::regionState().HasUnofficialTicket; }

VoucherResult TakeVoucher(std::int32_t row) {
    auto& regionState = sw::regionState();
    auto& travel = sw::travelState();
    auto& player = sw::playerState();
    const sw::RegionMap* dest = Destination();
    const std::int32_t hours = VoucherHours(row);
    if (!dest || hours == 0 || !VoucherRowOpen(row)) return VoucherResult::NotOffered;
    if (duelHolds()) return VoucherResult::DuelRunning;
    // With the unofficial ticket, nothing is due (not even TravelCost), and the status becomes
    // "black".
    const bool onTicket = regionState.HasUnofficialTicket;
    double due = 0;
    if (!onTicket) {
        due = double(VoucherPrice(dest->Price, row, travel.ClubTripDiscount)) + travel.TravelCost;
        // due is a double, so price plus TravelCost cannot overflow; a negative sum is refused
        // like a shortfall.
        if (due > player.Money || due < 0) {
            sw::TellPlayer(sw::Text(278));
            regionState.VoucherPanelVisible = false;
            return VoucherResult::NoMoney;
        }
    }
    const QString baseLeft = player.BaseName;
    // The base is loaded before addMoney, so a base that fails to load costs nothing.
    if (!loadDestination(*dest)) return VoucherResult::Failed;
    sw::addMoney(-due);
    travel.TicketStatus = onTicket ? QStringLiteral("black") : QStringLiteral("license");
    leavePlace(baseLeft);
    sw::PostDeed(QStringLiteral(" купил путевку на рыболовную базу: ") + player.BaseName);
    travel.StayHoursLeft = hours;
    regionState.VoucherPanelVisible = false;
    setOff();
    return VoucherResult::Started;
}

QString JourneyText() {
    return sw::Text(381) + u' ' + sw::WithUnit(sw::clockState().TravelHours, sw::Text(382));
}

Tick JourneyTick() {
    auto& travel = sw::travelState();
    auto& player = sw::playerState();
    auto& clock = sw::clockState();
    // With the timer off, a tick changes nothing and reports Moving.
    if (!travel.JourneyTimerEnabled) return Tick::Moving;
    sw::Randomize();
    const std::int32_t r1 = sw::OneOf(8);
    // The marker stays where the police stopped it.
    if (travel.TripTransport == u"car" && r1 == 8 && GameFunc::PoliceStop()) return Tick::PoliceStopped;
    const std::int32_t r2 = sw::OneOf(5);
    // Only a plane passenger with Alcohol above 5 drinks, on a roll of 5, gaining 10 up to a cap
    // of 100; r2 is drawn whatever the transport.
    if (travel.TripTransport == u"plane" && player.Alcohol > 5 && r2 == 5)
        player.Alcohol = std::min(100, player.Alcohol + 10);
    Tick result = Tick::Moving;
    // Arrival is tested before the move: the tick that finds MarkerTop below kArrivalTop stops the
    // timer and restores kNormalInterval, yet still applies one last step.
    if (travel.MarkerTop < kArrivalTop) {
        travel.JourneyTimerEnabled = false;
        clock.IsTravelling = false;
        GameClock::SetInterval(GameClock::kNormalInterval);
        Online::Send(QStringLiteral("givetime"), {QStringLiteral("me")});
        result = Tick::Arrived;
    }
    travel.MarkerTop -= travel.TravelStepTop;
    travel.MarkerLeft += travel.TravelStepLeft;
    if (result == Tick::Arrived) emit sw::events().journeyArrived();
    else emit sw::events().travelChanged();
    return result;
}

void ResumeAfterPolice() {
    auto& travel = sw::travelState();
    auto& clock = sw::clockState();
    // The interval set by setOff is left as it was, so the clock runs fast again.
    travel.JourneyTimerEnabled = true;
    clock.IsTravelling = true;
    GameClock::SetEnabled(true);
    travel.GibddView.Shown = false;
    emit sw::events().travelChanged();
}

const sw::TimerTable& Timers() {
    static const sw::TimerTable table{{QStringLiteral("journey"),
                                       [] { return sw::travelState().JourneyTimerEnabled; },
                                       [] { return kJourneyTickMs; }, [] { JourneyTick(); }}};
    return table;
}

}  // namespace Trip
