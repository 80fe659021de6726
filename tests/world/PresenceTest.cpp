// Who of the base's anglers is at the location and in the bar, and their ten-second catches
// on the fishing screen's console.
#include <set>

#include "WorldFixture.h"
#include "fishing/SceneTimers.h"
#include "platform/GameTimers.h"
#include "state/GameState.h"
#include "world/AI.h"

using namespace worldtest;

namespace {

// Fixture that builds one base of anglers and samples who shows up over many seeded entries to the
// location.
class Presence : public WorldTest {
protected:
    // n anglers on the current base, all with this water propensity.
    void base(int n, int water = 9) {
        // Region А holds two bases, both at level 1. In the addFisher calls the two numbers after
        // the skill pick the home region and base: 1,1 is Пруд and 1,2 is Река.
        addRegion(QStringLiteral("А"), {{QStringLiteral("Пруд"), 1}, {QStringLiteral("Река"), 1}});
        for (int i = 1; i <= n; ++i) addFisher(QStringLiteral("Рыбак %1").arg(i), 10, 1, 1, water);
        // The stranger lives on Река and is added last, so its index equals world.AiFisherCount.
        // The check for an angler of another base relies on that.
        addFisher(QStringLiteral("Чужой"), 10, 1, 2, water);
        // The current map must be named before ListMapFishers runs. That call picks the base's
        // anglers by this name, so only the n anglers of Пруд are eligible.
        sw::mapState().CurrentMap.MapName = QStringLiteral("Пруд");
        // Builds the base's angler list that ShowLocationFishers later draws from. Without it,
        // nobody could ever appear.
        AI::ListMapFishers();
    }
    // The most present over many entries, and checks that each entry lists each angler once.
    int mostAtLocation(int entries) {
        int most = 0;
        for (int e = 0; e < entries; ++e) {
            // Each entry gets its own seed so the entries draw differently. Starting the seeds at
            // 1 keeps every run repeatable.
            seed(static_cast<std::uint64_t>(e) + 1);
            AI::ShowLocationFishers();
            const auto& scene = sw::sceneModel();
            const auto& ai = sw::aiState();
            const auto& world = sw::worldState();
            // LocationPeople keeps a header at index 0 and then one name per present angler, hence
            // the +1.
            EXPECT_EQ(scene.LocationPeople.size(), ai.AiAtLocationCount + 1);
            // AiAtLocation is 1-based, so slot 0 is skipped. A set drops duplicates, so a set the
            // size of the count proves nobody was drawn twice.
            std::set<std::int32_t> once(ai.AiAtLocation.begin() + 1, ai.AiAtLocation.end());
            EXPECT_EQ(static_cast<int>(once.size()), ai.AiAtLocationCount);
            EXPECT_FALSE(once.count(world.AiFisherCount)) << "an angler of another base";
            most = std::max(most, ai.AiAtLocationCount);
        }
        return most;
    }
};

}  // namespace

// For each base size, the most anglers present at once must stay within n / 2 - 1.
TEST_F(Presence, AtTheLocationAtMostHalfTheBaseLessOne) {
    // With 1 or 3 anglers the cap n / 2 - 1 works out to -1 or 0 in integer division. So nobody
    // may ever appear, and the list keeps only its header.
    for (int n : {1, 3}) {
        sw::resetGameState();
        // resetGameState clears the text setup, so the numbered texts are applied again before
        // each base is built. The header comparison below depends on them.
        sw::test::useNumberedTexts(458);
        base(n);
        EXPECT_EQ(mostAtLocation(30), 0) << n;
        // After the last entry the list must still be exactly the single header line.
        EXPECT_EQ(sw::sceneModel().LocationPeople, QStringList{QStringLiteral("T162:")});
    }
    // For 4, 10 and 21 anglers the caps are 1, 4 and 9. With propensity 9, 200 entries are
    // expected to reach at least one angler, never more than the cap.
    for (int n : {4, 10, 21}) {
        sw::resetGameState();
        sw::test::useNumberedTexts(458);
        base(n);
        const int most = mostAtLocation(200);
        // Integer division: 21 / 2 - 1 = 9, and 4 / 2 - 1 = 1.
        EXPECT_LE(most, n / 2 - 1) << n;
        EXPECT_GE(most, 1) << n;
    }
}

