#pragma once
// The region window: which region it shows, the base buttons on its picture, the arrows to
// the neighbouring regions and the base chosen for a trip. GameFunc::ShowRegion and
// RegionLogic fill it; the RegionForm screen draws it.
#include <QString>
#include <cstdint>
#include <vector>

namespace sw {

struct RegionButton {
    std::int32_t Left = 0;  // twips on the region picture
    std::int32_t Top = 0;
    QString Caption;        // the base's display name
    QString Description;
};

struct RegionState {
    // Index into Regions of the region shown; also the destination region of a trip.
    std::int32_t TripRegionIndex = 0;
    // Index into that region's base list of the base clicked last.
    std::int32_t TripMapIndex = 0;
    // Grid cell (1..3) of the shown region; both keep their values when no cell matches.
    std::int32_t WorldRow = 0;
    std::int32_t WorldCol = 0;
    // A ticket bought in the bar binds the player to its region.
    bool HasUnofficialTicket = false;

    // What the window shows: the region picture (program-relative), buttons 1..count
    // (element 0 is the hidden template) and the four arrows.
    QString RegionPicture;
    std::vector<RegionButton> RegionButtons = std::vector<RegionButton>(1);
    std::int32_t RegionButtonCount = 0;
    bool ArrUpVisible = false;
    bool ArrDownVisible = false;
    bool ArrLeftVisible = false;
    bool ArrRightVisible = false;
    // The voucher panel (Frame1) is open.
    bool VoucherPanelVisible = false;
};

RegionState& regionState();

}  // namespace sw
