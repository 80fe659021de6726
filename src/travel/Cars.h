#pragma once
// The car dealer (BuyCar), the player's car (ShowMycar) and the weekly tour (Tur).
#include <QString>
#include <cstdint>

namespace Cars {

// Dealer rows 1..3: "bad" 1500, "normal" 12000, "super" 80000.
QString ClassOf(std::int32_t row);
std::int32_t PriceOf(std::int32_t row);
// The dealer's information line under car `row`: text 370 and its price.
QString Hint(std::int32_t row);
// Buys the car of `row`: the new one replaces the old one without refund. The class already
// owned is not sold again.
void Buy(std::int32_t row);
// "\images\pic\car_<class>.gif", or empty without a car.
QString Picture();

}  // namespace Cars

namespace Tour {

struct Lines {
    QString base, text, days, transport, price;  // Label2, Label3, Label5, Label6, Label7
};
Lines Describe();
// Buys the week's tour and starts its journey; refused without the money (text 23) or when its
// base is found in no region. True when the journey started.
bool Buy();

}  // namespace Tour
