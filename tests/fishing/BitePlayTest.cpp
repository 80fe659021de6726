// Real bites: the pattern on the float, the drift, the self-hooking rig, the swim path.
#include "RodsFixture.h"

#include "fishing/BitePlay.h"
#include "state/BiteState.h"
#include "state/CatalogState.h"
#include "state/MapState.h"
#include "state/SceneModelState.h"
#include "state/TackleState.h"

using namespace rods_test;

namespace {

using BitePlay = RodsTest;


// Slot 0 of BitePatterns is kept as an unused placeholder, created on first use, so real patterns
// start at index 1. BitePatternCount is always size minus one. For example, the first call leaves
// the size at 2 and the count at 1.
void addPattern(const QString& name, std::vector<sw::BiteStep> steps) {
    auto& g = sw::catalogState();
    if (g.BitePatterns.empty()) g.BitePatterns.resize(1);
    sw::BitePattern p;
    p.Name = name;
    p.StepCount = static_cast<std::int32_t>(steps.size());
    // A blank step 0 comes first so that Steps[i] is step number i. The drift test relies on this
    // when it reads Steps[1..40].
    p.Steps.push_back(sw::BiteStep{});
    for (auto& s : steps) p.Steps.push_back(s);
    g.BitePatterns.push_back(p);
    g.BitePatternCount = static_cast<std::int32_t>(g.BitePatterns.size()) - 1;
}

// One rod in slot 1 with a float, a bite already under way (MainKlevEnabled) and SpeenReset set.
// The float picture sits at (300, 200), which is where the expected positions below start. A
// finished bite is recognised by both flags turning false.
class RealBite : public RodsTest {
protected:
    int r = 0;
    void SetUp() override {
        RodsTest::SetUp();
        r = addRod();
        putInSlot(r, 1);
        rod(r).SpPoplEnabled = true;
        rod(r).Gruzilo = "poplavok";
        rod(r).MainKlevEnabled = true;
        rod(r).SpeenReset = true;
        sw::sceneModel().Popl[1].Left = 300;
        sw::sceneModel().Popl[1].Top = 200;
    }
};

// Names match regardless of letter case ("utop" against "UTOP"). The first step moves Y from 200
// to 202 and lowers the height from 13 to 11 by its dy of 2. The second step adds dx 1 and dy 3
// and sets the position text. Because it is also the last step, the same call ends the bite and
// puts the height back to 13.
TEST_F(RealBite, APatternPlaysStepByStepAndTheFishLetsGoAtItsEnd) {
    addPattern("utop", {{0, 2, "vertically"}, {1, 3, "horizontal"}});
    GameFunc::PlayBitePattern("UTOP", r, 1);
    EXPECT_EQ(rod(r).SpBitInd, 1);
    EXPECT_EQ(rod(r).SpPoplY, 202);
    EXPECT_EQ(rod(r).SpPoplHeight, 11);
    GameFunc::PlayBitePattern("UTOP", r, 1);
    EXPECT_EQ(rod(r).SpPoplX, 301);
    EXPECT_EQ(rod(r).SpPoplY, 205);
    EXPECT_EQ(rod(r).SpPoplPosition, "horizontal");
    // The last step: the fish lets go.
    EXPECT_FALSE(rod(r).MainKlevEnabled);
    EXPECT_FALSE(rod(r).SpeenReset);
    EXPECT_EQ(rod(r).SpBitStep, 0);
    EXPECT_EQ(rod(r).SpPoplHeight, 13);
}

// Both names match "kival" regardless of case. The later pattern, index 2, is played, and its
// first dy of 5 gives Y 205.
TEST_F(RealBite, TheLaterOfTwoEqualNamesIsPlayed) {
    addPattern("kival", {{0, 1, ""}, {0, 1, ""}});
    addPattern("Kival", {{0, 5, ""}, {0, 1, ""}});
    GameFunc::PlayBitePattern("kival", r, 1);
    EXPECT_EQ(rod(r).SpBitInd, 2);
    EXPECT_EQ(rod(r).SpPoplY, 205);
}

// A dy of 20 on a float 13 high would make the height negative, so it is held at 0.
TEST_F(RealBite, AHeightNeverFallsBelowZero) {
    addPattern("deep", {{0, 20, ""}, {0, 0, ""}});
    GameFunc::PlayBitePattern("deep", r, 1);
    EXPECT_EQ(rod(r).SpPoplHeight, 0);
}

// An unknown name ends the bite even when SpBitInd already points at a real pattern.
TEST_F(RealBite, ANameNoPatternCarriesEndsTheBite) {
    addPattern("utop", {{0, 2, ""}});
    rod(r).SpBitInd = 1;
    GameFunc::PlayBitePattern("nosuch", r, 1);
    EXPECT_FALSE(rod(r).MainKlevEnabled);
    EXPECT_EQ(rod(r).SpBitStep, 0);
    EXPECT_EQ(rod(r).SpPoplHeight, 13);
}

// "WAY" is asked for before MakeDriftPattern has filled slot 0, so nothing can be played and the
// bite ends.
TEST_F(RealBite, ADriftNeverMadeEndsTheBiteInsteadOfHangingOnTheWater) {
    GameFunc::PlayBitePattern("WAY", r, 1);
    EXPECT_FALSE(rod(r).MainKlevEnabled);
    EXPECT_EQ(rod(r).SpBitStep, 0);
}

// The drift is written into slot 0 and has 40 steps. The first 20 steps move only y, one per step,
// to 20. Steps 21 to 30 move only x, to 10. The last 10 steps leave the float where it is.
TEST_F(BitePlay, DriftMovesDownThenSidewaysThenRests) {
    // a = 30 (Int(0.34 x 15) + 25), b = 20 (Int(0.34 x 15) + 15), signs kept (draws >= 0.5).
    script({0.34, 0.34, 0.6, 0.6});
    GameFunc::MakeDriftPattern(1);
    const auto& p = sw::catalogState().BitePatterns.at(0);
    ASSERT_EQ(p.StepCount, 40);
    ASSERT_EQ(p.Steps.size(), 41u);
    int x = 0, y = 0;
    for (int i = 1; i <= 40; ++i) {
        x += p.Steps[i].dx;
        y += p.Steps[i].dy;
        if (i == 20) { EXPECT_EQ(x, 0); EXPECT_EQ(y, 20); }
        if (i == 30) { EXPECT_EQ(x, 10); EXPECT_EQ(y, 20); }
    }
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 20);

