// The float on the water and the active rod's cast, strike and retrieve.
#include "RodsFixture.h"

#include "fishing/Graphics.h"
#include "fishing/SceneModel.h"
#include "fishing/SceneTimers.h"
#include "records/HookedFish.h"
#include "state/BiteState.h"
#include "state/CatchState.h"
#include "state/EchoState.h"
#include "state/KeepnetState.h"
#include "state/MapState.h"
#include "state/SceneModelState.h"
#include "state/TackleState.h"

using namespace rods_test;

namespace {

using FloatDisplay = RodsTest;

// One row of the posture table: the values put into SpPoplWeight and GlubinaNasadki, the posture
// the float starts in, the posture DrawFloat must leave in RemPolozheniePopl, and the expected y
// change.
struct PostureCase {
    int baitDepth;
    int waterDepth;
    QString before;
    QString after;
    int dy;  // change of SpPoplY
};

TEST_F(FloatDisplay, PostureFollowsBaitAndWaterDepth) {
    // Across the rows, SpPoplWeight above GlubinaNasadki turns the float "horizontal" and moves it
    // 7 px down. Below it, the float turns "vertically" and moves 7 px up. Equal values keep the
    // posture. The y moves only when the posture really changes, so the last row stays at 200,
    // while an empty starting posture always counts as a change.
    const std::vector<PostureCase> cases{
        {150, 120, "vertically", "horizontal", 7},
        {100, 120, "horizontal", "vertically", -7},
        {120, 120, "horizontal", "horizontal", 0},
        {120, 120, "vertically", "vertically", 0},
        {100, 120, "", "vertically", -7},   // first draw turns it in any case
        {150, 120, "", "horizontal", 7},
        {100, 120, "vertically", "vertically", 0},
    };
    const int r = addRod();
    putInSlot(r, 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1/%2 from '%3'").arg(c.baitDepth).arg(c.waterDepth).arg(c.before).toStdString());
        ClassSpin& s = rod(r);
        s.SpPoplWeight = c.baitDepth;
        s.GlubinaNasadki = c.waterDepth;
        s.RemPolozheniePopl = c.before;
        s.SpPoplPosition = c.before;
        // Starting every case at y 200 lets one dy column check both SpPoplY and the slot-1
        // picture's Top.
        s.SpPoplY = 200;
        Graphics::DrawFloat(1, r);
        EXPECT_EQ(s.RemPolozheniePopl, c.after);
        EXPECT_EQ(s.SpPoplY, 200 + c.dy);
        EXPECT_EQ(sw::sceneModel().Popl[1].Top, 200 + c.dy);
    }
}

// Each pass sets exactly one of SpKlevEnabled and SpAnimEnabled. DrawFloat still writes the new
// posture into SpPoplPosition, but RemPolozheniePopl and y stay as they were.
TEST_F(FloatDisplay, NoTurnWhileANibbleOrAnAnimationRuns) {
    const int r = addRod();
    putInSlot(r, 1);
    for (int which = 0; which < 2; ++which) {
        ClassSpin& s = rod(r);
        s.SpKlevEnabled = which == 0;
        s.SpAnimEnabled = which == 1;
        s.SpPoplWeight = 150;
        s.GlubinaNasadki = 120;
        s.RemPolozheniePopl = "vertically";
        s.SpPoplY = 200;
        Graphics::DrawFloat(1, r);
        EXPECT_EQ(s.SpPoplPosition, "horizontal");
        EXPECT_EQ(s.RemPolozheniePopl, "vertically");
        EXPECT_EQ(s.SpPoplY, 200);
    }
}

// With one rod in slot 1, slot 4 and rod 7 are both outside their lists, and neither call may
// carry the rod's SpPoplX 333 into Popl[1].Left.
TEST_F(FloatDisplay, DrawFloatIgnoresASlotOrRodOutsideItsList) {
    const int r = addRod();
    putInSlot(r, 1);
    rod(r).SpPoplX = 333;
    Graphics::DrawFloat(4, r);
    Graphics::DrawFloat(1, 7);
    EXPECT_NE(sw::sceneModel().Popl[1].Left, 333);
}

// Every case fits section = Int(distance from the right or bottom edge / size), clamped to 1..12,
// with 50 px columns and 25 px rows. For example, x 21 gives 599/50 = 11.98, so column 11; x -100
// gives 14, clamped to 12; y 402 lies below the water and gives 0, raised to 1.
TEST_F(FloatDisplay, LocateFloatClampsTheSectionIntoTheGrid) {
    struct Case { int x, y, col, row; };
    // Water: x 20..620, y 100..400, 12 x 12 sections.
    const std::vector<Case> cases{
        {619, 399, 1, 1}, {570, 399, 1, 1}, {520, 399, 2, 1}, {630, 402, 1, 1},
        {21, 101, 11, 11}, {-100, 0, 12, 12}, {-500, 375, 12, 1}, {620, 350, 1, 2},
    };
    auto& tackle = sw::tackleState();
    auto& map = sw::mapState();
    auto& echo = sw::echoState();
    auto& scene = sw::sceneModel();
    const int r = addRod();
    putInSlot(r, 1);
    tackle.CurSpin = r;
    // The last case ends in column 1, row 2, and only that final section's depth 77 is checked
    // after the loop.
    map.DepthGrid.at(2, 1).Depth = 77;
    echo.EchoSounderShown = false;
    scene.EchoDepthText = "old";
    for (const auto& c : cases) {
        rod(r).SpPoplX = c.x;
        rod(r).SpPoplY = c.y;
        Graphics::LocateFloat();
        EXPECT_EQ(rod(r).SpCurSecX, c.col) << c.x;
        EXPECT_EQ(rod(r).SpCurSecY, c.row) << c.y;
    }
    EXPECT_EQ(rod(r).GlubinaNasadki, 77);
    EXPECT_EQ(scene.EchoDepthText, "old");  // the echo sounder is hidden
    // With the sounder shown, the same call writes the section's depth followed by " sm".
    echo.EchoSounderShown = true;
    Graphics::LocateFloat();
    EXPECT_EQ(scene.EchoDepthText, "77 sm");
}

// reset(0, 0) leaves a grid with no sections. The depth lookup must neither throw nor change
// GlubinaNasadki, and a 20-tick cast must also run without throwing and end its animation.
TEST_F(FloatDisplay, WithoutAGridTheDepthStaysAndNothingThrows) {
    auto& map = sw::mapState();
    auto& tackle = sw::tackleState();
    map.DepthGrid.reset(0, 0);
    const int r = addRod();
    putInSlot(r, 1);
    tackle.CurSpin = r;
    rod(r).GlubinaNasadki = 55;
    EXPECT_NO_THROW(Graphics::LocateFloat());
    EXPECT_EQ(rod(r).GlubinaNasadki, 55);
    rod(r).SpToX = 300;
    rod(r).SpToY = 200;
    rod(r).SetAnimation(RodAnimation::Cast);
    for (int i = 0; i < 20; ++i) EXPECT_NO_THROW(SceneLogic::FpsTick());
    EXPECT_FALSE(rod(r).SpAnimEnabled);
}

using RodMotions = RodsTest;

// Runs a whole cast to (x, y) on the active rod in slot 1.
void castTo(int r, int x, int y) {
    auto& g = sw::tackleState();
    g.CurSpin = r;
    ClassSpin& s = g.Spins[static_cast<std::size_t>(r)];
    s.SpToX = x;
    s.SpToY = y;
    s.SetAnimation(RodAnimation::Cast);
    s.SpAnimType = RodAnimation::Cast;
    // Each tick first asserts that the animation still runs, so a cast that ends early fails with
    // its tick number. A failing ASSERT returns only from castTo, not from the calling test.
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(g.Spins[static_cast<std::size_t>(r)].SpAnimEnabled) << "tick " << i;
        SceneLogic::FpsTick();
    }
}

