// The fish buyer and the confirmation box on screen: a click sells, the money grows, the
// keepnet shrinks.
#include "CatchUiFixture.h"

#include "platform/screens/Look.h"
#include "state/CatchState.h"
#include "state/InventoryState.h"
#include "state/KeepnetState.h"
#include "state/PlayerState.h"
#include "state/TackleState.h"
#include "tackle/screens/Inventar.h"

namespace catchui {
namespace {

// The fixture adds a helper that puts fish straight into the keepnet, with the buyer's figures set
// per fish.
class SaleScreens : public CatchUiTest {
protected:
    // A keepnet entry with the buyer's values of its species.
    static void keep(const QString& caption, std::int32_t weight, std::int32_t minWeight, std::int32_t price,
                     std::int32_t unit) {
        auto& g = sw::keepnetState();
        HookedFish f;
        f.Name = caption;
        f.Weight = weight;
        f.ProcOcenka = minWeight;
        f.Cena = price;
        f.Stavka = unit;
        // The push and the count increase go together, so UlovCount always equals the number of
        // entries added. Entries are read from index 1.
        g.UlovFish.push_back(f);
        ++g.UlovCount;
    }
};

// A fish is sold only if it reaches its minimum weight. It pays its price for each whole unit of
// grams. Bream: 1999 / 1000 = 1 unit, so 7$. Perch: 90 g is under 100 and stays. Pike: 3000 / 500
// = 6 units, so 6 × 4 = 24$. The money goes from 10 to 41.
TEST_F(SaleScreens, TheBuyerTakesTheFishOfSaleWeightAndListsThem) {
    auto& player = sw::playerState();
    auto& keepnet = sw::keepnetState();
    sw::setMoney(10);
    keep(QStringLiteral("Лещ 2 кг"), 1999, 1000, 7, 1000);
    keep(QStringLiteral("Окунь 90 г"), 90, 100, 5, 100);
    keep(QStringLiteral("Щука 3 кг"), 3000, 3000, 4, 500);
    FishOcenka& w = FishOcenka::instance();
    w.Open();
    EXPECT_EQ(w.List1->count(), 0);
    // Before the first click, Label1 shows only its text and the list is empty.
    EXPECT_EQ(w.Label1->text(), QStringLiteral("T105"));

    click(w.Label2);
    EXPECT_EQ(rows(w.List1), (QStringList{QStringLiteral("Лещ 2 кг 7$"), QStringLiteral("Щука 3 кг 24$"),
                                          QStringLiteral("T108")}));
    EXPECT_EQ(player.Money, 10 + 7 + 24);
    ASSERT_EQ(keepnet.UlovCount, 1);
    // The one fish left, the perch, sits at index 1.
    EXPECT_EQ(keepnet.UlovFish[1].Weight, 90);
    EXPECT_TRUE(w.isVisible());

    // Nothing more to sell: only the closing row, and the money stays.
    click(w.Label2);
    EXPECT_EQ(rows(w.List1), QStringList{QStringLiteral("T108")});
    EXPECT_EQ(player.Money, 41);

    // Closing also empties the list, so the next opening starts blank.
    click(w.Label3);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.List1->count(), 0);
}

// The whole keepnet is 700 + 1800 = 2500 g. The figures fit a sale of 2 whole kilograms at 1$
// each: the money goes from 5 to 7, and the message shows 2 kg and $2.
TEST_F(SaleScreens, YesSellsTheWholeKeepnetByTheKilogram) {
    auto& player = sw::playerState();
    auto& catchState = sw::catchState();
    auto& keepnet = sw::keepnetState();
    sw::setMoney(5);
    keep(QStringLiteral("Лещ 700 г"), 700, 0, 1, 1);
    keep(QStringLiteral("Щука 1.8 кг"), 1800, 0, 1, 1);
    catchState.SellAllBox.textToShow = QStringLiteral("Вы уверены что хотите продать всю рыбу?");
    catchState.SellAllBox.action = QStringLiteral("sellFish");
    frmSellAllFish& box = frmSellAllFish::instance();
    box.ShowModal();
    EXPECT_TRUE(box.isVisible());
    EXPECT_EQ(box.Label1->text(), QStringLiteral("Вы уверены что хотите продать всю рыбу?"));

    click(box.lblYes);
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(player.Money, 7);
    EXPECT_EQ(keepnet.UlovCount, 0);
    ASSERT_EQ(ui->dialogs.size(), 1u);
    EXPECT_EQ(ui->dialogs[0].title, QStringLiteral("T112"));
    EXPECT_EQ(ui->dialogs[0].text, QStringLiteral("T113 2\u00a0T114 $2"));
}

TEST_F(SaleScreens, NoClosesTheBoxAndSellsNothing) {
    auto& catchState = sw::catchState();
    auto& keepnet = sw::keepnetState();
    auto& player = sw::playerState();
    keep(QStringLiteral("Лещ 1.5 кг"), 1500, 0, 1, 1);
    catchState.SellAllBox.textToShow = QStringLiteral("?");
    catchState.SellAllBox.action = QStringLiteral("sellFish");
    frmSellAllFish& box = frmSellAllFish::instance();
    box.ShowModal();
    click(box.lblNo);
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(keepnet.UlovCount, 1);
    EXPECT_EQ(player.Money, 0);
    EXPECT_TRUE(ui->dialogs.empty());
}

// The box also serves for discarding. Action dumpLine with itemIndex 1 targets the line whose
// serial is 501.
TEST_F(SaleScreens, ADiscardQuestionBringsTheInventoryBackEitherWay) {
    auto& tackle = sw::tackleState();
    auto& catchState = sw::catchState();
    auto& inventory = sw::inventoryState();
    // Lines are used from index 1, so index 0 is an empty entry.
    tackle.Lines = {sw::OwnedLine{}, sw::OwnedLine{4, 10, 100, 501}, sw::OwnedLine{6, 12, 100, 502}};
    tackle.LineCount = 2;
    auto ask = [&catchState, &inventory] {
        catchState.SellAllBox.textToShow = QStringLiteral("Вы действительно хотите выбросить эту леску?");
        catchState.SellAllBox.action = QStringLiteral("dumpLine");
        catchState.SellAllBox.itemIndex = 1;
        inventory.DiscardSerial = 501;
        frmSellAllFish::instance().Open();
    };
    frmSellAllFish& box = frmSellAllFish::instance();

    ask();
    EXPECT_EQ(box.Label1->text(), QStringLiteral("Вы действительно хотите выбросить эту леску?"));
    click(box.lblNo);
    EXPECT_FALSE(box.isVisible());
    EXPECT_TRUE(Inventar::instance().isVisible());
    EXPECT_EQ(tackle.LineCount, 2);
    // Declining keeps the action set. Accepting clears it and sets itemIndex to -1.
    EXPECT_EQ(catchState.SellAllBox.action, QStringLiteral("dumpLine"));  // "НЕТ" keeps the members
    Inventar::instance().hide();

    ask();
    click(box.lblYes);
    EXPECT_FALSE(box.isVisible());
    EXPECT_TRUE(Inventar::instance().isVisible());
    ASSERT_EQ(tackle.LineCount, 1);
    // The line with serial 501 is removed, and the one with serial 502 moves up to index 1.
    EXPECT_EQ(tackle.Lines[1].SerialNumber, 502);
    EXPECT_TRUE(catchState.SellAllBox.action.isEmpty());
    EXPECT_EQ(catchState.SellAllBox.itemIndex, -1);
    Inventar::instance().hide();
}

TEST_F(SaleScreens, YesWithoutAnActionLeavesTheBoxUp) {
    // With no action set, the Yes answer has nothing to do.
    sw::catchState().SellAllBox = {};
    frmSellAllFish& box = frmSellAllFish::instance();
    box.Open();
    click(box.lblYes);
    EXPECT_TRUE(box.isVisible());
}

TEST_F(SaleScreens, TheAnswersGrowUnderTheMouseAndShrinkOverTheBox) {
    frmSellAllFish& box = frmSellAllFish::instance();
    box.Open();
    hoverOver(box.lblYes);
    // The answer under the pointer grows from 8 to 10 on the sw::fontPixels scale, and the other
    // answer stays at 8.
    EXPECT_EQ(box.lblYes->font().pixelSize(), sw::fontPixels(10));
    EXPECT_EQ(box.lblNo->font().pixelSize(), sw::fontPixels(8));
    hoverOver(box.lblNo);
    EXPECT_EQ(box.lblNo->font().pixelSize(), sw::fontPixels(10));
    hoverOver(&box, QPoint(5, 5));
    EXPECT_EQ(box.lblYes->font().pixelSize(), sw::fontPixels(8));
    EXPECT_EQ(box.lblNo->font().pixelSize(), sw::fontPixels(8));
}

}  // namespace
}  // namespace catchui
