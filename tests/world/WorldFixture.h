#pragma once
// A small anglers' world for the tests: a temporary program folder, numbered texts, a seeded
// random source and a fixed clock (the rules reseed from it), and helpers that write region,
// base and location files or put a world table and anglers straight into the state.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QStringList>
#include <memory>

#include "data/Security.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "state/GameState.h"
#include "support/TestSupport.h"

namespace worldtest {

class WorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        sw::resetGameState();
        previousRandom_ = sw::setRandomSource(std::make_unique<sw::SeededRandom>(1234));
        previousClock_ =
            sw::setClock(std::make_unique<sw::FixedClock>(QDateTime(QDate(2026, 3, 2), QTime(10, 0))));
        sw::test::useNumberedTexts(458);
        sw::playerState().GameHour = 12;
    }
    void TearDown() override {
        sw::setRandomSource(std::move(previousRandom_));
        sw::setClock(std::move(previousClock_));
    }
    void seed(std::uint64_t s) { sw::setRandomSource(std::make_unique<sw::SeededRandom>(s)); }
    void script(std::vector<double> draws) { sw::setRandomSource(std::make_unique<sw::ScriptedRandom>(std::move(draws))); }

    // Region r (appended in order) with bases of these names and ratings.
    static void addRegion(const QString& name, const std::vector<std::pair<QString, int>>& bases) {
        auto& g = sw::aiState();
        sw::WorldRegion r;
        r.RegionName = name;
        for (const auto& [mapName, rating] : bases) {
            sw::WorldMap m;
            m.SysName = mapName;
            m.MapName = mapName;
            m.MapRating = rating;
            r.Maps.push_back(m);
            ++r.MapCount;
        }
        g.WorldTable.push_back(r);
        ++g.WorldRegionCount;
    }
    static void addFish(int region, int map, const QString& name, int minWeight, int maxWeight, int filter = 1) {
        sw::WorldMap& m =
            sw::aiState().WorldTable[static_cast<std::size_t>(region)].Maps[static_cast<std::size_t>(map)];
        sw::WorldFish f;
        f.FishName = name;
        f.MinWeight = minWeight;
        f.MaxWeight = maxWeight;
        f.WeightFilter = filter;
        m.Fish.push_back(f);
        ++m.FishCount;
    }
    // Angler k (appended) on base `map` of `region`.
    static int addFisher(const QString& name, int skill, int region, int map, int water = 5) {
        auto& ai = sw::aiState();
        auto& world = sw::worldState();
        sw::AiFisher f;
        f.Name = name;
        f.Skill = skill;
        f.RegionIndex = region;
        f.MapIndex = map;
        if (region >= 1 && map >= 1)
            f.MapName =
                ai.WorldTable[static_cast<std::size_t>(region)].Maps[static_cast<std::size_t>(map)].MapName;
        f.WaterPropensity = water;
        f.BarPropensity = 10 - water;
        ai.AiFishers.push_back(f);
        world.AiFisherCount = static_cast<std::int32_t>(ai.AiFishers.size()) - 1;
        return world.AiFisherCount;
    }

    std::unique_ptr<sw::RandomSource> previousRandom_;
    std::unique_ptr<sw::Clock> previousClock_;
};

inline void writeDigit(const QString& relative, const QStringList& lines) {
    Security::WriteDigitFile(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"), relative);
}

}  // namespace worldtest
