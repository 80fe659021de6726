// The keepnet window on screen: what a landed fish looks like in it, the actions offered by
// weight and carried out by a click, and the record post by a double click.
#include "CatchUiFixture.h"

#include <QLocale>

#include "catch/Keepnet.h"
#include "catch/WebPosts.h"
#include "state/CatchState.h"
#include "state/KeepnetState.h"
#include "state/ProvisionsState.h"
#include "state/TackleState.h"

namespace catchui {
namespace {

// Turns a dot into the comma the screens print as decimal separator; for example "2.249" becomes
// "2,249". It works on a copy, so the argument stays as given.
QString dec(const QString& plain) { return QString(plain).replace(u'.', u','); }

// Weights under 1000 g show in grams, and 1250 shows as "1,25" kg. The total 999 + 1250 = 2249 g
// shows as "2,249" kg. The last fish landed is preselected, and Label1 repeats its row.
TEST_F(CatchUiTest, ALandedFishIsListedWithItsRowAndTheTotal) {
    ASSERT_TRUE(land(QStringLiteral("Окунь"), QStringLiteral("okun"), 999));
    ASSERT_TRUE(land(QStringLiteral("Лещ"), QStringLiteral("lesh"), 1250));
    Ulov& w = Ulov::instance();
    w.ShowUlov(sw::keepnetState().UlovCount);

    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(rows(w.List1), (QStringList{QStringLiteral("Окунь 999\u00a0г"), QStringLiteral("Лещ ") + dec("1.25") + QStringLiteral("\u00a0кг")}));
    EXPECT_EQ(w.List1->currentRow(), 1);
    EXPECT_EQ(w.Label1->text(), QStringLiteral("Лещ ") + dec("1.25") + QStringLiteral("\u00a0кг"));
    EXPECT_EQ(w.lblTotalWeight->text(), dec("2.249") + QStringLiteral("\u00a0кг"));
    EXPECT_EQ(w.Label2->text(), QStringLiteral("T6"));
    EXPECT_EQ(w.Label3->text(), QStringLiteral("T245"));
    // Opening: frying for the preselected 1250 g fish; export and release wait for a click.
    EXPECT_TRUE(w.Label7->isVisibleTo(&w));
    EXPECT_FALSE(w.Label3->isVisibleTo(&w));
    EXPECT_FALSE(w.Label5->isVisibleTo(&w));
    EXPECT_FALSE(w.Label9->isVisibleTo(&w));
}

TEST_F(CatchUiTest, TheLandingNetOpensTheWindowWithoutTheKeepnetButton) {
    // The landing net and the blast call the keepnet logic directly.
    Ulov::instance();
    auto& g = sw::tackleState();
    hook(2, QStringLiteral("Щука"), QStringLiteral("shuka"), 3000);
    g.CurSpin = 1;
    // Spins are used from index 1, so index 0 is an empty slot. The hooked fish sits on spin 1,
    // the current one.
    g.Spins.resize(2);
    g.Spins[1].FishInHOOK = true;
    g.Spins[1].SpCurSecY = 1;
    g.Spins[1].SpScenePicIndex = 2;
    GameFunc::LandFish();
    EXPECT_TRUE(Ulov::instance().isVisible());
    // A weight of exactly 3000 g shows as "3" kg, with no decimals.
    EXPECT_EQ(rows(Ulov::instance().List1), QStringList{QStringLiteral("Щука 3\u00a0кг")});
}

TEST_F(CatchUiTest, AnEmptyKeepnetGivesTheMessageAndNoWindow) {
    // With a count of 0, ShowUlov gives message T104 and keeps the window hidden.
    Ulov::instance().ShowUlov(0);
    EXPECT_FALSE(Ulov::instance().isVisible());
    ASSERT_EQ(ui->dialogs.size(), 1u);
    EXPECT_EQ(ui->dialogs[0].text, QStringLiteral("T104"));
}

TEST_F(CatchUiTest, AClickOnARowOffersTheActionsOfItsWeightBand) {
    const struct {
        std::int32_t weight;
        bool liveBait, fry, smoke;
    } cases[] = {{100, true, false, false}, {101, false, false, false}, {501, false, true, true},
                 {1999, false, true, true}, {2000, false, false, false}};
    // Smoking can only be offered when the player owns a smokehouse.
    sw::tackleState().HasSmokehouse = true;
    for (const auto& c : cases) ASSERT_TRUE(land(QStringLiteral("Плотва"), QStringLiteral("plotva"), c.weight));
    Ulov& w = Ulov::instance();
    w.ShowUlov(sw::keepnetState().UlovCount);
    for (int row = 0; row < 5; ++row) {
        clickRow(w.List1, row);
        const auto& c = cases[row];
        EXPECT_EQ(w.Label3->isVisibleTo(&w), c.liveBait) << c.weight;
        EXPECT_EQ(w.Label7->isVisibleTo(&w), c.fry) << c.weight;
        EXPECT_EQ(w.Label8->isVisibleTo(&w), c.smoke) << c.weight;
        // Release and export are offered for every clicked row, whatever its weight.
        EXPECT_TRUE(w.Label5->isVisibleTo(&w)) << c.weight;
        EXPECT_TRUE(w.Label9->isVisibleTo(&w)) << c.weight;
        EXPECT_EQ(w.Label1->text(), w.List1->item(row)->text());
    }
}

TEST_F(CatchUiTest, LiveBaitFryingAndReleaseWorkOnTheClickedFish) {
    auto& keepnet = sw::keepnetState();
    auto& tackle = sw::tackleState();
    auto& provisions = sw::provisionsState();
    ASSERT_TRUE(land(QStringLiteral("Уклейка"), QStringLiteral("ukleyka"), 60));
    ASSERT_TRUE(land(QStringLiteral("Лещ"), QStringLiteral("lesh"), 1999));
    ASSERT_TRUE(land(QStringLiteral("Окунь"), QStringLiteral("okun"), 300));
    Ulov& w = Ulov::instance();

    w.ShowUlov(keepnet.UlovCount);
    clickRow(w.List1, 0);
    // The 60 g fish becomes live bait. The window closes, the keepnet drops to two fish, and one
    // profit item with the system name zhivec appears at index 1.
    click(w.Label3);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(keepnet.UlovCount, 2);
    ASSERT_EQ(tackle.ProfitCount, 1);
    EXPECT_EQ(tackle.Profits[1].ProfitSysName, QStringLiteral("zhivec"));

    // The last fish took the freed place: the bream is now the second row.
    w.ShowUlov(keepnet.UlovCount);
    ASSERT_EQ(rows(w.List1).size(), 2);
    clickRow(w.List1, 1);
    ASSERT_EQ(w.Label1->text(), QStringLiteral("Лещ ") + dec("1.999") + QStringLiteral("\u00a0кг"));
    // Frying the 1999 g bream adds one food item to the stock, removes the fish and gives message
    // T364.
    click(w.Label7);
    EXPECT_FALSE(w.isVisible());
    ASSERT_EQ(provisions.FoodStockCount, 1);
    EXPECT_EQ(provisions.FoodStock[1].Satiety, 38);
    EXPECT_EQ(keepnet.UlovCount, 1);
    ASSERT_FALSE(ui->dialogs.empty());
    EXPECT_EQ(ui->dialogs.back().text, QStringLiteral("T364"));

    w.ShowUlov(keepnet.UlovCount);
    clickRow(w.List1, 0);
    // Label9 releases the last fish and leaves the keepnet empty.
    click(w.Label9);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(keepnet.UlovCount, 0);
}

TEST_F(CatchUiTest, TheExitLabelClosesAndTheNextOpeningShowsTheKeepnetAnew) {
    auto& g = sw::keepnetState();
    ASSERT_TRUE(land(QStringLiteral("Окунь"), QStringLiteral("okun"), 300));
    Ulov& w = Ulov::instance();
    w.ShowUlov(g.UlovCount);
    // Label2 only closes the window. The next ShowUlov lists everything landed since, and the
    // newest fish is preselected again.
    click(w.Label2);
    EXPECT_FALSE(w.isVisible());
    ASSERT_TRUE(land(QStringLiteral("Лещ"), QStringLiteral("lesh"), 800));
    w.ShowUlov(g.UlovCount);
    EXPECT_EQ(rows(w.List1).size(), 2);
    EXPECT_EQ(w.List1->currentRow(), 1);
}

TEST_F(CatchUiTest, TheMouseOverAnActionMakesItBoldAndTheBackgroundUndoesIt) {
    ASSERT_TRUE(land(QStringLiteral("Лещ"), QStringLiteral("lesh"), 800));
    Ulov& w = Ulov::instance();
    w.ShowUlov(sw::keepnetState().UlovCount);
    clickRow(w.List1, 0);
    hoverOver(w.Label7);
    EXPECT_TRUE(w.Label7->font().bold());
    hoverOver(w.Label9);
    EXPECT_TRUE(w.Label9->font().bold());
    // A point near the window's right edge is background, and hovering there undoes the bold face.
    hoverOver(&w, QPoint(w.width() - 5, w.height() / 2));
    EXPECT_FALSE(w.Label9->font().bold());
    // The pointer going from one action straight to the next leaves the first (Qt tells it
    // so) and takes its bold face along.
    hoverOver(w.Label7);
    // A synthetic hover produces no Leave for the first label, so the test sends Leave by hand, as
    // Qt does when the pointer moves on.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(w.Label7, &leave);
    hoverOver(w.Label9);
    EXPECT_FALSE(w.Label7->font().bold());
    EXPECT_TRUE(w.Label9->font().bold());
}

TEST_F(CatchUiTest, ADoubleClickOnAFreshFishOpensTheSendFormAndAStaleOneIsRefused) {
    auto& keepnet = sw::keepnetState();
    auto& catchState = sw::catchState();
    ASSERT_TRUE(land(QStringLiteral("Щука"), QStringLiteral("shuka"), 1500));
    ASSERT_TRUE(land(QStringLiteral("Окунь"), QStringLiteral("okun"), 300));
    // Index 2 is the second fish, because the keepnet counts from 1. That fish shows on row 1.
    keepnet.UlovFish[2].Fresh = false;  // as after loading a saved game
    Ulov& w = Ulov::instance();

    w.ShowUlov(keepnet.UlovCount);
    doubleClickRow(w.List1, 1);
    EXPECT_FALSE(Otpravka::instance().isVisible());
    ASSERT_FALSE(ui->dialogs.empty());
    EXPECT_EQ(ui->dialogs.back().text, QStringLiteral("Протухла!"));

    // The keepnet is shown again before the second double click, so the click meets an open
    // window.
    w.ShowUlov(keepnet.UlovCount);
    doubleClickRow(w.List1, 0);
    EXPECT_TRUE(Otpravka::instance().isVisible());
    // The send form takes its species number and weight from the fish on row 0. The pike's 1500 g
    // goes into the catch state.
    EXPECT_EQ(catchState.RecordPostSpeciesNo, 83);
    EXPECT_EQ(catchState.RecordPostWeight, 1500);
    EXPECT_EQ(keepnet.UlovCount, 2);  // the fish stays in the keepnet
}

}  // namespace
}  // namespace catchui
