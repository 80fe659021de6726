// The 50 ms main tick of the fishing session, leaving the location and the loss timers.
#include "RodsFixture.h"

#include "fishing/BitePlay.h"
#include "fishing/SceneModel.h"
#include "state/BiteState.h"
#include "state/CatalogState.h"
#include "state/KeepnetState.h"
#include "state/MapState.h"
#include "state/PlayerState.h"
#include "state/SceneControlState.h"
#include "state/SceneModelState.h"
#include "state/TackleState.h"

using namespace rods_test;

namespace {

using SceneTick = RodsTest;

TEST_F(SceneTick, WithoutRodsATickDoesNothing) {
    auto& map = sw::mapState();
    auto& scene = sw::sceneModel();
    map.BiteRollTicks = 5;
    scene.BiteTickCounter = 3;
    SceneLogic::FpsTick();
    EXPECT_EQ(scene.BiteTickCounter, 3);
}

TEST_F(SceneTick, TheBiteCounterRollsWhenItReachesOrPassesTheInterval) {
    struct Case { int interval, before, after; };
    // Each tick adds one and wraps to 0 once the new value reaches or passes the interval: 9
    // becomes 10 and wraps for an interval of 10, 50 is already past it, and an interval of 1
    // wraps on every tick; an interval of 0 never wraps, so 7 goes on to 8.
    const std::vector<Case> cases{{10, 0, 1}, {10, 9, 0}, {1, 0, 0}, {10, 50, 0}, {0, 7, 8}};
    for (const auto& c : cases) {
        // SetUp runs again so that each case starts from a fresh fixture with a single rod.
        SetUp();
        addRod();
        auto& map = sw::mapState();
        auto& scene = sw::sceneModel();
        map.BiteRollTicks = c.interval;
        scene.BiteTickCounter = c.before;
        SceneLogic::FpsTick();
        EXPECT_EQ(scene.BiteTickCounter, c.after) << c.interval << "/" << c.before;
    }
}

TEST_F(SceneTick, ANibblingRodCountsItsPause) {
    const int r = addRod();
    putInSlot(r, 2);
    rod(r).SpKlevEnabled = true;
    rod(r).PauseBit = 5;
    SceneLogic::FpsTick();
    SceneLogic::FpsTick();
    // Two ticks of a pause of 5 count 2 and the nibble stays on, since the dip comes only on the
    // fifth tick.
    EXPECT_EQ(rod(r).CurPBit, 2);
    EXPECT_TRUE(rod(r).SpKlevEnabled);
}

// A nibble's pause of P ticks: the float stays still for P - 1 ticks, dips on the P-th and rises
// on the next (a dip leaves no pause behind it).
TEST_F(SceneTick, ANibbleDipsOnTheLastTickOfItsPauseAndRisesOnTheNext) {
    struct Case {
        int pause, ticks;
        bool dipped;   // the float is down
        bool rose;     // it went down and came up again
        int counted;   // ticks counted towards the pause in force
    };
    // For a pause of 5, after 4 ticks 4 are counted and the float is still; the fifth dips it and
    // clears both the count and the pause; the sixth brings it back to floatTop.
    const std::vector<Case> cases{
        {1, 1, true, false, 0},   {1, 2, false, true, 0},                                  // the shortest pause
        {5, 4, false, false, 4},  {5, 5, true, false, 0},  {5, 6, false, true, 0},         // before, at, after
        {16, 15, false, false, 15}, {16, 16, true, false, 0}, {16, 17, false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pause " << c.pause << ", " << c.ticks << " ticks");
        SetUp();
        const int r = addRod();
        putInSlot(r, 2);
        rod(r).SpKlevEnabled = true;
        rod(r).PauseBit = c.pause;
        // The float's resting Y, taken before any tick; a dip shows as a larger Y.
        const int floatTop = rod(r).SpPoplY;
        // A steady supply of 0.5 draws so every case sees the same values.
        script(std::vector<double>(200, 0.5));
        for (int t = 0; t < c.ticks; ++t) SceneLogic::FpsTick();
        EXPECT_EQ(rod(r).PoklevkaStep, c.dipped);
        EXPECT_EQ(rod(r).SpPoplY > floatTop, c.dipped);
        EXPECT_EQ(rod(r).CurPBit, c.counted);
        if (c.rose) {
            EXPECT_EQ(rod(r).SpPoplY, floatTop);  // back where it stood
        } else {
            // Before the dip the pause is untouched; the dip clears it to 0.
            EXPECT_EQ(rod(r).PauseBit, c.dipped ? 0 : c.pause);
        }
    }
}

TEST_F(SceneTick, PullUpCreditMovesOncePerSlotWithAFish) {
    auto& g = sw::tackleState();
    const int a = addRod("blesna");
    const int b = addRod("blesna");
    putInSlot(a, 1);
    putInSlot(b, 2);
    hookFish(a, 700);
    hookFish(b, 700);
    rod(a).SetupUkazatelSpeed();
    // Both slots hold a hooked fish of 700, but only rod a is active and has pull-up held.
    g.CurSpin = a;
    script(std::vector<double>(100, 0.0));
    rod(a).SpPodtyazhkaEnabled = true;
    SceneLogic::FpsTick();
    // One tick with pull-up held sets the credit to 4.
    EXPECT_EQ(rod(a).TimeEnabProvodka, 4);
    rod(a).SpPodtyazhkaEnabled = false;
    // Released with 1 left, the next tick spends it down to 0, and rod b, never pulled, stays at
    // 0.
    rod(a).TimeEnabProvodka = 1;
    SceneLogic::FpsTick();
    EXPECT_EQ(rod(a).TimeEnabProvodka, 0);
    EXPECT_EQ(rod(b).TimeEnabProvodka, 0);
}

TEST_F(SceneTick, AFishSwimsUnlessItsRodIsRetrievedAndOnlyTheActiveRodFights) {
    auto& tackle = sw::tackleState();
    auto& bite = sw::biteState();
    const int a = addRod("blesna");
    const int b = addRod("blesna");
    putInSlot(a, 1);
    putInSlot(b, 2);
    hookFish(a, 700);
    hookFish(b, 700);
    script(std::vector<double>(100, 0.3));
    GameFunc::MakeSwimPath(1);
    GameFunc::MakeSwimPath(2);
    tackle.CurSpin = a;
    rod(a).SpProvodkaEnabled = true;
    rod(a).SetupUkazatelSpeed();
    rod(b).SetupUkazatelSpeed();
    rod(b).SpPodtyazhkaEnabled = true;  // the fight of a rod that is not active does not run
    SceneLogic::FpsTick();
    // After one tick, slot 1, whose rod a is retrieved, stands at swim index 1 and slot 2 at index
    // 2.
    EXPECT_EQ(bite.HookedFishSlots[1].SwimIndex, 1);
    EXPECT_EQ(bite.HookedFishSlots[2].SwimIndex, 2);
    // Only the active rod a adds to its reel sum; rod b's held pull-up is ignored, so its retrieve
    // sum stays 0.
    EXPECT_GT(rod(a).SummaPlusKatushka, 0.0);
    EXPECT_EQ(rod(b).SummaPlusProvodka, 0.0);
}

TEST_F(SceneTick, LeavingTheLocationResetsEveryRodAndEmptiesTheSlots) {
    auto& tackle = sw::tackleState();
    auto& scene = sw::sceneModel();
    auto& sceneControl = sw::sceneControlState();
    const int a = addRod();
    putInSlot(a, 1);
    hookFish(a, 700);
    tackle.CurSpin = a;
    // Timers, console text, people and marker mode are set here so that their clearing can be
    // checked.
    scene.SoundTimerEnabled = true;
    scene.TimerAiEnabled = true;
    scene.Cons[1] = "x";
    scene.LocationPeople << "angler";
    sceneControl.MarkerMode = true;
    SceneLogic::EndProcessLovli();
    EXPECT_FALSE(sceneControl.MarkerMode);  // the next click on the water casts again
    EXPECT_FALSE(rod(a).SpInWater);
    EXPECT_FALSE(rod(a).FishInHOOK);
    EXPECT_FALSE(rod(a).SpeenReset);
    // Each slot from 1 to 3 loses its rod tag, and its rod, float and trail pictures are hidden.
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(scene.SpeenPic[n].Tag, 0);
        EXPECT_FALSE(scene.SpeenPic[n].Visible);
        EXPECT_FALSE(scene.Popl[n].Visible);
        EXPECT_FALSE(scene.Sled[n].Visible);
    }
    EXPECT_EQ(tackle.CurSpin, 0);
    EXPECT_FALSE(scene.SoundTimerEnabled);
    EXPECT_FALSE(scene.TimerAiEnabled);
    EXPECT_TRUE(scene.Cons[1].isEmpty());
    EXPECT_TRUE(scene.LocationPeople.isEmpty());
    EXPECT_EQ(tackle.SpinsInWater, 1);  // kept until the next arrival
    // Only entering a scene again with InitScene zeroes the count of rods in water.
    SceneLogic::InitScene();
    EXPECT_EQ(tackle.SpinsInWater, 0);
}

TEST_F(SceneTick, LossTimerBreaksTheLineOfALightFishAndTakesTheRodOfAHeavyOne) {
    // 3000 is the bound: a fish of 2999 only breaks the line, while one of 3000 takes rod b away
    // with it.
    for (int weight : {2999, 3000}) {
        SetUp();
        auto& scene = sw::sceneModel();
        auto& tackle = sw::tackleState();
        const int a = addRod();
        const int b = addRod();
        putInSlot(a, 1);
        putInSlot(b, 2);
        hookFish(b, weight);
        scene.DeathForEnabled[2] = true;
        script({0.0});
        SceneLogic::DeathForTick(2);
        // Either way the timer of slot 2 switches itself off and posts the same status line.
        EXPECT_FALSE(scene.DeathForEnabled[2]);
        EXPECT_EQ(ui->statusLines.last(), "T325");
        if (weight < 3000) {
            EXPECT_EQ(tackle.SpinCount, 2);
            EXPECT_FALSE(rod(b).FishInHOOK);
            // Both rods remain, the fish is off and the line is one unit shorter, 100 down to 99.
            EXPECT_EQ(tackle.Lines[rod(b).IndexLeska].Length, 99);
        } else {
            // Rod b is gone: one rod is left, slot 2 is emptied, and slot 1 still names rod a by
            // its tag 1.
            EXPECT_EQ(tackle.SpinCount, 1);
            EXPECT_EQ(scene.SpeenPic[2].Tag, 0);
            EXPECT_EQ(scene.SpeenPic[1].Tag, 1);
        }
    }
}

TEST_F(SceneTick, ALossTimerOfAnEmptiedOrCalmSlotTouchesNoRod) {
    auto& scene = sw::sceneModel();
    auto& tackle = sw::tackleState();
    const int a = addRod();
    const int b = addRod();
    putInSlot(b, 2);
    hookFish(b, 5000);
    // Rod 0, the entry SlotSpin hands back for a slot with no rod, is marked as sitting in slot 1
    // to show that an empty slot still leaves it alone.
    rod(0).SpScenePicIndex = 1;
    scene.DeathForEnabled[1] = true;
    SceneLogic::DeathForTick(1);  // slot 1 is empty
    putInSlot(a, 3);
    SceneLogic::DeathForTick(3);  // rod a has no fish on
    // Slots 0 and 7 lie outside 1 to 3 and are ignored as well.
    SceneLogic::DeathForTick(0);
    SceneLogic::DeathForTick(7);
    // The flag of the empty slot is still cleared, while the rods, the lines, rod 0 and the status
    // line stay untouched.
    EXPECT_FALSE(scene.DeathForEnabled[1]);
    EXPECT_EQ(tackle.SpinCount, 2);
    EXPECT_TRUE(rod(b).FishInHOOK);
    EXPECT_EQ(tackle.Lines[1].Length, 100);
    EXPECT_EQ(tackle.Lines[2].Length, 100);
    EXPECT_EQ(rod(0).SpName, "zero");
    EXPECT_FALSE(rod(0).SpeenBroken);
    EXPECT_TRUE(ui->statusLines.isEmpty());
}

TEST_F(SceneTick, AmbientSoundByTheHour) {
    struct Case { int hour; QString prefix; };
    // Hours 23 through 4 count as night, and 22 and 5 as day; with a draw of 0.999 the night plays
    // night2.
    const std::vector<Case> cases{{22, "/fon15.wav"}, {23, "/night2.wav"}, {0, "/night2.wav"},
                                  {4, "/night2.wav"}, {5, "/fon15.wav"}, {12, "/fon15.wav"}};
    for (const auto& c : cases) {
        sw::playerState().GameHour = c.hour;
        script({0.999});
        SceneLogic::SoundTick();
        EXPECT_TRUE(ui->sounds.last().endsWith(c.prefix)) << c.hour;
    }
    sw::playerState().GameHour = 1;
    // A draw of 0.0 at night picks night1 instead, so the draw chooses between the night sounds.
    script({0.0});
    SceneLogic::SoundTick();
    EXPECT_TRUE(ui->sounds.last().endsWith("/night1.wav"));
}

TEST_F(SceneTick, SlotRodNamesOnlyRodsOfTheList) {
    auto& g = sw::sceneModel();
    const int a = addRod();
    putInSlot(a, 2);
    // Slot 3 carries tag 5, which names no rod in the list, since only one rod was added.
    g.SpeenPic[3].Tag = 5;
    EXPECT_EQ(SceneLogic::SlotRod(2), a);
    // A tag that names no listed rod, an empty slot, or slot 4 past the last all yield 0.
    EXPECT_EQ(SceneLogic::SlotRod(3), 0);
    EXPECT_EQ(SceneLogic::SlotRod(1), 0);
    EXPECT_EQ(SceneLogic::SlotRod(4), 0);
    // For such a slot, SlotSpin returns rod 0 itself, the same object that rod(0) gives.
    EXPECT_EQ(&SceneLogic::SlotSpin(3), &rod(0));
}

}  // namespace

