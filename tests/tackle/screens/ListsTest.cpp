// The backpack opened to hand an item over says so, naming the receiver. (That every list,
// the shop's and the backpack's among them, starts at its first row when it shows something
// new is tests/platform/screens/ListRowsTest.cpp.)
#include "tackle/ShopFixture.h"

#include <QLabel>

#include "LayoutCheck.h"
#include "state/InventoryState.h"
#include "tackle/Inventory.h"
#include "tackle/screens/Inventar.h"
#include "tackle/screens/Shop.h"

namespace shop_test {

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
