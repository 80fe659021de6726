/*
 * Turns food and drink portions into the player's satiety and alcohol, capping each at 100 and
 * redrawing the needs bars after every portion.
 */
#include "base/Needs.h"

#include <algorithm>
#include <cmath>

#include "state/PlayerState.h"
#include "world/LocationView.h"

namespace GameFunc {

double DrinkFactor(std::int32_t satiety) {
    if (satiety <= 10) return 2.0;
    if (satiety <= 20) return 1.5;
    if (satiety <= 30) return 1.4;
    if (satiety <= 40) return 1.2;
    if (satiety <= 60) return 1.1;
    if (satiety <= 75) return 1.0;
    return 0.7;
}

std::int32_t AlcoholGain(std::int32_t strength, std::int32_t satiety) {
    // For example, strength 7 at satiety 15 gives 7 × 1.5 = 10.5, which is floored to 10.
    return static_cast<std::int32_t>(std::floor(static_cast<double>(strength) * DrinkFactor(satiety)));
}

void DrinkPortion(std::int32_t strength) {
    auto& g = sw::playerState();
    // Alcohol 95 plus a gain of 10 is held at 100.
    g.Alcohol = std::min(100, g.Alcohol + AlcoholGain(strength, g.Satiety));
    ShowNeedsBars();
}

void EatPortion(std::int32_t satiety) {
    auto& g = sw::playerState();
    g.Satiety = std::min(100, g.Satiety + satiety);
    ShowNeedsBars();
}

}  // namespace GameFunc
