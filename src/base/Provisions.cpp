#include "base/Provisions.h"
#include "online/OnlineClient.h"

#include "base/Needs.h"
#include "catch/WebPosts.h"
#include "data/GameFunc.h"
#include "platform/GameEvents.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "state/GameState.h"
#include "tackle/OwnedTackle.h"
#include "world/LocationView.h"

namespace {

QString picturePath(const QString& code) { return QStringLiteral("\\images\\dev\\%1.gif").arg(code); }

bool inRange(int row, std::int32_t count) { return row >= 0 && row < count; }

template <typename T>
QStringList names(const std::vector<T>& list, std::int32_t count) {
    QStringList out;
    for (std::int32_t i = 1; i <= count && static_cast<std::size_t>(i) < list.size(); ++i)
        out << list[static_cast<std::size_t>(i)].Name;
    return out;
}

void message(int text) { GameFunc::ShowDialog(sw::Text(75), sw::Text(text), false); }

void feed(const QString& verb, const QString& item) {
    const auto& g = sw::gs();
    if (g.WebFeedOn) GameFunc::PostFeedEvent(g.PlayerName + u' ' + verb + u' ' + item);
}

}  // namespace

namespace GroceryLogic {

QStringList ChooseShelf(const QString& shelf) {
    sw::gs().GroceryShelf = shelf;
    return Rows();
}

QStringList Rows() {
    const auto& g = sw::gs();
    if (g.GroceryShelf == kFood) return names(g.FoodCatalog, g.FoodCatalogCount);
    if (g.GroceryShelf == kDrinks) return names(g.DrinkCatalog, g.DrinkCatalogCount);
    return {};
}

namespace {
// Price and picture of a row of the chosen shelf; false for no such row.
bool rowOf(int row, std::int32_t* price, QString* picture) {
    const auto& g = sw::gs();
    if (g.GroceryShelf == kFood && inRange(row, g.FoodCatalogCount)) {
        const sw::FoodItem& f = g.FoodCatalog.at(static_cast<std::size_t>(row) + 1);
        *price = f.Price;
        *picture = f.Picture;
        return true;
    }
    if (g.GroceryShelf == kDrinks && inRange(row, g.DrinkCatalogCount)) {
        const sw::DrinkItem& d = g.DrinkCatalog.at(static_cast<std::size_t>(row) + 1);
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
    auto& g = sw::gs();
    std::int32_t price = 0;
    QString picture;
    if (!rowOf(row, &price, &picture)) return Purchase::Nothing;
    if (price > g.Money) {
        message(23);
        return Purchase::NoMoney;
    }
    g.Money -= price;
    const auto k = static_cast<std::size_t>(row) + 1;
    if (g.GroceryShelf == kFood)
        OwnedTackle::Append(g.FoodStock, g.FoodStockCount, g.FoodCatalog.at(k));
    else
        OwnedTackle::Append(g.DrinkStock, g.DrinkStockCount, g.DrinkCatalog.at(k));
    emit sw::events().moneyChanged();
    message(37);
    return Purchase::Bought;
}

}  // namespace GroceryLogic

namespace ProvisionsLogic {

void Activate() {
    auto& g = sw::gs();
    g.ProvisionsPortions.clear();
    g.ProvisionsShelf.clear();
}

QStringList ChooseShelf(const QString& shelf) {
    sw::gs().ProvisionsShelf = shelf;
    return Rows();
}

QStringList Rows() {
    const auto& g = sw::gs();
    if (g.ProvisionsShelf == GroceryLogic::kFood) return names(g.FoodStock, g.FoodStockCount);
    if (g.ProvisionsShelf == GroceryLogic::kDrinks) return names(g.DrinkStock, g.DrinkStockCount);
    return {};
}

namespace {
// Portions and picture of a row of the chosen shelf; false for no such row.
bool rowOf(int row, std::int32_t* portions, QString* picture) {
    const auto& g = sw::gs();
    if (g.ProvisionsShelf == GroceryLogic::kFood && inRange(row, g.FoodStockCount) &&
        static_cast<std::size_t>(row) + 1 < g.FoodStock.size()) {
        const sw::FoodItem& f = g.FoodStock[static_cast<std::size_t>(row) + 1];
        *portions = f.Portions;
        *picture = f.Picture;
        return true;
    }
    if (g.ProvisionsShelf == GroceryLogic::kDrinks && inRange(row, g.DrinkStockCount) &&
        static_cast<std::size_t>(row) + 1 < g.DrinkStock.size()) {
        const sw::DrinkItem& d = g.DrinkStock[static_cast<std::size_t>(row) + 1];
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
    Item& item = stock[static_cast<std::size_t>(k)];
    item.Portions -= 1;
    const Item taken = item;
    feed(verb, taken.Name);
    sw::gs().ProvisionsPortions = portionsLine(taken.Portions);
    raise(taken);
    if (taken.Portions <= 0) {
        OwnedTackle::RemoveEntry(stock, count, k);
        r.removed = true;
        r.selectRow = reselect();
    }
}

}  // namespace

void Select(int row) {
    std::int32_t portions = 0;
    QString picture;
    if (rowOf(row, &portions, &picture)) sw::gs().ProvisionsPortions = portionsLine(portions);
}

QString Picture(int row) {
    std::int32_t portions = 0;
    QString picture;
    if (!rowOf(row, &portions, &picture)) return {};
    return picturePath(picture);
}

UseResult Consume(int row) {
    auto& g = sw::gs();
    UseResult r;
    std::int32_t portions = 0;
    QString picture;
    if (!rowOf(row, &portions, &picture)) return r;
    GameFunc::ShowNeedsBars();
    sw::Randomize();
    const auto k = static_cast<std::int32_t>(row) + 1;
    r.selectRow = row;
    if (g.ProvisionsShelf == GroceryLogic::kDrinks) {
        if (g.Alcohol > 98) {
            message(348);
            r.result = Use::Refused;
            return r;
        }
        if (sw::OneOf(3) == 2) {
            ModSound::PlayWave(QStringLiteral("\\Sound\\ksh.wav"));
            Online::SendAtLocation(QStringLiteral("kash"));
        }
        r.result = Use::Drunk;
        takePortion(g.DrinkStock, g.DrinkStockCount, k, QStringLiteral("выпил"),
                    [](const sw::DrinkItem& d) { GameFunc::DrinkPortion(d.Strength); }, r);
    } else {
        if (g.Satiety > 90) {
            message(347);
            r.result = Use::Refused;
            return r;
        }
        r.result = Use::Eaten;
        takePortion(g.FoodStock, g.FoodStockCount, k, QStringLiteral("съел"),
                    [](const sw::FoodItem& f) { GameFunc::EatPortion(f.Satiety); }, r);
    }
    return r;
}

}  // namespace ProvisionsLogic