// The visible names must be the drawn anglers in the same order as the AiAtLocation indices.
TEST_F(Presence, TheNamesFollowTheHeaderInDrawOrder) {
    base(10);
    AI::ShowLocationFishers();
    const auto& ai = sw::aiState();
    const auto& scene = sw::sceneModel();
    // Both lists are 1-based behind the header, so row i of LocationPeople belongs to
    // AiFishers[AiAtLocation[i]].
    for (int i = 1; i <= ai.AiAtLocationCount; ++i)
        EXPECT_EQ(scene.LocationPeople[i],
                  ai.AiFishers[static_cast<std::size_t>(ai.AiAtLocation[static_cast<std::size_t>(i)])].Name);
}

// Eight anglers with propensity 1. At night up to 7 may sit in the bar, by day at most one.
TEST_F(Presence, TheBarFillsAtNight) {
    base(8, 1);
    auto& player = sw::playerState();
    auto& ai = sw::aiState();
    // Up to 7 tries from 0:00 to 3:59, up to 1 at other hours.
    for (const auto& [hour, most] : {std::pair{2, 7}, std::pair{3, 7}, std::pair{4, 1}, std::pair{23, 1}}) {
        player.GameHour = hour;
        int seen = 0;
        for (int e = 0; e < 300; ++e) {
            seed(static_cast<std::uint64_t>(e) + 1);
            AI::ShowBarFishers();
            // ASSERT rather than EXPECT, so that a wrong size stops the test before BarPeople[0]
            // is read.
            ASSERT_EQ(ai.BarPeople.size(), ai.AiInBarCount + 1);
            // Index 0 of BarPeople is always the header, whatever the draw.
            EXPECT_EQ(ai.BarPeople[0], u"T163:");
            seen = std::max(seen, ai.AiInBarCount);
        }
        EXPECT_LE(seen, most) << hour;
        // Over 300 seeded entries, night hours must reach at least 4 of the 7 possible, and day
        // hours must reach their single angler at least once.
        EXPECT_GE(seen, most == 1 ? 1 : 4) << hour;
    }
    // Fewer than six anglers on the base: nobody in the bar by day.
    sw::resetGameState();
    // Texts are applied again after the reset, as in the first test.
    sw::test::useNumberedTexts(458);
    // Five anglers are below the six the bar needs by day.
    base(5, 1);
    sw::playerState().GameHour = 12;
    // No seeding here. With five anglers at noon, every one of the 50 draws must leave the bar
    // empty.
    for (int e = 0; e < 50; ++e) {
        AI::ShowBarFishers();
        EXPECT_EQ(sw::aiState().AiInBarCount, 0);
    }
}

// The share of filled location slots falls with the water propensity.
TEST_F(Presence, APropensityOfOneStaysAwayMoreOften) {
    // Chance of a try (p + 1) / 20: 0.1 for propensity 1, 0.5 for 9.
    auto rate = [this](int water) {
        // Each rate starts from a fresh state, so the two propensities are measured on identical
        // bases.
        sw::resetGameState();
        sw::test::useNumberedTexts(458);
        // Forty anglers give a cap of 40 / 2 - 1 = 19 places per entry.
        base(40, water);
        int present = 0, tries = 0;
        for (int e = 0; e < 400; ++e) {
            seed(static_cast<std::uint64_t>(e) + 7);
            AI::ShowLocationFishers();
            present += sw::aiState().AiAtLocationCount;
            // Each entry offers 19 possible places, the cap for 40 anglers.
            tries += 19;
        }
        // The filled share of all possible places over 400 entries, so 0.0 means never present and
        // 1.0 means always full.
        return static_cast<double>(present) / tries;
    };
    const double low = rate(1), high = rate(9);
    // Propensity 1 must fill under a tenth of the places, and propensity 9 more than three times
    // that share.
    EXPECT_LT(low, 0.1);
    EXPECT_GT(high, 3 * low);
}

