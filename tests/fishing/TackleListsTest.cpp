// The player's lists: the removal rule, the bait stacks and the serial links of the rods.
#include "RodsFixture.h"

#include "fishing/ClassProfit.h"
#include "fishing/ClassSpin.h"
#include "startup/Loader.h"
#include "state/SceneModelState.h"
#include "state/TackleState.h"

using namespace rods_test;

namespace {

// One case: the entries after the placeholder, the 1-based position to remove, the entries
// expected afterwards, and the expected return value.
struct RemovalCase {
    std::vector<int> before;
    int k;
    std::vector<int> after;
    bool removed;
};

class RemovalRule : public ::testing::TestWithParam<RemovalCase> {};

TEST_P(RemovalRule, LastEntryMovesIntoTheGap) {
    const auto& c = GetParam();
    // Every list starts with the placeholder at index 0 and a count of 0. Append grows the list
    // and the count together.
    std::vector<int> list{0};
    std::int32_t count = 0;
    for (int v : c.before) OwnedTackle::Append(list, count, v);
    // Worked case: removing position 1 of {1, 2, 3} moves the last entry 3 into the gap, giving
    // {3, 2}. Removing the last position simply cuts it.
    EXPECT_EQ(OwnedTackle::RemoveEntry(list, count, c.k), c.removed);
    std::vector<int> expected{0};
    expected.insert(expected.end(), c.after.begin(), c.after.end());
    EXPECT_EQ(list, expected);
    EXPECT_EQ(count, static_cast<int>(c.after.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Lists, RemovalRule,
    ::testing::Values(RemovalCase{{1, 2, 3}, 2, {1, 3}, true}, RemovalCase{{1, 2, 3}, 1, {3, 2}, true},
                      RemovalCase{{1, 2, 3}, 3, {1, 2}, true}, RemovalCase{{7}, 1, {}, true},
                      // The placeholder is never removed, and nothing beyond the count.
                      RemovalCase{{1, 2, 3}, 0, {1, 2, 3}, false}, RemovalCase{{1, 2, 3}, 4, {1, 2, 3}, false},
                      RemovalCase{{}, 0, {}, false}));

using TackleLists = RodsTest;

// AddProfit fills the shared tackle lists, not the object it is called on. The fish-facing name
// joins the kind and the size with a blank: "blesna" and "m" give "blesna m". Two stacks that
// differ only in serial stay separate entries.
TEST_F(TackleLists, AddProfitBuildsTheFishFacingNameAndLeavesTheSizeEmpty) {
    ClassProfit scratch;
    scratch.AddProfit("Блесна", "bl1", 1, 50, 80, "blesna", 11, "m", "kolebl");
    scratch.AddProfit("Блесна", "bl1", 1, 50, 80, "blesna", 12, "m", "kolebl");
    const auto& g = sw::tackleState();
    ASSERT_EQ(g.ProfitCount, 2);
    ASSERT_EQ(g.Profits.size(), 3u);
    EXPECT_EQ(g.Profits[1].ProfitFishName, "blesna m");
    EXPECT_TRUE(g.Profits[1].ProfitSize.isEmpty());
    EXPECT_EQ(g.Profits[2].ProfitSN, 12);  // never merged with the first stack
    EXPECT_TRUE(scratch.ProfitImya.isEmpty());
}

// The rod's serial 13 is found at index 3. Removing the first stack moves stack 13 into index 1,
// ProfitReduction returns its message text, and a fresh GetIndexed finds the stack at its new
// place.
TEST_F(TackleLists, RemovingTheFirstStackMovesTheLastAndRodsFollowBySerial) {
    ClassProfit scratch;
    for (int sn : {11, 12, 13}) scratch.AddProfit(QString::number(sn), "s", 1, 1, 1, "profit", sn, "S", "bio");
    ClassSpin r;
    r.SpProfit = 13;
    OwnedTackle::Append(sw::tackleState().Spins, sw::tackleState().SpinCount, r);
    rod(1).GetIndexed();
    EXPECT_EQ(rod(1).IndexProfit, 3);

    EXPECT_EQ(sw::tackleState().Profits[1].ProfitReduction(), QStringLiteral("насадка закончилась"));
    const auto& g = sw::tackleState();
    ASSERT_EQ(g.ProfitCount, 2);
    EXPECT_EQ(g.Profits[1].ProfitSN, 13);
    EXPECT_EQ(g.Profits[2].ProfitSN, 12);
    rod(1).GetIndexed();
    EXPECT_EQ(rod(1).IndexProfit, 1);
}

// The placeholder entry, and an object that is not in the list, both yield an empty result and
// leave the list as it was.
TEST_F(TackleLists, TheEmptyStackIsNeverRemoved) {
    EXPECT_TRUE(sw::tackleState().Profits[0].ProfitReduction().isEmpty());
    EXPECT_EQ(sw::tackleState().ProfitCount, 0);
    ASSERT_EQ(sw::tackleState().Profits.size(), 1u);
    ClassProfit outside;
    EXPECT_TRUE(outside.ProfitReduction().isEmpty());
}

// With the count forced to 0, ActivateMassProfit trims the list to its placeholder although an
// entry was present, so the trim follows ProfitCount.
TEST_F(TackleLists, ActivateMassProfitLeavesOnlyTheEmptyEntry) {
    ClassProfit scratch;
    scratch.AddProfit("a", "a", 1, 1, 1, "profit", 1, "S", "bio");
    sw::tackleState().ProfitCount = 0;
    ClassProfitList::ActivateMassProfit();
    ASSERT_EQ(sw::tackleState().Profits.size(), 1u);
    EXPECT_TRUE(sw::tackleState().Profits[0].ProfitImya.isEmpty());
}

// Both reels carry serial 77, and GetIndexed takes the first, index 1. Serial 999 matches no stack
// and serial 0 matches no line, so those positions keep their old values 4 and 2.
TEST_F(TackleLists, GetIndexedKeepsAPositionWhoseSerialIsGoneAndTakesTheFirstMatch) {
    auto& g = sw::tackleState();
    OwnedTackle::AppendReel(sw::OwnedReel{"a", 0, 50, 0, 0, 77, 0, 10});
    OwnedTackle::AppendReel(sw::OwnedReel{"b", 0, 50, 0, 0, 77, 0, 10});
    ClassSpin r;
    r.SpKatushka = 77;
    r.SpProfit = 999;  // no such stack
    r.IndexProfit = 4;
    r.IndexLeska = 2;  // nothing mounted: serial 0 matches no line
    OwnedTackle::Append(g.Spins, g.SpinCount, r);
    rod(1).GetIndexed();
    EXPECT_EQ(rod(1).IndexKat, 1);
    EXPECT_EQ(rod(1).IndexProfit, 4);
    EXPECT_EQ(rod(1).IndexLeska, 2);
}

// Only a slot whose tag is a valid rod index rebinds a rod. Tag 9 is skipped, slot 2 tagged with a
// gives rod a slot 2, and the placeholder stays at 0.
TEST_F(TackleLists, RebindSceneRodsUsesOnlyTagsThatNameARod) {
    const int a = addRod();
    const int b = addRod();
    rod(a).SpScenePicIndex = 3;
    rod(b).SpScenePicIndex = 2;
    GameFunc::RebindSceneRods();  // all slots empty: nothing changes
    EXPECT_EQ(rod(a).SpScenePicIndex, 3);
    EXPECT_EQ(rod(b).SpScenePicIndex, 2);

    auto& g = sw::sceneModel();
    g.SpeenPic[1].Tag = 9;  // names no rod
    g.SpeenPic[2].Tag = a;
    GameFunc::RebindSceneRods();
    EXPECT_EQ(rod(a).SpScenePicIndex, 2);
    EXPECT_EQ(rod(0).SpScenePicIndex, 0);
}

TEST_F(TackleLists, StopKlevClearsTheNibbleAndItsCounters) {
    ClassSpin r;
    r.PauseBit = 7;
    r.CurPBit = 3;
    r.StopKlev();
    EXPECT_FALSE(r.SpKlevEnabled);
    EXPECT_EQ(r.PauseBit, 0);
    EXPECT_EQ(r.CurPBit, 0);
}

// SetStartDefaults cuts the rod list back to the placeholder named "zero" and resets the count and
// the current rod.
TEST_F(TackleLists, StartDefaultsLeaveOnlyThePlaceholderRod) {
    auto& g = sw::tackleState();
    addRod();
    g.CurSpin = 1;
    LoadResurse::SetStartDefaults();
    ASSERT_EQ(g.Spins.size(), 1u);
    EXPECT_EQ(g.Spins[0].SpName, "zero");
    EXPECT_EQ(g.SpinCount, 0);
    EXPECT_EQ(g.CurSpin, 0);
    EXPECT_FALSE(g.Spins[0].SpInWater);
}

}  // namespace
