// Pictures of the shop, backpack, rod set-up, other possessions, echo-sounder chooser and
// resale windows with bought tackle, for a person to look at: run with SHOP_SHOTS=<folder> and
// --gtest_also_run_disabled_tests (under Xvfb with QT_QPA_PLATFORM=xcb it also takes the whole
// screen with "import").
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QTest>

#include "catch/screens/frmSellAllFish.h"
#include "data/LoadResurse.h"
#include "platform/Paths.h"
#include "state/GameState.h"
#include "support/TestSupport.h"
#include "tackle/Inventory.h"
#include "tackle/Shop.h"
#include "tackle/screens/Inv_Others.h"
#include "tackle/screens/Inventar.h"
#include "tackle/screens/Prodazha.h"
#include "tackle/screens/SetDev.h"
#include "tackle/screens/Shop.h"

namespace {

// Waits about 400 ms in twenty 20 ms turns of the event loop so the window can lay out and paint,
// then saves its own picture as <name>.png in the SHOP_SHOTS folder. When a DISPLAY is set and Qt
// runs on xcb, it also runs "import" on the root window into root-<name>.png, which catches the
// whole screen and not just the widget.
void shot(QWidget* w, const QString& name) {
    const QString dir = qEnvironmentVariable("SHOP_SHOTS");
    for (int i = 0; i < 20; ++i) QTest::qWait(20);
    w->grab().save(dir + u'/' + name + QStringLiteral(".png"));
    if (qEnvironmentVariableIsSet("DISPLAY") && QGuiApplication::platformName() == u"xcb")
        QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"),
                                                     dir + QStringLiteral("/root-") + name + QStringLiteral(".png")});
}

// Ticks the shop's Timer1 by hand until it stops, so a category change has finished animating
// before the next click or shot. The bound of 100 ticks keeps a timer that never stops from
// hanging the run.
void finishAnimation(Shop& shop) {
    for (int i = 0; i < 100 && shop.Timer1.isActive(); ++i) shop.Timer1Tick();
}

// Sets both the current row and the item's selection, as a real click would. The row must exist in
// the list, because item(row) is used directly.
void selectRow(QListWidget* list, int row) {
    list->setCurrentRow(row);
    list->item(row)->setSelected(true);
}

// Buys one thing of the category: the first listed row that ShopLogic::Buy reports as Bought. A
// lure row ends the walk after one BuyLure call with "m", whatever that call returns. A category
// with nothing buyable leaves the purchases unchanged.
void buyAll(const char* category) {
    for (const auto& row : ShopLogic::Listing(QString::fromLatin1(category))) {
        if (row.kind == ShopLogic::ItemKind::Lure) {
            ShopLogic::BuyLure(row, QStringLiteral("m"));
            return;
        }
        if (ShopLogic::Buy(row) == ShopLogic::Outcome::Bought) return;
    }
}

}  // namespace