// At the edges, targets on or past the bottom edge y 400 land at 405 and those on the top edge 100
// land at 95. On the right edge x 620 they land at 615, and on the left edge 20 at 25. Inner
// targets land where aimed.
TEST_F(RodMotions, CastLandsOnTheTargetClampedBeyondEachEdge) {
    struct Case { int x, y, landX, landY; };
    const std::vector<Case> cases{
        {300, 200, 300, 200}, {300, 400, 300, 405}, {300, 450, 300, 405}, {300, 100, 300, 95},
        {620, 200, 615, 200}, {20, 200, 25, 200},
    };
    for (const auto& c : cases) {
        SetUp();
        const int r = addRod();
        putInSlot(r, 1);
        rod(r).SpPoplEnabled = true;
        rod(r).Gruzilo = "poplavok";
        castTo(r, c.x, c.y);
        const ClassSpin& s = rod(r);
        EXPECT_FALSE(s.SpAnimEnabled);
        EXPECT_FALSE(s.SpAnimBlock);
        EXPECT_EQ(s.SpPoplX, c.landX) << c.x << "," << c.y;
        // The first draw after the landing stands the float up 7 px.
        EXPECT_EQ(s.SpPoplY, c.landY - 7) << c.x << "," << c.y;
        EXPECT_EQ(s.SpStep, 21);
        EXPECT_TRUE(s.SpPoplVisible);
    }
}

