// The shop's and the backpack's lists start at their first row when they show something else
// (another category or tab), whatever the place the list was scrolled to before; and the
// backpack opened to hand an item over says so, naming the receiver.
#include "tackle/ShopFixture.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <functional>

#include "LayoutCheck.h"
#include "state/InventoryState.h"
#include "tackle/Inventory.h"
#include "tackle/screens/Inventar.h"
#include "tackle/screens/Shop.h"

namespace shop_test {

namespace {

// The list laid out as on screen: its rows placed and its scroll bar ranged.
void laidOut(QListWidget* list) {
    QApplication::processEvents();
    list->doItemsLayout();
    QApplication::processEvents();
}

bool firstRowShown(QListWidget* list) {
    laidOut(list);
    return list->count() > 0 && list->viewport()->rect().contains(list->visualItemRect(list->item(0)));
}

}  // namespace

TEST_F(ShopTest, AListShowingSomethingElseStartsAtItsFirstRow) {
    // Long lists of each kind: baits and lures in the shop, and the same owned in the backpack.
    for (int i = 1; i <= 40; ++i) {
        addProfitRow(QStringLiteral("Наживка %1").arg(i), QStringLiteral("bait%1").arg(i), QStringLiteral("profit"), 5);
        addProfitRow(QStringLiteral("Блесна %1").arg(i), QStringLiteral("lure%1").arg(i), QStringLiteral("blesna"), 5);
        ownProfit(100 + i, QStringLiteral("profit"), QStringLiteral("Наживка %1").arg(i), QStringLiteral("bait%1").arg(i));
        ownProfit(200 + i, QStringLiteral("blesna"), QStringLiteral("Блесна %1").arg(i), QStringLiteral("lure%1").arg(i));
    }
    Shop& shop = Shop::instance();
    Inventar& backpack = Inventar::instance();
    auto category = [&shop](const char* key) {
        return [&shop, key] {
            shop.ChooseCategory(QString::fromLatin1(key));
            while (shop.Timer1.isActive()) shop.Timer1Tick();
        };
    };
    auto tab = [&backpack](const char* kind) { return [&backpack, kind] { backpack.OpenTab(QString::fromLatin1(kind)); }; };
    const struct {
        const char* what;
        std::function<void()> open;
        QListWidget* list;
        std::function<void()> first, then;
    } cases[] = {
        {"the shop's categories", [&shop] { shop.Open(); }, shop.List1, category("prof"), category("bles")},
        {"the backpack's tabs", [&backpack] { backpack.Open(false); }, backpack.List1, tab("prof"), tab("bles")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.open();
        QApplication::processEvents();  // the window is active: what its activation does is done
        c.first();
        laidOut(c.list);
        QScrollBar* bar = c.list->verticalScrollBar();
        ASSERT_GT(bar->maximum(), 0) << "the list is long enough to scroll";
        bar->setValue(bar->maximum());
        ASSERT_FALSE(firstRowShown(c.list));

        c.then();
        EXPECT_EQ(bar->value(), 0);
        EXPECT_TRUE(firstRowShown(c.list));
        EXPECT_EQ(c.list->currentRow(), -1);
    }
    shop.hide();
    backpack.hide();
}

TEST_F(ShopTest, TheBackpackInGiveModeNamesTheReceiver) {
    auto& inventory = sw::inventoryState();
    Inventar& backpack = Inventar::instance();
    inventory.GiveMode = true;
    inventory.GiveRecipient = QStringLiteral("Иннокентий Александров");
    backpack.Open(true);
    ASSERT_TRUE(backpack.GiveCaption->isVisible());
    EXPECT_TRUE(backpack.GiveCaption->text().contains(QStringLiteral("Иннокентий Александров")));
    EXPECT_FALSE(backpack.Label7->isVisible());
    // In the window's place of the hint, inside its box.
    EXPECT_EQ(backpack.GiveCaption->geometry(), backpack.Label7->geometry());
    const QStringList faults = sw::tour::layoutFaults(&backpack);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();

    // Give mode ends with the window; opened again from the menu, the hint is back.
    InventoryLogic::Deactivate();
    backpack.hide();
    backpack.Open(false);
    EXPECT_FALSE(backpack.GiveCaption->isVisible());
    EXPECT_TRUE(backpack.Label7->isVisible());
    // A name of one letter is no receiver: no give mode, no caption.
    inventory.GiveMode = true;
    inventory.GiveRecipient = QStringLiteral("*");
    backpack.Open(true);
    EXPECT_FALSE(backpack.GiveCaption->isVisible());
    backpack.hide();
}

}  // namespace shop_test