    // A negative b reverses the vertical part, so step 1 has a dy of -1.
    script({0.34, 0.34, 0.6, 0.2});  // b = -20: it rises first
    GameFunc::MakeDriftPattern(1);
    EXPECT_EQ(sw::catalogState().BitePatterns[0].Steps[1].dy, -1);
}

// The list is 1-based with a count of 3. Draws 0.1, 0.5 and 0.9 pick entries 1, 2 and 3. Only the
// lower-case "way" builds a drift, and it uses up the remaining draws to do so; "WAY" is returned
// as it stands. A count of 0, or species 5 (outside a table of size 2), gives an empty name.
TEST_F(BitePlay, PickBitePatternDrawsFromTheSpeciesListAndMakesADriftOnlyForWay) {
    auto& map = sw::mapState();
    auto& catalog = sw::catalogState();
    map.LocationTables.resize(2);
    map.LocationTables[1].PatternList = QStringList{QString(), "utop", "way", "WAY"};
    map.LocationTables[1].PatternListCount = 3;
    const int r = addRod();
    auto driftMade = [&catalog] {
        // A drift is recognised by a slot 0 pattern of 40 steps, the length MakeDriftPattern
        // produces.
        return !catalog.BitePatterns.empty() && catalog.BitePatterns[0].StepCount == 40;
    };
    script({0.1});
    EXPECT_EQ(GameFunc::PickBitePattern(1, r), "utop");
    EXPECT_FALSE(driftMade());
    script({0.9});
    EXPECT_EQ(GameFunc::PickBitePattern(1, r), "WAY");
    EXPECT_FALSE(driftMade());
    script({0.5, 0.0, 0.0, 0.9, 0.9});
    EXPECT_EQ(GameFunc::PickBitePattern(1, r), "way");
    EXPECT_TRUE(driftMade());
    map.LocationTables[1].PatternListCount = 0;
    EXPECT_TRUE(GameFunc::PickBitePattern(1, r).isEmpty());
    EXPECT_TRUE(GameFunc::PickBitePattern(5, r).isEmpty());
}

// Two rods without floats, in slots 1 and 2, each with a bite under way. The active one is
// CurSpin. Each has a 700 g fish in the hooked-fish slot chosen by its SpScenePicIndex.
class SelfHook : public RodsTest {
protected:
    int active = 0;
    int other = 0;
    void prepare(const QString& baitType) {
        active = addRod(baitType);
        other = addRod(baitType);
        putInSlot(active, 1);
        putInSlot(other, 2);
        sw::tackleState().CurSpin = active;
        for (int i : {active, other}) {
            rod(i).SpPoplEnabled = false;
            rod(i).MainKlevEnabled = true;
            sw::biteState().HookedFishSlots[static_cast<std::size_t>(rod(i).SpScenePicIndex)].Weight = 700;
        }
    }
};

// Without a float, playing any pattern hooks the fish at once. The bend is 1, matching 700 g in
// the weight table below. The natural bait drops from 10 to 9. Only the non-active rod in slot 2
// gets DeathForEnabled. The ring sound plays once per rod.
TEST_F(SelfHook, ARigWithoutFloatHooksAtOnceAndOnlyAnotherRodStartsItsLossTimer) {
    prepare("profit");
    GameFunc::PlayBitePattern("utop", active, 1);
    GameFunc::PlayBitePattern("utop", other, 2);
    auto& tackle = sw::tackleState();
    auto& scene = sw::sceneModel();
    for (int i : {active, other}) {
        EXPECT_TRUE(rod(i).FishInHOOK);
        EXPECT_FALSE(rod(i).MainKlevEnabled);
        EXPECT_TRUE(rod(i).SpSledVisible);
        EXPECT_EQ(rod(i).CurSpIzgibPic, 1);
        EXPECT_EQ(tackle.Profits[rod(i).IndexProfit].ProfitKolvo, 9);
    }
    EXPECT_FALSE(scene.DeathForEnabled[1]);
    EXPECT_TRUE(scene.DeathForEnabled[2]);
    EXPECT_EQ(played("/ring.wav"), 2);
}

