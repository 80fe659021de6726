#pragma once
// The newspaper stand and the notice board of a base: buying the day's newspaper, the five fish
// buyers, the golden crucian buyer and the bamboo rod for a player without any rod. Messages go
// through GameFunc::ShowDialog; the screens only hide and show windows.
#include <QString>
#include <cstdint>

namespace NewsStand {

// Buys today's newspaper for 2: refused once bought today (text 237 and the weekday) or
// without the money (text 23). The page is composed first and paid for only when it is
// there. True when bought (the stand hides).
bool BuyNewspaper();

// The notice board's offers, by the marker that carries them.
enum class Offer { GoldCrucian = 1, Amur = 2, BambooRod = 3, Okun = 4, Som = 6, Sazan = 7, Rak = 8 };
void TakeOffer(Offer offer);

}  // namespace NewsStand
