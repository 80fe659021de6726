// The backpack: tab lists, rod choice, mounting, taking off, handing over, throwing away,
// with the rods' list links checked after every removal.
#include "ShopFixture.h"

#include "state/CatchState.h"
#include "state/InventoryState.h"
#include "state/PlayerState.h"
#include "state/SceneModelState.h"
#include "state/TackleState.h"
#include "tackle/Inventory.h"

using namespace InventoryLogic;

namespace shop_test {

namespace {
QStringList rowTexts(const TabView& v) {
    QStringList t;
    for (const auto& r : v.rows) t << r.text;
    return t;
}

// Every rod's cached positions name the entry that carries its serial, or 0 for none.
void expectLinksValid() {
    const auto& g = sw::tackleState();
    for (int i = 1; i <= g.SpinCount; ++i) {
        const ClassSpin& r = g.Spins[static_cast<std::size_t>(i)];
        auto check = [&](int index, int serial, int count, auto serialAt, const char* what) {
            if (index == 0) {
                for (int k = 1; k <= count; ++k) EXPECT_NE(serialAt(k), serial == 0 ? -1 : serial) << what << i;
            } else {
                ASSERT_LE(index, count) << what << i;
                EXPECT_EQ(serialAt(index), serial) << what << i;
            }
        };
        check(r.IndexLeska, r.SpLeska, g.LineCount, [&](int k) { return g.Lines[k].SerialNumber; }, "line of rod ");
        check(r.IndexHook, r.SpHook, g.HookCount, [&](int k) { return g.Hooks[k].SerialNumber; }, "hook of rod ");
        check(r.IndexKat, r.SpKatushka, g.ReelCount, [&](int k) { return g.Reels[k].SerialNumber; }, "reel of rod ");
        check(r.IndexProfit, r.SpProfit, g.ProfitCount, [&](int k) { return g.Profits[k].ProfitSN; }, "bait of rod ");
    }
}
}  // namespace

TEST_F(ShopTest, TabsListUnmountedItemsWithTheirSerials) {
    ownRod();
    ownProfit(11, QStringLiteral("blesna"), QStringLiteral("Колебалка"), QStringLiteral("kol"), QStringLiteral("m"));
    ownProfit(12, QStringLiteral("vobler"), QStringLiteral("Крэнк"), QStringLiteral("krenk"), QStringLiteral("b"));
    ownProfit(13);
    ownProfit(14, QStringLiteral("profit"), QStringLiteral("живец"), QStringLiteral("zhivec"));
    ownLine(21);
    ownLine(22, 150);
    rod(1).SpProfit = 12;
    rod(1).SpLeska = 21;
    rod(1).SpInWater = true;  // in the water or not, a mounted item is not listed

    const auto lures = OpenTab(QStringLiteral("bles"));
    EXPECT_EQ(rowTexts(lures), QStringList{"Колебалка T99"});
    EXPECT_EQ(lures.rows[0].serial, 11);
    EXPECT_EQ(sw::inventoryState().InventTab, QStringLiteral("prof"));
    EXPECT_EQ(rowTexts(OpenTab(QStringLiteral("bles"), false)), QStringList{"Колебалка"});

    rod(1).SpProfit = 14;  // live bait stays listed while mounted
    EXPECT_EQ(rowTexts(OpenTab(QStringLiteral("prof"))), (QStringList{"Червь", "живец"}));
    const auto lines = OpenTab(QStringLiteral("leska"));
    EXPECT_EQ(rowTexts(lines), QStringList{"3\u00a0T32"});
    EXPECT_EQ(lines.rows[0].serial, 22);
    EXPECT_EQ(lines.picture, QStringLiteral("\\images\\pic\\small\\leska.jpg"));
    EXPECT_EQ(sw::inventoryState().InventListKind, QStringLiteral("leska"));
}

TEST_F(ShopTest, ChoosingARodMakesItActiveAndGivesItADefaultRig) {
    auto& inventory = sw::inventoryState();
    auto& tackle = sw::tackleState();
    ownRod(QStringLiteral("bambuk"));
    ownRod(QStringLiteral("fox"));
    rod(2).Gruzilo = QStringLiteral("poplavok");
    rod(2).SpProvodkaSpeed = 3;
    EXPECT_EQ(RodNames(), (QStringList{"bambuk", "fox"}));

    auto c = ChooseRod(0);
    EXPECT_TRUE(c.chosen);
    EXPECT_EQ(c.rodPicture, QStringLiteral("\\images\\dev\\sp_bambuk.jpg"));
    EXPECT_EQ(c.loadText, QStringLiteral("T31: 1,5\u00a0T32"));
    EXPECT_FALSE(c.showPutOnWater);
    EXPECT_EQ(inventory.InventRod, 1);
    EXPECT_EQ(tackle.CurSpin, 1);
    EXPECT_EQ(rod(1).Gruzilo, QStringLiteral("donka"));
    EXPECT_EQ(rod(1).SpProvodkaSpeed, 1);

    inventory.InventoryFromScene = true;
    c = ChooseRod(1);
    EXPECT_TRUE(c.showPutOnWater);
    EXPECT_EQ(rod(2).Gruzilo, QStringLiteral("poplavok"));
    EXPECT_EQ(rod(2).SpProvodkaSpeed, 3);
    EXPECT_FALSE(ChooseRod(5).chosen);
    EXPECT_EQ(tackle.CurSpin, 2);
}

TEST_F(ShopTest, MountingReplacesAndRedrawsAndReindexes) {
    auto& g = sw::sceneModel();
    ownRod();
    ownLine(21);
    ownLine(22);
    ownHook(31);
    ownReel(41);
    ownProfit(51);
    ChooseRod(0);
    OpenTab(QStringLiteral("leska"));
    EXPECT_EQ(UseItem(22), UseResult::Redraw);
    EXPECT_EQ(rod(1).SpLeska, 22);
    EXPECT_EQ(rod(1).IndexLeska, 2);
    EXPECT_EQ(UseItem(21), UseResult::Redraw);  // replaces the mounted line
    EXPECT_EQ(rowTexts(OpenTab(QStringLiteral("leska"))).size(), 1);
    EXPECT_EQ(OpenTab(QStringLiteral("leska")).rows[0].serial, 22);
    OpenTab(QStringLiteral("hook"));
    UseItem(31);
    OpenTab(QStringLiteral("kat"));
    UseItem(41);
    OpenTab(QStringLiteral("prof"));
    UseItem(51);
    const auto view = SpinDev(1);
    EXPECT_EQ(view.hookPicture, QStringLiteral("\\images\\dev\\small\\hk_hook12.jpg"));
    EXPECT_EQ(view.lineText, QStringLiteral("T16 3T32 T34: 100"));
    EXPECT_EQ(view.baitPicture, QStringLiteral("\\images\\dev\\small\\pr_cherv.jpg"));
    EXPECT_EQ(view.reelPicture, QStringLiteral("\\images\\dev\\small\\kt_neva.jpg"));
    EXPECT_EQ(g.CurrentBaitPicture, QStringLiteral("\\images\\dev\\small\\pr_cherv.jpg"));
    expectLinksValid();

    // Taking parts off; a rod on the water refuses.
    EXPECT_TRUE(TakeOff(Slot::Reel));
    EXPECT_EQ(rod(1).SpKatushka, 0);
    EXPECT_FALSE(TakeOff(Slot::Reel));
    rod(1).SpInWater = true;
    EXPECT_FALSE(TakeOff(Slot::Hook));
    EXPECT_EQ(rod(1).SpHook, 31);
    ASSERT_EQ(ui->dialogs.size(), 1u);
    EXPECT_EQ(ui->dialogs[0].text, QStringLiteral("T293"));
    // Mounting on it is allowed.
    OpenTab(QStringLiteral("kat"));
    EXPECT_EQ(UseItem(41), UseResult::Redraw);
    EXPECT_EQ(rod(1).SpKatushka, 41);
}

TEST_F(ShopTest, SlotInfoShowsNameCountAndWear) {
    auto& g = sw::tackleState();
    addReelRow(QStringLiteral("neva"), 25, 20, 1, 3);
    ownRod();
    ownReel(41);
    g.Reels[1].Resource = 1;
    ownProfit(51);
    rod(1).SpKatushka = 41;
    rod(1).SpProfit = 51;
    ChooseRod(0);
    EXPECT_EQ(SlotClick(Slot::Reel).label8, QStringLiteral("Износ: 67%"));
    g.Reels[1].Resource = 4;
    EXPECT_EQ(SlotClick(Slot::Reel).label8, QStringLiteral("Износ: -33%"));
    EXPECT_EQ(SlotClick(Slot::Bait).label10, QStringLiteral("Червь"));
    EXPECT_EQ(SlotClick(Slot::Bait).label8, QStringLiteral("20\u00a0T42"));
    EXPECT_TRUE(SlotClick(Slot::Line).label10.isEmpty());
    g.Reels[1].Name = QStringLiteral("unknown");
    EXPECT_TRUE(SlotClick(Slot::Reel).label8.isEmpty());
}

TEST_F(ShopTest, WithNoRodChosenAnItemIsOfferedForDiscardByItsSerial) {
    auto& catchState = sw::catchState();
    auto& tackle = sw::tackleState();
    ownRod();
    ownHook(31, QStringLiteral("a"));
    ownHook(32, QStringLiteral("b"));
    ownHook(33, QStringLiteral("c"));
    ownHook(34, QStringLiteral("d"));
    rod(1).SpHook = 34;
    rod(1).IndexHook = 4;
    Activate();
    OpenTab(QStringLiteral("hook"));
    EXPECT_EQ(UseItem(32), UseResult::OfferDiscard);
    EXPECT_EQ(catchState.SellAllBox.action, QStringLiteral("dumpHooks"));
    EXPECT_EQ(catchState.SellAllBox.itemIndex, 2);
    EXPECT_EQ(catchState.SellAllBox.textToShow,
              QStringLiteral("Вы действительно хотите выбросить эти крючки?"));

    // While the question is shown the list moves: hook 1 goes (as the fight would remove it).
    OwnedTackle::RemoveHook(1);  // [d, b, c]
    ASSERT_TRUE(DiscardConfirmed(catchState.SellAllBox.action));
    ASSERT_EQ(tackle.HookCount, 2);
    EXPECT_EQ(tackle.Hooks[1].Name, QStringLiteral("d"));
    EXPECT_EQ(tackle.Hooks[2].Name, QStringLiteral("c"));
    EXPECT_EQ(rod(1).IndexHook, 1);
    expectLinksValid();
    EXPECT_TRUE(catchState.SellAllBox.action.isEmpty());
    EXPECT_EQ(catchState.SellAllBox.itemIndex, -1);
    EXPECT_FALSE(DiscardConfirmed(QStringLiteral("dumpHooks")));  // the question was answered

    // A reel is never thrown away.
    ownReel(41);
    OpenTab(QStringLiteral("kat"));
    EXPECT_EQ(UseItem(41), UseResult::Nothing);
    EXPECT_EQ(tackle.ReelCount, 1);
}

// A rod on the water keeps cached positions from its last cast. After a removal none of them may
// point at whatever moved into a freed place or past the end of a list: a part that is found is
// found at its new place, one that is gone is "none".
TEST_F(ShopTest, AfterARemovalNoRodKeepsAStalePosition) {
    auto& catchState = sw::catchState();
    auto& tackle = sw::tackleState();
    ownRod();
    ownLine(21);
    ownLine(22);
    ownHook(31);
    ownReel(41);
    auto& r = rod(1);
    r.SpInWater = true;
    r.SpLeska = 22;     // moves from place 2 to 1
    r.IndexLeska = 2;
    r.SpHook = 77;      // a pack that is gone, cached at a place another pack holds
    r.IndexHook = 1;
    r.SpKatushka = 55;  // gone, cached past the end of the list
    r.IndexKat = 3;
    Activate();
    OpenTab(QStringLiteral("leska"));
    ASSERT_EQ(UseItem(21), UseResult::OfferDiscard);
    ASSERT_TRUE(DiscardConfirmed(catchState.SellAllBox.action));
    ASSERT_EQ(tackle.LineCount, 1);
    EXPECT_EQ(r.IndexLeska, 1);
    EXPECT_EQ(r.IndexHook, 0);
    EXPECT_EQ(r.IndexKat, 0);
    EXPECT_EQ(r.SpHook, 77);  // only positions are resolved; the serials stay as they are
    expectLinksValid();
}

TEST_F(ShopTest, MountedLiveBaitIsNotThrownAwayFromUnderARodInTheWater) {
    auto& g = sw::tackleState();
    ownRod();
    ownRod();
    ownProfit(13);
    ownProfit(14, QStringLiteral("profit"), QStringLiteral("живец"), QStringLiteral("zhivec"));
    rod(1).SpProfit = 14;
    rod(2).SpProfit = 14;
    rod(1).SpInWater = true;
    Activate();
    OpenTab(QStringLiteral("prof"));
    EXPECT_EQ(UseItem(14), UseResult::Nothing);
    ASSERT_EQ(ui->dialogs.size(), 1u);
    EXPECT_EQ(ui->dialogs[0].text, QStringLiteral("T293"));
    EXPECT_EQ(g.ProfitCount, 2);

    // Out of the water it may go; the rods carrying it lose it and nothing points past the list.
    rod(1).SpInWater = false;
    ASSERT_EQ(UseItem(14), UseResult::OfferDiscard);
    rod(2).SpInWater = true;  // put in the water while the question was shown
    EXPECT_FALSE(DiscardConfirmed(QStringLiteral("dumpBait")));
    EXPECT_EQ(g.ProfitCount, 2);
    rod(2).SpInWater = false;
    ASSERT_EQ(UseItem(14), UseResult::OfferDiscard);
    EXPECT_TRUE(DiscardConfirmed(QStringLiteral("dumpBait")));
    EXPECT_EQ(g.ProfitCount, 1);
    EXPECT_EQ(rod(1).SpProfit, 0);
    EXPECT_EQ(rod(2).SpProfit, 0);
    expectLinksValid();
}

TEST_F(ShopTest, GiveModeHandsOverOnlyWhileOnlineWithExchangeOn) {
    auto& inventory = sw::inventoryState();
    auto& player = sw::playerState();
    auto& tackle = sw::tackleState();
    ownRod();
    ownLine(21);
    ownLine(22);
    ownReel(41);
    ownProfit(14, QStringLiteral("profit"), QStringLiteral("живец"), QStringLiteral("zhivec"));
    rod(1).SpLeska = 22;
    rod(1).IndexLeska = 2;
    inventory.GiveMode = true;
    inventory.GiveRecipient = QStringLiteral("Петя");

    struct Case {
        bool online, exchange;
        int lines;
    };
    for (const Case c : {Case{false, true, 2}, Case{true, false, 2}}) {
        player.IsOnline = c.online;
        inventory.ExchangeEnabled = c.exchange;
        ui->dialogs.clear();
        OpenTab(QStringLiteral("leska"));
        EXPECT_EQ(UseItem(21), UseResult::HideWindow);
        EXPECT_EQ(tackle.LineCount, c.lines);
        ASSERT_EQ(ui->dialogs.size(), 1u) << c.online;
        EXPECT_FALSE(ui->dialogs[0].text.isEmpty());
        OpenTab(QStringLiteral("kat"));  // a reel is not mounted instead
        EXPECT_EQ(UseItem(41), UseResult::HideWindow);
        EXPECT_EQ(rod(1).SpKatushka, 0);
    }

    player.IsOnline = true;
    inventory.ExchangeEnabled = true;
    EXPECT_EQ(GiveLineMessage(1), QStringLiteral("leska@Петя@10@100@21@3"));
    EXPECT_EQ(GiveReelMessage(1), QStringLiteral("kat@Петя@25@neva@20@1@300@41@0@7"));
    // Without a connection to write it to, the line stays (the hand-over that is written is
    // tested against the server, tests/online/GiftsTest.cpp).
    ui->dialogs.clear();
    OpenTab(QStringLiteral("leska"));
    EXPECT_EQ(UseItem(21), UseResult::HideWindow);
    ASSERT_EQ(tackle.LineCount, 2);
    ASSERT_EQ(ui->dialogs.size(), 1u);
    EXPECT_EQ(ui->dialogs[0].text, QStringLiteral("Передать не удалось: ничего не передано."));
    expectLinksValid();

    // Live bait is never handed over; in give mode with no rod chosen nothing is mounted on
    // the placeholder rod.
    OpenTab(QStringLiteral("prof"));
    EXPECT_EQ(UseItem(14), UseResult::Redraw);
    EXPECT_EQ(tackle.ProfitCount, 1);
    EXPECT_EQ(tackle.Spins[0].SpProfit, 0);
    inventory.InventRod = 1;
    EXPECT_EQ(UseItem(14), UseResult::Redraw);
    EXPECT_EQ(rod(1).SpProfit, 14);

    Deactivate();
    EXPECT_FALSE(inventory.GiveMode);
    EXPECT_TRUE(inventory.GiveRecipient.isEmpty());
}

TEST_F(ShopTest, CurrentBaitIndicatorFollowsTheActiveRod) {
    auto& scene = sw::sceneModel();
    auto& tackle = sw::tackleState();
    ownRod();
    ownProfit(11, QStringLiteral("vibro"), QStringLiteral("Виброхвост"), QStringLiteral("vib"), QStringLiteral("s"));
    PrintCurProfit();
    EXPECT_EQ(scene.CurrentBaitPicture, QStringLiteral("CLin"));
    tackle.CurSpin = 1;
    rod(1).SpProfit = 11;
    PrintCurProfit();
    EXPECT_EQ(scene.CurrentBaitPicture, QStringLiteral("\\images\\dev\\small\\bl_vib.jpg"));
    rod(1).SpProfit = 99;
    PrintCurProfit();
    EXPECT_EQ(scene.CurrentBaitPicture, QStringLiteral("CLin"));
}

}  // namespace shop_test
