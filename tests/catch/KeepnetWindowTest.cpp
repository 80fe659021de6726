// The keepnet window's logic: rows, the drunk view, the actions by weight band and their effects.
#include "CatchFixture.h"

#include <QSignalSpy>
#include "catch/Keepnet.h"
#include "platform/GameEvents.h"
#include "state/CatalogState.h"
#include "state/CatchState.h"
#include "state/KeepnetState.h"
#include "state/PlayerState.h"
#include "state/ProvisionsState.h"
#include "state/TackleState.h"

namespace catchtest {
namespace {

// Fixture for the keepnet window. w() returns a reference to the window model held in the catch
// state, so each check sees what the last GameFunc or UlovLogic call left there.
class KeepnetWindow : public CatchFixture {
protected:
    static const sw::UlovWindowModel& w() { return sw::catchState().UlovWindow; }
};

// The cases cover each end of each weight band in grams. 1..100 offers live bait, 101..500 offers
// nothing, 501..1999 offers frying, and 2000 offers nothing again.
TEST_F(KeepnetWindow, ActionsFollowTheWeightBands) {
    const struct {
        std::int32_t weight;
        bool liveBait, fry;
    } cases[] = {{1, true, false},     {100, true, false},    {101, false, false}, {500, false, false},
                 {501, false, true},   {1999, false, true},   {2000, false, false}};
    for (const auto& c : cases) {
        // Each weight runs both with and without a smokehouse. This shows that the live bait and
        // fry answers do not depend on it.
        for (bool smokehouse : {false, true}) {
            const UlovLogic::Actions a = UlovLogic::ActionsFor(c.weight, smokehouse);
            EXPECT_EQ(a.LiveBait, c.liveBait) << c.weight;
            EXPECT_EQ(a.Fry, c.fry) << c.weight;
            // Smoking is offered exactly where frying is, and only when a smokehouse is present.
            EXPECT_EQ(a.Smoke, c.fry && smokehouse) << c.weight;
        }
    }
}

TEST_F(KeepnetWindow, OpeningSelectsTheNewestFishAndHidesExportAndRelease) {
    keep(QStringLiteral("Окунь 90 г"), QStringLiteral("okun"), 90);
    keep(QStringLiteral("Лещ 1.5 кг"), QStringLiteral("lesh"), 1500);
    sw::tackleState().HasSmokehouse = true;
    // The spy confirms that opening the window emits at least one keepnetChanged notification.
    QSignalSpy changes(&sw::events(), &sw::GameEvents::keepnetChanged);

    // ShowUlov takes a one-based entry to select. Passing UlovCount opens the window on the newest
    // fish.
    GameFunc::ShowUlov(sw::keepnetState().UlovCount);
    EXPECT_GT(changes.count(), 0);
    EXPECT_TRUE(w().Visible);
    EXPECT_EQ(w().Rows, (QStringList{QStringLiteral("Окунь 90 г"), QStringLiteral("Лещ 1.5 кг")}));
    // SelectedRow is zero-based, so row 1 is the second kept fish, the 1500 g one.
    EXPECT_EQ(w().SelectedRow, 1);
    EXPECT_EQ(w().SelectedText, QStringLiteral("Лещ 1.5 кг"));
    // The picture path is the fish's system name under the images\fish folder, with a .jpg ending.
    EXPECT_EQ(w().Picture, QStringLiteral("\\images\\fish\\lesh.jpg"));
    // 90 g + 1500 g = 1590 g, shown as 1.59 with the locale's decimal separator and a no-break
    // space before the unit.
    EXPECT_EQ(w().TotalWeight, dec(QStringLiteral("1.59")) + QStringLiteral("\u00a0кг"));
    // 1500 g lies in the 501..1999 band, so live bait is hidden and frying is shown. Smoking is
    // shown because the smokehouse flag is set.
    EXPECT_FALSE(w().LiveBaitShown);
    EXPECT_TRUE(w().FryShown);
    EXPECT_TRUE(w().SmokeShown);
    EXPECT_FALSE(w().ExportShown);
    EXPECT_FALSE(w().ReleaseShown);

    // Selecting the 90 g row recomputes the actions. This turns on live bait, export and release.
    UlovLogic::SelectRow(0);
    EXPECT_TRUE(w().LiveBaitShown);
    EXPECT_FALSE(w().FryShown);
    EXPECT_TRUE(w().ExportShown);
    EXPECT_TRUE(w().ReleaseShown);
    // SelectedEntry is one-based into UlovFish, so zero-based row 0 maps to entry 1.
    EXPECT_EQ(UlovLogic::SelectedEntry(), 1);
}

// System names with parent-folder segments or a slash get no picture at all. A plain name
// containing a space keeps its picture.
TEST_F(KeepnetWindow, ASystemNameThatCouldLeaveThePictureFolderNamesNoPicture) {
    keep(QStringLiteral("Подарок 90 г"), QStringLiteral("..\\..\\x"), 90);
    keep(QStringLiteral("Подарок 90 г"), QStringLiteral("a/b"), 90);
    keep(QStringLiteral("Елец 90 г"), QStringLiteral("elec sibirsky"), 90);
    for (int row = 0; row < 3; ++row) {
        // ShowUlov(row + 1) opens the window with entry row + 1 selected, so each picture belongs
        // to that row's fish.
        GameFunc::ShowUlov(row + 1);
        EXPECT_EQ(w().Picture, row < 2 ? QString() : QStringLiteral("\\images\\fish\\elec sibirsky.jpg")) << row;
    }
}

// A count of zero leaves the window hidden and shows exactly one dialog with the title and text
// keys.
TEST_F(KeepnetWindow, EmptyKeepnetShowsTheMessageInstead) {
    GameFunc::ShowUlov(0);
    EXPECT_FALSE(w().Visible);
    ASSERT_EQ(ui->dialogs.size(), 1u);
    EXPECT_EQ(ui->dialogs[0].title, QStringLiteral("T103"));
    EXPECT_EQ(ui->dialogs[0].text, QStringLiteral("T104"));
}

// At alcohol 39 the rows stay as stored and the total is the plain sum, 200 + 2500 = 2700 g shown
// as 2.7.
TEST_F(KeepnetWindow, DrunkViewInflatesTheWeightWord) {
    keep(QStringLiteral("Окунь 200 г"), QStringLiteral("okun"), 200);
    keep(QStringLiteral("Белый амур ") + dec(QStringLiteral("2.5")) + QStringLiteral("\u00a0кг"), QStringLiteral("amur"), 2500);
    auto& g = sw::playerState();

    g.Alcohol = 39;
    GameFunc::ShowUlov(2);
    EXPECT_EQ(w().Rows[0], QStringLiteral("Окунь 200 г"));
    EXPECT_EQ(w().TotalWeight, dec(QStringLiteral("2.7")) + QStringLiteral("\u00a0кг"));

    g.Alcohol = 40;  // k = 4
    // The scripted random values are used by the drunk rows, 0.5 for the first fish's row and 0.25
    // for the second.
    script({0.5, 0.25});
    GameFunc::ShowUlov(2);
    EXPECT_EQ(w().Rows[0], QStringLiteral("Окунь 600\u00a0г"));  // Int(4 x 200 x 0.5) + 200
    EXPECT_EQ(w().Rows[1], QStringLiteral("Белый амур ") + dec(QStringLiteral("4.5")) + QStringLiteral("\u00a0кг"));
    // In the drunk view the total weight is replaced by a fixed phrase instead of a number.
    EXPECT_EQ(w().TotalWeight, QStringLiteral("Ой много блин!"));
    // The selected text mirrors the inflated row, not the stored caption.
    EXPECT_EQ(w().SelectedText, w().Rows[1]);

    // A caption without a weight word stays as it is.
    EXPECT_EQ(UlovLogic::DrunkRow(QStringLiteral("Щука"), 90), QStringLiteral("Щука"));
    script({0.99});
    // Text after the weight word is dropped, and the rebuilt weight is joined to its unit with a
    // no-break space.
    EXPECT_EQ(UlovLogic::DrunkRow(QStringLiteral("Щука 10 г лишнее"), 90), QStringLiteral("Щука 99\u00a0г"));
}

// The web feed is switched off before the keepnet changes.
TEST_F(KeepnetWindow, LiveBaitJoinsAnExistingStackOrStartsOne) {
    auto& player = sw::playerState();
    auto& keepnet = sw::keepnetState();
    auto& tackle = sw::tackleState();
    player.WebFeedOn = false;
    keep(QStringLiteral("Уклейка 40 г"), QStringLiteral("ukleyka"), 40);
    keep(QStringLiteral("Ерш 60 г"), QStringLiteral("ersh"), 60);
    // Opening on entry 2 selects the 60 g fish. Turning it into live bait leaves only the 40 g
    // fish as entry 1.
    GameFunc::ShowUlov(2);
    // Making live bait closes the window.
    UlovLogic::MakeLiveBait();
    EXPECT_FALSE(w().Visible);
    ASSERT_EQ(keepnet.UlovCount, 1);
    EXPECT_EQ(keepnet.UlovFish[1].Weight, 40);
    ASSERT_EQ(tackle.ProfitCount, 1);
    const ClassProfit& bait = tackle.Profits[1];
    EXPECT_EQ(bait.ProfitImya, QStringLiteral("живец"));
    EXPECT_EQ(bait.ProfitSysName, QStringLiteral("zhivec"));
    EXPECT_EQ(bait.ProfitType, QStringLiteral("profit"));
    EXPECT_EQ(bait.ProfitSubType, QStringLiteral("bio"));
    EXPECT_EQ(bait.ProfitCena, 100);
    EXPECT_EQ(bait.ProfitQuality, 100);
    EXPECT_EQ(bait.ProfitKolvo, 1);
    // A new stack gets a serial of at least 10 000 000 and no fish name.
    EXPECT_GE(bait.ProfitSN, 10000000);
    EXPECT_TRUE(bait.ProfitFishName.isEmpty());

    // The remaining 40 g fish joins the existing stack. The count becomes 2 and no second profit
    // is added.
    GameFunc::ShowUlov(1);
    UlovLogic::MakeLiveBait();
    EXPECT_EQ(keepnet.UlovCount, 0);
    EXPECT_EQ(tackle.ProfitCount, 1);
    EXPECT_EQ(tackle.Profits[1].ProfitKolvo, 2);
}

TEST_F(KeepnetWindow, CookingOncePerDayAndNeverAShoe) {
    auto& tackle = sw::tackleState();
    auto& catchState = sw::catchState();
    auto& keepnet = sw::keepnetState();
    auto& provisions = sw::provisionsState();
    tackle.HasSmokehouse = true;
    keep(QStringLiteral("Лещ 1999 г"), QStringLiteral("lesh"), 1999);
    keep(QStringLiteral("Туфля 560 г"), QStringLiteral("shuz"), 560);
    keep(QStringLiteral("Лещ 560 г"), QStringLiteral("lesh"), 560);

    // Entry 2 is the 560 g shoe. Its weight is in the fry band, but both cooking actions refuse it
    // as not a fish, leaving the daily flag and the keepnet untouched.
    GameFunc::ShowUlov(2);
    EXPECT_EQ(UlovLogic::Fry(), UlovLogic::CookResult::NotAFish);
    EXPECT_EQ(UlovLogic::Smoke(), UlovLogic::CookResult::NotAFish);
    EXPECT_FALSE(catchState.CookedToday);
    EXPECT_EQ(keepnet.UlovCount, 3);

    // Entry 1 is the 1999 g fish, the top of the fry band.
    GameFunc::ShowUlov(1);
    UlovLogic::SelectRow(0);
    // Cooking sets the daily flag, closes the window, removes the fish (3 → 2) and adds one food
    // item.
    EXPECT_EQ(UlovLogic::Fry(), UlovLogic::CookResult::Cooked);
    EXPECT_TRUE(catchState.CookedToday);
    EXPECT_FALSE(w().Visible);
    // FoodStock is indexed from 1 like UlovFish.
    ASSERT_EQ(provisions.FoodStockCount, 1);
    const sw::FoodItem& food = provisions.FoodStock[1];
    EXPECT_EQ(food.Name, QStringLiteral("T362"));
    EXPECT_EQ(food.Picture, QStringLiteral("ryba_zharenaya"));
    EXPECT_EQ(food.Price, 0);
    EXPECT_EQ(food.Portions, 1);
    EXPECT_EQ(food.ExtraValue, 10);
    EXPECT_EQ(food.Satiety, 38);
    EXPECT_EQ(keepnet.UlovCount, 2);

    // A second cooking the same game day, even of another fish, is refused.
    GameFunc::ShowUlov(1);
    UlovLogic::SelectRow(0);
    // The refusal adds no food and shows the already-cooked message key.
    EXPECT_EQ(UlovLogic::Smoke(), UlovLogic::CookResult::AlreadyCookedToday);
    EXPECT_EQ(provisions.FoodStockCount, 1);
    EXPECT_EQ(ui->dialogs.back().text, QStringLiteral("T365"));

    catchState.CookedToday = false;  // midnight
    GameFunc::ShowUlov(1);
    UlovLogic::SelectRow(0);
    // Removing entry 1 moved the last entry, the 560 g fish, into slot 1. This is the removal rule
    // checked in the Registration tests.
    ASSERT_EQ(keepnet.UlovFish[1].Weight, 560);
    EXPECT_EQ(UlovLogic::Smoke(), UlovLogic::CookResult::Cooked);
    // The smoked fish is the second food item, with its own name key, picture and values.
    EXPECT_EQ(provisions.FoodStock[2].Name, QStringLiteral("T363"));
    EXPECT_EQ(provisions.FoodStock[2].Picture, QStringLiteral("ryba_kopchenaya"));
    EXPECT_EQ(provisions.FoodStock[2].ExtraValue, 70);
    EXPECT_EQ(provisions.FoodStock[2].Satiety, 20);
    EXPECT_EQ(ui->dialogs.back().text, QStringLiteral("T364"));

    // Smoking without a smokehouse is not offered.
    catchState.CookedToday = false;
    tackle.HasSmokehouse = false;
    GameFunc::ShowUlov(1);
    // With no smokehouse, Smoke answers NotOffered even though today's cooking flag is clear.
    EXPECT_EQ(UlovLogic::Smoke(), UlovLogic::CookResult::NotOffered);
}

// Entry 1 (90 g) is released and the last entry (700 g) fills its slot. The window closes and no
// dialog appears.
TEST_F(KeepnetWindow, ReleaseRemovesTheSelectedFishOffline) {
    auto& g = sw::keepnetState();
    keep(QStringLiteral("Окунь 90 г"), QStringLiteral("okun"), 90);
    keep(QStringLiteral("Лещ 1.5 кг"), QStringLiteral("lesh"), 1500);
    keep(QStringLiteral("Язь 700 г"), QStringLiteral("yaz"), 700);
    GameFunc::ShowUlov(3);
    UlovLogic::SelectRow(0);
    UlovLogic::Release();
    EXPECT_FALSE(w().Visible);
    ASSERT_EQ(g.UlovCount, 2);
    EXPECT_EQ(g.UlovFish[1].Weight, 700);
    EXPECT_TRUE(ui->dialogs.empty());
}

}  // namespace
}  // namespace catchtest
