// The drink factor, the bar menu's orders and refusals, and the pace of the clock in the bar.
#include "support/MainRoadFixture.h"

#include "base/BarLogic.h"
#include "base/BarMenuLogic.h"
#include "base/Needs.h"
#include "state/BaseLifeState.h"
#include "state/ClockState.h"
#include "state/PlayerState.h"
#include "state/SceneControlState.h"

namespace {

using BarMenuTest = mainroad::MainRoadTest;

// Each satiety band is checked at both of its ends. For example, 10 still gives 2.0 and 11 already
// gives 1.5, so moving any bound by one breaks a case here.
TEST(DrinkFactor, BandsIncludeTheirUpperBound) {
    struct Case { int satiety; double factor; };
    const Case cases[] = {{0, 2.0},  {10, 2.0}, {11, 1.5}, {20, 1.5}, {21, 1.4}, {30, 1.4}, {31, 1.2},
                          {40, 1.2}, {41, 1.1}, {60, 1.1}, {61, 1.0}, {75, 1.0}, {76, 0.7}, {100, 0.7}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(GameFunc::DrinkFactor(c.satiety), c.factor) << c.satiety;
}

// The gain is strength times factor, with the fraction dropped. Strength 7 at satiety 25 is 7 ×
// 1.4 = 9.8, kept as 9. Strength 3 at satiety 76 is 3 × 0.7 = 2.1, kept as 2.
TEST(DrinkFactor, AlcoholGainKeepsTheWholePartOfTheProduct) {
    // One satiety from each band: <=10, 11-20, 21-30, 31-40, 41-60, 61-75, >=76.
    const int satieties[] = {10, 11, 25, 35, 50, 75, 76};
    struct Row { int strength; int gains[7]; };
    const Row rows[] = {{3, {6, 4, 4, 3, 3, 3, 2}},   {4, {8, 6, 5, 4, 4, 4, 2}},   {5, {10, 7, 7, 6, 5, 5, 3}},
                        {7, {14, 10, 9, 8, 7, 7, 4}}, {8, {16, 12, 11, 9, 8, 8, 5}}, {10, {20, 15, 14, 12, 11, 10, 7}}};
    for (const auto& r : rows)
        for (int b = 0; b < 7; ++b)
            EXPECT_EQ(GameFunc::AlcoholGain(r.strength, satieties[b]), r.gains[b])
                << "strength " << r.strength << " satiety " << satieties[b];
}

// Both tables accept only elements 1..7, so Drink(0) and Dish(8) fail. In this fixture texts
// appear as T and their number, so element 2's price line is text 29, a colon and its price.
TEST_F(BarMenuTest, MenuTablesHoldSevenItemsEach) {
    BarMenuLogic::MenuItem item;
    EXPECT_FALSE(BarMenuLogic::Drink(0, &item));
    EXPECT_FALSE(BarMenuLogic::Dish(8, &item));
    ASSERT_TRUE(BarMenuLogic::Drink(7, &item));
    EXPECT_EQ(item.Price, 70);
    EXPECT_EQ(item.Value, 10);
    ASSERT_TRUE(BarMenuLogic::Dish(5, &item));
    EXPECT_EQ(item.Price, 10);
    EXPECT_EQ(item.Value, 60);
    EXPECT_EQ(BarMenuLogic::PriceLine(2), QStringLiteral("T29: 2$"));
}

// The cases pin the order of the checks. Money is checked first: a player who is short and also
// drunk or full gets only the money refusal, T23 in the info line. The next check is alcohol for
// drinks, refused from 96, or satiety for dishes, refused from 91; each refusal shows one dialog
// and takes no money. For example, drink 1 costs 2 and adds 3 at satiety 70, while drink 7 at
// satiety 10 adds 10 × 2.0 = 20.
TEST_F(BarMenuTest, OrdersAndTheirRefusals) {
    using O = BarMenuLogic::Order;
    struct Case {
        const char* name;
        bool drink;
        int element;
        double money;
        int alcohol, satiety;
        O result;
        double moneyAfter;
        int alcoholAfter, satietyAfter;
        const char* dialog;  // "" none
        const char* info;    // information line afterwards
    };
    const Case cases[] = {
        {"money equal to the price", true, 1, 2, 0, 70, O::Served, 0, 3, 70, "", ""},
        {"one short", true, 1, 1.99, 0, 70, O::NoMoney, 1.99, 0, 70, "", "T23"},
        {"alcohol 95 served", true, 1, 50, 95, 70, O::Served, 48, 98, 70, "", ""},
        {"alcohol 96 refused", true, 1, 50, 96, 70, O::Refused, 50, 96, 70, "T348", ""},
        {"short and drunk: only the money", true, 7, 10, 99, 70, O::NoMoney, 10, 99, 70, "", "T23"},
        {"satiety 10, drink 7", true, 7, 100, 0, 10, O::Served, 30, 20, 10, "", ""},
        {"satiety 11, drink 7", true, 7, 100, 0, 11, O::Served, 30, 15, 11, "", ""},
        {"satiety 75, drink 7", true, 7, 100, 0, 75, O::Served, 30, 10, 75, "", ""},
        {"satiety 76, drink 7", true, 7, 100, 0, 76, O::Served, 30, 7, 76, "", ""},
        {"drink 3 at 25", true, 3, 100, 0, 25, O::Served, 90, 7, 25, "", ""},
        {"drink 3 at 35", true, 3, 100, 0, 35, O::Served, 90, 6, 35, "", ""},
        {"capped at 100", true, 7, 100, 95, 0, O::Served, 30, 100, 0, "", ""},
        {"satiety 90 served and capped", false, 7, 30, 0, 90, O::Served, 0, 0, 100, "", ""},
        {"satiety 91 refused", false, 1, 30, 0, 91, O::Refused, 30, 0, 91, "T347", ""},
        {"dish short and full", false, 7, 29, 0, 95, O::NoMoney, 29, 0, 95, "", "T23"},
    };
    // Each case resets money, alcohol, satiety, dialogs and the info line on the shared fixture,
    // then calls Open so the menu is open before the order is placed.
    for (const auto& c : cases) {
        auto& baseLife = sw::baseLifeState();
        auto& player = sw::playerState();
        auto& clock = sw::clockState();
        auto& sceneControl = sw::sceneControlState();
        ui->dialogs.clear();
        baseLife.BarMenuInfo.clear();
        sw::setMoney(c.money);
        player.Alcohol = c.alcohol;
        player.Satiety = c.satiety;
        BarMenuLogic::Open();
        const O r = c.drink ? BarMenuLogic::OrderDrink(c.element) : BarMenuLogic::OrderDish(c.element);
        EXPECT_EQ(r, c.result) << c.name;
        EXPECT_DOUBLE_EQ(player.Money, c.moneyAfter) << c.name;
        EXPECT_EQ(player.Alcohol, c.alcoholAfter) << c.name;
        EXPECT_EQ(player.Satiety, c.satietyAfter) << c.name;
        EXPECT_EQ(baseLife.BarMenuInfo, QString::fromUtf8(c.info)) << c.name;
        // An empty dialog string means no dialog was expected at all. Otherwise exactly one dialog
        // is expected, under title T75.
        if (*c.dialog) {
            ASSERT_EQ(ui->dialogs.size(), 1u) << c.name;
            EXPECT_EQ(ui->dialogs[0].title, QStringLiteral("T75"));
            EXPECT_EQ(ui->dialogs[0].text, QString::fromUtf8(c.dialog)) << c.name;
        } else {
            EXPECT_TRUE(ui->dialogs.empty()) << c.name;
        }
        // An order closes the menu; a refusal leaves it open.
        EXPECT_EQ(clock.BarMenuOpen, r != O::Served) << c.name;
        // After a served order, the alcohol value shown on screen must follow the player's new
        // value.
        if (r == O::Served) {
            EXPECT_EQ(sceneControl.AlcoholShown, player.Alcohol) << c.name;
        }
    }
}

// Offline in the bar, the clock interval shortens as alcohol rises: 59 keeps 15000, 60 gives 7500,
// 80 gives 4500 and 100 gives 1500. Online, 100 still gives 15000. Alcohol is set after Enter, and
// the interval is read after one tick, so the new pace is taken up on the tick.
TEST_F(BarMenuTest, ClockRunsFasterForADrunkPlayerInTheBarOffline) {
    struct Case { int alcohol; bool online; int interval; };
    const Case cases[] = {{59, false, 15000}, {60, false, 7500}, {80, false, 4500}, {100, false, 1500}, {100, true, 15000}};
    for (const auto& c : cases) {
        auto& player = sw::playerState();
        auto& clock = sw::clockState();
        player.GameMinute = 0;
        player.IsOnline = c.online;
        player.Satiety = 70;
        clock.ClockInterval = GameClock::kNormalInterval;
        BarLogic::Enter();
        player.Alcohol = c.alcohol;
        ticks(1);
        EXPECT_EQ(clock.ClockInterval, c.interval) << c.alcohol << (c.online ? " online" : "");
        BarLogic::Leave();
        // Leaving the bar restores the normal interval and clears InBar, whatever the alcohol
        // level was.
        EXPECT_EQ(clock.ClockInterval, GameClock::kNormalInterval);
        EXPECT_FALSE(clock.InBar);
    }
}

// The interval is worked out again on every tick. Dropping to 59 while still in the bar brings it
// back from 1500 to 15000 after a single tick.
TEST_F(BarMenuTest, SoberAgainInTheBarTheClockSlowsDown) {
    auto& player = sw::playerState();
    auto& clock = sw::clockState();
    BarLogic::Enter();
    player.Alcohol = 100;
    ticks(1);
    EXPECT_EQ(clock.ClockInterval, 1500);
    player.Alcohol = 59;
    ticks(1);
    EXPECT_EQ(clock.ClockInterval, 15000);
}

}  // namespace
