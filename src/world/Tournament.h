#pragma once
// The weekly base tournament: announced on Monday (small, or one week in three a sponsored
// big one with item prizes), entered at the hub of its base on Saturday morning, started from
// the briefing, fished against a quarter of all computer anglers who catch once a minute from
// their home waters, and drawn up on Sunday at 5:00 with places, experience and prizes.
//
// The week's values live in sw::TournamentState (title, base, prizes, counts, history) and
// sw::ClockState (TournamentAnnounced, InTournament); the anglers' catch lists in
// sw::AiState. Announcements go out as sw::events().tournamentChanged(), the results as
// tournamentFinished() (sw::tournamentState().TournamentResults holds what the results form shows).
#include <QString>
#include <cstdint>

#include "state/TournamentState.h"

namespace GameFunc {

// Monday's announcement: kind, title, prizes of places 1..3 and the base; TournamentCount
// rises by one and the tournament is announced. The new week's values are put together
// first and take the old week's place only when complete: an announcement that fails (no
// sponsor tournament to draw, a broken prize line) changes nothing.
void AnnounceTournament();
// The name of a base of a random region with a level from low to high (the region's first
// base when none has such a level); empty when the drawn region, or the world, has no base.
QString PickTournamentBase(std::int32_t high, std::int32_t low);
// Index of a base of `region` whose level lies in [low, high], drawn among them; 1 when none.
std::int32_t PickMapByRating(std::int32_t low, std::int32_t high, std::int32_t region);

// Sunday 5:00: the results. Weighs the participants' catches (scaled by the factor of the
// base the player is at) and the player's keepnet, gives places 1..3, pays the player's place
// and ends the tournament (InTournament and TournamentAnnounced cleared, the anglers' minute
// catches stopped). A tournament is paid once: results drawn a second time for the same
// announcement only end it.
void FinishTournament();

}  // namespace GameFunc

namespace Tournament {

// The player's experience, prize money and item for place n (1..3) of this week.
inline constexpr double kPlaceExperience = 100000;

// The factor of the anglers' totals at the base with folder `mapFolder` (trimmed, any case);
// r is the one draw in [0, 1) the results make.
double BaseFactor(const QString& mapFolder, double r);

// The week's tournament can be entered (it was not drawn up since its announcement).
bool Open();
// The hub's registration: the player is in the tournament (the briefing follows). False,
// with a message, for a tournament whose results were already drawn.
bool Register();
// The briefing's start. With fish in the keepnet the player is asked first, since the start
// empties it; when he declines, or the base cannot be read, the registration is withdrawn
// and false returned (the hub comes back). Otherwise: the base reloaded, a quarter of all
// anglers drawn as participants, every catch list and the keepnet emptied, the minute catch
// and the location catch switched on.
bool Start();

// The word a sponsor's item code becomes ("sp" -> "спининг", ...); other codes stay as they are.
QString ItemTypeWord(const QString& code);
// The results form's row of `place`: holder, total in grams, the place's prize money and item.
QString RowText(std::int32_t place, const QString& holder, std::int64_t total);

// The item of a prize into the player's tackle, by its type word; every matching catalogue
// entry gives one item with a new serial number.
void AwardItem(const sw::TournamentPrize& prize);

}  // namespace Tournament