// Near the left edge the swing picture's Left is 0 as soon as Cast is set, with the float hidden.
// After four ticks Left is 0 again and the picture is back to SpNormal.
TEST_F(RodMotions, CastSwingStartsAtZeroNearTheLeftEdgeAndReturns) {
    const int r = addRod();
    putInSlot(r, 1);
    auto& tackle = sw::tackleState();
    auto& scene = sw::sceneModel();
    tackle.CurSpin = r;
    rod(r).SpToX = 40;
    rod(r).SetAnimation(RodAnimation::Cast);
    EXPECT_EQ(scene.SpeenPic[1].Left, 0);
    EXPECT_FALSE(rod(r).SpPoplVisible);
    for (int i = 0; i < 4; ++i) SceneLogic::FpsTick();
    EXPECT_EQ(scene.SpeenPic[1].Left, 0);
    EXPECT_EQ(scene.SpeenPic[1].Picture, sw::RodPicture::SpNormal);
}

// The second cast reuses the rod with only Gruzilo changed, and SpPoplWeight goes from 120 to 1,
// so the rig decides a floatless cast's bait depth.
TEST_F(RodMotions, FloatlessCastSetsTheBaitDepthFromTheWater) {
    const int r = addRod();
    putInSlot(r, 1);
    rod(r).Gruzilo = "donka";
    castTo(r, 300, 200);
    EXPECT_EQ(rod(r).SpPoplWeight, 120);
    EXPECT_TRUE(rod(r).SpSledVisible);
    EXPECT_FALSE(rod(r).SpPoplVisible);
    rod(r).Gruzilo = "nahlyst";
    castTo(r, 300, 200);
    EXPECT_EQ(rod(r).SpPoplWeight, 1);
}

// SpKlevEnabled is set with no MainKlevEnabled and no hooked fish, so the strike finds no real
// bite. The bait count stays 10, one more than after the real bite below.
TEST_F(RodMotions, StrikeWithoutARealBiteResetsTheRod) {
    const int r = addRod();
    putInSlot(r, 1);
    auto& g = sw::tackleState();
    g.CurSpin = r;
    rod(r).SpeenReset = true;
    rod(r).SpKlevEnabled = true;
    rod(r).SetAnimation(RodAnimation::Strike);
    for (int i = 0; i < 5; ++i) rod(r).Podsechka();
    EXPECT_FALSE(rod(r).SpKlevEnabled);
    EXPECT_FALSE(rod(r).SpeenReset);
    EXPECT_FALSE(rod(r).FishInHOOK);
    EXPECT_EQ(sw::tackleState().Profits[rod(r).IndexProfit].ProfitKolvo, 10);
}

// FishInHOOK is cleared after hookFish so that only the strike can set it again, and the strike
// consumes MainKlevEnabled.
TEST_F(RodMotions, StrikeOnARealBiteHooksTheFishAndUsesOneBait) {
    const int r = addRod();
    putInSlot(r, 1);
    auto& tackle = sw::tackleState();
    auto& scene = sw::sceneModel();
    auto& bite = sw::biteState();
    tackle.CurSpin = r;
    hookFish(r, 1200);
    rod(r).FishInHOOK = false;
    rod(r).MainKlevEnabled = true;
    rod(r).SetAnimation(RodAnimation::Strike);
    for (int i = 0; i < 5; ++i) rod(r).Podsechka();
    EXPECT_TRUE(rod(r).FishInHOOK);
    EXPECT_FALSE(rod(r).MainKlevEnabled);
    EXPECT_EQ(tackle.Profits[rod(r).IndexProfit].ProfitKolvo, 9);
    EXPECT_EQ(rod(r).CurSpIzgibPic, 2);
    EXPECT_EQ(scene.SpeenPic[1].Picture, "SpIzgib2");
    EXPECT_EQ(bite.HookedFishSlots[1].SwimLength, 60);
    EXPECT_DOUBLE_EQ(rod(r).WhatPlusProvodka, 0.6);
}