// No anglers were added in this test, so both show calls must leave the lists exactly as they were
// filled, without even a header replacing them.
TEST_F(Presence, NoAnglersLeaveTheListsToOthers) {
    auto& scene = sw::sceneModel();
    auto& ai = sw::aiState();
    scene.LocationPeople = QStringList{QStringLiteral("игрок")};
    ai.BarPeople = QStringList{QStringLiteral("игрок")};
    AI::ShowLocationFishers();
    AI::ShowBarFishers();
    EXPECT_EQ(scene.LocationPeople, QStringList{QStringLiteral("игрок")});
    EXPECT_EQ(ai.BarPeople, QStringList{QStringLiteral("игрок")});
}

namespace {

// Fixture with one base and a single species whose minimum and maximum weight are equal. Every
// lottery slot points to that species, so each catch is that fish at a known weight.
class Catches : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // One region with one level-1 base, Пруд.
        addRegion(QStringLiteral("А"), {{QStringLiteral("Пруд"), 1}});
        auto& player = sw::playerState();
        auto& map = sw::mapState();
        ClassFish fish;
        fish.FishName = QStringLiteral("Лещ");
        // Equal minimum and maximum weights leave the weight roll nothing to vary.
        fish.FishMinVes = 1250;
        fish.FishMaxVes = 1250;
        // At dawn the roll narrows once less: two steps become one, and the weight is the
        // species' only weight.
        player.GameHour = 6;
        // The species' own number of narrowing steps. One test checks that a catch does not
        // overwrite it.
        fish.FishFilter = 2;
        // Pushed after the existing slot 0, so this fish is entry 1, read back as LocationFish[1].
        map.LocationFish.push_back(fish);
        map.LocationFishCount = 1;
        // Lottery slots 1 to 100 all name species 1, so every draw of a species lands on it.
        for (int s = 1; s <= 100; ++s) map.FishLottery[static_cast<std::size_t>(s)] = 1;
    }
    // Adds one angler of the given skill and marks him present directly, without the random draw
    // of ShowLocationFishers.
    void present(int skill) {
        auto& g = sw::aiState();
        const int k = addFisher(QStringLiteral("Старожил"), skill, 1, 1);
        // The list and its count are kept in step by hand, since LocationCatchTick reads both.
        g.AiAtLocation.push_back(k);
        ++g.AiAtLocationCount;
    }
    // Counts the ticks that wrote a new catch line into Cons[1].
    int ticksWithCatch(int ticks) {
        int caught = 0;
        for (int t = 0; t < ticks; ++t) {
            const QString before = sw::sceneModel().Cons[1];
            // Cleared first so a catch shows as a non-empty line. Otherwise the line left from an
            // earlier catch would count again.
            sw::sceneModel().Cons[1].clear();
            AI::LocationCatchTick();
            caught += sw::sceneModel().Cons[1].isEmpty() ? 0 : 1;
            // On a tick without a catch, the previous line is put back so the console looks
            // untouched.
            if (sw::sceneModel().Cons[1].isEmpty()) sw::sceneModel().Cons[1] = before;
        }
        return caught;
    }
};

}  // namespace

// Skill 100 and 90 must catch on every tick; lower skills catch on a share of ticks.
TEST_F(Catches, TheChanceGrowsWithSkill) {
    present(100);
    // Skill 100: all 50 ticks catch.
    EXPECT_EQ(ticksWithCatch(50), 50);
    sw::aiState().AiFishers[1].Skill = 90;
    EXPECT_EQ(ticksWithCatch(50), 50);
    sw::aiState().AiFishers[1].Skill = 1;
    // 2000 ticks at 10 in 99 is about 202 expected catches, and the window 140 to 270 leaves room
    // for the draw.
    const int rare = ticksWithCatch(2000);
    // 10 in 99.
    EXPECT_GT(rare, 140);
    EXPECT_LT(rare, 270);
    sw::aiState().AiFishers[1].Skill = 50;
    // Skill 50 must land between 330 and 480 of 2000 ticks, roughly one tick in five.
    const int half = ticksWithCatch(2000);
    EXPECT_GT(half, 330);
    EXPECT_LT(half, 480);
}

