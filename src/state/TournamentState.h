#pragma once
// The week's base tournament and the weekly trip offer.
#include <QString>
#include <array>
#include <cstdint>

namespace sw {

// One place's prize.
struct TournamentPrize {
    QString ItemName;   // empty: money only
    QString ItemName2;  // second copy of the item name, never cleared
    std::int32_t PrizeMoney = 0;
    QString ItemType;   // "спининг", "леска", "приманка", "катушка" or "эхолот"
    std::int32_t ItemValue = 0;
};

struct TournamentState {
    QString TournamentDay;
    QString TournamentName;
    QString TournamentBase;
    // Places 1..3; element 0 unused.
    std::array<TournamentPrize, 4> TournamentPrizes{};
    std::int32_t TournamentCount = 0;
    QString TournamentHistory;
    std::int32_t TournamentWins = 0;

    std::int32_t TripOfferPrice = 0;
    std::int32_t TripOfferDays = 0;
    QString TripOfferBase;
    QString TripOfferTransport;
    QString TripOfferText;
};

}  // namespace sw
