/*
 * Links rods to their positions in the shared tackle lists. SelfIndex finds a rod's own index by
 * pointer arithmetic on Spins. GetIndexed turns the serial numbers a rod stores for bait, reel,
 * hook and line into list positions. RebindSceneRods tells each rod that stands in scene slot 1..3
 * which slot it stands in.
 */
#include "fishing/ClassSpin.h"
#include "state/SceneModelState.h"
#include "state/TackleState.h"


// Only a rod stored inside Spins has an index; a copy or a scratch rod gives -1.
std::int32_t ClassSpin::SelfIndex() const {
    const auto& list = sw::tackleState().Spins;
    if (list.empty() || this < list.data() || this >= list.data() + list.size()) return -1;
    return static_cast<std::int32_t>(this - list.data());
}

void ClassSpin::StopKlev() {
    SpKlevEnabled = false;
    PauseBit = 0;
    CurPBit = 0;
}

namespace {

// First entry 1..count whose serial equals `serial`; 0 when none does.
template <typename T, typename Serial>
std::int32_t findSerial(const std::vector<T>& list, std::int32_t count, std::int32_t serial,
                        Serial serialOf) {
    // The search never goes past the vector's last entry; 64-bit arithmetic makes an empty vector
    // give -1 and no loop.
    const auto n = std::min<std::int64_t>(count, static_cast<std::int64_t>(list.size()) - 1);
    for (std::int64_t i = 1; i <= n; ++i)
        if (serialOf(list[static_cast<std::size_t>(i)]) == serial) return static_cast<std::int32_t>(i);
    return 0;
}

}  // namespace

// Each serial is looked up on its own, so a missing reel leaves IndexKat alone while the others
// update.
void ClassSpin::GetIndexed() {
    const auto& g = sw::tackleState();
    // A serial that is not found leaves its position as it was.
    if (auto i = findSerial(g.Profits, g.ProfitCount, SpProfit,
                            [](const ClassProfit& p) { return p.ProfitSN; }))
        IndexProfit = i;
    if (auto i = findSerial(g.Reels, g.ReelCount, SpKatushka,
                            [](const sw::OwnedReel& r) { return r.SerialNumber; }))
        IndexKat = i;
    if (auto i = findSerial(g.Hooks, g.HookCount, SpHook,
                            [](const sw::OwnedHook& h) { return h.SerialNumber; }))
        IndexHook = i;
    if (auto i = findSerial(g.Lines, g.LineCount, SpLeska,
                            [](const sw::OwnedLine& l) { return l.SerialNumber; }))
        IndexLeska = i;
}

namespace GameFunc {

void RebindSceneRods() {
    auto& scene = sw::sceneModel();
    auto& tackle = sw::tackleState();
    // Only rods named by a Tag are written; a rod whose slot was emptied keeps its old
    // SpScenePicIndex.
    for (std::int32_t n = 1; n <= 3; ++n) {
        const std::int32_t t = scene.SpeenPic[static_cast<std::size_t>(n)].Tag;
        // A Tag naming no rod of the list is skipped like an empty slot.
        if (t > 0 && t <= tackle.SpinCount && t < static_cast<std::int32_t>(tackle.Spins.size()))
            tackle.Spins[static_cast<std::size_t>(t)].SpScenePicIndex = n;
    }
}

}  // namespace GameFunc
