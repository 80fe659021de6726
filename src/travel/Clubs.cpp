/*
 * Joins the player to one of three clubs from a fixed table. The player's level, tournament wins
 * and current club rank are checked before the club's key, name, level, value and shop and trip
 * discounts are copied into the travel state.
 */
#include "travel/Clubs.h"

#include "state/ConfigState.h"
#include "state/PlayerState.h"
#include "state/TournamentState.h"
#include "state/TravelState.h"
#include "travel/TravelCommon.h"

namespace Clubs {
namespace {

struct Club {
    const char16_t* key;
    int nameText;
    std::int32_t level, wins, clubLevel, clubValue, shop, trip, rank;
    const char16_t* feed;
};
// Fields after the name text: level needed, wins needed, club level, club value, shop discount,
// trip discount and rank, where 3 is the highest club. Entry 0 is a placeholder for row indexing.
constexpr Club kClubs[] = {
    {u"", 0, 0, 0, 0, 0, 0, 0, 0, u""},
    {u"kelvarro", 412, 26, 6, 26, 100, 30, 35, 3, u" вступил в рыболовный клуб Kelvarro"},
    {u"sport fishing", 413, 20, 3, 20, 65, 15, 5, 2, u" вступил в рыболовный клуб Sport Fishing"},
    {u"fisher", 414, 12, 1, 12, 30, 5, 3, 1, u" вступил в рыболовный клуб Fisher"},
};

// No club or an unknown key gives rank 0, which lets the player join any club.
std::int32_t rankOf(const QString& key) {
    for (int r = 1; r <= 3; ++r)
        if (key == QString::fromUtf16(kClubs[r].key)) return kClubs[r].rank;
    return 0;
}

}  // namespace

Requirement Describe(std::int32_t row) {
    if (row < 1 || row > 3) return {};
    return {sw::Text(416) + QStringLiteral(": ") + QString::number(kClubs[row].level),
            sw::Text(424) + QStringLiteral(": ") + QString::number(kClubs[row].wins)};
}

void Join(std::int32_t row) {
    auto& player = sw::playerState();
    auto& tournament = sw::tournamentState();
    auto& travel = sw::travelState();
    if (row < 1 || row > 3) return;
    const Club& c = kClubs[row];
    const QString key = QString::fromUtf16(c.key);
    // The refusals are checked in order: level (text 408), wins (text 425), a current club of
    // higher rank (text 418) and the same club (text 419). For example, a Kelvarro member (rank 3)
    // asking Fisher (rank 1) gets text 418.
    if (player.Level < c.level) return sw::TellPlayer(sw::Text(408));
    if (tournament.TournamentWins < c.wins) return sw::TellPlayer(sw::Text(425));
    if (rankOf(travel.ClubKey) > c.rank) return sw::TellPlayer(sw::Text(418));
    if (travel.ClubKey == key) return sw::TellPlayer(sw::Text(419));
    travel.ClubKey = key;
    travel.ClubName = sw::Text(c.nameText);
    travel.ClubLevel = c.clubLevel;
    travel.ClubValue = c.clubValue;
    travel.ClubShopDiscount = c.shop;
    travel.ClubTripDiscount = c.trip;
    sw::PostDeed(QString::fromUtf16(c.feed));
    sw::TellPlayer(sw::Text(417) + u' ' + travel.ClubName);
}

}  // namespace Clubs
