#pragma once
// A trip to another base: the transport chooser, the voucher panel, and the journey with its
// marker crossing the travel map while the clock runs fast. The trip being made lives in
// sw::travelState() and sw::regionState() (TripRegionIndex, TripMapIndex); the screens TripSelect,
// RegionForm's voucher panel, MoveToBase and Gibdd draw it and forward clicks here.
#include <QString>
#include <cstdint>
#include <optional>

#include "platform/GameTimers.h"
#include "state/WorldState.h"

namespace sw {
struct RegionMap;
}

namespace Trip {

inline constexpr std::int32_t kPlaneSpeed = 820;  // km per game hour
inline constexpr std::int32_t kTrainSpeed = 65;
// Where the marker starts and the line above which it has arrived (twips on the travel map).
inline constexpr std::int32_t kMarkerStartLeft = 480;
inline constexpr std::int32_t kMarkerStartTop = 2400;
inline constexpr std::int32_t kArrivalTop = 480;

// Speed of a transport; a car goes by its class ("bad" 80, "normal" 140, "super" 170).
// 0 for an unknown transport or car class.
std::int32_t Speed(const QString& transport, const QString& carClass);
// The fare over `distance` km: a tenth of it by plane, 4 % by train, nothing by car.
std::int32_t Fare(const QString& transport, std::int32_t distance);

// The bases a trip to which is always the journey to the player's own house, free and without a
// voucher (map folders compared exactly).
bool IsOwnHouseBase(const QString& mapFolder);

struct Plan {
    std::int32_t hours = 0;     // game hours, at least 1
    std::int32_t stepLeft = 0;  // twips per tick, at least 1
    std::int32_t stepTop = 0;
};
// The journey's hours and the marker's steps (about six ticks make a game hour). Trips shorter
// than an hour take one, and every step moves, so the longest trip still arrives. None when
// the transport has no speed.
std::optional<Plan> PlanJourney(const QString& transport, std::int32_t distance, const QString& carClass);

// The base chosen in the region window (TripRegionIndex, TripMapIndex), or none.
const sw::RegionMap* Destination();

// The chooser's information line for a transport under the mouse.
QString FareHint(const QString& transport);

enum class Choice {
    Refused,          // nothing happens (no car, no destination, a duel running); a message
                      // may have been shown
    VoucherPanel,     // the region window shows its voucher panel
    OwnHouseJourney,  // the journey to the player's house has started
    TourJourney,      // the bought tour's journey has started
};
// A click on a transport label of the chooser: the car is refused with text 380 without a car
// of a known class.
Choice ChooseTransport(const QString& transport);
// Completes the choice with the transport and its cost (also the tour's purchase).
Choice SelComplete(const QString& nachem, std::int32_t stoimost);
// The chooser was closed without a choice: a house trip that was asked for is dropped.
void ChooserClosed();

// Voucher rows 1..4: 24, 48, 72 and 120 hours.
std::int32_t VoucherHours(std::int32_t row);
// Whole part of (1 - discount / 100) x base price x the row's factor (1, 1.5, 2.5, 3.5).
std::int32_t VoucherPrice(std::int32_t basePrice, std::int32_t row, std::int32_t discount);
// "802 y.e." for the destination with the club's discount.
QString VoucherCaption(std::int32_t row);
// The unofficial ticket is good for the day row only; the other rows wait for money.
bool VoucherRowOpen(std::int32_t row);

enum class VoucherResult {
    NoMoney,     // text 278 shown; the panel closes, nothing paid
    NotOffered,  // a longer row while the unofficial ticket is held, or no destination: nothing
    Failed,      // the base could not be loaded; the message was shown, nothing paid
    DuelRunning, // a duel holds the player at the water: he is told so, nothing paid
    Started,     // paid, the journey runs
};
VoucherResult TakeVoucher(std::int32_t row);

// The journey window's text: text 381, the hours and text 382.
QString JourneyText();
// The window was shown: a journey not yet under way puts its marker at the start.
void JourneyShown();

enum class Tick { Moving, PoliceStopped, Arrived };
// One 120 ms step of the journey: the chance of a police stop for a car, of a drink on the
// plane for a drunk passenger, then arrival when the marker has crossed the line, and the
// marker's move.
Tick JourneyTick();
// The police notice was closed: the clock and the journey go on from where they stopped.
void ResumeAfterPolice();

// The journey's timer ("journey", forwarded by the travel map's Timer1): JourneyTick every
// 120 ms while the marker is on its way.
inline constexpr std::int32_t kJourneyTickMs = 120;
const sw::TimerTable& Timers();

}  // namespace Trip
