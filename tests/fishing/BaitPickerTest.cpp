// The bait picker of the fishing screen.
#include "RodsFixture.h"

#include "fishing/BaitPicker.h"
#include "state/SceneModelState.h"
#include "state/TackleState.h"

using namespace rods_test;

namespace {

// Seven stacks are set up with serials 101 to 107. The third AddProfit argument is the count (the
// worm has 12), and the size letters m, s, b and S follow the serial. Rod 1 carries the worm (105)
// and rod 2 the wobbler (102). GetIndexed is then run on both rods.
class BaitPickerTest : public RodsTest {
protected:
    void SetUp() override {
        RodsTest::SetUp();
        ClassProfit scratch;
        scratch.AddProfit("Блесна А", "a", 1, 1, 1, "blesna", 101, "m", "kolebl");
        scratch.AddProfit("Воблер", "b", 1, 1, 1, "vobler", 102, "s", "krenk");
        scratch.AddProfit("Виброхвост", "c", 1, 1, 1, "vibro", 103, "b", "twister");
        scratch.AddProfit("Странная", "d", 1, 1, 1, "vibro", 104, "S", "twister");
        scratch.AddProfit("Червь", "e", 12, 1, 1, "profit", 105, "S", "bio");
        scratch.AddProfit("живец", "zhivec", 2, 1, 1, "profit", 106, "S", "bio");
        scratch.AddProfit("Опарыш", "f", 5, 1, 1, "profit", 107, "S", "bio");
        auto& g = sw::tackleState();
        ClassSpin a, b;
        a.SpProfit = 105;
        b.SpProfit = 102;
        OwnedTackle::Append(g.Spins, g.SpinCount, a);
        OwnedTackle::Append(g.Spins, g.SpinCount, b);
        rod(1).GetIndexed();
        rod(2).GetIndexed();
    }
};

// Open refuses while no rod is current. Once CurSpin is 1 it opens and clears the stale lines left
// in BaitPickerLines.
TEST_F(BaitPickerTest, NoActiveRodNoPanel) {
    EXPECT_FALSE(BaitPicker::Open());
    EXPECT_FALSE(sw::sceneModel().BaitPickerOpen);
    sw::tackleState().CurSpin = 1;
    sw::sceneModel().BaitPickerLines << "stale";
    EXPECT_TRUE(BaitPicker::Open());
    EXPECT_TRUE(sw::sceneModel().BaitPickerOpen);
    EXPECT_TRUE(sw::sceneModel().BaitPickerLines.isEmpty());
}

TEST_F(BaitPickerTest, LuresAreTheFreeOnesWithTheirSizeWords) {
    BaitPicker::ShowLures();
    const auto& g = sw::sceneModel();
    // Size letters m, s and b become T99, T100 and T101, and "S" gives an empty word after the
    // space. The wobbler is missing because rod 2 carries it, and "profit" stacks are never lures.
    EXPECT_EQ(g.BaitPickerLines, (QStringList{"Блесна А T99", "Виброхвост T101", "Странная "}));
    EXPECT_EQ(g.BaitPickerSerials, (QStringList{"101", "103", "104"}));
    // Once the other rod changes its lure, the old one is offered again.
    rod(2).SpProfit = 101;
    BaitPicker::ShowLures();
    EXPECT_EQ(g.BaitPickerLines.value(0), "Воблер T100");
}

// Only "profit" stacks are listed. The worm is left out because rod 1 carries it, but live bait
// stays listed although rod 2 carries it.
TEST_F(BaitPickerTest, NaturalBaitsListLiveBaitEvenWhenMounted) {
    rod(2).SpProfit = 106;
    BaitPicker::ShowBaits();
    EXPECT_EQ(sw::sceneModel().BaitPickerLines, (QStringList{"живец", "Опарыш"}));
    EXPECT_EQ(sw::sceneModel().BaitPickerSerials, (QStringList{"106", "107"}));
}

TEST_F(BaitPickerTest, ChoosingMountsTheStackAndClosesThePanel) {
    auto& tackle = sw::tackleState();
    auto& scene = sw::sceneModel();
    tackle.CurSpin = 1;
    BaitPicker::Open();
    BaitPicker::ShowBaits();
    scene.BaitPickerSerials[0] = "999";  // a stack that is gone
    // Choose looks the stack up by the serial at the index, so an unknown serial or an index past
    // the list returns false and keeps the panel open.
    EXPECT_FALSE(BaitPicker::Choose(0));
    EXPECT_TRUE(scene.BaitPickerOpen);
    EXPECT_FALSE(BaitPicker::Choose(5));
    EXPECT_TRUE(BaitPicker::Choose(1));
    EXPECT_EQ(rod(1).SpProfit, 107);
    // Choosing index 1 mounts serial 107 on the current rod, and IndexProfit 7 is that stack's
    // position among the stacks.
    EXPECT_EQ(rod(1).IndexProfit, 7);
    EXPECT_FALSE(scene.BaitPickerOpen);
}

TEST_F(BaitPickerTest, TheIndicatorTooltipNamesTheStackAndItsCount) {
    sw::tackleState().CurSpin = 1;
    // The tooltip reads " name - count" for the current rod's stack: the worm with its count of
    // 12.
    EXPECT_EQ(BaitPicker::IndicatorTooltip(), " Червь - 12");
}

}  // namespace
