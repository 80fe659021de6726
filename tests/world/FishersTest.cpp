// Creating the anglers, putting them on bases by skill, moving them and listing the current
// base's anglers.
#include <set>

#include "WorldFixture.h"
#include "state/AiState.h"
#include "state/MapState.h"
#include "state/WorldState.h"
#include "world/AI.h"

using namespace worldtest;

namespace {

// Fills the name table from index 1, with an empty entry at 0, as "Рыбак i". The first name can be
// replaced, and AiNameCount is set to count.
void names(int count, const QString& first = QString()) {
    auto& g = sw::worldState();
    // The empty first entry matches the 1-based angler table, whose slot 0 is also unused: four
    // anglers give a table of size 5.
    g.AiNames = QStringList{QString()};
    for (int i = 1; i <= count; ++i)
        g.AiNames << (i == 1 && !first.isEmpty() ? first : QStringLiteral("Рыбак %1").arg(i));
    g.AiNameCount = count;
}

// Counts anglers from 1 to AiFisherCount with skill 80 to 99; skill 100 is left out of the count.
int strongCount() {
    const auto& world = sw::worldState();
    const auto& ai = sw::aiState();
    int n = 0;
    for (int i = 1; i <= world.AiFisherCount; ++i) {
        const int s = ai.AiFishers[static_cast<std::size_t>(i)].Skill;
        if (s >= 80 && s <= 99) ++n;
    }
    return n;
}

}  // namespace

class Creation : public WorldTest {};

// The strong count is the share of the anglers, rounded down: 150 at 10 % give 15, 60 give 6, 7 at
// 50 % give 3 (3.5 rounded down), and 5 at 100 % give all 5. It comes out the same for each of
// three seeds.
TEST_F(Creation, TheStrongShareIsExactWhateverTheSeed) {
    struct Case {
        int fishers, percent, strong;
    };
    for (const Case c : {Case{150, 10, 15}, Case{150, 0, 0}, Case{60, 10, 6}, Case{7, 50, 3}, Case{5, 100, 5}}) {
        for (std::uint64_t s : {1u, 2u, 3u}) {
            SCOPED_TRACE(testing::Message() << c.fishers << " anglers, " << c.percent << " %, seed " << s);
            seed(s);
            names(c.fishers);
            sw::worldState().AiFisherCount = c.fishers;
            sw::worldState().AiStrongPercent = c.percent;
            AI::CreateFishers();
            ASSERT_EQ(sw::worldState().AiFisherCount, c.fishers);
            EXPECT_EQ(strongCount(), c.strong);
            for (int i = 1; i <= c.fishers; ++i) {
                const sw::AiFisher& f = sw::aiState().AiFishers[static_cast<std::size_t>(i)];
                EXPECT_EQ(f.Name, QStringLiteral("Рыбак %1").arg(i));
                // Skills fall into two bands with a gap between 71 and 79. The two propensities
                // always add up to 10, with the bar side from 1 to 9.
                EXPECT_TRUE((f.Skill >= 1 && f.Skill <= 70) || (f.Skill >= 80 && f.Skill <= 99)) << f.Skill;
                EXPECT_GE(f.BarPropensity, 1);
                EXPECT_LE(f.BarPropensity, 9);
                EXPECT_EQ(f.WaterPropensity + f.BarPropensity, 10);
                EXPECT_EQ(f.CatchCount, 0);
            }
        }
    }
}

// With the fixture's defaults, at least 601 of 1000 anglers should be at skill 20 or below.
TEST_F(Creation, MostSkillsAreLow) {
    names(1000);
    sw::worldState().AiFisherCount = 1000;
    AI::CreateFishers();
    int low = 0;
    for (int i = 1; i <= 1000; ++i)
        low += sw::aiState().AiFishers[static_cast<std::size_t>(i)].Skill <= 20 ? 1 : 0;
    // Three nested draws put about 70 % of the anglers at skill 20 or below.
    EXPECT_GT(low, 600);
}

// A first name spelled "Старожил" in any letter case gets skill 100, water 7 and bar 3 for every
// seed, even at a 50 % strong share. The name is kept as spelled.
TEST_F(Creation, TheOldTimerHasHisFixedProfile) {
    for (const QString& spelling : {QStringLiteral("Старожил"), QStringLiteral("СТАРОЖИЛ"), QStringLiteral("старожил")}) {
        for (std::uint64_t s : {5u, 6u}) {
            seed(s);
            names(20, spelling);
            sw::worldState().AiFisherCount = 20;
            sw::worldState().AiStrongPercent = 50;
            AI::CreateFishers();
            const sw::AiFisher& f = sw::aiState().AiFishers[1];
            EXPECT_EQ(f.Name, spelling);
            EXPECT_EQ(f.Skill, 100);
            EXPECT_EQ(f.WaterPropensity, 7);
            EXPECT_EQ(f.BarPropensity, 3);
        }
    }
}

