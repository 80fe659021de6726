/*
 * Turns the positions a rod record holds into pointers into the shared tackle, scene and bite
 * state: its index in Spins, its stack, line, hook and reel entries, and its scene slot. Any
 * position outside its list's valid range gives nullptr. The file also wraps status-text lookup so
 * that a missing text is logged and shows nothing. It also exposes the current map's water bounds,
 * its snag lookup and its bite-roll interval.
 */
#include "fishing/FishingCommon.h"

#include "data/GameFunc.h"
#include "fishing/Log.h"
#include "platform/Errors.h"
#include "platform/Faults.h"
#include "state/BiteState.h"
#include "state/ConfigState.h"
#include "state/MapState.h"
#include "state/SceneModelState.h"
#include "state/TackleState.h"

namespace fishing {

namespace {
// Accepts i only when it lies in first..count and below the vector's size, so a stale count and a
// short vector both give nullptr; e.g. with count 3 but only three entries, i = 3 passes the count
// test and fails the size test.
template <typename T>
T* entryAt(std::vector<T>& list, std::int32_t count, std::int32_t i, std::int32_t first) {
    if (i < first || i > count || i >= static_cast<std::int32_t>(list.size())) return nullptr;
    return &list[static_cast<std::size_t>(i)];
}

// Only slots 1..3 have a rod picture and a float here, while slotFish also accepts slot 0.
bool slotInRange(std::int32_t slot) { return slot >= 1 && slot <= 3; }
}  // namespace

ClassSpin* rodAt(std::int32_t i) {
    auto& g = sw::tackleState();
    return entryAt(g.Spins, g.SpinCount, i, 0);
}

ClassProfit* profitOf(const ClassSpin& rod) {
    auto& g = sw::tackleState();
    // The lowest position is 0 here, unlike line, hook and reel, so stack 0 resolves to an entry
    // instead of nullptr.
    return entryAt(g.Profits, g.ProfitCount, rod.IndexProfit, 0);
}

bool hasNaturalBait(const ClassSpin& rod) {
    const ClassProfit* p = profitOf(rod);
    return p && p->ProfitType == QLatin1String("profit");
}

bool hasLure(const ClassSpin& rod) {
    const ClassProfit* p = profitOf(rod);
    return p && p->ProfitType != QLatin1String("profit");
}

sw::OwnedLine* lineOf(const ClassSpin& rod) {
    auto& g = sw::tackleState();
    // Lines, hooks and reels start at 1, so index 0 (nothing mounted) gives nullptr.
    return entryAt(g.Lines, g.LineCount, rod.IndexLeska, 1);
}

sw::OwnedHook* hookOf(const ClassSpin& rod) {
    auto& g = sw::tackleState();
    return entryAt(g.Hooks, g.HookCount, rod.IndexHook, 1);
}

sw::OwnedReel* reelOf(const ClassSpin& rod) {
    auto& g = sw::tackleState();
    return entryAt(g.Reels, g.ReelCount, rod.IndexKat, 1);
}

sw::RodSlotPicture* rodPictureOf(const ClassSpin& rod) {
    if (!slotInRange(rod.SpScenePicIndex)) return nullptr;
    return &sw::sceneModel().SpeenPic[static_cast<std::size_t>(rod.SpScenePicIndex)];
}

sw::FloatPicture* floatOf(const ClassSpin& rod) {
    if (!slotInRange(rod.SpScenePicIndex)) return nullptr;
    return &sw::sceneModel().Popl[static_cast<std::size_t>(rod.SpScenePicIndex)];
}

HookedFish* slotFish(std::int32_t slot) {
    if (slot < 0 || slot > 3) return nullptr;
    return &sw::biteState().HookedFishSlots[static_cast<std::size_t>(slot)];
}

// Goes through slotFish, so a rod in slot 0 still reaches fish slot 0 even though rodPictureOf and
// floatOf give nullptr for it.
HookedFish* fishOf(const ClassSpin& rod) { return slotFish(rod.SpScenePicIndex); }

QString textOrEmpty(int n) {
    try {
        return sw::Text(n);
    } catch (const sw::DataError& e) {
        sw::logFault(sw::lcFishing, QStringLiteral("status text %1").arg(n), e);
        return QString();
    }
}

void showStatus(int n) {
    const QString t = textOrEmpty(n);
    if (!t.isEmpty()) GameFunc::ShowStatusLine(t);
}

Water water() {
    const auto& m = sw::mapState().CurrentMap;
    // Filled in Water's field order: MinLeft, MaxLeft, MaxTop, MinTop, DimX, DimY.
    return Water{m.LocMinLeft, m.LocMaxLeft, m.LocMaxTop, m.LocMinTop, m.LocDimensionX, m.LocDimensionY};
}

bool snagAt(std::int32_t row, std::int32_t col) {
    const auto& grid = sw::mapState().DepthGrid;
    // contains is tested first, so at() is only reached inside the grid.
    return grid.contains(row, col) && grid.at(row, col).Snag;
}

std::int32_t biteRollTicks() { return sw::mapState().BiteRollTicks; }

}  // namespace fishing
