#pragma once
// Selling the catch at the base: the fish buyer (FishOcenka), who pays each species' price
// for the fish that reach its sale weight, and the confirmation box (frmSellAllFish), whose
// "ДА" sells the whole keepnet by the kilogram or throws away an unmounted line, hook pack or
// bait.
#include <QString>
#include <QStringList>
#include <cstdint>

struct HookedFish;

namespace sw {
// What the buyer pays for one fish: Int(weight / unit) x price; 0 for a unit of 0 or less.
std::int64_t BuyerPrice(std::int32_t weight, std::int32_t priceUnit, std::int32_t price);
// What he pays for a fish of the keepnet: its price from its species' sale weight on, nothing
// for a lighter one.
std::int64_t BuyerPrice(const HookedFish& fish);
}  // namespace sw

namespace GameFunc {

// The buyer's sale: sells every fish of at least its minimum sale weight that brings money
// (a price unit above 0 and a price above 0), adds the money, removes the fish, and returns
// the sale list's rows
// ("<row text> <price>$" each, then text 108).
QStringList SellToBuyer();

// Whole kilograms of the keepnet's total weight.
std::int64_t SellAllPayment();

}  // namespace GameFunc

namespace ConfirmBoxLogic {

enum class YesResult {
    None,       // no action: the box stays shown
    SoldFish,   // the box hides; the sale message was shown
    Discarded,  // the box hides, its members are reset; the inventory shows again (the item is
                // gone unless the inventory refused with its message)
};

// "ДА": performs sw::catchState().SellAllBox.action.
YesResult Yes();
// "НЕТ" and losing the focus: true when the inventory must show again (a discard question).
bool No();

}  // namespace ConfirmBoxLogic
