/*
 * Keeps the region window's state in sw::regionState(). holdRegion fills in the shown region and
 * its base buttons from sw::worldState().Regions, and both GameFunc::ShowRegion (by system name)
 * and FindBaseByName (by a base's name) go through it. ScanWorldMass then places that region on
 * the 3 x 3 WorldGrid and sets the arrows. Move steps to a neighbouring cell by showing the region
 * whose name that cell holds. Regions, maps and buttons are 1-based, and each loop is bounded by
 * both the stored count and the vector size.
 */
#include "travel/Region.h"

#include "platform/GameEvents.h"
#include "state/RegionState.h"
#include "state/WorldState.h"

namespace {

// The window holds region r: its picture, its index and one button per base; with r = 0 no
// buttons (and the picture and index it had). The region shown and the buttons held are
// always set together.
void holdRegion(std::int32_t r) {
    auto& regionState = sw::regionState();
    auto& world = sw::worldState();
    // Slot 0 is a placeholder so that button i sits at index i, matching DescPanelLeft's 1-based
    // lookup; RegionButtonCount counts only real buttons.
    regionState.RegionButtons.assign(1, sw::RegionButton{});
    regionState.RegionButtonCount = 0;
    if (r < 1) return;
    const sw::RegionEntry& region = world.Regions[static_cast<std::size_t>(r)];
    regionState.RegionPicture = QStringLiteral("\\data\\regions\\") + region.SysName + QStringLiteral(".jpg");
    regionState.TripRegionIndex = r;
    for (std::int32_t j = 1; j <= region.MapCount && j < static_cast<std::int32_t>(region.Maps.size()); ++j) {
        const sw::RegionMap& m = region.Maps[static_cast<std::size_t>(j)];
        regionState.RegionButtons.push_back({m.Left, m.Top, m.Name, m.Description});
        regionState.RegionButtonCount += 1;
    }
}

}  // namespace

namespace GameFunc {

void ShowRegion(const QString& name) {
    const auto& g = sw::worldState();
    std::int32_t found = 0;
    // The first region whose SysName equals name exactly ends the search; without one, found stays
    // 0 and holdRegion clears the buttons only.
    for (std::int32_t r = 1; found == 0 && r <= g.RegionCount && r < static_cast<std::int32_t>(g.Regions.size()); ++r)
        if (g.Regions[static_cast<std::size_t>(r)].SysName == name) found = r;
    holdRegion(found);
    emit sw::events().travelChanged();
}

}  // namespace GameFunc

