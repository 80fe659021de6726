/*
 * Fills the session model's bait-picker lists from the player's stacks and mounts the chosen stack
 * on the active rod. Open must come first (it needs an active rod); ShowLures or ShowBaits then
 * refill the two parallel lists, whose row i holds a line and that line's serial. Choose looks a
 * row's serial up among the stacks again. A stack counts as taken when any rod's SpProfit equals
 * its serial. Each entry point keeps a SceneLogic::SceneChange alive until it returns.
 */
#include "tackle/Inventory.h"
#include "fishing/BaitPicker.h"

#include <algorithm>

#include "fishing/FishingCommon.h"
#include "fishing/SceneChange.h"
#include "platform/Numbers.h"
#include "state/SceneModelState.h"
#include "state/TackleState.h"

namespace BaitPicker {

namespace {

// Rods 1..SpinCount are checked; rodAt returning null for a slot just skips it.
bool mounted(std::int32_t serial) {
    const auto& g = sw::tackleState();
    for (std::int32_t i = 1; i <= g.SpinCount; ++i)
        if (const ClassSpin* r = fishing::rodAt(i); r && r->SpProfit == serial) return true;
    return false;
}

// Stacks 1..ProfitCount that the list really holds.
std::int32_t stackCount() {
    const auto& g = sw::tackleState();
    // Profits is 1-based with slot 0 unused, so a count larger than the vector is clamped:
    // ProfitCount 5 with size 4 gives 3; an empty vector gives -1 and the loops run zero times.
    return std::min<std::int32_t>(g.ProfitCount, static_cast<std::int32_t>(g.Profits.size()) - 1);
}

void clearLists() {
    auto& g = sw::sceneModel();
    g.BaitPickerLines.clear();
    g.BaitPickerSerials.clear();
}

}  // namespace

bool Open() {
    const SceneLogic::SceneChange changed;
    auto& tackle = sw::tackleState();
    auto& scene = sw::sceneModel();
    if (tackle.CurSpin == 0) return false;
    scene.BaitPickerOpen = true;
    // Clearing here keeps lines from an earlier opening from showing before a Show call.
    clearLists();
    return true;
}

void ShowLures() {
    const SceneLogic::SceneChange changed;
    auto& tackle = sw::tackleState();
    auto& scene = sw::sceneModel();
    clearLists();
    for (std::int32_t i = 1; i <= stackCount(); ++i) {
        const ClassProfit& p = tackle.Profits[static_cast<std::size_t>(i)];
        // Natural baits have type "profit" and belong to ShowBaits; stacks already on a rod are
        // left out.
        if (p.ProfitType == QLatin1String("profit") || mounted(p.ProfitSN)) continue;
        QString size;
        // The size word comes from the last letter of ProfitFishName: "m", "s" and "b" map to
        // texts 99, 100 and 101; any other letter leaves it empty, and the line still ends with a
        // space.
        const QString last = p.ProfitFishName.right(1);
        if (last == QLatin1String("m"))
            size = fishing::textOrEmpty(99);
        else if (last == QLatin1String("s"))
            size = fishing::textOrEmpty(100);
        else if (last == QLatin1String("b"))
            size = fishing::textOrEmpty(101);
        scene.BaitPickerLines.append(p.ProfitImya + QLatin1Char(' ') + size);
        scene.BaitPickerSerials.append(QString::number(p.ProfitSN));
    }
}

void ShowBaits() {
    const SceneLogic::SceneChange changed;
    auto& tackle = sw::tackleState();
    auto& scene = sw::sceneModel();
    clearLists();
    for (std::int32_t i = 1; i <= stackCount(); ++i) {
        const ClassProfit& p = tackle.Profits[static_cast<std::size_t>(i)];
        if (p.ProfitType != QLatin1String("profit")) continue;
        // Live bait ("живец") stays listed while mounted; every other mounted natural bait is
        // skipped.
        if (mounted(p.ProfitSN) && p.ProfitImya != QStringLiteral("живец")) continue;
        scene.BaitPickerLines.append(p.ProfitImya);
        scene.BaitPickerSerials.append(QString::number(p.ProfitSN));
    }
}

bool Choose(int row) {
    const SceneLogic::SceneChange changed;
    auto& scene = sw::sceneModel();
    auto& tackle = sw::tackleState();
    if (row < 0 || row >= scene.BaitPickerSerials.size()) return false;
    // The serial text is parsed back to a number, so the comparison below is numeric.
    const double serial = sw::Val(scene.BaitPickerSerials[row]);
    ClassSpin* rod = fishing::rodAt(tackle.CurSpin);
    if (!rod || tackle.CurSpin == 0) return false;
    // If the stack is gone since the lists were filled, no serial matches, and false is returned
    // with the picker left open.
    for (std::int32_t i = 1; i <= stackCount(); ++i) {
        const ClassProfit& p = tackle.Profits[static_cast<std::size_t>(i)];
        if (p.ProfitSN != serial) continue;
        rod->SpProfit = p.ProfitSN;
        // Called after SpProfit changes, before the picker closes and the current bait is printed.
        rod->GetIndexed();
        scene.BaitPickerOpen = false;
        InventoryLogic::PrintCurProfit();
        return true;
    }
    return false;
}

void Close() {
    const SceneLogic::SceneChange changed;
    sw::sceneModel().BaitPickerOpen = false;
}

QString IndicatorTooltip() {
    auto& g = sw::tackleState();
    const ClassSpin* rod = fishing::rodAt(g.CurSpin);
    if (!rod) return QString();
    const ClassProfit* p = fishing::profitOf(*rod);
    if (!p) return QString();
    // Example: a stack named "червь" with 12 left gives " червь - 12".
    return QLatin1Char(' ') + p->ProfitImya + QStringLiteral(" - ") + QString::number(p->ProfitKolvo);
}

}  // namespace BaitPicker
