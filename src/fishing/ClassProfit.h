#pragma once
// The player's bait list as a whole (a stack itself is records/ClassProfit.h; its members are
// defined in fishing/ClassProfit.cpp).
#include <QString>
#include <cstdint>

#include "records/ClassProfit.h"

namespace ClassProfitList {
// ProfitReduction on entry k of Profits; the empty text when k is not in 1..ProfitCount.
QString ProfitReductionAt(std::int32_t k);
// The start-up reset of the player's bait list (ActivateMassProfit on a scratch object).
void ActivateMassProfit();
}  // namespace ClassProfitList
