/*
 * Runs the resale window for rods ("speen") or reels ("kat"). SetMode stores the kind in
 * ResaleMode and every other call reads it, so it must be set first. keys() lists entries 1..count
 * of the matching list, which makes row r entry r + 1. A row's price is half its catalogue price,
 * found by name. Sell refuses a rod or reel that is in use; otherwise it pays the player, removes
 * the entry by the move-last-into-k rule and then repairs the fishing scene's rod slots and every
 * rod's links.
 */
#include "tackle/Resale.h"

#include "data/Catalogs.h"
#include "data/GameFunc.h"
#include "fishing/ClassSpin.h"
#include "platform/Numbers.h"
#include "state/CatalogState.h"
#include "state/ConfigState.h"
#include "state/InventoryState.h"
#include "state/PlayerState.h"
#include "state/SceneModelState.h"
#include "state/TackleState.h"
#include "tackle/OwnedTackle.h"
#include "tackle/TackleLinks.h"

namespace Resale {

namespace {

template <typename T>
std::optional<std::int32_t> catalogPrice(const std::vector<T>& table, std::int32_t count, const QString& name) {
    // The first catalogue row with that exact name wins; a name missing from the catalogue gives
    // no price.
    for (std::int32_t i = 1; i <= count && i < static_cast<std::int32_t>(table.size()); ++i)
        if (table[static_cast<std::size_t>(i)].Name == name) return table[static_cast<std::size_t>(i)].Price;
    return std::nullopt;
}

void sellRod(std::int32_t k, std::int64_t price) {
    auto& tackle = sw::tackleState();
    auto& scene = sw::sceneModel();
    auto& inventory = sw::inventoryState();
    sw::addMoney(static_cast<double>(price));
    tackle.CurSpin = 0;
    // Read before removal, since the count drops by one.
    const std::int32_t last = tackle.SpinCount;
    OwnedTackle::RemoveEntry(tackle.Spins, tackle.SpinCount, k);
    // The last rod now lives at k: a slot that showed it follows it there.
    for (std::size_t s = 1; s <= 3; ++s) {
        // With four rods, selling rod 2 moves rod 4 to index 2, and a slot tagged 4 becomes 2;
        // selling rod 4 itself moves nothing, which the last != k test skips.
        if (scene.SpeenPic[s].Tag == last && last != k) {
            scene.SpeenPic[s].Tag = k;
            scene.Popl[s].Tag = k;
            scene.Sled[s].Tag = k;
        }
    }
    GameFunc::RebindSceneRods();
    // The inventory's chosen rod is cleared when it was the sold one or now lies past the
    // shortened list.
    if (inventory.InventRod > tackle.SpinCount || inventory.InventRod == k) inventory.InventRod = 0;
    TackleLinks::ResolveAllRods();
}

void sellReel(std::int32_t k, std::int64_t price) {
    auto& tackle = sw::tackleState();
    sw::addMoney(static_cast<double>(price));
    // The serial is taken before removal, since RemoveReel overwrites slot k with the last reel.
    const std::int32_t serial = tackle.Reels[static_cast<std::size_t>(k)].SerialNumber;
    OwnedTackle::UnlinkReelSerial(serial);
    OwnedTackle::RemoveReel(k);
    TackleLinks::ResolveAllRods();
}

}  // namespace

QStringList SetMode(const QString& mode) {
    auto& g = sw::inventoryState();
    // Any other mode clears ResaleMode, so the lists, prices and sales all see an empty list.
    g.ResaleMode = (mode == u"speen" || mode == u"kat") ? mode : QString();
    return Rows();
}

namespace {

// The names of the listed items as saves and the catalogues know them.
QStringList keys() {
    const auto& inventory = sw::inventoryState();
    const auto& tackle = sw::tackleState();
    QStringList names;
    if (inventory.ResaleMode == u"speen") {
        for (std::int32_t i = 1; i <= tackle.SpinCount && i < static_cast<std::int32_t>(tackle.Spins.size());
             ++i)
            names << tackle.Spins[static_cast<std::size_t>(i)].SpName;
    } else if (inventory.ResaleMode == u"kat") {
        for (std::int32_t i = 1; i <= tackle.ReelCount && i < static_cast<std::int32_t>(tackle.Reels.size());
             ++i)
            names << tackle.Reels[static_cast<std::size_t>(i)].Name;
    }
    return names;
}

}  // namespace

QStringList Rows() {
    QStringList rows = keys();
    for (QString& r : rows)
        r = sw::inventoryState().ResaleMode == u"speen" ? sw::RodTitle(r) : sw::ReelTitle(r);
    return rows;
}

std::optional<std::int64_t> PriceOf(int row) {
    const auto& inventory = sw::inventoryState();
    const auto& catalog = sw::catalogState();
    const QStringList rows = keys();
    if (row < 0 || row >= rows.size()) return std::nullopt;
    std::optional<std::int32_t> p;
    if (inventory.ResaleMode == u"speen")
        p = catalogPrice(catalog.RodCatalog, catalog.RodCatalogCount, rows[row]);
    else if (inventory.ResaleMode == u"kat")
        p = catalogPrice(catalog.ReelCatalog, catalog.ReelCatalogCount, rows[row]);
    if (!p) return std::nullopt;
    // A reel listed at 80 sells for 40.
    return static_cast<std::int64_t>(sw::Int(*p / 2.0));
}

QString PriceLine(std::int64_t price) { return QStringLiteral("Цена продажи: ") + QString::number(price); }

SaleResult Sell(int row) {
    auto& inventory = sw::inventoryState();
    auto& tackle = sw::tackleState();
    const auto price = PriceOf(row);
    if (!price) return SaleResult::NoPrice;
    const std::int32_t k = row + 1;
    if (inventory.ResaleMode == u"speen") {
        // Only rows with a price get here, so k lies within 1..count.
        if (tackle.Spins[static_cast<std::size_t>(k)].SpInWater) {
            GameFunc::ShowDialog(sw::Text(75), sw::Text(80));
            return SaleResult::InWater;
        }
        sellRod(k, *price);
    } else {
        if (TackleLinks::ReelMounted(tackle.Reels[static_cast<std::size_t>(k)].SerialNumber, true)) {
            GameFunc::ShowDialog(sw::Text(75), sw::Text(293));
            return SaleResult::InWater;
        }
        sellReel(k, *price);
    }
    return SaleResult::Sold;
}

}  // namespace Resale
