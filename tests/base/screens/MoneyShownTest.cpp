// Every sum of money on screen follows every change of the money at once, whichever window is
// in front: a purchase, a house sold, the keepnet sold, a fine and a gift, each with the main
// menu, the hub, the shop and the fishing screen's clock hint showing the money.
#include "base/screens/WalkFixture.h"

#include <QLabel>
#include <functional>

#include "catch/FishBuyer.h"
#include "fishing/screens/Scene.h"
#include "online/Protocol.h"
#include "online/Transfers.h"
#include "platform/NumberText.h"
#include "records/HookedFish.h"
#include "state/CatchState.h"
#include "state/InventoryState.h"
#include "state/KeepnetState.h"
#include "state/PlayerState.h"
#include "state/TravelState.h"
#include "tackle/Shop.h"
#include "tackle/screens/Shop.h"
#include "travel/RealEstate.h"
#include "world/Inspector.h"

namespace mainroad {
namespace {

using namespace Qt::StringLiterals;

using MoneyShownTest = WalkTest;

// Each change is checked against the sum left by the one before it, so a display that misses one
// kind of update fails only under that change's trace.
TEST_F(MoneyShownTest, EverySumShownFollowsEveryChangeOfMoney) {
    auto& player = sw::playerState();
    auto& travel = sw::travelState();
    auto& keepnet = sw::keepnetState();
    enterProfile();
    MainMenu& menu = MainMenu::instance();
    ASSERT_TRUE(menu.isVisible());
    Baza& hub = Baza::instance();
    // The hub is shown directly, not through the menu's entry, since that entry hides the main
    // menu and all four displays must stay visible together.
    hub.showCentred();
    Shop& shop = Shop::instance();
    shop.Open();
    Scene::instance().show();
    // Enough money that the purchase returns Bought rather than being refused.
    sw::setMoney(100000);

    const struct {
        const char* what;
        std::function<void()> change;
    } changes[] = {
        {"a purchase in the shop",
         [] {
             const auto rows = ShopLogic::Listing(u"speen"_s);
             ASSERT_FALSE(rows.empty());
             ASSERT_EQ(ShopLogic::Buy(rows.front()), ShopLogic::Outcome::Bought);
         }},
        {"a house sold",
         [&] {
             travel.Houses.push_back({u"oka"_s, 40000, u"Ока"_s});
             // Houses start at index 1, so the count is the last index: one slot plus the new
             // house gives size 2 and HouseCount 1, and Sell(1) sells the new house.
             travel.HouseCount = static_cast<std::int32_t>(travel.Houses.size()) - 1;
             ASSERT_TRUE(RealEstate::Sell(travel.HouseCount));
         }},
        {"the keepnet sold",
         [&] {
             HookedFish fish;
             fish.Name = u"Лещ 3\u00a0кг"_s;
             fish.Weight = 3000;
             keepnet.UlovFish.push_back(fish);
             // The same last-index rule applies to the keepnet's count.
             keepnet.UlovCount = static_cast<std::int32_t>(keepnet.UlovFish.size()) - 1;
             // This is the action the hub's sale button sets before its question, so Yes sells the
             // keepnet.
             sw::catchState().SellAllBox.action = u"sellFish"_s;
             ASSERT_EQ(ConfirmBoxLogic::Yes(), ConfirmBoxLogic::YesResult::SoldFish);
         }},
        {"the police's fine",
         [&] {
             // The assertion requires the stop to report true with this alcohol level.
             player.Alcohol = 40;
             ASSERT_TRUE(GameFunc::PoliceStop());
         }},
        {"a gift of money",
         [] {
             sw::inventoryState().ExchangeEnabled = true;
             Transfers::Receive(sw::proto::Message{u"money"_s, {u"40"_s, u"Пётр"_s}});
         }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        const double before = player.Money;
        c.change();
        // An assertion failing inside a lambda leaves only the lambda. This check stops the test
        // before an unchanged sum would let the display checks pass trivially.
        ASSERT_NE(player.Money, before);
        const QString sum = sw::MoneyText(player.Money);
        // Each display formats the sum differently: the menu puts the dollar sign after it, and
        // the shop puts it before.
        EXPECT_EQ(menu.Label12->text(), sum + u'$');
        EXPECT_TRUE(hub.Label5->text().contains(sum)) << hub.Label5->text().toStdString();
        EXPECT_EQ(shop.LabelMoney->text(), u'$' + sum);
        EXPECT_TRUE(clockHint().contains(u"Деньги:"_s + sum)) << clockHint().toStdString();
    }
}

}  // namespace
}  // namespace mainroad
