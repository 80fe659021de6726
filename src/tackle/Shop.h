#pragma once
// The tackle shop: what each of its six categories lists, the price of every line, the
// details shown for a line and the purchase. Each list line carries the catalogue row (or
// fixed item) it was made from; details and purchase work from that, never from the text.
#include <QString>
#include <cstdint>
#include <vector>

namespace ShopLogic {

enum class ItemKind {
    Rod,             // RodCatalog row
    Line,            // LineCatalog row
    Hook,            // HookCatalog row
    Lure,            // ProfitCatalog entry of type "blesna" or "vobler"
    Bait,            // ProfitCatalog entry of type "profit"
    GroundbaitBase,  // PrikormkaCatalog entry 1..6
    Aromat,          // AromatCatalog row
    Reel,            // ReelCatalog row
    Shovel,
    LandingNet,
    Smokehouse,
    EchoSounder,     // index 1 "depth scan", 2 "waterscan", 3 "fishfinder"
};

struct ShopRow {
    ItemKind kind = ItemKind::Rod;
    std::int32_t index = 0;
    QString text;
};

// The lines of a category key ("speen", "leska", "hook", "bles", "prof", "akses"), in the
// shop's order; nothing for any other key.
std::vector<ShopRow> Listing(const QString& category);
// Whether the category shows the line picture after filling ("leska").
QString ListingPicture(const QString& category);

// The price the shop shows and charges.
std::int64_t Price(const ShopRow& row);
// Rods, lines, hooks and reels: the base's market percentage and the club's discount.
std::int64_t MarketPrice(std::int32_t cataloguePrice);

// What a click on a line shows. A field that is not `set` keeps what the control showed.
struct Details {
    bool pictureSet = false;
    QString picture;  // program-relative
    QString info1;
    bool info2Set = false;
    QString info2;
    bool info3Set = false;
    QString info3;
};
Details DetailsOf(const ShopRow& row);

enum class Outcome {
    Bought,          // text 37
    TooLittleMoney,  // text 23
    AlreadyOwned,    // text 89
    ChooseSize,      // a lure: the size choice opens, nothing bought yet
    Nothing,         // nothing to buy (no line)
};
// The status line's text for an outcome; empty for ChooseSize and Nothing.
QString StatusText(Outcome o);

// A double click on the line.
Outcome Buy(const ShopRow& row);
// The lure of `row` in size "s", "m" or "b".
Outcome BuyLure(const ShopRow& row, const QString& size);

// The money label: "$" and the player's money.
QString MoneyText();

}  // namespace ShopLogic
