// The 50 ms main tick of the fishing session, leaving the location and the loss timers.
#include "RodsFixture.h"

#include "fishing/BitePlay.h"

using namespace rods_test;

namespace {

using SceneTick = RodsTest;

// No rod was added, so the tick leaves `BiteTickCounter` at 3.
TEST_F(SceneTick, WithoutRodsATickDoesNothing) {
    auto& g = sw::gs();
    g.BiteRollTicks = 5;
    g.BiteTickCounter = 3;
    SceneLogic::FpsTick();
    EXPECT_EQ(g.BiteTickCounter, 3);
}

TEST_F(SceneTick, TheBiteCounterRollsWhenItReachesOrPassesTheInterval) {
    struct Case { int interval, before, after; };
    // Traces: with interval 10, counter 0 becomes 1 and 9 rolls to 0. Interval 1 rolls 0 to 0. A
    // counter of 50, already past 10, also rolls to 0. Interval 0 never rolls, so 7 just counts up
    // to 8.
    const std::vector<Case> cases{{10, 0, 1}, {10, 9, 0}, {1, 0, 0}, {10, 50, 0}, {0, 7, 8}};
    for (const auto& c : cases) {
        // `SetUp` runs again for each case so rods and state start fresh.
        SetUp();
        addRod();
        auto& g = sw::gs();
        g.BiteRollTicks = c.interval;
        g.BiteTickCounter = c.before;
        SceneLogic::FpsTick();
        EXPECT_EQ(g.BiteTickCounter, c.after) << c.interval << "/" << c.before;
    }
}

TEST_F(SceneTick, ANibblingRodCountsItsPause) {
    const int r = addRod();
    putInSlot(r, 2);
    rod(r).SpKlevEnabled = true;
    rod(r).PauseBit = 5;
    SceneLogic::FpsTick();
    SceneLogic::FpsTick();
    // Two ticks count `CurPBit` up to 2, short of `PauseBit` 5, so the rod is still nibbling.
    EXPECT_EQ(rod(r).CurPBit, 2);
    EXPECT_TRUE(rod(r).SpKlevEnabled);
}

TEST_F(SceneTick, PullUpCreditMovesOncePerSlotWithAFish) {
    auto& g = sw::gs();
    const int a = addRod("blesna");
    const int b = addRod("blesna");
    putInSlot(a, 1);
    putInSlot(b, 2);
    hookFish(a, 700);
    hookFish(b, 700);
    rod(a).SetupUkazatelSpeed();
    g.CurSpin = a;
    script(std::vector<double>(100, 0.0));
    rod(a).SpPodtyazhkaEnabled = true;
    SceneLogic::FpsTick();
    // A held pull-up on the active rod sets `TimeEnabProvodka` to 4. Once released, a value of 1
    // counts down to 0, and rod b's stays 0.
    EXPECT_EQ(rod(a).TimeEnabProvodka, 4);
    rod(a).SpPodtyazhkaEnabled = false;
    rod(a).TimeEnabProvodka = 1;
    SceneLogic::FpsTick();
    EXPECT_EQ(rod(a).TimeEnabProvodka, 0);
    EXPECT_EQ(rod(b).TimeEnabProvodka, 0);
}

TEST_F(SceneTick, AFishSwimsUnlessItsRodIsRetrievedAndOnlyTheActiveRodFights) {
    auto& g = sw::gs();
    const int a = addRod("blesna");
    const int b = addRod("blesna");
    putInSlot(a, 1);
    putInSlot(b, 2);
    hookFish(a, 700);
    hookFish(b, 700);
    script(std::vector<double>(100, 0.3));
    GameFunc::MakeSwimPath(1);
    GameFunc::MakeSwimPath(2);
    g.CurSpin = a;
    rod(a).SpProvodkaEnabled = true;
    rod(a).SetupUkazatelSpeed();
    rod(b).SetupUkazatelSpeed();
    rod(b).SpPodtyazhkaEnabled = true;  // the fight of a rod that is not active does not run
    SceneLogic::FpsTick();
    EXPECT_EQ(g.HookedFishSlots[1].SwimIndex, 1);
    EXPECT_EQ(g.HookedFishSlots[2].SwimIndex, 2);
    // Rod a is active and retrieved, so its reel sum grows. Rod b's pull-up is held but, since b
    // is not `CurSpin`, its retrieve sum stays 0.
    EXPECT_GT(rod(a).SummaPlusKatushka, 0.0);
    EXPECT_EQ(rod(b).SummaPlusProvodka, 0.0);
}

TEST_F(SceneTick, LeavingTheLocationResetsEveryRodAndEmptiesTheSlots) {
    auto& g = sw::gs();
    const int a = addRod();
    putInSlot(a, 1);
    hookFish(a, 700);
    g.CurSpin = a;
    g.SoundTimerEnabled = true;
    g.TimerAiEnabled = true;
    g.Cons[1] = "x";
    g.List1 << "angler";
    SceneLogic::EndProcessLovli();
    EXPECT_FALSE(rod(a).SpInWater);
    EXPECT_FALSE(rod(a).FishInHOOK);
    EXPECT_FALSE(rod(a).SpeenReset);
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(g.SpeenPic[n].Tag, 0);
        EXPECT_FALSE(g.SpeenPic[n].Visible);
        EXPECT_FALSE(g.Popl[n].Visible);
        EXPECT_FALSE(g.Sled[n].Visible);
    }
    EXPECT_EQ(g.CurSpin, 0);
    EXPECT_FALSE(g.SoundTimerEnabled);
    EXPECT_FALSE(g.TimerAiEnabled);
    EXPECT_TRUE(g.Cons[1].isEmpty());
    EXPECT_TRUE(g.List1.isEmpty());
    // `EndProcessLovli` keeps the in-water count, and only `InitScene` clears it to 0.
    EXPECT_EQ(g.SpinsInWater, 1);  // kept until the next arrival
    SceneLogic::InitScene();
    EXPECT_EQ(g.SpinsInWater, 0);
}

