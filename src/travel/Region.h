#pragma once
// The region window's rules: which region it shows with its base buttons, where that region
// lies on the 3 x 3 world grid, the arrows to its neighbours and the base description panel.
// The state is sw::regionState(); the RegionForm screen draws it.
#include <QString>
#include <cstdint>

namespace sw {
struct RegionEntry;
}

namespace GameFunc {
// Fills the window with the region of system name `name` (exact comparison): its picture
// "\data\regions\<name>.jpg", TripRegionIndex and one button per base. Without a match the
// window keeps its picture and TripRegionIndex and has no base buttons. Announced by
// travelChanged().
void ShowRegion(const QString& name);
}  // namespace GameFunc

namespace RegionLogic {

enum class Direction { Up, Down, Left, Right };

// The region shown (TripRegionIndex), which is also the region of the trip's destination; none
// when the index lies outside the regions read.
const sw::RegionEntry* ShownRegion();
// Finds the shown region on the grid (the last matching cell in row order wins) and sets
// the four arrows: an arrow shows when its neighbouring cell is not "none".
void ScanWorldMass();
// The window's caption: the display name of the region shown, empty when none is.
QString Caption();
// An arrow's click: false when nothing happened (an unofficial ticket binds the player, or
// there is no cell that way). Otherwise the neighbour's region is shown; the screen hides
// and shows itself so that its activation runs.
bool Move(Direction d);
// A base button's click: TripMapIndex = i, the voucher panel hidden (the screen then shows
// the transport chooser).
void BaseButtonClick(std::int32_t i);

// Finds a base by its display name (any case) in every region for a tour or a house trip:
// the window shows the region of the last match (as GameFunc::ShowRegion does, its voucher
// panel hidden) and TripMapIndex is that base. False, with everything kept, without one.
bool FindBaseByName(const QString& name);
// The refusal of a trip to a base no region lists.
QString BaseNotFoundText();
// The back label: drops an unofficial ticket.
void BackToBase();
// Whether the back label gives up nothing now: no unofficial ticket (bought in the bar) is held.
bool BackGivesUpNothing();

// The description panel's left edge for base button i: buttons lower than 5000 twips put it
// in the half of the picture away from them; the others keep `currentLeft`.
std::int32_t DescPanelLeft(std::int32_t i, std::int32_t currentLeft, std::int32_t pictureWidth);
// One 50 ms step of the panel sliding up to 5760 twips or down to `hiddenTop`; the new top,
// and `done` once it has arrived (the timer stops).
std::int32_t DescUpStep(std::int32_t top, bool& done);
std::int32_t DescDownStep(std::int32_t top, std::int32_t hiddenTop, bool& done);
inline constexpr std::int32_t kDescShownTop = 5760;

}  // namespace RegionLogic
