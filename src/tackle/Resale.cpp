#include "tackle/Resale.h"

#include "data/Catalogs.h"
#include "data/GameFunc.h"
#include "fishing/ClassSpin.h"
#include "platform/Numbers.h"
#include "state/GameState.h"
#include "tackle/OwnedTackle.h"
#include "tackle/TackleLinks.h"

namespace Resale {

namespace {

template <typename T>
std::optional<std::int32_t> catalogPrice(const std::vector<T>& table, std::int32_t count, const QString& name) {
    for (std::int32_t i = 1; i <= count && i < static_cast<std::int32_t>(table.size()); ++i)
        if (table[static_cast<std::size_t>(i)].Name == name) return table[static_cast<std::size_t>(i)].Price;
    return std::nullopt;
}

void sellRod(std::int32_t k, std::int64_t price) {
    auto& g = sw::gs();
    g.Money += static_cast<double>(price);
    g.CurSpin = 0;
    const std::int32_t last = g.SpinCount;
    OwnedTackle::RemoveEntry(g.Spins, g.SpinCount, k);
    // The last rod now lives at k: a slot that showed it follows it there.
    for (std::size_t s = 1; s <= 3; ++s) {
        if (g.SpeenPic[s].Tag == last && last != k) {
            g.SpeenPic[s].Tag = k;
            g.Popl[s].Tag = k;
            g.Sled[s].Tag = k;
        }
    }
    GameFunc::RebindSceneRods();
    if (g.InventRod > g.SpinCount || g.InventRod == k) g.InventRod = 0;
    TackleLinks::ResolveAllRods();
}

void sellReel(std::int32_t k, std::int64_t price) {
    auto& g = sw::gs();
    g.Money += static_cast<double>(price);
    const std::int32_t serial = g.Reels[static_cast<std::size_t>(k)].SerialNumber;
    OwnedTackle::UnlinkReelSerial(serial);
    OwnedTackle::RemoveReel(k);
    TackleLinks::ResolveAllRods();
}

}  // namespace

QStringList SetMode(const QString& mode) {
    auto& g = sw::gs();
    g.ResaleMode = (mode == u"speen" || mode == u"kat") ? mode : QString();
    return Rows();
}

namespace {

// The names of the listed items as saves and the catalogues know them.
QStringList keys() {
    const auto& g = sw::gs();
    QStringList names;
    if (g.ResaleMode == u"speen") {
        for (std::int32_t i = 1; i <= g.SpinCount && i < static_cast<std::int32_t>(g.Spins.size()); ++i)
            names << g.Spins[static_cast<std::size_t>(i)].SpName;
    } else if (g.ResaleMode == u"kat") {
        for (std::int32_t i = 1; i <= g.ReelCount && i < static_cast<std::int32_t>(g.Reels.size()); ++i)
            names << g.Reels[static_cast<std::size_t>(i)].Name;
    }
    return names;
}

}  // namespace

QStringList Rows() {
    QStringList rows = keys();
    for (QString& r : rows) r = sw::gs().ResaleMode == u"speen" ? sw::RodTitle(r) : sw::ReelTitle(r);
    return rows;
}

std::optional<std::int64_t> PriceOf(int row) {
    const auto& g = sw::gs();
    const QStringList rows = keys();
    if (row < 0 || row >= rows.size()) return std::nullopt;
    std::optional<std::int32_t> p;
    if (g.ResaleMode == u"speen")
        p = catalogPrice(g.RodCatalog, g.RodCatalogCount, rows[row]);
    else if (g.ResaleMode == u"kat")
        p = catalogPrice(g.ReelCatalog, g.ReelCatalogCount, rows[row]);
    if (!p) return std::nullopt;
    return static_cast<std::int64_t>(sw::Int(*p / 2.0));
}

QString PriceLine(std::int64_t price) { return QStringLiteral("Цена продажи: ") + QString::number(price); }

SaleResult Sell(int row) {
    auto& g = sw::gs();
    const auto price = PriceOf(row);
    if (!price) return SaleResult::NoPrice;
    const std::int32_t k = row + 1;
    if (g.ResaleMode == u"speen") {
        if (g.Spins[static_cast<std::size_t>(k)].SpInWater) {
            GameFunc::ShowDialog(sw::Text(75), sw::Text(80));
            return SaleResult::InWater;
        }
        sellRod(k, *price);
    } else {
        if (TackleLinks::ReelMounted(g.Reels[static_cast<std::size_t>(k)].SerialNumber, true)) {
            GameFunc::ShowDialog(sw::Text(75), sw::Text(293));
            return SaleResult::InWater;
        }
        sellReel(k, *price);
    }
    return SaleResult::Sold;
}

}  // namespace Resale
