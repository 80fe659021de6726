#pragma once
// The computer-controlled anglers. They see the world through the world table (regions, their
// bases with a rating, each base's fish), are created at start-up with a name, a skill and
// two propensities, live on a base that suits their skill, move when the player travels, and
// are drawn to be present at a location or in the bar of the player's base, where they catch
// fish every ten seconds. The state lives in sw::AiState (state/AiState.h).
//
// Every operation stands on its own: a failure ends it quietly with what it had done. While
// AiFisherCount is 0 (no anglers, or online) none of them changes anything.
#include <QString>
#include <cstdint>

namespace sw {
struct AiFisher;
struct WorldMap;
}  // namespace sw

namespace AI {

// Builds WorldTable from every region file, every base's map.cfg and every location's Loc.cfg
// (decoded in memory). A base whose files cannot be read (a location folder without Loc.cfg
// among them) is left with rating 0 and no fish; the other bases are built all the same.
void BuildWorldTable();

// Makes AiFishers anew: names from AiNames, random skills (most of them low), the strong share
// with skills 80..99 and the fixed profile of the old-timer «старожил». With fewer names than
// AiFisherCount there are only as many anglers as names (AiFisherCount is lowered).
void CreateFishers();
// Puts every angler on a base of a random region suited to its skill.
void PlaceAllFishers();
// Twenty drawn anglers (a journey's start) move to a new random region and base.
void MoveSomeFishers();
// Number of a base of the region whose rating suits the skill (ratings Int(skill/10) to +3);
// when the region has none, another region is drawn (the region and the fisher's RegionIndex
// follow it) with a wider window. The search is bounded: at its end the base of the whole
// world whose rating lies nearest the window is taken. 0 when the world has no base at all.
std::int32_t ChooseMap(std::int32_t& region, std::int32_t skill, std::int32_t fisher);
// Rebuilds AiMapFishers: the anglers whose base is CurrentMap's (same name, letter case
// counts). Called at start-up, on entering a profile and after a journey.
void ListMapFishers();

// Who of the base's anglers is at the entered location: fills AiAtLocation and the fishing
// screen's people list (header text 162).
void ShowLocationFishers();
// Who sits in the bar: fills AiInBar and BarPeople (header text 163); more of them at night.
void ShowBarFishers();
// One ten-second round: an angler present may land a fish of the location, announced on top
// of the fishing screen's catch console.
void LocationCatchTick();

// Going online: the anglers leave for the rest of the run. Every count is 0 (the anglers, the
// base's, those at the location and in the bar), their lists are empty, and those drawn at
// the last visit leave the location's and the bar's people lists, which keep their header.
void LeaveForOnlinePlay();

// One minute of the tournament: each participant (AiMapFishers) may land a fish of its own
// home base, by the same roll as at a location, into its catch list. A participant whose home
// base has no fish catches nothing; the others fish on.
void TournamentCatchTick();

// The catch roll of an angler of this skill: certain from 90 on, else 10 in (100 - skill).
bool LandsFish(std::int32_t skill);
// The number of anglers whose base is the named one, letter case ignored.
std::int32_t AnglersOfBase(const QString& mapName);

// Base `map` of region `region` in the world table; nullptr outside it.
sw::WorldMap* WorldMapAt(std::int32_t region, std::int32_t map);
// The base the angler lives on (its RegionIndex and MapIndex); nullptr when it has none.
sw::WorldMap* HomeBase(const sw::AiFisher& f);

// A fish of the angler's base as told in the newspaper or the bar: one of the base's fish
// lines drawn, its weight rolled with `passes` narrowing steps. False, with nothing drawn,
// when the angler has no base or the base lists no fish.
struct TaleFish {
    QString name;
    std::int32_t grams = 0;
};
bool DrawTaleFish(const sw::AiFisher& f, std::int32_t passes, TaleFish* out);

}  // namespace AI