// Asking for 9 anglers with 4 names gives 4, with slot 0 unused; asking for none leaves only slot
// 0.
TEST_F(Creation, NoMoreAnglersThanNamesAndNoneWithoutThem) {
    names(4);
    sw::worldState().AiFisherCount = 9;
    AI::CreateFishers();
    EXPECT_EQ(sw::worldState().AiFisherCount, 4);
    ASSERT_EQ(sw::aiState().AiFishers.size(), 5u);
    EXPECT_EQ(sw::aiState().AiFishers[4].Name, u"Рыбак 4");

    sw::worldState().AiFisherCount = 0;
    AI::CreateFishers();
    EXPECT_EQ(sw::aiState().AiFishers.size(), 1u);
}

class Placing : public WorldTest {};

// Bases rated 1, 3, 8 and 12. Skill 35 always gets "three", 55 and 80 get "eight", and 100 gets
// "twelve", for each of four seeds. The region always stays 1, as it holds a fitting base.
TEST_F(Placing, TheWindowOfRatingsFollowsTheSkill) {
    addRegion(QStringLiteral("Р"), {{QStringLiteral("one"), 1},
                                    {QStringLiteral("three"), 3},
                                    {QStringLiteral("eight"), 8},
                                    {QStringLiteral("twelve"), 12}});
    struct Case {
        int skill;
        QString base;
    };
    for (const Case& c : {Case{35, QStringLiteral("three")}, Case{80, QStringLiteral("eight")},
                          Case{55, QStringLiteral("eight")}, Case{100, QStringLiteral("twelve")}}) {
        for (std::uint64_t s : {1u, 2u, 3u, 4u}) {
            seed(s);
            std::int32_t region = 1;
            const int m = AI::ChooseMap(region, c.skill, 0);
            EXPECT_EQ(region, 1);
            ASSERT_GE(m, 1);
            EXPECT_EQ(sw::aiState().WorldTable[1].Maps[static_cast<std::size_t>(m)].MapName, c.base)
                << c.skill;
        }
    }
    // Skill 5 accepts 0 to 3: both low bases come up.
    std::set<int> seen;
    // Over 40 seeds, skill 5 gets only bases 1 and 2 (ratings 1 and 3), never 8 or 12.
    for (std::uint64_t s = 1; s <= 40; ++s) {
        seed(s);
        std::int32_t region = 1;
        seen.insert(AI::ChooseMap(region, 5, 0));
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2}));
}

// Region 1 holds only a base rated 10, region 2 one rated 2. ChooseMap returns base 1 of region 2
// and writes the new region both into the in-out argument and into the angler's RegionIndex.
TEST_F(Placing, AnotherRegionIsDrawnAndTheFisherFollowsIt) {
    addRegion(QStringLiteral("Высокий"), {{QStringLiteral("top"), 10}});
    addRegion(QStringLiteral("Низкий"), {{QStringLiteral("low"), 2}});
    const int k = addFisher(QStringLiteral("Пётр"), 20, 1, 0);
    // Region 1 has nothing for skill 20 (2..5); the next draws pick region 2 (0.9 x 2 -> 2).
    script({0.9, 0.0});
    std::int32_t region = 1;
    EXPECT_EQ(AI::ChooseMap(region, 20, k), 1);
    EXPECT_EQ(region, 2);
    EXPECT_EQ(sw::aiState().AiFishers[static_cast<std::size_t>(k)].RegionIndex, 2);
}

TEST_F(Placing, TheSearchEndsWhereNoRegionHasTheWindow) {
    // Only high bases: a beginner's window (0..3) is found nowhere, so the search stops and
    // takes the base nearest his window.
    addRegion(QStringLiteral("А"), {{QStringLiteral("nine"), 9}, {QStringLiteral("six"), 6}});
    addRegion(QStringLiteral("Б"), {{QStringLiteral("seven"), 7}});
    const int k = addFisher(QStringLiteral("Пётр"), 3, 1, 0);
    std::int32_t region = 2;
    // Rating 6 (base 2 of region 1) is the nearest to the window's top of 3: the other bases are 9
    // and 7, farther away. So the region moves from 2 to 1, and the angler's record follows.
    EXPECT_EQ(AI::ChooseMap(region, 3, k), 2);
    EXPECT_EQ(region, 1);
    EXPECT_EQ(sw::aiState().AiFishers[static_cast<std::size_t>(k)].RegionIndex, 1);
    // A world of regions without bases has nothing to give.
    sw::aiState().WorldTable.resize(1);
    sw::aiState().WorldRegionCount = 0;
    addRegion(QStringLiteral("Пусто"), {});
    region = 1;
    EXPECT_EQ(AI::ChooseMap(region, 3, k), 0);
}

