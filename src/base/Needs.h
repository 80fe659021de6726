#pragma once
// Hunger and drink: how a portion raises the player's satiety and alcohol. The bar menu, the
// provisions and the drink another player buys for the whole bar all go through here.
#include <cstdint>

namespace GameFunc {

// The factor by which satiety scales a drink's strength: 2.0 up to 10, 1.5 to 20, 1.4 to 30,
// 1.2 to 40, 1.1 to 60, 1.0 to 75, 0.7 above (each band includes its upper bound).
double DrinkFactor(std::int32_t satiety);
// Alcohol a drink of strength `strength` adds at `satiety`: the whole part of the product.
std::int32_t AlcoholGain(std::int32_t strength, std::int32_t satiety);

// One drink of strength `strength` at the current satiety, capped at 100.
void DrinkPortion(std::int32_t strength);
// One portion of food worth `satiety`, capped at 100.
void EatPortion(std::int32_t satiety);

}  // namespace GameFunc
