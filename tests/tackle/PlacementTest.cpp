// Putting the active rod on the water: the nine checks and the places along the bank.
#include "ShopFixture.h"

#include "state/InventoryState.h"
#include "state/MapState.h"
#include "state/SceneModelState.h"
#include "state/TackleState.h"
#include "tackle/Inventory.h"

using namespace InventoryLogic;

namespace shop_test {

namespace {
// A complete rod with a natural bait; returns its index.
int completeRod(int n) {
    const int k = ShopTest::ownRod(QStringLiteral("rod%1").arg(n));
    ShopTest::ownLine(100 + n);
    ShopTest::ownHook(200 + n);
    ShopTest::ownReel(300 + n);
    ShopTest::ownProfit(400 + n);
    auto& r = sw::tackleState().Spins[static_cast<std::size_t>(k)];
    r.SpLeska = 100 + n;
    r.SpHook = 200 + n;
    r.SpKatushka = 300 + n;
    r.SpProfit = 400 + n;
    return k;
}

void occupy(int slot, int rodIndex, int left) {
    auto& pic = sw::sceneModel().SpeenPic[static_cast<std::size_t>(slot)];
    pic.Tag = rodIndex;
    pic.Left = left;
    pic.Visible = true;
}

bool place(int rodIndex) {
    sw::tackleState().CurSpin = rodIndex;
    sw::inventoryState().InventoryFromScene = true;
    return PutRodOnWater();
}
}  // namespace

TEST_F(ShopTest, TheNineChecks) {
    struct Case {
        const char* what;
        std::function<void(ClassSpin&)> spoil;
        int title, text;
    };
    const Case cases[] = {
        {"in water", [](ClassSpin& r) { r.SpInWater = true; }, 75, 80},
        {"bait, no hook", [](ClassSpin& r) { r.SpHook = 0; }, 67, 68},
        {"nothing", [](ClassSpin& r) { r.SpHook = 0; r.SpProfit = 0; }, 67, 68},
        {"stack gone", [](ClassSpin& r) { r.SpProfit = 999; }, 69, 70},
        {"hook, no bait", [](ClassSpin& r) { r.SpProfit = 0; }, 69, 70},
        {"no line", [](ClassSpin& r) { r.SpLeska = 0; }, 67, 71},
        {"no reel", [](ClassSpin& r) { r.SpKatushka = 0; }, 67, 72},
    };
    for (const auto& c : cases) {
        SetUp();
        const int k = completeRod(1);
        c.spoil(rod(k));
        ui->dialogs.clear();
        EXPECT_FALSE(place(k)) << c.what;
        ASSERT_EQ(ui->dialogs.size(), 1u) << c.what;
        EXPECT_EQ(ui->dialogs[0].title, QStringLiteral("T%1").arg(c.title)) << c.what;
        EXPECT_EQ(ui->dialogs[0].text, QStringLiteral("T%1").arg(c.text)) << c.what;
        EXPECT_EQ(sw::tackleState().SpinsInWater, 0) << c.what;
        EXPECT_EQ(sw::sceneModel().SpeenPic[1].Tag, 0) << c.what;
    }

    // A lure carries its own hook; a missing hook record is not looked for.
    SetUp();
    const int lure = completeRod(1);
    ownProfit(777, QStringLiteral("blesna"), QStringLiteral("Колебалка"), QStringLiteral("kol"), QStringLiteral("m"));
    rod(lure).SpProfit = 777;
    rod(lure).SpHook = 0;
    rod(lure).SpLeska = 12345;  // names no record: only 0 is refused
    EXPECT_TRUE(place(lure));
}

TEST_F(ShopTest, NarrowLocationsTakeFewerRods) {
    struct Case {
        int sections, fits;
    };
    for (const Case c : {Case{3, 1}, Case{4, 2}, Case{5, 2}, Case{6, 3}, Case{12, 3}}) {
        SetUp();
        ui->dialogs.clear();
        sw::mapState().CurrentMap.LocDimensionX = c.sections;
        int placed = 0;
        for (int n = 1; n <= 4; ++n) placed += place(completeRod(n)) ? 1 : 0;
        EXPECT_EQ(placed, c.fits) << c.sections;
        const int expectedText = c.fits == 1 ? 78 : c.fits == 2 ? 79 : 76;
        ASSERT_FALSE(ui->dialogs.empty());
        EXPECT_EQ(ui->dialogs.front().text, QStringLiteral("T%1").arg(expectedText)) << c.sections;
    }
}

TEST_F(ShopTest, PlacesAlongTheBank) {
    auto& scene = sw::sceneModel();
    auto& inventory = sw::inventoryState();
    auto& tackle = sw::tackleState();
    const int a = completeRod(1), b = completeRod(2), c = completeRod(3);
    rod(a).SpeenBroken = true;
    ASSERT_TRUE(place(a));
    EXPECT_EQ(scene.SpeenPic[1].Left, 91);
    EXPECT_EQ(scene.SpeenPic[1].Tag, a);
    EXPECT_EQ(scene.Popl[1].Tag, a);
    EXPECT_EQ(scene.Sled[1].Tag, a);
    EXPECT_EQ(scene.Popl[1].Left, 101);
    EXPECT_EQ(scene.UkazatelLeft, 88);
    EXPECT_TRUE(scene.UkazatelVisible);
    EXPECT_TRUE(scene.SpeenPic[1].Visible);
    EXPECT_TRUE(rod(a).SpInWater);
    EXPECT_FALSE(rod(a).SpeenBroken);
    EXPECT_EQ(rod(a).SpScenePicIndex, 1);
    EXPECT_FALSE(inventory.InventoryFromScene);
    EXPECT_EQ(scene.CurrentBaitPicture, QStringLiteral("\\images\\dev\\small\\pr_cherv.jpg"));

    ASSERT_TRUE(place(b));
    EXPECT_EQ(scene.SpeenPic[2].Left, 275);
    EXPECT_EQ(rod(b).SpScenePicIndex, 2);

    // The first rod is taken out before the third goes in: slot 1, halfway to the right place.
    scene.SpeenPic[1].Tag = 0;
    rod(a).SpInWater = false;
    tackle.SpinsInWater = 1;
    ASSERT_TRUE(place(c));
    EXPECT_EQ(scene.SpeenPic[1].Left, 367);
    EXPECT_EQ(scene.SpeenPic[1].Tag, c);
    EXPECT_EQ(tackle.SpinsInWater, 2);
    EXPECT_EQ(tackle.CurSpin, c);

    ASSERT_TRUE(place(a));  // slot 2 (275) left of slot 1 (367), too close to halve: the left place
    EXPECT_EQ(scene.SpeenPic[3].Left, 91);
    EXPECT_EQ(tackle.SpinsInWater, 3);
}

TEST_F(ShopTest, TwoRodsOnTheWaterLeaveAPlaceForTheThird) {
    // H 91, W 459, K 89; a is slot 2 (the highest occupied), b slot 1.
    struct Case {
        int left1, left2, expected;
    };
    const Case cases[] = {
        {300, 350, 459},  // b left of a: the right place, 109 >= K
        {200, 400, 300},  // b left of a, right place too close (59), gap 200 >= 2K: halfway
        {150, 420, 285},
        {300, 420, 91},   // b left of a, nothing fits: the left place
        {400, 150, 275},  // a left of b, gap 250 >= 2K: halfway
        {200, 190, 91},   // a left of b, gap 10, 190 - 91 >= K: the left place
        {200, 150, 459},  // a left of b, gap 50, 150 - 91 < K: the right place
    };
    for (const auto& c : cases) {
        SetUp();
        const int a = completeRod(1), b = completeRod(2), third = completeRod(3);
        occupy(1, a, c.left1);
        occupy(2, b, c.left2);
        rod(a).SpInWater = rod(b).SpInWater = true;
        sw::tackleState().SpinsInWater = 2;
        ASSERT_TRUE(place(third)) << c.left1 << " " << c.left2;
        EXPECT_EQ(sw::sceneModel().SpeenPic[3].Left, c.expected) << c.left1 << " " << c.left2;
        EXPECT_EQ(sw::sceneModel().SpeenPic[3].Tag, third);
    }
}

TEST_F(ShopTest, BoundsOutsideTheBankRangeChangeNothing) {
    auto& map = sw::mapState();
    auto& tackle = sw::tackleState();
    map.CurrentMap.LocMaxLeft = 200000;
    const int a = completeRod(1);
    EXPECT_FALSE(place(a));
    EXPECT_FALSE(rod(a).SpInWater);
    EXPECT_EQ(tackle.SpinsInWater, 0);
}

}  // namespace shop_test
