#pragma once
// Houses at the bases: the estate agent (Nedvizhimost) sells one at the current base for its
// rating x 20000; the house list (MyNedvizh) sells one back at the price paid or starts a
// free trip to it.
#include <QString>
#include <QStringList>
#include <cstdint>

namespace RealEstate {

inline constexpr std::int32_t kPricePerRating = 20000;

std::int32_t HousePrice();
// The agent's offer line: text 370, the price and " $".
QString OfferLine();
// Buys a house here: refused without the money (text 23) or with one here already (372).
void Buy();

// The house list: opening it drops a house trip left pending. Empty when none is owned; the
// refusal (text 390) is then shown.
QStringList Open();
// The price line of house s (1-based).
QString PriceLine(std::int32_t s);
// Sells house s back at its price; the last house takes its place. False when s is no house.
bool Sell(std::int32_t s);
// A trip to house s: its base is looked up by name; true when the transport chooser is to be
// shown (the choice then starts the free journey). A house whose base no region lists is
// refused.
bool TripTo(std::int32_t s);

}  // namespace RealEstate