// With a lure the fish is still hooked, but no sound plays and the bait count stays at 10.
TEST_F(SelfHook, ALureMakesNoSoundAndKeepsItsCount) {
    prepare("blesna");
    GameFunc::PlayBitePattern("utop", active, 1);
    EXPECT_TRUE(rod(active).FishInHOOK);
    EXPECT_EQ(sw::tackleState().Profits[rod(active).IndexProfit].ProfitKolvo, 10);
    EXPECT_TRUE(ui->sounds.isEmpty());
}

// The cases sit on both sides of each bound. Below 1000 g a path has 100 steps, from 1000 g it has
// 60, from 3000 g 50, at 5000 g 40, at 10000 g 35, from 20000 g 30 and from 50000 g 25. The bend
// rises from 1 to 5 over the same weights.
TEST_F(BitePlay, SwimPathLengthAndRodBendFollowTheWeight) {
    struct Case { int weight, steps, bend; };
    const std::vector<Case> cases{{999, 100, 1}, {1000, 60, 2}, {2999, 60, 2}, {3000, 50, 3}, {5000, 40, 3},
                                  {10000, 35, 4}, {20000, 30, 5}, {49999, 30, 5}, {50000, 25, 5}};
    for (const auto& c : cases) {
        EXPECT_EQ(GameFunc::SwimPathSteps(c.weight), c.steps) << c.weight;
        EXPECT_EQ(GameFunc::RodBendPicture(c.weight), c.bend) << c.weight;
    }
}

// A 500 g fish gives a 100-step path. The 20 cm of dx left after the cut is spread as 0.2 per step
// and the 52 cm of dy as 0.52 per step. The 100th step is not followed; instead it starts a new
// path from where the float stands, which resets SwimIndex to 1 and SwimStartX to 620.
TEST_F(BitePlay, ASwimPathStaysInTheWaterAndIsFollowedForAllButItsLastStep) {
    auto& bite = sw::biteState();
    auto& scene = sw::sceneModel();
    const int r = addRod();
    putInSlot(r, 1);
    hookFish(r, 500, 600, 150);
    // dx = Int(0.5 x 100) + 2 = 52 to the right (cut at LocMaxLeft 620), dy = 52 down.
    script({0.5, 0.5, 0.9, 0.1});
    GameFunc::MakeSwimPath(1);
    const auto& f = bite.HookedFishSlots[1];
    ASSERT_EQ(f.SwimLength, 100);
    EXPECT_DOUBLE_EQ(f.SwimPath[1].dx, 20.0 / 100);
    EXPECT_DOUBLE_EQ(f.SwimPath[1].dy, 52.0 / 100);
    EXPECT_EQ(f.SwimStartX, 600);
    for (int i = 0; i < 98; ++i) GameFunc::StepSwimPath(1);
    EXPECT_EQ(rod(r).SpPoplX, 620);  // 600 + 99 x 0.2 = 619.8
    EXPECT_EQ(scene.Popl[1].Left, 620);
    EXPECT_EQ(f.SwimIndex, 99);
    script({0.0, 0.0, 0.0, 0.0});
    GameFunc::StepSwimPath(1);  // the last step: a new path from here
    EXPECT_EQ(f.SwimIndex, 1);
    EXPECT_EQ(f.SwimStartX, 620);
}

// Endurance 0: the step is taken (SwimIndex stays 1) but the float does not move from 300.
TEST_F(BitePlay, ATiredFishStaysPut) {
    const int r = addRod();
    putInSlot(r, 1);
    hookFish(r, 500, 300, 200, 0.0);
    script({0.5, 0.5, 0.9, 0.1});
    GameFunc::MakeSwimPath(1);
    GameFunc::StepSwimPath(1);
    EXPECT_EQ(rod(r).SpPoplX, 300);
    EXPECT_EQ(sw::biteState().HookedFishSlots[1].SwimIndex, 1);
}

// With the slot's tag set to 0, neither the swim step nor the bend may treat 0 as a rod. Rod 0's
// float and bend stay at 0.
TEST_F(BitePlay, AnEmptiedSlotMovesNoRod) {
    const int r = addRod();
    putInSlot(r, 1);
    hookFish(r, 500, 300, 200);
    script({0.5, 0.5, 0.9, 0.1});
    GameFunc::MakeSwimPath(1);
    sw::sceneModel().SpeenPic[1].Tag = 0;
    GameFunc::StepSwimPath(1);
    GameFunc::SetRodBend(1);
    EXPECT_EQ(rod(0).SpPoplX, 0);
    EXPECT_EQ(rod(0).CurSpIzgibPic, 0);
}

}  // namespace