// A new catch line goes to the top of the console and the older lines shift down by one.
TEST_F(Catches, TheConsoleMovesDownUnderTheNewestCatch) {
    present(100);
    auto& scene = sw::sceneModel();
    auto& map = sw::mapState();
    scene.Cons[1] = QStringLiteral("один");
    scene.Cons[2] = QStringLiteral("два");
    scene.Cons[3] = QStringLiteral("три");
    AI::LocationCatchTick();
    // The 1250 weight appears as 1,25, followed by a non-breaking space and a unit text.
    EXPECT_EQ(scene.Cons[1], u"Старожил T166 Лещ 1,25\u00a0T32");
    EXPECT_EQ(scene.Cons[2], u"один");
    // The third line now holds the old second line. The old third line is no longer among the
    // lines checked.
    EXPECT_EQ(scene.Cons[3], u"два");
    // The species keeps its own number of narrowing steps.
    EXPECT_EQ(map.LocationFish[1].FishFilter, 2);

    // Setting both bounds to 850 fixes the next weight at 850.
    map.LocationFish[1].FishMinVes = map.LocationFish[1].FishMaxVes = 850;
    AI::LocationCatchTick();
    // Below 1000 the weight is printed whole with a different unit text. At exactly 1000 it
    // becomes 1, as the next check shows.
    EXPECT_EQ(scene.Cons[1], u"Старожил T166 Лещ 850\u00a0t95");
    map.LocationFish[1].FishMinVes = map.LocationFish[1].FishMaxVes = 1000;
    AI::LocationCatchTick();
    EXPECT_EQ(scene.Cons[1], u"Старожил T166 Лещ 1\u00a0T32");
}

// With nobody present, or with no species in the lottery, a tick must leave the console as it is.
TEST_F(Catches, NobodyPresentOrAnEmptySlotLeavesTheConsole) {
    auto& scene = sw::sceneModel();
    auto& map = sw::mapState();
    // The angler is added but never marked present, so the tick has nobody to roll for.
    addFisher(QStringLiteral("Дома"), 100, 1, 1);
    scene.Cons[1] = QStringLiteral("один");
    AI::LocationCatchTick();
    EXPECT_EQ(scene.Cons[1], u"один");

    present(100);
    // Zeroing every lottery slot means no species can be drawn.
    for (int s = 1; s <= 100; ++s) map.FishLottery[static_cast<std::size_t>(s)] = 0;
    AI::LocationCatchTick();
    EXPECT_EQ(scene.Cons[1], u"один");
    // Cons[2] staying empty proves the console did not shift down either.
    EXPECT_TRUE(scene.Cons[2].isEmpty());
}

// The anglers' catch timer fires every kAnglersCatchPeriod while TimerAiEnabled is set.
TEST_F(Catches, ARoundEveryTenSecondsWhileAtTheLocation) {
    present(100);
    auto& g = sw::sceneModel();
    // The scheduler runs the scene's timers on simulated time, so Advance decides exactly when
    // they fire.
    sw::Scheduler s(SceneLogic::Timers());
    g.TimerAiEnabled = true;
    // Sync makes the scheduler read the flag just set. Without it the timer would not start.
    s.Sync();
    // One unit short of the period, nothing fires and the console stays empty.
    EXPECT_FALSE(s.Advance(SceneLogic::kAnglersCatchPeriod - 1).contains(u"anglersCatch"));
    EXPECT_TRUE(g.Cons[1].isEmpty());
    // The last unit completes the period: the round fires and writes a catch.
    EXPECT_TRUE(s.Advance(1).contains(u"anglersCatch"));
    EXPECT_FALSE(g.Cons[1].isEmpty());
    // The period is 10000, the ten seconds of the test name.
    EXPECT_EQ(SceneLogic::kAnglersCatchPeriod, 10000);
    // Leaving the location stops the round.
    g.TimerAiEnabled = false;
    s.Sync();
    EXPECT_FALSE(s.Advance(30000).contains(u"anglersCatch"));
}