// Disabled, so it runs only on request. It needs SHOP_SHOTS to be set and the game folder to hold
// config.cfg, since it loads the real resources.
TEST(ShopShowcase, DISABLED_Screens) {
    const QString dir = qEnvironmentVariable("SHOP_SHOTS");
    ASSERT_FALSE(dir.isEmpty());
    const QString game = QStringLiteral(SW_GAME_DIR);
    ASSERT_TRUE(QFileInfo::exists(game + QStringLiteral("/config.cfg")));
    sw::setProgramFolder(game);
    sw::resetGameState();
    LoadResurse::LoadAllResources({});
    sw::test::ScopedRecordingUi ui;
    auto& g = sw::gs();
    g.CurrentMap.LoadMap(QStringLiteral("home"));
    g.Money = 9000;

    Shop& shop = Shop::instance();
    shop.Open();
    shop.ChooseCategory(QStringLiteral("speen"));
    finishAnimation(shop);
    selectRow(shop.List1, 0);
    // A click followed by a double-click on the first rod, in the order a player makes them, so
    // the shot shows the shop after both.
    shop.List1Click();
    shop.List1DblClick();
    shot(&shop, QStringLiteral("shop-rods"));
    shop.ChooseCategory(QStringLiteral("bles"));
    finishAnimation(shop);
    if (shop.List1->count() > 0) {
        selectRow(shop.List1, 0);
        shop.List1Click();
        shop.List1DblClick();
    }
    shot(&shop, QStringLiteral("shop-lures"));
    shop.ChooseCategory(QStringLiteral("akses"));
    finishAnimation(shop);
    selectRow(shop.List1, shop.List1->count() - 1);
    shop.List1Click();
    shop.But_info->setText(sw::Text(21));  // the longest category hint
    shot(&shop, QStringLiteral("shop-akses"));
    shop.hide();

    // Categories named twice get two buyAll calls, so two lines and two hooks are bought.
    for (const char* c : {"speen", "leska", "leska", "hook", "hook", "akses", "bles", "prof"}) buyAll(c);
    // Echo-sounders 1 and 3 are bought here so that the chooser opened further on has entries to
    // list and select.
    ShopLogic::Buy({ShopLogic::ItemKind::EchoSounder, 1, QString()});
    ShopLogic::Buy({ShopLogic::ItemKind::EchoSounder, 3, QString()});

    Inventar& inv = Inventar::instance();
    inv.Open(true);
    QTest::qWait(200);  // the window's activation empties the list; let it pass first
    inv.Combo1->setCurrentIndex(0);
    // Setting the index alone is not relied on; the combo's handler is called directly so the list
    // follows it.
    inv.Combo1Click(0);
    // For each tab that has items, double-clicks its first one. Empty tabs are skipped, because
    // selectRow needs an existing row.
    for (const char* kind : {"leska", "hook", "kat", "prof"}) {
        inv.OpenTab(QString::fromLatin1(kind));
        if (inv.List1->count() > 0) {
            selectRow(inv.List1, 0);
            inv.List1DblClick();
        }
    }
    inv.OpenTab(QStringLiteral("leska"));
    if (inv.List1->count() > 0) {
        selectRow(inv.List1, 0);
        inv.List1Click();
    }
    inv.SlotClick(4);
    shot(&inv, QStringLiteral("inventar"));
    inv.MenuExtClick();
    // Runs the extra menu's opening animation to its end, with at most 40 ticks, before it is
    // photographed.
    for (int i = 0; i < 40 && inv.Timer1.isActive(); ++i) inv.Timer1Tick();
    shot(&inv, QStringLiteral("inventar-menu"));

    // The discard question over the backpack.
    inv.OpenTab(QStringLiteral("hook"));
    // InventRod is 0 here, and double-clicking a backpack hook then raises the discard box.
    // Answering yes through lblYesClick shows the backpack after the item is gone.
    g.InventRod = 0;
    if (inv.List1->count() > 0) {
        selectRow(inv.List1, 0);
        inv.List1DblClick();
        shot(&frmSellAllFish::instance(), QStringLiteral("discard"));
        frmSellAllFish::instance().lblYesClick();
        shot(&inv, QStringLiteral("after-discard"));
    }
    inv.InventHide();

    // Rod 1 is made current and given a float rig with weight 150, so the set-up window has a
    // float set-up to show.
    g.CurSpin = 1;
    g.Spins[1].Gruzilo = QStringLiteral("poplavok");
    g.Spins[1].SpPoplWeight = 150;
    SetDev::instance().Open();
    shot(&SetDev::instance(), QStringLiteral("setdev"));
    SetDev::instance().hide();

    Inv_Others::instance().Open();
    shot(&Inv_Others::instance(), QStringLiteral("others"));
    Inv_Others::instance().hide();
    ecform& ec = ecform::instance();
    ec.Open();
    selectRow(ec.List1, 0);
    ec.List1Click();
    shot(&ec, QStringLiteral("ecform"));
    ec.hide();

    Prodazha& prod = Prodazha::instance();
    prod.Open();
    // ShowRods fills the resale list with rods before the first row is selected and clicked.
    prod.ShowRods();
    selectRow(prod.List1, 0);
    prod.List1Click();
    shot(&prod, QStringLiteral("prodazha"));
    prod.hide();
}
