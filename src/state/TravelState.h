#pragma once
// The stay at the current base, the car, the licences held, the houses owned and the club.
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace sw {

struct OwnedHouse {
    QString SysName;  // the base's folder name
    std::int32_t Price = 0;  // price paid; a house sells back at it
    QString Name;     // the base's display name
};

// The fish inspector's notice of his last visit (RybInspector): the mood's picture and the
// five lines; Shown while it waits to be seen.
struct InspectorNotice {
    QString Picture;  // program-relative
    std::array<QString, 6> Lines{};  // 1..5
    bool Shown = false;
};

// The traffic police's notice (Gibdd): the message and the fine.
struct PoliceNotice {
    QString Message;
    QString Fine;
    bool Shown = false;
};

struct TravelState {
    std::int32_t StayHoursLeft = 0;
    QString TicketStatus;  // "license", "black" or "normal"
    QString CarClass;
    // Hours left of licences 1..3 (element 0 unused); 0 = not held.
    std::array<std::int32_t, 4> LicenceHours{};

    // Entry 0 holds no house; entries 1..HouseCount are the player's.
    std::vector<OwnedHouse> Houses = std::vector<OwnedHouse>(1);
    std::int32_t HouseCount = 0;

    // The club joined: ClubKey is empty without one, else "fisher", "sport fishing" or "kelvarro".
    QString ClubKey;
    QString ClubName;
    std::int32_t ClubLevel = 0;
    std::int32_t ClubValue = 0;
    std::int32_t ClubShopDiscount = 0;  // percent
    std::int32_t ClubTripDiscount = 0;  // percent

    // The rare-species licence was bought (saved in the player record's spare flag).
    bool HasRareLicence = false;

    // The trip being made: transport, its cost, the marker's steps per journey tick, and what
    // the next transport choice starts. Not saved.
    QString TripTransport;  // "plane", "train" or "car"
    std::int32_t TravelCost = 0;
    std::int32_t TravelStepLeft = 0;  // twips per tick
    std::int32_t TravelStepTop = 0;
    bool TripToOwnHouse = false;
    bool TripIsTour = false;

    // The journey window: the marker's place in twips and whether its animation runs (off
    // before the first tick, while the traffic police hold the player, and after arrival).
    std::int32_t MarkerLeft = 0;
    std::int32_t MarkerTop = 0;
    bool JourneyTimerEnabled = false;

    InspectorNotice InspectorView;
    PoliceNotice GibddView;
    // The stay-expiry notice (Check) is shown and its 15 s timer runs.
    bool CheckShown = false;
    bool CheckTimerEnabled = false;
};

TravelState& travelState();

}  // namespace sw
