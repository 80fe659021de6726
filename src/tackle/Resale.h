#pragma once
// Selling the player's own rods and reels back in the bar (Prodazha) at half the catalogue
// price.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace Resale {

// Lists the rods ("speen") or the reels ("kat") and makes that the window's mode; any other
// mode lists nothing. Row r is entry r + 1.
QStringList SetMode(const QString& mode);
// The rows of the current mode.
QStringList Rows();

// Half the catalogue price of the item in row `row` of the current mode; nullopt when its
// name is in no catalogue row or the mode lists nothing.
std::optional<std::int64_t> PriceOf(int row);
// "Цена продажи: <price>".
QString PriceLine(std::int64_t price);

enum class SaleResult { Sold, NoPrice, InWater };
// Sells the item of row `row`. A rod in the water, or a reel mounted on one, is not sold
// (the reason is shown).
SaleResult Sell(int row);

}  // namespace Resale
