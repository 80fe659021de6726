// The double-click paths of the shop and backpack windows.
#include "tackle/ShopFixture.h"

#include <QComboBox>
#include <QListWidget>
#include <QTest>

#include "catch/screens/frmSellAllFish.h"
#include "platform/screens/TwipsWidgets.h"
#include "state/CatchState.h"
#include "state/PlayerState.h"
#include "state/TackleState.h"
#include "tackle/Shop.h"
#include "tackle/screens/Inventar.h"
#include "tackle/screens/SetDev.h"
#include "tackle/screens/Shop.h"

#include <QLineEdit>

namespace shop_test {

namespace {
void dclickRow(QListWidget* list, int row) {
    const QRect r = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, r.center());
}
}  // namespace

TEST_F(ShopTest, ShopSellsALureInTheChosenSizeAndRewritesTheMoney) {
    addProfitRow(QStringLiteral("Крэнк"), QStringLiteral("krenk"), QStringLiteral("vobler"), 30);
    Shop& shop = Shop::instance();
    shop.Open();
    shop.ChooseCategory(QStringLiteral("bles"));
    int ticks = 0;
    while (shop.Timer1.isActive() && ticks < 100) {
        shop.Timer1Tick();
        ++ticks;
    }
    EXPECT_EQ(ticks, 29);
    ASSERT_EQ(shop.List1->count(), 1);
    dclickRow(shop.List1, 0);
    EXPECT_TRUE(shop.Picture3->isVisibleTo(&shop));
    EXPECT_EQ(sw::tackleState().ProfitCount, 0);
    QTest::mouseClick(shop.Label11, Qt::LeftButton, {}, shop.Label11->rect().center());
    ASSERT_EQ(sw::tackleState().ProfitCount, 1);
    EXPECT_EQ(sw::tackleState().Profits[1].ProfitFishName, QStringLiteral("vobler b"));
    EXPECT_FALSE(shop.Picture3->isVisibleTo(&shop));
    EXPECT_EQ(shop.LabelMoney->text(), QStringLiteral("$120"));
    EXPECT_EQ(shop.Label3->text(), QStringLiteral("T37"));
    EXPECT_TRUE(shop.Timer2.isActive());

    // Re-entering shows an empty list and the current money.
    sw::setMoney(7);
    shop.ShopSkip();
    EXPECT_EQ(shop.List1->count(), 0);
    EXPECT_EQ(shop.LabelMoney->text(), QStringLiteral("$7"));
    shop.hide();
}

// The sign goes to the site only through the browser helper, and only with a web address.
TEST_F(ShopTest, ShopSignOpensOnlyAWebAddress) {
    const struct {
        const char* site;
        QStringList opened;
    } cases[] = {
        {"https://example.org/", {QStringLiteral("https://example.org/")}},
        {"  http://example.org/fish  ", {QStringLiteral("http://example.org/fish")}},
        {"", {}},
        {"file:///etc/passwd", {}},
        {"calc.exe", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.site);
        sw::catchState().ResultSiteAddress = QString::fromLatin1(c.site);
        ui->openedUrls.clear();
        Shop::instance().Label12Click();
        EXPECT_EQ(ui->openedUrls, c.opened);
    }
}

TEST_F(ShopTest, BackpackDoubleClicksMountTakeOffAndDiscard) {
    auto& g = sw::tackleState();
    ownRod();
    ownHook(31, QStringLiteral("a"));
    ownHook(32, QStringLiteral("b"));
    Inventar& inv = Inventar::instance();
    inv.Open(false);

    // No rod chosen: the double click asks in the game's own confirmation box before the hook
    // pack is thrown away; "НЕТ" keeps it, "ДА" throws it away, and both bring the backpack back.
    frmSellAllFish& box = frmSellAllFish::instance();
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "ДА" : "НЕТ");
        inv.OpenTab(QStringLiteral("hook"));
        ASSERT_EQ(inv.List1->count(), 2);
        dclickRow(inv.List1, 0);
        EXPECT_FALSE(inv.isVisible());
        ASSERT_TRUE(box.isVisible());
        EXPECT_EQ(box.Label1->text(), QStringLiteral("Вы действительно хотите выбросить эти крючки?"));
        EXPECT_EQ(g.HookCount, 2);  // nothing goes before the answer
        if (yes)
            box.lblYesClick();
        else
            box.lblNoClick();
        EXPECT_FALSE(box.isVisible());
        EXPECT_TRUE(inv.isVisible());
    }
    EXPECT_TRUE(ui->boxes.empty());  // no system message box on the way
    ASSERT_EQ(g.HookCount, 1);
    EXPECT_EQ(g.Hooks[1].SerialNumber, 32);

    // A rod chosen: the double click mounts, the slot's double click takes it off again.
    inv.Combo1->setCurrentIndex(0);
    inv.Combo1Click(0);
    EXPECT_FALSE(inv.Label13->isVisibleTo(&inv));  // opened from the main menu
    inv.OpenTab(QStringLiteral("hook"));
    dclickRow(inv.List1, 0);
    EXPECT_EQ(rod(1).SpHook, 32);
    EXPECT_EQ(inv.List1->count(), 0);
    rod(1).SpInWater = true;
    QTest::mouseDClick(inv.Image3, Qt::LeftButton, {}, inv.Image3->rect().center());
    EXPECT_EQ(rod(1).SpHook, 32);
    ASSERT_FALSE(ui->dialogs.empty());
    EXPECT_EQ(ui->dialogs.back().text, QStringLiteral("T293"));
    rod(1).SpInWater = false;
    QTest::mouseDClick(inv.Image3, Qt::LeftButton, {}, inv.Image3->rect().center());
    EXPECT_EQ(rod(1).SpHook, 0);
    inv.InventHide();
}

TEST_F(ShopTest, SetDevButtonsAndBoxKeepTheDepthInRange) {
    const int k = ownRod();
    ownLine(21, 2);
    rod(k).SpLeska = 21;
    rod(k).Gruzilo = QStringLiteral("poplavok");
    rod(k).SpPoplWeight = 195;
    sw::tackleState().CurSpin = k;
    SetDev& d = SetDev::instance();
    d.Open();
    EXPECT_EQ(d.Text1->text(), QStringLiteral("195"));
    d.DepthButton(+5);
    d.DepthButton(+5);
    EXPECT_EQ(d.Text1->text(), QStringLiteral("200"));
    EXPECT_EQ(rod(k).SpPoplWeight, 200);
    d.Text1->setText(QStringLiteral("-40"));
    EXPECT_EQ(d.Text1->text(), QStringLiteral("0"));
    EXPECT_EQ(rod(k).SpPoplWeight, 0);
    d.hide();
}

}  // namespace shop_test
