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
};

}  // namespace sw
