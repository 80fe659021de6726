#pragma once
// The backpack (Inventar) as the game rules see it: the tab lists of unmounted items with
// their serials, the rod choice, the parts drawn on the chosen rod, mounting, taking off,
// handing over and throwing away, and putting the chosen rod on the water. The window draws
// what these return; nothing here knows a widget.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace InventoryLogic {

struct ListRow {
    QString text;
    std::int32_t serial = 0;
};

// A tab's list: its picture and the unmounted items of its source list, in list order.
struct TabView {
    QString picture;  // program-relative
    std::vector<ListRow> rows;
};
// Opens the tab of list kind "bles" (lures), "leska", "hook", "prof" (baits) or "kat" and
// sets InventTab and InventListKind; an unknown kind gives nothing and changes nothing.
// `sizeWords` adds the size word after a lure's name (the tab button does, a redraw after a
// double click does not).
TabView OpenTab(const QString& listKind, bool sizeWords = true);

// The rod box: one row per rod 1..SpinCount (row r is rod r + 1).
QStringList RodNames();

// The window became active: no rod chosen.
void Activate();
// The window hides: no rod goes on the water from it until it is opened from the fishing
// screen again.
void Hide();
// The window lost the focus: it hides and give mode ends.
void Deactivate();
// The player a double click hands an item to; empty outside give mode.
QString GiveRecipient();

struct RodChoice {
    bool chosen = false;
    QString rodPicture;
    QString loadText;
    bool showPutOnWater = false;
};
// Choosing row `row` of the rod box: the chosen and active rod, its default rig.
RodChoice ChooseRod(int row);

struct SlotsView {
    QString hookPicture;
    QString lineText;
    QString baitPicture;
    QString reelPicture;
};
// The parts mounted on rod `rod` (clear pictures for none); also sets the fishing screen's
// current-bait indicator.
SlotsView SpinDev(std::int32_t rod);

// The fishing screen's current-bait indicator for the active rod (sw::sceneModel().CurrentBaitPicture).
void PrintCurProfit();

struct ItemDetails {
    bool pictureSet = false;
    QString picture;
    bool infoSet = false;
    QString info;
};
// Details of the item with `serial` in the list the open tab names.
ItemDetails DetailsOf(std::int32_t serial);

// "Износ: <n>%" of a reel against its catalogue row; empty without a row or a reference
// below 1.
QString WearText(const QString& reelName, std::int32_t resource);

enum class UseResult {
    Nothing,       // nothing happened; nothing to redraw
    Redraw,        // mounted: redraw the rod's slots and rebuild the open tab's list
    HideWindow,    // handed over (or refused to hand over): the window hides
    OfferDiscard,  // the discard question is prepared in sw::catchState().SellAllBox: hide and ask
};
// A double click on the item with `serial` of the open tab.
UseResult UseItem(std::int32_t serial);

// The rod slots of the window.
enum class Slot { Hook, Line, Bait, Reel };
struct SlotInfo {
    QString label10;
    QString label8;
};
SlotInfo SlotClick(Slot slot);
// Takes the part off the chosen rod; false (with the message shown) for a rod on the water,
// and false when nothing was mounted there.
bool TakeOff(Slot slot);

// "ДА" of a discard question: throws away the item whose serial the question names. False,
// with the reason shown, when it is mounted on a rod in the water; false when it is gone.
bool DiscardConfirmed(const QString& action);

// Puts the active rod into a free rod slot of the fishing screen; false when one of the
// checks refused it (its message shown) or the location's bounds are out of range.
bool PutRodOnWater();

// The fields of the online message that hands over the entry (the recipient first), and the
// whole message as text; exposed for the transfer tests.
QStringList GiveLineFields(std::int32_t index);
QStringList GiveHookFields(std::int32_t index);
QStringList GiveReelFields(std::int32_t index);
QStringList GiveProfitFields(std::int32_t index);
QString GiveLineMessage(std::int32_t index);
QString GiveHookMessage(std::int32_t index);
QString GiveReelMessage(std::int32_t index);
QString GiveProfitMessage(std::int32_t index);

}  // namespace InventoryLogic
