#pragma once
// The tackle shop's, the backpack's and the resale window's own state, and the switches of
// handing items over to another player.
#include <QString>
#include <cstdint>

namespace sw {

struct InventoryState {
    // The shop's category key last chosen ("speen", "leska", "hook", "bles", "prof",
    // "akses"); empty until the first choice, kept between visits.
    QString ShopCategory;

    // The backpack: the chosen rod (index in Spins, 0 = none), the tab last opened
    // ("prof", "leska", "hook", "kat") and its finer kind ("bles" lures, "prof" baits, ...).
    std::int32_t InventRod = 0;
    QString InventTab;
    QString InventListKind;
    // The backpack was opened from the fishing screen: it may put a rod on the water.
    bool InventoryFromScene = false;

    // The backpack was opened to hand an item to another player, and that player.
    bool GiveMode = false;
    QString GiveRecipient;
    // The player allows item exchange during online play; not saved.
    bool ExchangeEnabled = false;

    // The serial of the item the discard question is about (0 = none). The question names
    // its item by serial, since list positions move while it is shown.
    std::int32_t DiscardSerial = 0;

    // What the resale window lists: "speen" rods, "kat" reels, empty nothing.
    QString ResaleMode;
};

InventoryState& inventoryState();

}  // namespace sw
