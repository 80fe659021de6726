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

// What the results form shows: its heading lines and the rows of places 1..3.
struct TournamentResultsView {
    QString Heading;                  // Label1
    QString Title;                    // Label2: the tournament and its title
    QString PrizePlaces;              // Label3: "prize places"
    std::array<QString, 4> Rows{};    // 1..3
};

struct TournamentState {
    // The number (TournamentCount) the week's tournament had when its results were drawn, as
    // text; the saved game keeps it in its tournament-day field. While TournamentCount still
    // equals it no new announcement came, and that tournament is neither entered nor paid
    // again, also after a save and a load.
    QString TournamentDay;
    QString TournamentName;
    QString TournamentBase;  // empty when no base could be drawn
    // Places 1..3; element 0 unused.
    std::array<TournamentPrize, 4> TournamentPrizes{};
    std::int32_t TournamentCount = 0;
    QString TournamentHistory;
    std::int32_t TournamentWins = 0;
    TournamentResultsView TournamentResults;

    std::int32_t TripOfferPrice = 0;
    std::int32_t TripOfferDays = 0;
    QString TripOfferBase;
    QString TripOfferTransport;
    QString TripOfferText;
};

TournamentState& tournamentState();

}  // namespace sw
