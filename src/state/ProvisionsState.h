#pragma once
// The player's provisions and the small possessions bought at the bar and the news stand.
#include <QString>
#include <cstdint>
#include <vector>

#include "state/CatalogState.h"

namespace sw {

struct ProvisionsState {
    // Entry 0 holds nothing; entries 1..count are the player's, in the order bought.
    std::vector<FoodItem> FoodStock = std::vector<FoodItem>(1);
    std::int32_t FoodStockCount = 0;
    std::vector<DrinkItem> DrinkStock = std::vector<DrinkItem>(1);
    std::int32_t DrinkStockCount = 0;

    bool HasExplosive = false;
    QString ExplosiveSize;  // "small", "medium" or "big"
    QString NewspaperDay;   // the day today's newspaper was bought
};

ProvisionsState& provisionsState();

}  // namespace sw