// One Provodka call moves the float down by dy. With no TimeEnabProvodka the step shrinks as the
// weight grows: 149 g gives 4 px, 150 gives 3, 499 gives 2 and 500 gives 0. A credit gives 1 px at
// 500 g and at 5000 g.
TEST_F(RodMotions, RetrieveDrawsAFishByItsWeightAndPullUpCredit) {
    struct Case { int weight, credit, dy; };
    const std::vector<Case> cases{{149, 0, 4}, {150, 0, 3}, {499, 0, 2}, {500, 0, 0}, {500, 1, 1}, {5000, 3, 1}};
    for (const auto& c : cases) {
        SetUp();
        const int r = addRod();
        putInSlot(r, 1);
        sw::tackleState().CurSpin = r;
        hookFish(r, c.weight, 300, 200);
        rod(r).TimeEnabProvodka = c.credit;
        rod(r).SpProvodkaEnabled = true;
        // Equal SpPoplWeight and GlubinaNasadki keep the "vertically" posture, so no 7 px turn is
        // added to the measured step.
        rod(r).SpPoplWeight = 120;
        rod(r).GlubinaNasadki = 120;
        rod(r).RemPolozheniePopl = "vertically";
        rod(r).Provodka();
        EXPECT_EQ(rod(r).SpPoplY, 200 + c.dy) << c.weight << "/" << c.credit;
    }
}

// From y 399 one retrieve ends at 402 for both weights. A 999 g fish is landed, which clears
// FishInHOOK and stops the retrieve, while a 1000 g fish stays hooked and the retrieve keeps
// running.
TEST_F(RodMotions, RetrieveLandsLightFishAtTheBankAndKeepsHeavyOnes) {
    for (int weight : {999, 1000}) {
        SetUp();
        const int r = addRod();
        putInSlot(r, 1);
        sw::tackleState().CurSpin = r;
        hookFish(r, weight, 300, 399);
        rod(r).SpPoplWeight = 120;
        rod(r).RemPolozheniePopl = "vertically";
        auto& f = sw::biteState().HookedFishSlots[1];
        f.WeightCode = GameFunc::WeightCodeOf(weight);
        rod(r).TimeEnabProvodka = 5;
        rod(r).SpProvodkaEnabled = true;
        rod(r).SpAnimEnabled = true;
        rod(r).Provodka();
        EXPECT_EQ(rod(r).FishInHOOK, weight >= 1000) << weight;
        EXPECT_EQ(rod(r).SpProvodkaEnabled, weight >= 1000) << weight;
        EXPECT_EQ(rod(r).SpPoplY, 402) << weight;
    }
}

// The passes differ only in the weight code. A matching code registers the fish and raises
// UlovCount from 1 to 2, while a wrong code leaves it at 1. Either way the catch window opens and
// the hook is emptied.
TEST_F(RodMotions, TheKeepnetOpensAfterALandingWhetherOrNotTheFishWasRegistered) {
    for (const bool sound : {true, false}) {
        SCOPED_TRACE(sound);
        SetUp();
        auto& keepnet = sw::keepnetState();
        auto& catchState = sw::catchState();
        auto& tackle = sw::tackleState();
        auto& bite = sw::biteState();
        keepnet.UlovFish.resize(2);  // one fish from before
        keepnet.UlovFish[1].Name = QStringLiteral("Окунь 100 г");
        keepnet.UlovCount = 1;
        catchState.UlovWindow.Visible = false;
        const int r = addRod();
        putInSlot(r, 1);
        tackle.CurSpin = r;
        hookFish(r, 500, 300, 399);
        rod(r).SpPoplWeight = 120;
        rod(r).RemPolozheniePopl = "vertically";
        // A weight code that does not belong to the weight: the registration refuses the fish.
        bite.HookedFishSlots[1].WeightCode = GameFunc::WeightCodeOf(500) + (sound ? 0 : 1);
        rod(r).TimeEnabProvodka = 5;
        rod(r).SpProvodkaEnabled = true;
        rod(r).SpAnimEnabled = true;
        rod(r).Provodka();
        EXPECT_EQ(keepnet.UlovCount, sound ? 2 : 1);
        EXPECT_TRUE(catchState.UlovWindow.Visible);
        EXPECT_FALSE(rod(r).FishInHOOK);
    }
}

// Over a 35-deep section, SpPoplWeight follows the speed: speed 1 gives 35, 2 gives 17 and 3 gives
// 2. EndProvodka restores the section depth.
TEST_F(RodMotions, RunningDepthOfAFloatlessRigFollowsTheSpeed) {
    struct Case { int speed, depth; };
    const std::vector<Case> cases{{1, 35}, {2, 17}, {3, 2}};
    for (const auto& c : cases) {
        SetUp();
        sw::mapState().DepthGrid.at(4, 4).Depth = 35;
        const int r = addRod();
        putInSlot(r, 1);
        sw::tackleState().CurSpin = r;
        // x 410 is 210 px from 620, and 210/50 = 4.2, so column 4. y 290 is 110 px from 400, and
        // 110/25 = 4.4, so row 4. The extra -10 keeps the point off the section border.
        rod(r).SpPoplX = 620 - 50 * 4 - 10;  // column 4
        rod(r).SpPoplY = 400 - 25 * 4 - 10;  // row 4
        rod(r).SpProvodkaSpeed = c.speed;
        rod(r).Provodka();
        EXPECT_EQ(rod(r).SpPoplWeight, c.depth) << c.speed;
        rod(r).EndProvodka();
        EXPECT_EQ(rod(r).SpPoplWeight, 35);
    }
}

