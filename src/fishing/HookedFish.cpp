/*
 * Derives two check values and a place code from a fish's weight and section. It also tests a
 * landed fish's stored WeightCode against its Weight before the fish counts, and tells the player
 * when the test fails. The scaling constants come from the included headers.
 */
#include "fishing/HookedFish.h"

#include <cmath>

#include "data/GameFunc.h"
#include "platform/Numbers.h"
#include "state/BiteState.h"
#include "state/ConfigState.h"

namespace GameFunc {

// Multiplying as unsigned makes the wrap-around defined, whereas a signed overflow would be
// undefined.
std::int32_t WeightCheckOf(std::int32_t weight) {
    // Wraps like the 32-bit field it is stored in; weights never come near the limit.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(weight) *
                                     static_cast<std::uint32_t>(WeightCheckFactor));
}

// Only the fractional part of the square root, rounded half-even to WeightCodePlaces decimals, is
// scaled and rounded; e.g. with two places, weight 2 gives root 1.4142, rounded 1.41, fraction
// about 0.41, then times WeightCodeScale.
std::int32_t WeightCodeOf(std::int32_t weight) {
    const double places = std::pow(10.0, WeightCodePlaces);
    const double root = std::sqrt(std::fabs(static_cast<double>(weight)));
    const double rounded = static_cast<double>(sw::RoundHalfEven(root * places)) / places;
    const double fraction = rounded - std::floor(rounded);
    return static_cast<std::int32_t>(sw::RoundHalfEven(fraction * WeightCodeScale));
}

// The three parts are joined as decimal text without separators; 64-bit arithmetic keeps column *
// row plus the depth term from overflowing.
QString PlaceCodeOf(std::int32_t column, std::int32_t row, std::int32_t depth) {
    const std::int64_t first = std::int64_t{PlaceColumnBase} - column;
    const std::int64_t second =
        std::int64_t{column} * row + std::int64_t{PlaceDepthFactor} * depth;
    const std::int64_t third = std::int64_t{PlaceRowBase} - row;
    return QString::number(first) + QString::number(second) + QString::number(third);
}

bool WeightCheckMatches(const HookedFish& fish) {
    return fish.WeightCheck == WeightCheckOf(fish.Weight);
}

bool WeightCodeMatches(const HookedFish& fish) {
    return fish.WeightCode == WeightCodeOf(fish.Weight);
}

// The slot is checked against the vector's size, not against 1..3, and only WeightCode is
// compared; the dialog title is text 75 when present and empty otherwise.
bool CheckLandedFish(std::int32_t slot) {
    auto& fishSlots = sw::biteState().HookedFishSlots;
    const bool ok = slot >= 0 && slot < static_cast<std::int32_t>(fishSlots.size()) &&
                    WeightCodeMatches(fishSlots[static_cast<std::size_t>(slot)]);
    if (!ok) {
        const auto& texts = sw::configState().Texts;
        const QString title = texts.size() > 75 ? texts[75] : QString();
        ShowDialog(title, QStringLiteral("Рыба не засчитана: её вес не прошёл проверку."));
    }
    return ok;
}

}  // namespace GameFunc