TEST_F(SceneTick, LossTimerBreaksTheLineOfALightFishAndTakesTheRodOfAHeavyOne) {
    // The weights straddle 3000. At 2999, rod b loses its fish and its line shortens from 100 to
    // 99 while both rods remain. At 3000, rod b is lost: `SpinCount` drops to 1 and slot 2
    // empties, while slot 1 still holds rod 1.
    for (int weight : {2999, 3000}) {
        SetUp();
        auto& g = sw::gs();
        const int a = addRod();
        const int b = addRod();
        putInSlot(a, 1);
        putInSlot(b, 2);
        hookFish(b, weight);
        g.DeathForEnabled[2] = true;
        script({0.0});
        SceneLogic::DeathForTick(2);
        EXPECT_FALSE(g.DeathForEnabled[2]);
        EXPECT_EQ(ui->statusLines.last(), "T325");
        if (weight < 3000) {
            EXPECT_EQ(g.SpinCount, 2);
            EXPECT_FALSE(rod(b).FishInHOOK);
            EXPECT_EQ(g.Lines[rod(b).IndexLeska].Length, 99);
        } else {
            EXPECT_EQ(g.SpinCount, 1);
            EXPECT_EQ(g.SpeenPic[2].Tag, 0);
            EXPECT_EQ(g.SpeenPic[1].Tag, 1);
        }
    }
}

TEST_F(SceneTick, ALossTimerOfAnEmptiedOrCalmSlotTouchesNoRod) {
    auto& g = sw::gs();
    const int a = addRod();
    const int b = addRod();
    putInSlot(b, 2);
    hookFish(b, 5000);
    // Slot 1 is given to rod 0. The checks below show the loss timer leaves rod 0, named "zero",
    // unbroken.
    rod(0).SpScenePicIndex = 1;
    g.DeathForEnabled[1] = true;
    SceneLogic::DeathForTick(1);  // slot 1 is empty
    putInSlot(a, 3);
    SceneLogic::DeathForTick(3);  // rod a has no fish on
    // Slots 0 and 7 are outside the used slots 1 to 3 and must touch nothing.
    SceneLogic::DeathForTick(0);
    SceneLogic::DeathForTick(7);
    // The timer of an empty slot is still switched off, though no rod or status line changes.
    EXPECT_FALSE(g.DeathForEnabled[1]);
    EXPECT_EQ(g.SpinCount, 2);
    EXPECT_TRUE(rod(b).FishInHOOK);
    EXPECT_EQ(g.Lines[1].Length, 100);
    EXPECT_EQ(g.Lines[2].Length, 100);
    EXPECT_EQ(rod(0).SpName, "zero");
    EXPECT_FALSE(rod(0).SpeenBroken);
    EXPECT_TRUE(ui->statusLines.isEmpty());
}

TEST_F(SceneTick, AmbientSoundByTheHour) {
    struct Case { int hour; QString prefix; };
    // With the roll at 0.999, hours 23 through 4 play night2 and the others play fon15. At hour 1
    // a roll of 0.0 picks night1 instead.
    const std::vector<Case> cases{{22, "/fon15.wav"}, {23, "/night2.wav"}, {0, "/night2.wav"},
                                  {4, "/night2.wav"}, {5, "/fon15.wav"}, {12, "/fon15.wav"}};
    for (const auto& c : cases) {
        sw::gs().GameHour = c.hour;
        script({0.999});
        SceneLogic::SoundTick();
        EXPECT_TRUE(ui->sounds.last().endsWith(c.prefix)) << c.hour;
    }
    sw::gs().GameHour = 1;
    script({0.0});
    SceneLogic::SoundTick();
    EXPECT_TRUE(ui->sounds.last().endsWith("/night1.wav"));
}

TEST_F(SceneTick, SlotRodNamesOnlyRodsOfTheList) {
    auto& g = sw::gs();
    const int a = addRod();
    putInSlot(a, 2);
    g.SpeenPic[3].Tag = 5;
    EXPECT_EQ(SceneLogic::SlotRod(2), a);
    // Slot 3's tag 5 names no rod in the list, so it yields 0, the same as empty slot 1 and slot
    // 4. `SlotSpin` then falls back to rod 0.
    EXPECT_EQ(SceneLogic::SlotRod(3), 0);
    EXPECT_EQ(SceneLogic::SlotRod(1), 0);
    EXPECT_EQ(SceneLogic::SlotRod(4), 0);
    EXPECT_EQ(&SceneLogic::SlotSpin(3), &rod(0));
}

}  // namespace
