// Lines, rods, reels and baits that the water takes, and the links of the rods left behind.
#include "RodsFixture.h"
#include "state/SceneModelState.h"
#include "state/TackleState.h"

using namespace rods_test;

namespace {

using TackleLoss = RodsTest;

TEST_F(TackleLoss, ABrokenLineLosesOneToTenMetresAndKeepsItsEndTackle) {
    struct Case { double u; int left; };
    const std::vector<Case> cases{{0.0, 99}, {0.5, 94}, {0.999, 90}};
    for (const auto& c : cases) {
        // SetUp is called again inside the loop so that each case starts from fresh fixture state.
        SetUp();
        const int r = addRod("blesna");
        script({c.u});
        rod(r).LeskaKill();
        const auto& g = sw::tackleState();
        ASSERT_EQ(g.LineCount, 1);
        EXPECT_EQ(g.Lines[1].Length, c.left) << c.u;
        EXPECT_EQ(g.ProfitCount, 1);
        EXPECT_FALSE(rod(r).SpeenBroken);
    }
    EXPECT_EQ(ui->consoleLines.last(), QStringLiteral("32768| оборвал леску"));
}

// A 3 m line against a draw of 0.45, which takes 5 m, is used up. The line and the lure leave
// their lists, and the rod loses both links and is marked broken. The hook pack is untouched by a
// lure rig.
TEST_F(TackleLoss, AUsedUpLineTakesTheLureAndUnlinksTheRod) {
    const int r = addRod("blesna");
    auto& g = sw::tackleState();
    g.Lines[rod(r).IndexLeska].Length = 3;
    script({0.45});  // 5 m
    rod(r).LeskaKill();
    EXPECT_EQ(g.LineCount, 0);
    EXPECT_EQ(rod(r).IndexLeska, 0);
    EXPECT_EQ(rod(r).SpLeska, 0);
    EXPECT_TRUE(rod(r).SpeenBroken);
    EXPECT_EQ(g.ProfitCount, 0);
    EXPECT_EQ(rod(r).IndexProfit, 0);
    EXPECT_EQ(rod(r).SpProfit, 0);
    EXPECT_EQ(g.HookCount, 1);
}

// With natural bait, a used-up line costs one hook piece. One piece empties the pack and unlinks
// it; two pieces leave one at index 1.
TEST_F(TackleLoss, AUsedUpLineWithNaturalBaitCostsOneHook) {
    for (int pieces : {1, 2}) {
        SetUp();
        const int r = addRod("profit", 10, 50, 100, 100, pieces);
        auto& g = sw::tackleState();
        g.Lines[rod(r).IndexLeska].Length = 1;
        script({0.0});
        rod(r).LeskaKill();
        EXPECT_EQ(g.HookCount, pieces - 1) << pieces;
        EXPECT_EQ(rod(r).IndexHook, pieces == 1 ? 0 : 1);
        EXPECT_EQ(g.ProfitCount, 1);  // the bait stays
    }
}

// The used-up line at index 1 is replaced by the last line, which is shared by b and c. Both rods
// follow its serial to index 1.
TEST_F(TackleLoss, RodsFollowTheLastLineIntoTheFreedPlace) {
    auto& g = sw::tackleState();
    const int a = addRod("blesna");
    const int b = addRod("blesna");
    const int c = addRod("blesna");
    // b and c share the last line of the list.
    rod(b).SpLeska = rod(c).SpLeska;
    rod(b).GetIndexed();
    g.Lines[rod(a).IndexLeska].Length = 1;
    script({0.0});
    rod(a).LeskaKill();
    ASSERT_EQ(g.LineCount, 2);
    EXPECT_EQ(rod(b).IndexLeska, 1);
    EXPECT_EQ(rod(c).IndexLeska, 1);
    EXPECT_EQ(g.Lines[1].SerialNumber, rod(c).SpLeska);
}

// b shared a's used-up line. It is unlinked rather than pointed at the line that moved into index
// 1.
TEST_F(TackleLoss, ARodSharingAUsedUpLineIsLeftWithoutLineNotWithAnother) {
    auto& g = sw::tackleState();
    const int a = addRod("blesna");
    const int b = addRod("blesna");
    addRod("blesna");
    rod(b).SpLeska = rod(a).SpLeska;
    rod(b).GetIndexed();
    g.Lines[1].Length = 1;
    script({0.0});
    rod(a).LeskaKill();
    EXPECT_EQ(rod(b).IndexLeska, 0);
    EXPECT_EQ(rod(b).SpLeska, 0);
}

// a's single hook piece runs out, so the pack goes and b, which shared it, is unlinked. The third
// rod's pack moves into index 1.
TEST_F(TackleLoss, AHookPackThatRunsOutLeavesEveryRodThatHeldIt) {
    auto& g = sw::tackleState();
    const int a = addRod("profit", 10, 50, 100, 100, 1);
    const int b = addRod("profit");
    addRod("profit");
    rod(b).SpHook = rod(a).SpHook;
    rod(b).GetIndexed();
    g.Lines[rod(a).IndexLeska].Length = 1;
    script({0.0});
    rod(a).LeskaKill();
    EXPECT_EQ(g.HookCount, 2);
    EXPECT_EQ(rod(b).IndexHook, 0);
    EXPECT_EQ(rod(3).IndexHook, 1);  // the moved pack is followed by serial
}

// Killing the rod at index 1 moves rod3 into its place. Slot 1 is cleared and hidden, slot 3 is
// retagged to index 1 and slot 2 keeps index 2. The current rod was the lost one, so it resets to
// 0. The sound plays once.
TEST_F(TackleLoss, LosingRodOneOfThreeMovesTheLastRodAndRebuildsTheTags) {
    auto& tackle = sw::tackleState();
    auto& scene = sw::sceneModel();
    const int a = addRod("profit");
    const int b = addRod("profit");
    const int c = addRod("profit");
    putInSlot(a, 1);
    putInSlot(b, 2);
    putInSlot(c, 3);
    tackle.CurSpin = a;
    rod(a).KillSpin();
    ASSERT_EQ(tackle.SpinCount, 2);
    EXPECT_EQ(rod(1).SpName, "rod3");
    EXPECT_EQ(scene.SpeenPic[1].Tag, 0);
    EXPECT_EQ(scene.SpeenPic[2].Tag, 2);
    EXPECT_EQ(scene.SpeenPic[3].Tag, 1);
    EXPECT_FALSE(scene.SpeenPic[1].Visible);
    EXPECT_FALSE(scene.Popl[1].Visible);
    EXPECT_EQ(tackle.CurSpin, 0);
    EXPECT_EQ(tackle.SpinsInWater, 2);
    EXPECT_EQ(tackle.ProfitCount, 3);  // natural bait stays
    EXPECT_EQ(tackle.LineCount, 3);    // and so does the tackle
    EXPECT_EQ(played("/crsp.wav"), 1);
}

// b is out of the water but remembers slot 3. After a goes, c moves to index 1, so slot 2 is
// retagged to 1, while slot 3 gets no tag because b is not in the water.
TEST_F(TackleLoss, ARodOutOfTheWaterDoesNotTakeBackItsOldSlot) {
    auto& scene = sw::sceneModel();
    auto& tackle = sw::tackleState();
    const int a = addRod("blesna");
    const int b = addRod();
    const int c = addRod();
    putInSlot(a, 1);
    putInSlot(c, 2);
    rod(b).SpScenePicIndex = 3;  // stood in slot 3 at an earlier visit
    rod(a).KillSpin();
    EXPECT_EQ(scene.SpeenPic[3].Tag, 0);
    EXPECT_EQ(scene.SpeenPic[2].Tag, 1);  // rod c moved into index 1
    EXPECT_EQ(tackle.SpinsInWater, 1);
    EXPECT_EQ(tackle.ProfitCount, 2);  // the lure went with the rod
    EXPECT_EQ(rod(2).IndexProfit, 2);

    // Losing a rod out of the water leaves the slot of its last visit to the rod there now.
    rod(2).SpScenePicIndex = 2;
    rod(2).KillSpin();
    EXPECT_EQ(tackle.SpinCount, 1);
    EXPECT_TRUE(scene.SpeenPic[2].Visible);
    EXPECT_TRUE(scene.Popl[2].Visible);
    EXPECT_EQ(scene.SpeenPic[2].Tag, 1);
    EXPECT_EQ(tackle.SpinsInWater, 1);
}

// Killing the only rod empties the list to the placeholder. Killing the placeholder itself changes
// nothing.
TEST_F(TackleLoss, TheLastRodAndThePlaceholderAreHandledWithoutHarm) {
    auto& tackle = sw::tackleState();
    auto& scene = sw::sceneModel();
    const int a = addRod();
    putInSlot(a, 1);
    rod(a).KillSpin();
    EXPECT_EQ(tackle.SpinCount, 0);
    ASSERT_EQ(tackle.Spins.size(), 1u);
    EXPECT_EQ(scene.SpeenPic[1].Tag, 0);
    rod(0).KillSpin();
    EXPECT_EQ(tackle.Spins.size(), 1u);
    EXPECT_EQ(rod(0).SpName, "zero");
}

// a and b share reel 1, which wears out. c's reel moves from index 3 into index 1, while b is
// unlinked.
TEST_F(TackleLoss, AWornOutReelLeavesItsRodsAndTheRestFollow) {
    auto& g = sw::tackleState();
    const int a = addRod();
    const int b = addRod();
    const int c = addRod();
    rod(b).SpKatushka = rod(a).SpKatushka;
    rod(b).GetIndexed();
    rod(a).KillKatushka();
    ASSERT_EQ(g.ReelCount, 2);
    EXPECT_EQ(rod(a).SpKatushka, 0);
    EXPECT_EQ(rod(a).IndexKat, 0);
    EXPECT_TRUE(rod(a).SpeenBroken);
    EXPECT_EQ(rod(b).IndexKat, 0);
    EXPECT_EQ(rod(c).IndexKat, 1);
    EXPECT_EQ(ui->consoleLines.last(), QStringLiteral("32768| сломал катушку"));
}

// Removing the reel at the last position moves no other reel, so a keeps index 1.
TEST_F(TackleLoss, TheLastReelOfTheListIsSimplyCut) {
    auto& g = sw::tackleState();
    const int a = addRod();
    const int b = addRod();
    rod(b).KillKatushka();
    EXPECT_EQ(g.ReelCount, 1);
    EXPECT_EQ(rod(a).IndexKat, 1);
    EXPECT_EQ(rod(b).IndexKat, 0);
}

// a and b share a stack holding one bait, which ProfitMinus uses up. Both rods are unlinked, c's
// stack of 4 moves into index 1, a status line is posted and the bait picture is set.
TEST_F(TackleLoss, TheLastBaitOfAStackLeavesEveryRodThatCarriedIt) {
    auto& tackle = sw::tackleState();
    auto& scene = sw::sceneModel();
    const int a = addRod("profit", 1);
    const int b = addRod("profit", 1);
    const int c = addRod("profit", 4);
    rod(b).SpProfit = rod(a).SpProfit;
    rod(b).GetIndexed();
    rod(a).ProfitMinus();
    ASSERT_EQ(tackle.ProfitCount, 2);
    EXPECT_EQ(rod(a).SpProfit, 0);
    EXPECT_EQ(rod(a).IndexProfit, 0);
    EXPECT_EQ(rod(b).SpProfit, 0);
    EXPECT_EQ(rod(b).IndexProfit, 0);
    EXPECT_EQ(rod(c).IndexProfit, 1);  // followed its stack into the freed place
    EXPECT_EQ(tackle.Profits[1].ProfitKolvo, 4);
    EXPECT_EQ(ui->statusLines.last(), "T96");
    EXPECT_EQ(scene.CurrentBaitPicture, sw::RodPicture::CLin);
}

// With two baits, one is taken and the stack stays linked, with no status line.
TEST_F(TackleLoss, ABaitLeftInTheStackOnlyCountsDown) {
    const int a = addRod("profit", 2);
    rod(a).ProfitMinus();
    EXPECT_EQ(sw::tackleState().Profits[1].ProfitKolvo, 1);
    EXPECT_EQ(rod(a).IndexProfit, 1);
    EXPECT_TRUE(ui->statusLines.isEmpty());
}

// With every index at 0, each call leaves the lists unchanged; the Profits list still holds its
// placeholder plus one stack.
TEST_F(TackleLoss, NothingMountedChangesNoList) {
    auto& g = sw::tackleState();
    const int a = addRod("blesna");
    ClassSpin& r = rod(a);
    r.IndexProfit = 0;
    r.IndexLeska = 0;
    r.IndexKat = 0;
    r.ProfitMinus();
    script({0.999});
    r.LeskaKill();
    r.KillKatushka();
    EXPECT_EQ(g.ProfitCount, 1);
    EXPECT_EQ(g.LineCount, 1);
    EXPECT_EQ(g.ReelCount, 1);
    EXPECT_EQ(g.Profits.size(), 2u);
}

}  // namespace
