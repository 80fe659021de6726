/*
 * Handles the grocery, which sells catalog items into the provisions stock, and the provisions
 * window, which uses up portions of that stock. Each keeps its chosen shelf in sw::baseLifeState()
 * (GroceryShelf, ProvisionsShelf). A row given by the screen is 0-based, while the catalog and
 * stock vectors are 1-based, so row r is entry r + 1. Consume raises the needs through
 * DrinkPortion or EatPortion, writes the portions line into ProvisionsPortions, and when an entry
 * runs out removes it and selects the first row left.
 */
#include "base/Provisions.h"
#include "online/OnlineClient.h"

#include "base/Needs.h"
#include "catch/WebPosts.h"
#include "data/GameFunc.h"
#include "platform/GameEvents.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "state/BaseLifeState.h"
#include "state/CatalogState.h"
#include "state/ConfigState.h"
#include "state/PlayerState.h"
#include "state/ProvisionsState.h"
#include "tackle/OwnedTackle.h"
#include "world/LocationView.h"

namespace {

QString picturePath(const QString& code) { return QStringLiteral("\\images\\dev\\%1.gif").arg(code); }

// Accepts rows 0 to count − 1.
bool inRange(int row, std::int32_t count) { return row >= 0 && row < count; }

// Lists entries 1 to count, stopping early when the vector is shorter than the count.
template <typename T>
QStringList names(const std::vector<T>& list, std::int32_t count) {
    QStringList out;
    for (std::int32_t i = 1; i <= count && static_cast<std::size_t>(i) < list.size(); ++i)
        out << list[static_cast<std::size_t>(i)].Name;
    return out;
}

void message(int text) { GameFunc::ShowDialog(sw::Text(75), sw::Text(text), false); }

// The post reads "<player> <verb> <item>" and is sent only while the web feed is on.
void feed(const QString& verb, const QString& item) {
    const auto& g = sw::playerState();
    if (g.WebFeedOn) GameFunc::PostFeedEvent(g.PlayerName + u' ' + verb + u' ' + item);
}

}  // namespace

namespace GroceryLogic {

QStringList ChooseShelf(const QString& shelf) {
    sw::baseLifeState().GroceryShelf = shelf;
    return Rows();
}

// A shelf that is neither kFood nor kDrinks gives no rows.
QStringList Rows() {
    const auto& baseLife = sw::baseLifeState();
    const auto& catalog = sw::catalogState();
    if (baseLife.GroceryShelf == kFood) return names(catalog.FoodCatalog, catalog.FoodCatalogCount);
    if (baseLife.GroceryShelf == kDrinks) return names(catalog.DrinkCatalog, catalog.DrinkCatalogCount);
    return {};
}

namespace {
// Price and picture of a row of the chosen shelf; false for no such row.
bool rowOf(int row, std::int32_t* price, QString* picture) {
    const auto& baseLife = sw::baseLifeState();
    const auto& catalog = sw::catalogState();
    if (baseLife.GroceryShelf == kFood && inRange(row, catalog.FoodCatalogCount)) {
        // Row 0 is catalog entry 1.
        const sw::FoodItem& f = catalog.FoodCatalog.at(static_cast<std::size_t>(row) + 1);
        *price = f.Price;
        *picture = f.Picture;
        return true;
    }
    if (baseLife.GroceryShelf == kDrinks && inRange(row, catalog.DrinkCatalogCount)) {
        const sw::DrinkItem& d = catalog.DrinkCatalog.at(static_cast<std::size_t>(row) + 1);
        *price = d.Price;
        *picture = d.Picture;
        return true;
    }
    return false;
}
}  // namespace

QString PriceLine(int row) {
    std::int32_t price = 0;
    QString picture;
    if (!rowOf(row, &price, &picture)) return {};
    return sw::Text(29) + QStringLiteral(": %1$").arg(price);
}

QString Picture(int row) {
    std::int32_t price = 0;
    QString picture;
    if (!rowOf(row, &price, &picture)) return {};
    return picturePath(picture);
}

Purchase Buy(int row) {
    auto& player = sw::playerState();
    auto& baseLife = sw::baseLifeState();
    auto& provisions = sw::provisionsState();
    auto& catalog = sw::catalogState();
    std::int32_t price = 0;
    QString picture;
    if (!rowOf(row, &price, &picture)) return Purchase::Nothing;
    // A price equal to the money is allowed.
    if (price > player.Money) {
        message(23);
        return Purchase::NoMoney;
    }
    sw::addMoney(-price);
    const auto k = static_cast<std::size_t>(row) + 1;
    // The bought item goes to the stock of the shelf it was bought from.
    if (baseLife.GroceryShelf == kFood)
        OwnedTackle::Append(provisions.FoodStock, provisions.FoodStockCount, catalog.FoodCatalog.at(k));
    else
        OwnedTackle::Append(provisions.DrinkStock, provisions.DrinkStockCount, catalog.DrinkCatalog.at(k));
    message(37);
    return Purchase::Bought;
}

}  // namespace GroceryLogic

