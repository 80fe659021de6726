#pragma once
// The bar menu: seven drinks and seven dishes at fixed prices, ordered on the spot.
#include <QString>
#include <cstdint>

namespace BarMenuLogic {

inline constexpr int kItems = 7;

struct MenuItem {
    std::int32_t Price = 0;
    std::int32_t Value = 0;  // a drink's strength, a dish's satiety
};
// Items 1..7; nothing for any other number.
bool Drink(int element, MenuItem* item);
bool Dish(int element, MenuItem* item);

// The information line under the mouse: text 29 + ": <price>$".
QString PriceLine(std::int32_t price);

// Opened from the bar: BarMenuOpen is set. Closed (close label, an order, another window):
// BarMenuOpen is cleared and the needs bars redrawn.
void Open();
void Close();

enum class Order {
    Served,   // paid and the need raised; the menu closes
    NoMoney,  // the information line shows text 23; nothing else changes
    Refused,  // too drunk (348) or too full (347), shown in the game dialog; nothing paid
    Nothing,  // no such item
};
// The money test comes first: a player short of money and also too drunk sees only text 23.
Order OrderDrink(int element);
Order OrderDish(int element);

}  // namespace BarMenuLogic
