#pragma once
// The computer-controlled anglers' world: the table through which they see regions, bases
// and fish, the anglers themselves, who of them belongs to the current base, who is present
// at the location and in the bar, and the newspaper page composed from them. Owned by
// src/world (AI.h, Newspaper.h).
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

namespace sw {

// One fish line of one location of a base.
struct WorldFish {
    QString FishName;               // as the location's fish line writes it
    std::int32_t MaxWeight = 0;     // grams: the species' maximum scaled by the location's percentage
    std::int32_t MinWeight = 0;     // grams: the species' minimum
    std::int32_t Status = 0;        // the species' FishStatus
    std::int32_t LocationNumber = 0;  // last digit of the location folder's name
    std::int32_t WeightFilter = 0;  // narrowing steps of the weight roll (the species' FishFilter)
};

struct WorldMap {
    QString SysName;  // the base's folder name under the maps folder
    QString MapName;  // the base's name, as ClassMap::MapName holds it when loaded
    std::int32_t MapRating = 0;
    std::vector<WorldFish> Fish = std::vector<WorldFish>(1);  // entries 1..FishCount
    std::int32_t FishCount = 0;
    std::int32_t AiCount = 0;  // anglers on the base, counted by the newspaper
};

struct WorldRegion {
    QString RegionName;
    std::vector<WorldMap> Maps = std::vector<WorldMap>(1);  // entries 1..MapCount
    std::int32_t MapCount = 0;
};

// One fish of an angler's tournament catch.
struct AiCatch {
    QString FishName;
    std::int32_t Weight = 0;  // grams
};

struct AiFisher {
    QString Name;
    std::int32_t Skill = 0;        // 1..100
    std::int32_t RegionIndex = 0;  // region in WorldTable
    QString MapName;               // the base the angler is on
    std::int32_t MapIndex = 0;     // that base among its region's Maps
    std::int32_t WaterPropensity = 0;  // 1..9: how often found at a location
    std::int32_t BarPropensity = 0;    // 1..9, WaterPropensity + BarPropensity = 10
    std::vector<AiCatch> Catches = std::vector<AiCatch>(1);  // entries 1..CatchCount
    std::int32_t CatchCount = 0;
};

// What the newspaper form shows; each line keeps its text until a composition rewrites it.
struct NewspaperPage {
    QString Weekday;                  // Label6
    std::array<QString, 5> Reports{};  // REzult 1..4
    std::array<QString, 4> BaseStat{};  // 1..3, the busiest bases
    std::array<QString, 2> Hints{};     // Kuda 0 (rating 4 or less) and 1 (rating 5 or more)
    QString Tournament;               // Label8: the week's tournament notice on Monday
};

struct AiState {
    // Regions 1..WorldRegionCount, numbered as the region table Regions.
    std::vector<WorldRegion> WorldTable = std::vector<WorldRegion>(1);
    std::int32_t WorldRegionCount = 0;

    // Anglers 1..AiFisherCount (the count lives in WorldState with the settings).
    std::vector<AiFisher> AiFishers = std::vector<AiFisher>(1);
    // Numbers of the current base's anglers, 1..AiMapFisherCount, in angler order; during a
    // tournament its participants.
    std::vector<std::int32_t> AiMapFishers = std::vector<std::int32_t>(1);
    std::int32_t AiMapFisherCount = 0;
    // Present at the entered location and in the bar, 1..count, each angler once.
    std::vector<std::int32_t> AiAtLocation = std::vector<std::int32_t>(1);
    std::int32_t AiAtLocationCount = 0;
    std::vector<std::int32_t> AiInBar = std::vector<std::int32_t>(1);
    std::int32_t AiInBarCount = 0;
    // The bar's people list: a header line and the names of those present.
    QStringList BarPeople;

    NewspaperPage Newspaper;
};

AiState& aiState();

}  // namespace sw
