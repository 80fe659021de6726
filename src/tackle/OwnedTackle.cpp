/*
 * Binds the generic list helpers to the player's tackle lists and keeps the rods consistent with
 * them. Each Append and Remove wrapper passes one list together with its own count from
 * sw::tackleState(), so the two stay in step. Rods refer to a mounted part by its serial and also
 * cache its list position. The Unlink functions clear both for rods that hold a departed serial,
 * and ReindexAllRods has each rod 1..SpinCount re-resolve its cached positions after list entries
 * have moved.
 */
#include "state/TackleState.h"
#include "tackle/OwnedTackle.h"


namespace OwnedTackle {

// The new entry lands at index count + 1, and that index is returned: with LineCount 3 the vector
// is trimmed to 4 slots, the line is pushed into slot 4, and 4 is returned.
std::int32_t AppendLine(const sw::OwnedLine& line) {
    auto& g = sw::tackleState();
    return Append(g.Lines, g.LineCount, line);
}

std::int32_t AppendHook(const sw::OwnedHook& hook) {
    auto& g = sw::tackleState();
    return Append(g.Hooks, g.HookCount, hook);
}

std::int32_t AppendReel(const sw::OwnedReel& reel) {
    auto& g = sw::tackleState();
    return Append(g.Reels, g.ReelCount, reel);
}

bool RemoveLine(std::int32_t k) {
    auto& g = sw::tackleState();
    return RemoveEntry(g.Lines, g.LineCount, k);
}

bool RemoveHook(std::int32_t k) {
    auto& g = sw::tackleState();
    return RemoveEntry(g.Hooks, g.HookCount, k);
}

bool RemoveReel(std::int32_t k) {
    auto& g = sw::tackleState();
    return RemoveEntry(g.Reels, g.ReelCount, k);
}

bool RemovePrikormkaBase(std::int32_t k) {
    auto& g = sw::tackleState();
    return RemoveEntry(g.PrikormkaBases, g.PrikormkaBaseCount, k);
}

bool RemoveAromat(std::int32_t k) {
    auto& g = sw::tackleState();
    return RemoveEntry(g.Aromats, g.AromatCount, k);
}

bool RemoveEchoSounder(std::int32_t k) {
    auto& g = sw::tackleState();
    return RemoveEntry(g.EchoSounders, g.EchoSounderCount, k);
}

void ReindexAllRods() {
    auto& g = sw::tackleState();
    // The size bound keeps a count larger than the vector from reading past its end.
    for (std::int32_t i = 1; i <= g.SpinCount && i < static_cast<std::int32_t>(g.Spins.size()); ++i)
        g.Spins[static_cast<std::size_t>(i)].GetIndexed();
}

namespace {
template <typename F>
void forEachRod(F f) {
    auto& g = sw::tackleState();
    for (std::int32_t i = 1; i <= g.SpinCount && i < static_cast<std::int32_t>(g.Spins.size()); ++i)
        f(g.Spins[static_cast<std::size_t>(i)]);
}
}  // namespace

// A serial of 0 means "nothing mounted" and is never unlinked.
void UnlinkProfitSerial(std::int32_t serial) {
    if (serial == 0) return;
    // Both the serial and the cached index are cleared, so neither the link nor a stale position
    // is left on the rod.
    forEachRod([serial](ClassSpin& r) {
        if (r.SpProfit == serial) {
            r.SpProfit = 0;
            r.IndexProfit = 0;
        }
    });
}

void UnlinkLineSerial(std::int32_t serial) {
    if (serial == 0) return;
    forEachRod([serial](ClassSpin& r) {
        if (r.SpLeska == serial) {
            r.SpLeska = 0;
            r.IndexLeska = 0;
        }
    });
}

void UnlinkHookSerial(std::int32_t serial) {
    if (serial == 0) return;
    forEachRod([serial](ClassSpin& r) {
        if (r.SpHook == serial) {
            r.SpHook = 0;
            r.IndexHook = 0;
        }
    });
}

void UnlinkReelSerial(std::int32_t serial) {
    if (serial == 0) return;
    forEachRod([serial](ClassSpin& r) {
        if (r.SpKatushka == serial) {
            r.SpKatushka = 0;
            r.IndexKat = 0;
        }
    });
}

}  // namespace OwnedTackle
