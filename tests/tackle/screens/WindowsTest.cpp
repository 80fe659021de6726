// The double-click paths of the shop and backpack windows.
#include "tackle/ShopFixture.h"

#include <QComboBox>
#include <QListWidget>
#include <QTest>
#include <functional>

#include "catch/screens/frmSellAllFish.h"
#include "platform/screens/Look.h"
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
// A double click on a row as the mouse sends it: press, release, the double click, release.
void dclickRow(QListWidget* list, int row) {
    const QRect r = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, r.center());
}

// A click at `p` of the window goes to the control that is there.
void clickAt(QWidget& window, QPoint p) {
    QWidget* target = window.childAt(p);
    if (!target) target = &window;
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&window, p));
}

// The shop's doors open on the category clicked and close again, the list filled.
void runDoors(Shop& shop) {
    for (int ticks = 0; shop.Timer1.isActive() && ticks < 100; ++ticks) shop.Timer1Tick();
    ASSERT_FALSE(shop.Timer1.isActive());
}

// The player's baits and lures: name, kind and size.
QStringList backpackBaits() {
    const auto& g = sw::tackleState();
    QStringList baits;
    for (int k = 1; k <= g.ProfitCount; ++k)
        baits << g.Profits[static_cast<std::size_t>(k)].ProfitImya + u' ' +
                     g.Profits[static_cast<std::size_t>(k)].ProfitFishName;
    return baits;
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

// The lure size choice belongs to the lure it was opened for: another category or another
// item closes it, and a size clicked buys that lure once, at its price.
TEST_F(ShopTest, TheLureSizeChoiceBuysTheLureItWasOpenedForOrIsGone) {
    addProfitRow(QStringLiteral("Крэнк"), QStringLiteral("krenk"), QStringLiteral("vobler"), 30);
    addProfitRow(QStringLiteral("Ложка"), QStringLiteral("lozhka"), QStringLiteral("blesna"), 25);
    addProfitRow(QStringLiteral("Опарыш"), QStringLiteral("oparysh"), QStringLiteral("profit"), 5);
    const QPoint lures = sw::twRect(5880, 3960, 855, 855).center();  // the shop picture's lures
    const QPoint baits = sw::twRect(6840, 3960, 975, 855).center();  // and its baits
    Shop& shop = Shop::instance();
    shop.Open();
    shop.Label3->clear();  // what an earlier purchase said
    clickAt(shop, lures);
    runDoors(shop);
    ASSERT_EQ(shop.List1->count(), 2);
    // Where the size «b» is while the choice is up; without it the list lies there.
    const QPoint sizeB = shop.Label11->mapTo(&shop, shop.Label11->rect().center());
    ASSERT_TRUE(shop.List1->viewport()->rect().contains(shop.List1->viewport()->mapFrom(&shop, sizeB)));

    const QStringList none;
    const QStringList spoonB{QStringLiteral("Ложка blesna b")};
    const struct Step {
        const char* what;
        std::function<void()> act;
        bool choiceUp;
        double money;
        QStringList backpack;
        QString said;
    } steps[] = {
        {"a double click on the crankbait", [&] { dclickRow(shop.List1, 0); }, true, 150, none, ""},
        {"the baits' category", [&] { clickAt(shop, baits); }, false, 150, none, ""},
        {"a click where the sizes were, the doors still open", [&] { clickAt(shop, sizeB); }, false, 150, none, ""},
        {"the baits listed", [&] { runDoors(shop); }, false, 150, none, ""},
        {"a click where the sizes were, over the baits", [&] { clickAt(shop, sizeB); }, false, 150, none, ""},
        {"the lures again",
         [&] {
             clickAt(shop, lures);
             runDoors(shop);
         },
         false, 150, none, ""},
        {"a double click on the spoon", [&] { dclickRow(shop.List1, 1); }, true, 150, none, ""},
        {"the size b", [&] { clickAt(shop, sizeB); }, false, 125, spoonB, "T37"},
        {"a second click there", [&] { clickAt(shop, sizeB); }, false, 125, spoonB, ""},
        {"a double click on the crankbait", [&] { dclickRow(shop.List1, 0); }, true, 125, spoonB, ""},
        {"a click on the spoon", [&] { QTest::mouseClick(shop.List1->viewport(), Qt::LeftButton, {},
                                                         shop.List1->visualItemRect(shop.List1->item(1)).center()); },
         false, 125, spoonB, ""},
        {"a click where the sizes were", [&] { clickAt(shop, sizeB); }, false, 125, spoonB, ""},
        {"a double click on the crankbait", [&] { dclickRow(shop.List1, 0); }, true, 125, spoonB, ""},
        {"the key down to the spoon", [&] { QTest::keyClick(shop.List1, Qt::Key_Down); }, false, 125, spoonB, ""},
        {"a click where the sizes were", [&] { clickAt(shop, sizeB); }, false, 125, spoonB, ""},
    };
    for (const Step& s : steps) {
        s.act();
        EXPECT_EQ(shop.Picture3->isVisibleTo(&shop), s.choiceUp) << s.what;
        EXPECT_EQ(static_cast<double>(sw::playerState().Money), s.money) << s.what;
        EXPECT_EQ(shop.LabelMoney->text(), QStringLiteral("$%1").arg(s.money)) << s.what;
        EXPECT_EQ(backpackBaits(), s.backpack) << s.what;
        // Each step's own words: the status line is cleared after each.
        EXPECT_EQ(shop.Label3->text(), s.said) << s.what;
        shop.Label3->clear();
    }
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
