#pragma once
// The world outside the fishing bases: regions and their bases, the 3 x 3 world map, the
// sponsored tournaments and the computer-controlled anglers' settings and names. Filled once
// at start-up; only going online (AI::LeaveForOnlinePlay) may later set AiFisherCount, to 0.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

namespace sw {

// One base as its region lists it.
struct RegionMap {
    QString Name;       // display name
    QString MapFolder;  // folder under \Data\Maps\ and the argument of ClassMap::LoadMap
    std::int32_t Price = 0;
    std::int32_t Left = 0;  // button position on the region picture, twips
    std::int32_t Top = 0;
    QString Description;
    std::int32_t Distance = 0;
};

struct RegionEntry {
    QString Name;     // display name
    QString SysName;  // the key the world grid and the region picture use
    std::vector<RegionMap> Maps = std::vector<RegionMap>(1);  // entries 1..MapCount
    std::int32_t MapCount = 0;
};

struct SponsorTournament {
    QString Name;
    // Whole prize lines of places 1..3 (index 0 unused); the announcement parses them.
    std::array<QString, 4> Prizes{};
};

struct WorldState {
    std::vector<RegionEntry> Regions;  // entries 1..RegionCount; element 0 empty once read
    std::int32_t RegionCount = 0;
    // Rows and columns 1..3 hold region system names ("none" for no region); the rest stays empty.
    std::array<std::array<QString, 4>, 4> WorldGrid{};
    std::vector<SponsorTournament> TournamentTable;  // entries 1..TournamentTableCount
    std::int32_t TournamentTableCount = 0;

    std::int32_t AiFisherCount = 0;
    std::int32_t AiStrongPercent = 0;
    QStringList AiNames;  // entries 1..AiNameCount; element 0 empty once read
    std::int32_t AiNameCount = 0;
};

WorldState& worldState();

}  // namespace sw