namespace RegionLogic {
namespace {

bool onGrid(std::int32_t row, std::int32_t col) { return row >= 1 && row <= 3 && col >= 1 && col <= 3; }

const QString& cell(std::int32_t row, std::int32_t col) {
    return sw::worldState().WorldGrid[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

bool open(std::int32_t row, std::int32_t col) { return onGrid(row, col) && cell(row, col) != u"none"; }

}  // namespace

const sw::RegionEntry* ShownRegion() {
    const auto& regionState = sw::regionState();
    const auto& world = sw::worldState();
    if (regionState.TripRegionIndex < 1 || regionState.TripRegionIndex > world.RegionCount ||
        regionState.TripRegionIndex >= static_cast<std::int32_t>(world.Regions.size()))
        return nullptr;
    return &world.Regions[static_cast<std::size_t>(regionState.TripRegionIndex)];
}

void ScanWorldMass() {
    auto& g = sw::regionState();
    // Row and column are written only on a match, so with no shown region or no matching cell they
    // keep the values they held before.
    if (const sw::RegionEntry* region = ShownRegion()) {
        for (std::int32_t row = 1; row <= 3; ++row)
            for (std::int32_t col = 1; col <= 3; ++col)
                if (cell(row, col) == region->SysName) {
                    g.WorldRow = row;
                    g.WorldCol = col;
                }
    }
    // A grid cell never found leaves row and column 0: no arrow leads anywhere from there.
    const bool placed = onGrid(g.WorldRow, g.WorldCol);
    // Each arrow needs the current cell on the grid and the neighbour open: at row 1, column 2 the
    // up arrow tests row 0, which onGrid rejects.
    g.ArrLeftVisible = placed && open(g.WorldRow, g.WorldCol - 1);
    g.ArrRightVisible = placed && open(g.WorldRow, g.WorldCol + 1);
    g.ArrUpVisible = placed && open(g.WorldRow - 1, g.WorldCol);
    g.ArrDownVisible = placed && open(g.WorldRow + 1, g.WorldCol);
}

QString Caption() {
    const sw::RegionEntry* region = ShownRegion();
    return region ? region->Name : QString();
}

bool Move(Direction d) {
    auto& g = sw::regionState();
    if (g.HasUnofficialTicket) return false;
    std::int32_t row = g.WorldRow, col = g.WorldCol;
    switch (d) {
        case Direction::Up: --row; break;
        case Direction::Down: ++row; break;
        case Direction::Left: --col; break;
        case Direction::Right: ++col; break;
    }
    // Both the current and the target cell must lie on the grid; moving left from column 1 gives
    // column 0 and returns false with nothing changed.
    if (!onGrid(row, col) || !onGrid(g.WorldRow, g.WorldCol)) return false;
    g.VoucherPanelVisible = false;
    // The target cell's text is used as a system name; ShowRegion shows that region, or without a
    // match leaves no base buttons.
    GameFunc::ShowRegion(cell(row, col));
    return true;
}

void BaseButtonClick(std::int32_t i) {
    auto& g = sw::regionState();
    g.VoucherPanelVisible = false;
    // i is not checked here; Trip::Destination checks TripMapIndex against the shown region when
    // the trip uses it.
    g.TripMapIndex = i;
}

bool FindBaseByName(const QString& name) {
    auto& world = sw::worldState();
    auto& regionState = sw::regionState();
    // Both sides are lowered, so "Lake" matches "lake"; neither loop stops early, so the last
    // match over all regions wins.
    const QString wanted = name.toLower();
    std::int32_t foundRegion = 0, foundMap = 0;
    for (std::int32_t r = 1; r <= world.RegionCount && r < static_cast<std::int32_t>(world.Regions.size());
         ++r) {
        const sw::RegionEntry& region = world.Regions[static_cast<std::size_t>(r)];
        for (std::int32_t j = 1; j <= region.MapCount && j < static_cast<std::int32_t>(region.Maps.size()); ++j)
            if (region.Maps[static_cast<std::size_t>(j)].Name.toLower() == wanted) {
                foundRegion = r;
                foundMap = j;
            }
    }
    if (foundRegion == 0) return false;
    // The region window shows the region of the trip: were the trip given up, its buttons lead
    // to the bases of the region its caption names.
    regionState.VoucherPanelVisible = false;
    holdRegion(foundRegion);
    regionState.TripMapIndex = foundMap;
    emit sw::events().travelChanged();
    return true;
}

QString BaseNotFoundText() { return QStringLiteral("Эта база сейчас недоступна."); }

void BackToBase() {
    auto& g = sw::regionState();
    g.VoucherPanelVisible = false;
    g.HasUnofficialTicket = false;
}

bool BackGivesUpNothing() { return !sw::regionState().HasUnofficialTicket; }

std::int32_t DescPanelLeft(std::int32_t i, std::int32_t currentLeft, std::int32_t pictureWidth) {
    const auto& g = sw::regionState();
    if (i < 1 || i >= static_cast<std::int32_t>(g.RegionButtons.size())) return currentLeft;
    const sw::RegionButton& b = g.RegionButtons[static_cast<std::size_t>(i)];
    // Only buttons with Top above 5000 move the panel: with pictureWidth 8000, a button at Left
    // 3000 (under 4000) gives 5560, one at Left 5000 gives 360.
    if (b.Top <= 5000) return currentLeft;
    return b.Left < pictureWidth / 2.0 ? 5560 : 360;
}

std::int32_t DescUpStep(std::int32_t top, bool& done) {
    // The step that reaches or passes 5760 still returns top - 130; the next call snaps to
    // kDescShownTop and sets done, e.g. 5800 → 5670, then 5760.
    done = top <= kDescShownTop;
    return done ? kDescShownTop : top - 130;
}

std::int32_t DescDownStep(std::int32_t top, std::int32_t hiddenTop, bool& done) {
    done = top >= hiddenTop;
    return done ? hiddenTop : top + 130;
}

}  // namespace RegionLogic