namespace ProvisionsLogic {

// Clears the shelf, so Rows stays empty until ChooseShelf, and clears the portions line.
void Activate() {
    auto& g = sw::baseLifeState();
    g.ProvisionsPortions.clear();
    g.ProvisionsShelf.clear();
}

QStringList ChooseShelf(const QString& shelf) {
    sw::baseLifeState().ProvisionsShelf = shelf;
    return Rows();
}

QStringList Rows() {
    const auto& baseLife = sw::baseLifeState();
    const auto& provisions = sw::provisionsState();
    if (baseLife.ProvisionsShelf == GroceryLogic::kFood)
        return names(provisions.FoodStock, provisions.FoodStockCount);
    if (baseLife.ProvisionsShelf == GroceryLogic::kDrinks)
        return names(provisions.DrinkStock, provisions.DrinkStockCount);
    return {};
}

namespace {
// Portions and picture of a row of the chosen shelf; false for no such row.
bool rowOf(int row, std::int32_t* portions, QString* picture) {
    const auto& baseLife = sw::baseLifeState();
    const auto& provisions = sw::provisionsState();
    // Unlike the grocery's lookup, this also checks the vector's size, so a count larger than the
    // stock gives no row.
    if (baseLife.ProvisionsShelf == GroceryLogic::kFood && inRange(row, provisions.FoodStockCount) &&
        static_cast<std::size_t>(row) + 1 < provisions.FoodStock.size()) {
        const sw::FoodItem& f = provisions.FoodStock[static_cast<std::size_t>(row) + 1];
        *portions = f.Portions;
        *picture = f.Picture;
        return true;
    }
    if (baseLife.ProvisionsShelf == GroceryLogic::kDrinks && inRange(row, provisions.DrinkStockCount) &&
        static_cast<std::size_t>(row) + 1 < provisions.DrinkStock.size()) {
        const sw::DrinkItem& d = provisions.DrinkStock[static_cast<std::size_t>(row) + 1];
        *portions = d.Portions;
        *picture = d.Picture;
        return true;
    }
    return false;
}

QString portionsLine(std::int32_t portions) { return QStringLiteral("%1 ").arg(portions) + sw::Text(346); }

// After the last portion: the lists are refilled and the first entry, if any, is chosen.
int reselect() {
    if (Rows().isEmpty()) return -1;
    Select(0);
    return 0;
}

// One portion of entry k: the feed post, the portions line, the need raised; the last portion
// takes the entry out of the stock and chooses the first entry left.
template <typename Item, typename Raise>
void takePortion(std::vector<Item>& stock, std::int32_t& count, std::int32_t k, const QString& verb, Raise raise,
                 UseResult& r) {
    // The entry loses one portion before anything else, so the post, the line and the raise all
    // see the new count.
    Item& item = stock[static_cast<std::size_t>(k)];
    item.Portions -= 1;
    const Item taken = item;
    feed(verb, taken.Name);
    sw::baseLifeState().ProvisionsPortions = portionsLine(taken.Portions);
    raise(taken);
    // For example, 1 portion becomes 0: the line shows 0, the entry is removed, and reselect then
    // overwrites the line with the first remaining entry's portions.
    if (taken.Portions <= 0) {
        OwnedTackle::RemoveEntry(stock, count, k);
        r.removed = true;
        r.selectRow = reselect();
    }
}

}  // namespace

// An invalid row leaves the portions line unchanged.
void Select(int row) {
    std::int32_t portions = 0;
    QString picture;
    if (rowOf(row, &portions, &picture)) sw::baseLifeState().ProvisionsPortions = portionsLine(portions);
}

QString Picture(int row) {
    std::int32_t portions = 0;
    QString picture;
    if (!rowOf(row, &portions, &picture)) return {};
    return picturePath(picture);
}

UseResult Consume(int row) {
    auto& baseLife = sw::baseLifeState();
    auto& player = sw::playerState();
    auto& provisions = sw::provisionsState();
    UseResult r;
    std::int32_t portions = 0;
    QString picture;
    // For an invalid row, r is returned exactly as default-built.
    if (!rowOf(row, &portions, &picture)) return r;
    GameFunc::ShowNeedsBars();
    sw::Randomize();
    const auto k = static_cast<std::int32_t>(row) + 1;
    // The same row stays selected unless takePortion removes the entry and sets a new one.
    r.selectRow = row;
    if (baseLife.ProvisionsShelf == GroceryLogic::kDrinks) {
        // At 98 a drink is still allowed; DrinkPortion then caps the result at 100.
        if (player.Alcohol > 98) {
            message(348);
            r.result = Use::Refused;
            return r;
        }
        // This random roll only plays a sound and sends "kash"; it does not change whether the
        // drink is taken.
        if (sw::OneOf(3) == 2) {
            ModSound::PlayWave(QStringLiteral("\\Sound\\ksh.wav"));
            Online::SendAtLocation(QStringLiteral("kash"));
        }
        r.result = Use::Drunk;
        takePortion(provisions.DrinkStock, provisions.DrinkStockCount, k, QStringLiteral("выпил"),
                    [](const sw::DrinkItem& d) { GameFunc::DrinkPortion(d.Strength); }, r);
    } else {
        // Above 90 food is refused; EatPortion caps satiety at 100.
        if (player.Satiety > 90) {
            message(347);
            r.result = Use::Refused;
            return r;
        }
        r.result = Use::Eaten;
        takePortion(provisions.FoodStock, provisions.FoodStockCount, k, QStringLiteral("съел"),
                    [](const sw::FoodItem& f) { GameFunc::EatPortion(f.Satiety); }, r);
    }
    return r;
}

}  // namespace ProvisionsLogic
