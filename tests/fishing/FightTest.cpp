// The fight: tension increments, the tension game, escape and the break tests.
#include "RodsFixture.h"

#include "fishing/Fight.h"
#include "state/BiteState.h"
#include "state/EchoState.h"
#include "state/SceneModelState.h"
#include "state/TackleState.h"

using namespace rods_test;

namespace {

// Each test gets a fresh rod through hooked(). Scripted draws keep escape and breakage out of the
// tension tests.
class FightTest : public RodsTest {
protected:
    int r = 0;
    // The active rod in slot 1 with a fish of `weight` g hooked and the increments set.
    void hooked(int weight, const QString& bait = "blesna", int reelQuality = 100, double endurance = 1000,
                int lineKg = 1000) {
        // The line strength is given in kg, so 5 means a 5 kg line. The fish is hooked at (300,
        // 200). SetupUkazatelSpeed runs after hookFish because the increments depend on the hooked
        // fish's weight.
        r = addRod(bait, 10, lineKg, reelQuality);
        putInSlot(r, 1);
        sw::tackleState().CurSpin = r;
        hookFish(r, weight, 300, 200, endurance);
        rod(r).SetupUkazatelSpeed();
    }
    // Draws that never escape (Int(0 x a) + 2 is never above a) and never break by chance.
    void calm() { script(std::vector<double>(20000, 0.0)); }
};

// The rod increment is capped at 15. The reel increment is capped at 18, but only for a reel
// quality above 80. SetUp() is called again for each case so that every case starts from a clean
// state with only one rod.
TEST_F(FightTest, IncrementsScaleWithTheReelAndAreCapped) {
    struct Case { int weight, quality; double rod, reel; };
    const std::vector<Case> cases{
        {1000, 100, 0.5, 1000.0 / 1500},
        {40000, 50, 15.0, 40000.0 / 1500 / 0.5},  // a reel of quality 50 is not capped
        {40000, 90, 15.0, 18.0},
        // The bound itself: quality 80 is not above 80 and stays uncapped, 81 is capped.
        {40000, 80, 15.0, 40000.0 / 1500 / 0.8},
        {40000, 81, 15.0, 18.0},
        {500, 50, 0.125, 500.0 / 1500 * 0.5},
    };
    for (const auto& c : cases) {
        SetUp();
        hooked(c.weight, "blesna", c.quality);
        EXPECT_DOUBLE_EQ(rod(r).WhatPlusProvodka, c.rod) << c.weight << "/" << c.quality;
        EXPECT_DOUBLE_EQ(rod(r).WhatPlusKatushka, c.reel) << c.weight << "/" << c.quality;
        EXPECT_EQ(rod(r).SummaPlusProvodka, 0.0);
    }
}

// With quality 0 the rod increment is the 15 cap. A rod without a reel (IndexKat 0) also gets a
// finite reel increment.
TEST_F(FightTest, AReelOfQualityZeroGivesFiniteIncrements) {
    hooked(5000, "blesna", 0);
    EXPECT_TRUE(std::isfinite(rod(r).WhatPlusProvodka));
    EXPECT_TRUE(std::isfinite(rod(r).WhatPlusKatushka));
    EXPECT_DOUBLE_EQ(rod(r).WhatPlusProvodka, 15.0);
    // A rod with no reel at all behaves the same way.
    rod(r).IndexKat = 0;
    rod(r).SetupUkazatelSpeed();
    EXPECT_TRUE(std::isfinite(rod(r).WhatPlusKatushka));
}

// Quality and resource are reset to 20 and 300 before the increments are worked out. The 3000 g
// fish's rod increment then uses 0.2, giving 7.5.
TEST_F(FightTest, AnImplausibleReelIsBroughtBackBeforeTheIncrements) {
    r = addRod("blesna", 10, 1000, 5000);
    putInSlot(r, 1);
    hookFish(r, 3000);
    sw::tackleState().Reels[rod(r).IndexKat].Resource = 10000000;
    rod(r).SetupUkazatelSpeed();
    EXPECT_EQ(sw::tackleState().Reels[rod(r).IndexKat].Quality, 20);
    EXPECT_EQ(sw::tackleState().Reels[rod(r).IndexKat].Resource, 300);
    EXPECT_DOUBLE_EQ(rod(r).WhatPlusProvodka, 1.5 / 0.2);
}

// The rod sum grows by 0.5 each tick. It reaches 135 at tick 270 and exactly 163 at tick 326,
// where it still holds. At tick 327 it would be 163.5, so it overflows and is clamped to 163.
// Status text 94 is shown.
TEST_F(FightTest, PullingReachesTheRedZoneAt270AndOverflowsAt327) {
    hooked(1000);
    calm();
    rod(r).SpPodtyazhkaEnabled = true;
    const int weight = rod(r).SpWeight;
    int redAt = 0, overAt = 0;
    for (int tick = 1; tick <= 400 && !overAt; ++tick) {
        rod(r).ActivePokazatel();
        if (!redAt && rod(r).SpWeight < weight) redAt = tick;
        if (!rod(r).FishInHOOK) overAt = tick;
    }
    EXPECT_EQ(redAt, 270);
    EXPECT_EQ(overAt, 327);
    EXPECT_EQ(rod(r).SummaPlusProvodka, 163.0);
    // The fish is gone: the bars stand empty, though the rod keeps the tension it reached.
    EXPECT_EQ(Fight::Shown().rod, 0.0);
    EXPECT_EQ(Fight::Shown().reel, 0.0);
    EXPECT_EQ(ui->statusLines.last(), "T94");
}

// The increment is 40000 / 1500 / 0.5, about 53.3. After three ticks the sum is about 160; the
// fourth tick would give about 213, so it overflows and is clamped to 163. The resource falls by
// 40 over the three ticks.
TEST_F(FightTest, AHeavyFishOnAWeakReelOverflowsTheReelOnTheFourthTick) {
    hooked(40000, "blesna", 50);
    calm();
    rod(r).SpProvodkaEnabled = true;
    const int resource = sw::tackleState().Reels[rod(r).IndexKat].Resource;
    for (int tick = 1; tick <= 3; ++tick) rod(r).ActivePokazatel();
    EXPECT_TRUE(rod(r).FishInHOOK);
    EXPECT_EQ(sw::tackleState().Reels[rod(r).IndexKat].Resource, resource - 40);
    rod(r).ActivePokazatel();
    EXPECT_FALSE(rod(r).FishInHOOK);
    EXPECT_EQ(rod(r).SummaPlusKatushka, 163.0);
}

// The same numbers give different results: the rod breaks only above 163, while the reel overflows
// on reaching 163.
TEST_F(FightTest, ExactlyAt163TheRodHoldsAndTheReelOverflows) {
    hooked(1000);
    calm();
    rod(r).WhatPlusProvodka = 3;
    rod(r).SummaPlusProvodka = 160;
    rod(r).SpPodtyazhkaEnabled = true;
    rod(r).ActivePokazatel();
    EXPECT_TRUE(rod(r).FishInHOOK);
    rod(r).SpPodtyazhkaEnabled = false;
    rod(r).SpProvodkaEnabled = true;
    rod(r).WhatPlusKatushka = 3;
    rod(r).SummaPlusKatushka = 160;
    rod(r).ActivePokazatel();
    EXPECT_FALSE(rod(r).FishInHOOK);
}

// The rod sum falls by at most 1.5 and stops at 1. The reel sum falls by 1.5 times its increment
// of 1000 / 1500.
TEST_F(FightTest, IdleTensionDecaysButNeverBelowOne) {
    hooked(1000);
    calm();
    rod(r).SummaPlusProvodka = 1.5;
    rod(r).SummaPlusKatushka = 10;
    rod(r).ActivePokazatel();
    EXPECT_EQ(rod(r).SummaPlusProvodka, 1.0);
    EXPECT_DOUBLE_EQ(rod(r).SummaPlusKatushka, 10 - 1.5 * 1000.0 / 1500);
}

// While reeling, endurance 50 scales the reel increment by 50 / 500. The scaled value is both
// stored and added.
TEST_F(FightTest, ATiredFishSlowsTheReelIncrement) {
    hooked(1000, "blesna", 100, 50);
    calm();
    rod(r).SpProvodkaEnabled = true;
    rod(r).ActivePokazatel();
    EXPECT_DOUBLE_EQ(rod(r).WhatPlusKatushka, 1000.0 / 1500 * 50 / 500);
    EXPECT_DOUBLE_EQ(rod(r).SummaPlusKatushka, 1000.0 / 1500 * 50 / 500);
}

// The draws are scripted again before each check because each check may use them. CheckSpeenBroken
// compares against SpWeight, which is set to 5000 here.
TEST_F(FightTest, BreakTestsTolerateATenthAboveTheLimit) {
    struct Case { int weight; std::vector<double> draws; bool breaks; };
    // 5 kg line: 5000 holds; 5400 can break only by chance, which a 5 kg line never gives;
    // 5500 breaks for certain.
    const std::vector<Case> cases{{5000, {0.0}, false}, {5400, {0.0}, false}, {5400, {0.999}, false},
                                  {5500, {}, true}, {9000, {}, true}};
    for (const auto& c : cases) {
        SetUp();
        hooked(c.weight, "blesna", 100, 1000, 5);
        script(c.draws);
        EXPECT_EQ(rod(r).CheckObriv(), c.breaks) << c.weight;
        rod(r).SpWeight = 5000;
        script(c.draws);
        EXPECT_EQ(rod(r).CheckSpeenBroken(), c.breaks) << c.weight;
    }
}

TEST_F(FightTest, ABigLimitCanBreakByChanceBelowTheTolerance) {
    // L = 20000 g, T = 2000; a 20100 g fish: R = Int(1900 u) + 1 breaks when below T / 500 = 4.
    hooked(20100, "blesna", 100, 1000, 20);
    script({0.001});
    EXPECT_TRUE(rod(r).CheckObriv());
    script({0.5});
    EXPECT_FALSE(rod(r).CheckObriv());
}

// A lure escapes only when both draws are high: 0.99 and 0.99 escape, 0.99 and 0.98 do not. A hook
// quality of 150 scores the same as 30. The splash sound plays exactly when the fish escapes, and
// the sounds are cleared for the next case.
TEST_F(FightTest, EscapeOddsFollowTheBaitAndTheHook) {
    struct Case { QString bait; int hookQuality; double u1, u2; bool escapes; };
    const std::vector<Case> cases{
        {"blesna", 100, 0.99, 0.99, true},  {"blesna", 100, 0.99, 0.98, false},
        {"profit", 30, 0.967, 0.967, true}, {"profit", 30, 0.967, 0.9, false},
        {"profit", 150, 0.967, 0.967, true},  // above 100 counts as 30
        {"profit", 0, 0.0, 0.0, true},        // no hook quality: the first pull loses it
    };
    for (const auto& c : cases) {
        SetUp();
        r = addRod(c.bait, 10, 1000, 100, c.hookQuality);
        putInSlot(r, 1);
        hookFish(r, 1000);
        script({c.u1, c.u2});
        EXPECT_EQ(rod(r).CheckSriv(), c.escapes) << c.bait.toStdString() << c.hookQuality;
        EXPECT_EQ(played("/pluh.wav") == 1, c.escapes);
        ui->sounds.clear();
    }
}

// With only one rod the count stays at 1. The fish is lost, reeling stops, status text 92 is shown
// and exactly one console line is written.
TEST_F(FightTest, TheLastRodIsNeverLostItsLineBreaksInstead) {
    hooked(3000, "blesna", 100, 1000, 1000);
    rod(r).SpWeight = 1000;  // breaks for certain
    rod(r).SpPodtyazhkaEnabled = true;
    calm();
    rod(r).ActivePokazatel();
    ASSERT_EQ(sw::tackleState().SpinCount, 1);
    EXPECT_FALSE(rod(r).FishInHOOK);
    EXPECT_FALSE(rod(r).SpProvodkaEnabled);
    EXPECT_EQ(ui->statusLines.last(), "T92");
    EXPECT_EQ(ui->consoleLines.size(), 1);
}

// The broken rod is removed and the spare moves down to index 1 under its original name. CurSpin
// drops to 0.
TEST_F(FightTest, ABrokenRodIsLostWhenThePlayerOwnsAnother) {
    hooked(3000, "blesna", 100, 1000, 1000);
    const int spare = addRod();
    rod(r).SpWeight = 1000;
    rod(r).SpProvodkaEnabled = true;
    calm();
    rod(r).ActivePokazatel();
    auto& g = sw::tackleState();
    EXPECT_EQ(g.SpinCount, 1);
    EXPECT_EQ(g.CurSpin, 0);
    EXPECT_EQ(rod(1).SpName, QStringLiteral("rod%1").arg(spare));
    EXPECT_EQ(ui->statusLines.last(), "T92");
}

// A reel sum of 140 plus about 53.3 overflows. With only 40 resource left, the reel is removed
// (ReelCount 0, SpKatushka 0), the rod is marked broken and status text 254 is shown.
TEST_F(FightTest, AWornOutReelIsLostWithTheLine) {
    hooked(40000, "blesna", 50, 1000, 1000);
    auto& g = sw::tackleState();
    g.Reels[rod(r).IndexKat].Resource = 40;
    rod(r).SpProvodkaEnabled = true;
    rod(r).SummaPlusKatushka = 140;
    calm();
    rod(r).ActivePokazatel();
    EXPECT_EQ(g.ReelCount, 0);
    EXPECT_EQ(rod(r).SpKatushka, 0);
    EXPECT_TRUE(rod(r).SpeenBroken);
    EXPECT_FALSE(rod(r).FishInHOOK);
    EXPECT_EQ(ui->statusLines.last(), "T254");
}

// KlevSkip clears the hook and bite flags and zeroes the increment, but keeps the sum of 50. It
// shows the float again, restores the normal rod picture and starts the fishfinder mark timer.
TEST_F(FightTest, KlevSkipResetsTheBiteButKeepsTheTensions) {
    hooked(1000);
    auto& scene = sw::sceneModel();
    auto& echo = sw::echoState();
    rod(r).Gruzilo = "poplavok";
    rod(r).SummaPlusProvodka = 50;
    rod(r).MainKlevEnabled = true;
    rod(r).SpKlevEnabled = true;
    scene.Popl[1].Visible = false;
    scene.SpeenPic[1].Picture = "SpIzgib3";
    rod(r).KlevSkip();
    EXPECT_FALSE(rod(r).FishInHOOK);
    EXPECT_FALSE(rod(r).MainKlevEnabled);
    EXPECT_FALSE(rod(r).SpKlevEnabled);
    EXPECT_FALSE(rod(r).SpeenReset);
    EXPECT_EQ(rod(r).WhatPlusProvodka, 0.0);
    EXPECT_EQ(rod(r).SummaPlusProvodka, 50.0);
    EXPECT_TRUE(scene.Popl[1].Visible);
    EXPECT_EQ(scene.SpeenPic[1].Picture, sw::RodPicture::SpNormal);
    // The active rod has no fish on any more: the bars stand empty.
    EXPECT_EQ(Fight::Shown().rod, 0.0);
    EXPECT_EQ(Fight::Shown().reel, 0.0);
    EXPECT_TRUE(echo.FishMarkTimerOn);
}

// Accuratnost 149 with draw 0.7 steals the bait. At 150, none of the draws 0, 0.5 and 0.999 does.
// Slot 9 never steals. With the snag draws 0.13, 0.15 and 0.12, only the first of three calls
// snags.
TEST_F(FightTest, BaitTheftAndSnagRolls) {
    r = addRod();
    putInSlot(r, 1);
    auto& f = sw::biteState().HookedFishSlots[1];
    f.Accuratnost = 149;
    script({0.7});
    EXPECT_TRUE(GameFunc::RollBaitStolen(1));
    f.Accuratnost = 150;
    script({0.0, 0.5, 0.999});
    EXPECT_FALSE(GameFunc::RollBaitStolen(1));
    EXPECT_FALSE(GameFunc::RollBaitStolen(1));
    EXPECT_FALSE(GameFunc::RollBaitStolen(1));
    EXPECT_FALSE(GameFunc::RollBaitStolen(9));
    script({0.13, 0.15, 0.12});
    EXPECT_TRUE(GameFunc::RollSnag());
    EXPECT_FALSE(GameFunc::RollSnag());
    EXPECT_FALSE(GameFunc::RollSnag());
}

}  // namespace
