/*
 * Builds the tackle shop's category lists from the catalogue tables, prices each row, fills the
 * detail panel for a clicked row and carries out purchases. Every ShopRow holds an ItemKind and an
 * index, and Price, DetailsOf and Buy look the entry up again through the same accessors. A row
 * whose index no longer fits its table therefore yields price 0, empty details or
 * Outcome::Nothing. Purchases charge through pay, append the item to the tackle state with a fresh
 * serial and play the buy sound only on Outcome::Bought. Lures take two steps: Buy answers
 * ChooseSize, and BuyLure completes the sale.
 */
#include "tackle/Shop.h"

#include "data/Catalogs.h"
#include "data/GameFunc.h"
#include "platform/NumberText.h"
#include "platform/Numbers.h"
#include "state/CatalogState.h"
#include "state/ConfigState.h"
#include "state/MapState.h"
#include "state/PlayerState.h"
#include "state/TackleState.h"
#include "state/TravelState.h"
#include "tackle/OwnedTackle.h"

namespace ShopLogic {

namespace {

// Indexed by the echo sounder row index 1..3. Entry 0 is filler so the index can be used directly.
// The names serve both as the stored item and as the picture file stem.
const char* const kEchoNames[] = {"", "depth scan", "waterscan", "fishfinder"};
constexpr std::int64_t kEchoPrices[] = {0, 500, 1000, 5000};
constexpr std::int64_t kLandingNetPrice = 15;
constexpr std::int64_t kShovelPrice = 125;
constexpr std::int64_t kSmokehousePrice = 300;

// Catalogue tables are 1-based. A row must lie within 1..count and inside the vector, else the
// result is nullptr, which callers treat as the end of a list or as no item.
template <typename T>
const T* rowOf(const std::vector<T>& table, std::int32_t count, std::int32_t i) {
    if (i < 1 || i > count || i >= static_cast<std::int32_t>(table.size())) return nullptr;
    return &table[static_cast<std::size_t>(i)];
}

const sw::CatalogRod* rod(std::int32_t i) {
    const auto& g = sw::catalogState();
    return rowOf(g.RodCatalog, g.RodCatalogCount, i);
}
const sw::CatalogLine* line(std::int32_t i) {
    const auto& g = sw::catalogState();
    return rowOf(g.LineCatalog, g.LineCatalogCount, i);
}
const sw::CatalogHook* hook(std::int32_t i) {
    const auto& g = sw::catalogState();
    return rowOf(g.HookCatalog, g.HookCatalogCount, i);
}
const sw::CatalogReel* reel(std::int32_t i) {
    const auto& g = sw::catalogState();
    return rowOf(g.ReelCatalog, g.ReelCatalogCount, i);
}
const sw::CatalogAromat* aromat(std::int32_t i) {
    const auto& g = sw::catalogState();
    return rowOf(g.AromatCatalog, g.AromatCatalogCount, i);
}
const ClassProfit* profit(std::int32_t i) {
    const auto& g = sw::catalogState();
    return rowOf(g.ProfitCatalog, g.ProfitCatalogCount, i);
}
// Only the vector size bounds this table; no count field is consulted.
const sw::CatalogPrikormka* base(std::int32_t i) {
    const auto& g = sw::catalogState();
    if (i < 1 || i >= static_cast<std::int32_t>(g.PrikormkaCatalog.size())) return nullptr;
    return &g.PrikormkaCatalog[static_cast<std::size_t>(i)];
}

// Int(MapEQuality / 100 x value): the equipment quality of the base scales what is bought.
std::int32_t scaled(std::int32_t value) {
    // For example, MapEQuality 80 and value 50 give 0.8 x 50 = 40, which is then passed through
    // sw::Int.
    const double q = sw::mapState().CurrentMap.MapEQuality / 100.0 * value;
    return static_cast<std::int32_t>(sw::Int(q));
}

// Every purchased item gets its own serial, which is what rods later use to find their parts.
std::int32_t newSerial() { return static_cast<std::int32_t>(GameFunc::NewSerialNumber()); }

QString lower(int n) { return sw::Text(n).toLower(); }

bool isLure(const ClassProfit& p) { return p.ProfitType == u"blesna" || p.ProfitType == u"vobler"; }

// Charges `price` when the player can pay; false otherwise.
bool pay(std::int64_t price) {
    auto& g = sw::playerState();
    // Money is compared as a double, so a price equal to the balance is affordable and leaves 0.
    if (g.Money < static_cast<double>(price)) return false;
    sw::addMoney(-static_cast<double>(price));
    return true;
}

void addStack(const ClassProfit& e, const QString& size) {
    // AddProfit is called on a throwaway ClassProfit. It receives the catalogue entry's fields
    // with a new serial and the chosen size.
    ClassProfit scratch;
    scratch.AddProfit(e.ProfitImya, e.ProfitSysName, e.ProfitKolvo, e.ProfitCena, e.ProfitQuality,
                      e.ProfitType, newSerial(), size, e.ProfitSubType);
}

}  // namespace

std::vector<ShopRow> Listing(const QString& category) {
    const auto& catalog = sw::catalogState();
    const auto& travel = sw::travelState();
    std::vector<ShopRow> rows;
    // Each branch stops at the first index the table cannot serve, so a count larger than the
    // table never produces extra rows.
    if (category == u"speen") {
        for (std::int32_t i = 1; i <= catalog.RodCatalogCount; ++i) {
            const auto* r = rod(i);
            if (!r) break;
            // Two rods are never listed, and two more only when the travel state's ClubKey matches
            // a particular club.
            if (r->Name == u"cardiff110" || r->Name == u"cardiff66") continue;
            if (r->Name == u"diamond40" && travel.ClubKey != u"sport fishing") continue;
            if (r->Name == u"diamond100" && travel.ClubKey != u"kelvarro") continue;
            rows.push_back({ItemKind::Rod, i, sw::RodTitle(r->Name)});
        }
    } else if (category == u"leska") {
        for (std::int32_t i = 1; i <= catalog.LineCatalogCount; ++i) {
            const auto* l = line(i);
            if (!l) break;
            rows.push_back({ItemKind::Line, i, sw::WithUnit(l->Strength, QStringLiteral("кг"))});
        }
    } else if (category == u"hook") {
        for (std::int32_t i = 1; i <= catalog.HookCatalogCount; ++i) {
            const auto* h = hook(i);
            if (!h) break;
            rows.push_back({ItemKind::Hook, i, sw::HookTitle(h->Name)});
        }
    } else if (category == u"bles") {
        for (std::int32_t i = 1; i <= catalog.ProfitCatalogCount; ++i) {
            const auto* p = profit(i);
            if (!p) break;
            if (isLure(*p)) rows.push_back({ItemKind::Lure, i, p->ProfitImya});
        }
    } else if (category == u"prof") {
        for (std::int32_t i = 1; i <= catalog.ProfitCatalogCount; ++i) {
            const auto* p = profit(i);
            if (!p) break;
            if (p->ProfitType == u"profit") rows.push_back({ItemKind::Bait, i, p->ProfitImya});
        }
        // Bases are limited to entries 1..6. A missing entry is skipped rather than ending the
        // loop.
        for (std::int32_t i = 1; i <= 6; ++i)
            if (const auto* b = base(i))
                rows.push_back({ItemKind::GroundbaitBase, i, lower(127) + u' ' + b->Name});
        for (std::int32_t i = 1; i <= catalog.AromatCatalogCount; ++i) {
            const auto* a = aromat(i);
            if (!a) break;
            rows.push_back({ItemKind::Aromat, i, lower(251) + u':' + a->Name});
        }
    } else if (category == u"akses") {
        for (std::int32_t i = 1; i <= catalog.ReelCatalogCount; ++i) {
            const auto* r = reel(i);
            if (!r) break;
            rows.push_back({ItemKind::Reel, i, sw::ReelTitle(r->Name)});
        }
        // Fixed items carry index 0 because they have no catalogue row. Echo sounders use index
        // 1..3 into kEchoNames and kEchoPrices.
        rows.push_back({ItemKind::Shovel, 0, lower(319)});
        rows.push_back({ItemKind::LandingNet, 0, lower(88)});
        rows.push_back({ItemKind::Smokehouse, 0, lower(359)});
        for (std::int32_t k = 1; k <= 3; ++k)
            rows.push_back({ItemKind::EchoSounder, k, lower(138) + u' ' + QLatin1String(kEchoNames[k])});
    }
    return rows;
}

QString ListingPicture(const QString& category) {
    // Only the line category has a picture after the list is filled; every other key gets an empty
    // string.
    return category == u"leska" ? QStringLiteral("\\images\\pic\\leska.jpg") : QString();
}

std::int64_t MarketPrice(std::int32_t cataloguePrice) {
    const auto& map = sw::mapState();
    const auto& travel = sw::travelState();
    // Worked example: MapMarketPrice 120, catalogue price 200 and ClubShopDiscount 10 give 1.2 x
    // 200 x 0.9, about 216, before sw::Int.
    const double v =
        map.CurrentMap.MapMarketPrice / 100.0 * cataloguePrice * (1.0 - travel.ClubShopDiscount / 100.0);
    return static_cast<std::int64_t>(sw::Int(v));
}

std::int64_t Price(const ShopRow& row) {
    // Lures, baits, bases and aromats are charged their catalogue price as it stands; only rods,
    // lines, hooks and reels go through MarketPrice. A row whose catalogue entry is missing costs
    // 0.
    switch (row.kind) {
    case ItemKind::Rod:
        return rod(row.index) ? MarketPrice(rod(row.index)->Price) : 0;
    case ItemKind::Line:
        return line(row.index) ? MarketPrice(line(row.index)->Price) : 0;
    case ItemKind::Hook:
        return hook(row.index) ? MarketPrice(hook(row.index)->Price) : 0;
    case ItemKind::Reel:
        return reel(row.index) ? MarketPrice(reel(row.index)->Price) : 0;
    case ItemKind::Lure:
    case ItemKind::Bait:
        return profit(row.index) ? profit(row.index)->ProfitCena : 0;
    case ItemKind::GroundbaitBase:
        return base(row.index) ? base(row.index)->Price : 0;
    case ItemKind::Aromat:
        return aromat(row.index) ? aromat(row.index)->Price : 0;
    case ItemKind::Shovel:
        return kShovelPrice;
    case ItemKind::LandingNet:
        return kLandingNetPrice;
    case ItemKind::Smokehouse:
        return kSmokehousePrice;
    case ItemKind::EchoSounder:
        return row.index >= 1 && row.index <= 3 ? kEchoPrices[row.index] : 0;
    }
    return 0;
}

Details DetailsOf(const ShopRow& row) {
    Details d;
    // Two price texts are built. priceLine is the bare number and gets '$' appended for rods and
    // lines; dollar formats the price through sw::WithUnit for the other kinds.
    const QString priceLine = sw::Text(29) + QStringLiteral(": ") + QString::number(Price(row));
    const QString dollar =
        sw::Text(29) + QStringLiteral(": ") + sw::WithUnit(Price(row), QStringLiteral("$"));
    // These setters also mark the field as set, so the caller replaces only the lines this kind
    // provides.
    auto picture = [&d](const QString& p) {
        d.pictureSet = true;
        d.picture = p;
    };
    auto info2 = [&d](const QString& t) {
        d.info2Set = true;
        d.info2 = t;
    };
    auto info3 = [&d](const QString& t) {
        d.info3Set = true;
        d.info3 = t;
    };
    switch (row.kind) {
    case ItemKind::Rod:
        if (const auto* r = rod(row.index)) {
            picture(QStringLiteral("\\images\\dev\\sp_") + r->Name + QStringLiteral(".jpg"));
            d.info1 = priceLine + u'$';
            info2(sw::Text(30));
            // LoadRating is shown divided by 1000; for example, 2500 appears as the decimal text
            // of 2.5, with text 32 as the unit.
            info3(sw::Text(31) + u' ' + sw::WithUnit(sw::DecimalText(r->LoadRating / 1000.0), sw::Text(32)));
        }
        break;
    case ItemKind::Line:
        if (const auto* l = line(row.index)) {
            d.info1 = priceLine + u'$';
            info2(sw::Text(30));
            info3(sw::Text(34) + u' ' + sw::WithUnit(l->Length, sw::Text(33)));
        }
        break;
    case ItemKind::Hook:
        if (const auto* h = hook(row.index)) {
            picture(QStringLiteral("\\images\\dev\\hk_") + h->Name + QStringLiteral(".jpg"));
            d.info1 = dollar;
            info2(sw::Text(30));
            info3(sw::Text(35) + QStringLiteral(": ") + QString::number(h->Pieces));
        }
        break;
    case ItemKind::Lure:
    case ItemKind::Bait:
        if (const auto* p = profit(row.index)) {
            picture(QStringLiteral("\\images\\dev\\") + (row.kind == ItemKind::Lure ? QStringLiteral("bl_") : QStringLiteral("pr_")) +
                    p->ProfitSysName + QStringLiteral(".jpg"));
            d.info1 = dollar;
            info2(sw::Text(30));
        }
        break;
    case ItemKind::GroundbaitBase:
        if (const auto* b = base(row.index)) {
            picture(QStringLiteral("\\images\\dev\\pr_") + b->SysName + QStringLiteral(".gif"));
            d.info1 = dollar;
        }
        break;
    case ItemKind::Aromat:
        if (const auto* a = aromat(row.index)) {
            picture(QStringLiteral("\\images\\dev\\") + a->Picture + QStringLiteral(".jpg"));
            d.info1 = dollar;
        }
        break;
    // The accessories have no property line of their own; a reel clicked before them in the same
    // list must not leave its bearings line standing under them.
    case ItemKind::LandingNet:
        picture(QStringLiteral("\\images\\pic\\podsachnik.gif"));
        d.info1 = dollar;
        info3(QString());
        break;
    case ItemKind::Shovel:
        picture(QStringLiteral("\\images\\pic\\lopata.jpg"));
        d.info1 = dollar;
        info3(QString());
        break;
    case ItemKind::Smokehouse:
        picture(QStringLiteral("\\images\\dev\\koptilna.jpg"));
        d.info1 = dollar;
        info3(QString());
        break;
    case ItemKind::EchoSounder:
        // Outside 1..3 nothing is set, and info1 stays empty.
        if (row.index >= 1 && row.index <= 3) {
            picture(QStringLiteral("\\images\\dev\\ec_") + QLatin1String(kEchoNames[row.index]) +
                    QStringLiteral(".gif"));
            d.info1 = dollar;
            info3(QString());
        }
        break;
    case ItemKind::Reel:
        if (const auto* r = reel(row.index)) {
            picture(QStringLiteral("\\images\\dev\\kt_") + r->Name + QStringLiteral(".jpg"));
            d.info1 = dollar;
            info2(sw::Text(30));
            info3(sw::Text(36) + QStringLiteral(": ") + QString::number(r->ShownValue));
        }
        break;
    }
    return d;
}

QString StatusText(Outcome o) {
    switch (o) {
    case Outcome::Bought:
        return sw::Text(37);
    case Outcome::TooLittleMoney:
        return sw::Text(23);
    case Outcome::AlreadyOwned:
        return sw::Text(89);
    case Outcome::ChooseSize:
    case Outcome::Nothing:
        break;
    }
    return QString();
}

Outcome Buy(const ShopRow& row) {
    auto& g = sw::tackleState();
    // The price is taken once, before the switch. For fixed items it is the constant. For
    // catalogue kinds it is 0 when the row is missing, but those branches then skip the purchase
    // anyway.
    const std::int64_t price = Price(row);
    // One-of-a-kind items check ownership before charging, so a second attempt costs nothing and
    // answers AlreadyOwned. The flag is set only after payment succeeds.
    auto oneOff = [&](bool& owned) {
        if (owned) return Outcome::AlreadyOwned;
        if (!pay(price)) return Outcome::TooLittleMoney;
        owned = true;
        return Outcome::Bought;
    };
    Outcome out = Outcome::Nothing;
    switch (row.kind) {
    case ItemKind::Rod:
        if (const auto* r = rod(row.index)) {
            // Each catalogue branch charges first and returns TooLittleMoney at once, which also
            // skips the buy sound at the end.
            if (!pay(price)) return Outcome::TooLittleMoney;
            ClassSpin s;
            s.SpName = r->Name;
            // The rod's load is scaled by the map's equipment quality, as are line strength, hook
            // quality and reel quality and resource below. The stored price stays the catalogue
            // one.
            s.SpWeight = scaled(r->LoadRating);
            s.SpSN = newSerial();
            OwnedTackle::Append(g.Spins, g.SpinCount, s);
            out = Outcome::Bought;
        }
        break;
    case ItemKind::Line:
        if (const auto* l = line(row.index)) {
            if (!pay(price)) return Outcome::TooLittleMoney;
            OwnedTackle::AppendLine(sw::OwnedLine{scaled(l->Strength), l->Price, l->Length, newSerial()});
            out = Outcome::Bought;
        }
        break;
    case ItemKind::Hook:
        if (const auto* h = hook(row.index)) {
            if (!pay(price)) return Outcome::TooLittleMoney;
            OwnedTackle::AppendHook(sw::OwnedHook{h->Name, h->Price, scaled(h->Quality), h->Pieces, newSerial()});
            out = Outcome::Bought;
        }
        break;
    case ItemKind::Reel:
        if (const auto* r = reel(row.index)) {
            if (!pay(price)) return Outcome::TooLittleMoney;
            OwnedTackle::AppendReel(sw::OwnedReel{r->Name, r->Price, scaled(r->Quality), r->SpareValue,
                                                  r->ShownValue, newSerial(), 0, scaled(r->Resource)});
            out = Outcome::Bought;
        }
        break;
    case ItemKind::Lure:
        // Nothing is charged here; the caller opens the size choice and finishes through BuyLure.
        return profit(row.index) ? Outcome::ChooseSize : Outcome::Nothing;
    case ItemKind::Bait:
        if (const auto* p = profit(row.index)) {
            if (!pay(price)) return Outcome::TooLittleMoney;
            // Baits are always added in size "S".
            addStack(*p, QStringLiteral("S"));
            out = Outcome::Bought;
        }
        break;
    case ItemKind::GroundbaitBase:
        if (const auto* b = base(row.index)) {
            if (!pay(price)) return Outcome::TooLittleMoney;
            OwnedTackle::Append(g.PrikormkaBases, g.PrikormkaBaseCount, sw::OwnedPrikormka{b->Name, b->SysName, 0});
            out = Outcome::Bought;
        }
        break;
    case ItemKind::Aromat:
        if (const auto* a = aromat(row.index)) {
            if (!pay(price)) return Outcome::TooLittleMoney;
            OwnedTackle::Append(g.Aromats, g.AromatCount, sw::OwnedAromat{a->Name, a->Picture, a->Price, a->Uses});
            out = Outcome::Bought;
        }
        break;
    case ItemKind::LandingNet:
        out = oneOff(g.HasLandingNet);
        break;
    case ItemKind::Shovel:
        out = oneOff(g.HasShovel);
        break;
    case ItemKind::Smokehouse:
        out = oneOff(g.HasSmokehouse);
        break;
    case ItemKind::EchoSounder:
        if (row.index >= 1 && row.index <= 3) {
            if (!pay(price)) return Outcome::TooLittleMoney;
            // Each purchase appends another entry. Unlike the shovel, net and smokehouse, echo
            // sounders are not checked for prior ownership.
            OwnedTackle::Append(g.EchoSounders, g.EchoSounderCount, QString::fromLatin1(kEchoNames[row.index]));
            out = Outcome::Bought;
        }
        break;
    }
    if (out == Outcome::Bought) ModSound::PlayWave(QStringLiteral("\\Sound\\buy.wav"));
    return out;
}

Outcome BuyLure(const ShopRow& row, const QString& size) {
    if (row.kind != ItemKind::Lure) return Outcome::Nothing;
    const auto* p = profit(row.index);
    if (!p) return Outcome::Nothing;
    // Charges the catalogue price directly, as Price does for lures, and adds the stack in the
    // chosen size. No sound is played on this path.
    if (!pay(p->ProfitCena)) return Outcome::TooLittleMoney;
    addStack(*p, size);
    return Outcome::Bought;
}

QString MoneyText() {
    return u'$' + sw::MoneyText(sw::playerState().Money);
}

}  // namespace ShopLogic