// Two regions with five bases, two of them called "Река". After creating and placing 40 anglers,
// each has a region of 1 or 2 and a base index in range, and the base name at that index equals
// the angler's MapName.
TEST_F(Placing, EveryAnglerLandsOnABaseOfHisRegion) {
    addRegion(QStringLiteral("А"), {{QStringLiteral("Пруд"), 1}, {QStringLiteral("Река"), 5}, {QStringLiteral("Река"), 6}});
    addRegion(QStringLiteral("Б"), {{QStringLiteral("Озеро"), 10}, {QStringLiteral("Карьер"), 3}});
    names(40);
    sw::worldState().AiFisherCount = 40;
    sw::worldState().AiStrongPercent = 20;
    AI::CreateFishers();
    AI::PlaceAllFishers();
    const auto& g = sw::aiState();
    for (int i = 1; i <= 40; ++i) {
        const sw::AiFisher& f = g.AiFishers[static_cast<std::size_t>(i)];
        ASSERT_GE(f.RegionIndex, 1);
        ASSERT_LE(f.RegionIndex, 2);
        const sw::WorldRegion& r = g.WorldTable[static_cast<std::size_t>(f.RegionIndex)];
        ASSERT_GE(f.MapIndex, 1);
        ASSERT_LE(f.MapIndex, r.MapCount);
        EXPECT_EQ(r.Maps[static_cast<std::size_t>(f.MapIndex)].MapName, f.MapName);
        // Two bases of one name: the later one's number.
        if (f.MapName == u"Река") {
            EXPECT_EQ(f.MapIndex, 3);
        }
    }
}

// All hundred anglers are first marked "нигде", so any changed MapName shows a move; one call
// moves at least 10 and at most 20.
TEST_F(Placing, AJourneyMovesAtMostTwentyAnglers) {
    addRegion(QStringLiteral("А"), {{QStringLiteral("Пруд"), 0}});
    addRegion(QStringLiteral("Б"), {{QStringLiteral("Озеро"), 0}});
    for (int i = 0; i < 100; ++i) addFisher(QStringLiteral("Рыбак"), 1, 1, 1);
    for (auto& f : sw::aiState().AiFishers) f.MapName = QStringLiteral("нигде");
    AI::MoveSomeFishers();
    int moved = 0;
    for (int i = 1; i <= 100; ++i)
        moved += sw::aiState().AiFishers[static_cast<std::size_t>(i)].MapName != u"нигде";
    EXPECT_GE(moved, 10);
    EXPECT_LE(moved, 20);
}

// With a base loaded but no anglers, the three calls leave the preset list (count 1) as it was.
TEST_F(Placing, NoAnglersOrNoWorldChangesNothing) {
    addRegion(QStringLiteral("А"), {{QStringLiteral("Пруд"), 0}});
    sw::mapState().CurrentMap.MapName = QStringLiteral("Пруд");
    sw::aiState().AiMapFishers = {0, 7};
    sw::aiState().AiMapFisherCount = 1;
    AI::PlaceAllFishers();
    AI::MoveSomeFishers();
    AI::ListMapFishers();
    EXPECT_EQ(sw::aiState().AiMapFisherCount, 1);

    // With no regions left, placing leaves the angler's MapName empty.
    sw::aiState().WorldTable.resize(1);
    sw::aiState().WorldRegionCount = 0;
    const int k = addFisher(QStringLiteral("Пётр"), 10, 0, 0);
    AI::PlaceAllFishers();
    EXPECT_TRUE(sw::aiState().AiFishers[static_cast<std::size_t>(k)].MapName.isEmpty());
}

// Bases "Пруд", "ПРУД" and "Река" hold anglers a and d, c, and b. The list for "Пруд" has only a
// and d (indices 1 and 4) after the unused slot 0: c on "ПРУД" is not counted.
TEST_F(Placing, TheCurrentBaseListCountsLetterCase) {
    addRegion(QStringLiteral("А"), {{QStringLiteral("Пруд"), 1}, {QStringLiteral("ПРУД"), 1}, {QStringLiteral("Река"), 1}});
    addFisher(QStringLiteral("a"), 10, 1, 1);
    addFisher(QStringLiteral("b"), 10, 1, 3);
    addFisher(QStringLiteral("c"), 10, 1, 2);
    addFisher(QStringLiteral("d"), 10, 1, 1);
    auto& map = sw::mapState();
    auto& ai = sw::aiState();
    map.CurrentMap.MapName = QStringLiteral("Пруд");
    AI::ListMapFishers();
    ASSERT_EQ(ai.AiMapFisherCount, 2);
    EXPECT_EQ(ai.AiMapFishers, (std::vector<std::int32_t>{0, 1, 4}));
    // At home with no base loaded nobody is listed, not even an angler without a base.
    addFisher(QStringLiteral("e"), 10, 0, 0);
    map.CurrentMap.MapName.clear();
    AI::ListMapFishers();
    EXPECT_EQ(ai.AiMapFisherCount, 0);
}