TEST_F(RodMotions, ASnaggedLureIsLostAndLeavesEveryRodThatHeldIt) {
    auto& tackle = sw::tackleState();
    auto& map = sw::mapState();
    auto& scene = sw::sceneModel();
    const int r = addRod("blesna");
    const int other = addRod("blesna");
    putInSlot(r, 1);
    tackle.CurSpin = r;
    // The other rod carries the same lure stack.
    rod(other).SpProfit = rod(r).SpProfit;
    // GetIndexed gives the other rod an IndexProfit from the copied SpProfit, so both rods refer
    // to one stack.
    rod(other).GetIndexed();
    map.DepthGrid.at(4, 4).Snag = true;
    rod(r).SpPoplX = 620 - 50 * 4 - 10;  // column 4
    rod(r).SpPoplY = 400 - 25 * 4 - 10 - 1;  // row 4 after one step
    rod(r).SpProvodkaEnabled = true;
    rod(r).SpAnimEnabled = true;
    script({0.13});  // Int(0.13 x 70) + 1 = 10: the snag
    rod(r).Provodka();
    // The snag takes the stack from both rods. The active rod shows bend picture 3, and the snag
    // timer carries slot 1 as its tag.
    EXPECT_EQ(tackle.ProfitCount, 1);
    EXPECT_EQ(rod(r).IndexProfit, 0);
    EXPECT_EQ(rod(r).SpProfit, 0);
    EXPECT_EQ(rod(other).SpProfit, 0);
    EXPECT_EQ(rod(other).IndexProfit, 0);
    EXPECT_TRUE(rod(r).SpeenBroken);
    EXPECT_EQ(scene.SpeenPic[1].Picture, "SpIzgib3");
    EXPECT_TRUE(scene.TimerZacepEnabled);
    EXPECT_EQ(scene.TimerZacepTag, 1);
    EXPECT_EQ(ui->statusLines.value(0), "T157");
    // The bent rod straightens two seconds later.
    sw::Scheduler snag({sw::timerNamed(SceneLogic::Timers(), u"snag")});
    EXPECT_TRUE(snag.Advance(1999).isEmpty());
    EXPECT_EQ(scene.SpeenPic[1].Picture, "SpIzgib3");
    EXPECT_EQ(snag.Advance(1), QStringList{QStringLiteral("snag")});
    EXPECT_EQ(scene.SpeenPic[1].Picture, sw::RodPicture::SpNormal);
    EXPECT_FALSE(scene.TimerZacepEnabled);
    EXPECT_TRUE(snag.Advance(10000).isEmpty());
}

// The bait gets the same snag section and three 0.13 rolls, yet it keeps the rod whole and the
// stack count unchanged.
TEST_F(RodMotions, NaturalBaitNeverSnags) {
    auto& tackle = sw::tackleState();
    auto& map = sw::mapState();
    const int r = addRod("profit");
    putInSlot(r, 1);
    tackle.CurSpin = r;
    map.DepthGrid.at(4, 4).Snag = true;
    rod(r).SpPoplX = 620 - 50 * 4 - 10;  // column 4
    rod(r).SpPoplY = 400 - 25 * 4 - 10 - 1;  // row 4 after one step
    script({0.13, 0.13, 0.13});
    rod(r).Provodka();
    EXPECT_FALSE(rod(r).SpeenBroken);
    EXPECT_EQ(tackle.ProfitCount, 1);
}

// A pull-up lowers the picture from Top 224 to 244 and sets SpAnimBlock, and EndPodtyazhka undoes
// both.
TEST_F(RodMotions, PullUpLowersTheRodAndItsEndRestoresIt) {
    const int r = addRod();
    putInSlot(r, 1);
    sw::tackleState().CurSpin = r;
    rod(r).SetAnimation(RodAnimation::PullUp);
    EXPECT_EQ(sw::sceneModel().SpeenPic[1].Top, 244);
    EXPECT_TRUE(rod(r).SpAnimBlock);
    rod(r).EndPodtyazhka();
    EXPECT_EQ(sw::sceneModel().SpeenPic[1].Top, 224);
    EXPECT_FALSE(rod(r).SpAnimBlock);
}

}  // namespace
