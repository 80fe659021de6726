/*
 * Holds two fixed tables of price and value for drinks and dishes, indexed 1..7 and read by Drink
 * and Dish. OrderDrink and OrderDish pass the chosen item through one shared template, which tests
 * the money, then the need's limit, then serves, charges and closes the menu. Open and Close only
 * flip clockState().BarMenuOpen, and Close also redraws the needs bars.
 */
#include "base/BarMenuLogic.h"

#include <array>

#include "base/Needs.h"
#include "data/GameFunc.h"
#include "platform/GameEvents.h"
#include "state/BaseLifeState.h"
#include "state/ClockState.h"
#include "state/ConfigState.h"
#include "state/PlayerState.h"
#include "world/LocationView.h"

namespace BarMenuLogic {
namespace {

// Element 0 of each row is never on the menu.
constexpr std::array<MenuItem, kItems + 1> kDrinks{{{0, 0}, {2, 3}, {5, 4}, {10, 5}, {10, 7}, {20, 8}, {40, 7}, {70, 10}}};
// The same layout as kDrinks: row 1 costs 1 and adds 8 satiety, row 7 costs 30 and adds 70.
constexpr std::array<MenuItem, kItems + 1> kDishes{{{0, 0}, {1, 8}, {3, 15}, {4, 25}, {5, 40}, {10, 60}, {15, 50}, {30, 70}}};

bool lookUp(const std::array<MenuItem, kItems + 1>& table, int element, MenuItem* item) {
    // item may be null, so this can just test that an element exists.
    if (element < 1 || element > kItems) return false;
    if (item) *item = table[static_cast<std::size_t>(element)];
    return true;
}

// Shared order path: the money test, then the need's own limit, then payment.
template <typename Serve>
Order order(const MenuItem& item, bool refused, int refusalText, Serve serve) {
    auto& player = sw::playerState();
    auto& baseLife = sw::baseLifeState();
    // Only a price above the money fails; equal money is enough.
    if (item.Price > player.Money) {
        baseLife.BarMenuInfo = sw::Text(23);
        return Order::NoMoney;
    }
    if (refused) {
        GameFunc::ShowDialog(sw::Text(75), sw::Text(refusalText), false);
        return Order::Refused;
    }
    // The need is raised before the money is taken, and the menu closes last, which also redraws
    // the bars the serving changed.
    serve();
    sw::addMoney(-item.Price);
    Close();
    return Order::Served;
}

}  // namespace

bool Drink(int element, MenuItem* item) { return lookUp(kDrinks, element, item); }
bool Dish(int element, MenuItem* item) { return lookUp(kDishes, element, item); }

QString PriceLine(std::int32_t price) { return sw::Text(29) + QStringLiteral(": %1$").arg(price); }

void Open() { sw::clockState().BarMenuOpen = true; }

void Close() {
    sw::clockState().BarMenuOpen = false;
    GameFunc::ShowNeedsBars();
}

Order OrderDrink(int element) {
    MenuItem item;
    if (!Drink(element, &item)) return Order::Nothing;
    // Alcohol 95 may still drink; 96 is refused with text 348.
    return order(item, sw::playerState().Alcohol > 95, 348, [&] { GameFunc::DrinkPortion(item.Value); });
}

Order OrderDish(int element) {
    MenuItem item;
    if (!Dish(element, &item)) return Order::Nothing;
    // Satiety 90 may still eat; 91 is refused with text 347.
    return order(item, sw::playerState().Satiety > 90, 347, [&] { GameFunc::EatPortion(item.Value); });
}

}  // namespace BarMenuLogic