namespace {

// One fish from the nibble to the keepnet's door, driven by main ticks only: the nibble turns
// into a real bite, the strike hooks it before the pattern ends, the retrieve brings it in.
TEST_F(SceneTick, FromNibbleToLandingThroughTheMainTick) {
    auto& catalog = sw::catalogState();
    auto& tackle = sw::tackleState();
    auto& scene = sw::sceneModel();
    auto& bite = sw::biteState();
    auto& keepnet = sw::keepnetState();
    sw::BitePattern utop;
    utop.Name = "utop";
    utop.StepCount = 6;
    utop.Steps.assign(7, sw::BiteStep{0, 1, "vertically"});
    // Resizing to 1 before the push places utop at index 1, with the count at 1.
    catalog.BitePatterns.resize(1);
    catalog.BitePatterns.push_back(utop);
    catalog.BitePatternCount = 1;

    const int r = addRod("profit", 3);
    putInSlot(r, 1);
    tackle.CurSpin = r;
    ClassSpin& s = rod(r);
    // The rod is set up as a float rig standing vertically, with the float at (300, 200) matching
    // its picture in slot 1.
    s.SpPoplEnabled = true;
    s.Gruzilo = "poplavok";
    s.SpeenReset = true;
    s.SpPoplX = 300;
    s.SpPoplY = 200;
    s.SpPoplHeight = 13;
    s.SpPoplWeight = 120;
    s.GlubinaNasadki = 120;
    s.RemPolozheniePopl = "vertically";
    s.SpKlevEnabled = true;
    scene.Popl[1].Left = 300;
    scene.Popl[1].Top = 200;
    // Slot 1's fish weighs 400 and follows the utop pattern.
    auto& f = bite.HookedFishSlots[1];
    f.Weight = 400;
    f.WeightCode = GameFunc::WeightCodeOf(400);
    f.Accuratnost = 10;
    f.Vinoslivost = 1000;
    f.PatternName = "utop";

    // Dip of 1 px; at the rise a pause of 3, a real bite (Int(0.99 x 10) + 1 >= 8), no theft.
    script({0.0, 0.0, 0.99, 0.0});
    SceneLogic::FpsTick();
    EXPECT_EQ(rod(r).SpPoplY, 201);
    SceneLogic::FpsTick();
    // The second tick ends the nibble and starts the real bite at its first step.
    EXPECT_FALSE(rod(r).SpKlevEnabled);
    ASSERT_TRUE(rod(r).MainKlevEnabled);
    EXPECT_EQ(rod(r).SpBitStep, 1);

    // A strike within 5 ticks hooks the fish before the 6-step pattern runs out, leaving the bait
    // count at 2 and bending the rod.
    rod(r).SetAnimation(RodAnimation::Strike);
    for (int i = 0; i < 5; ++i) SceneLogic::FpsTick();
    ASSERT_TRUE(rod(r).FishInHOOK);
    EXPECT_FALSE(rod(r).MainKlevEnabled);
    EXPECT_EQ(tackle.Profits[rod(r).IndexProfit].ProfitKolvo, 2);
    EXPECT_EQ(rod(r).CurSpIzgibPic, 1);
    EXPECT_TRUE(rod(r).SpSledVisible);

    // The retrieve key held: 2 px a tick up to the bank line, where the fish is landed.
    rod(r).SpStep = 1;
    rod(r).SpAnimEnabled = true;
    rod(r).SpAnimType = RodAnimation::Retrieve;
    rod(r).SpProvodkaEnabled = true;
    int ticks = 0;
    // The cap of 400 keeps the loop finite if the fish is never landed; from about Y 201 to the
    // bank line at 402, 2 px a tick takes roughly 100 ticks, under the 120 checked below.
    while (rod(r).FishInHOOK && ticks < 400) {
        SceneLogic::FpsTick();
        ++ticks;
    }
    EXPECT_FALSE(rod(r).FishInHOOK);
    EXPECT_FALSE(rod(r).SpProvodkaEnabled);
    EXPECT_FALSE(rod(r).SpeenReset);
    EXPECT_EQ(rod(r).SpPoplY, 402);
    EXPECT_LT(ticks, 120);
    EXPECT_TRUE(ui->dialogs.empty());  // the weight check let the fish pass
    // The landed fish is in the keepnet.
    ASSERT_EQ(keepnet.UlovCount, 1);
    EXPECT_EQ(keepnet.UlovFish[1].Weight, 400);
}

}  // namespace
