#pragma once
// The loaded base and the entered location: the one ClassMap, the species living at the
// location with their lottery, and the depth grid. ClassMap::LoadMap and
// ClassMap::LoadLocation are the only writers apart from the start values.
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "records/ClassFish.h"
#include "records/ClassMap.h"
#include "records/SpeciesPrefs.h"

namespace sw {

struct MapState {
    ClassMap CurrentMap;
    // Main ticks of the fishing screen between two bite rolls (the base's MapBR).
    std::int32_t BiteRollTicks = 0;

    // The entered location's number and its file's footer ("base:loc3"; "none:0" before any).
    std::int32_t LocationIndex = 0;
    QString LocationKey = QStringLiteral("none:0");

    // Entries 1..LocationFishCount: copies of the species living here with the location's
    // share (FishPercent) and maximum weight; entry 0 is an empty placeholder.
    std::vector<ClassFish> LocationFish = std::vector<ClassFish>(1);
    std::int32_t LocationFishCount = 0;
    // Parallel to LocationFish: copies of the species' preference lists.
    std::vector<SpeciesPrefs> LocationTables = std::vector<SpeciesPrefs>(1);
    // Slots 1..100 hold LocationFish indexes (0: no species); slot 0 is never used. Draw
    // through GameFunc::DrawLotterySpecies.
    std::array<std::int32_t, 101> FishLottery{};

    // Rows 1..LocDimensionY and columns 1..LocDimensionX of the entered location.
    DepthCellGrid DepthGrid;
};

MapState& mapState();

}  // namespace sw
