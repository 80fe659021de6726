#pragma once
// The list convention and the removal rule shared by every list of the player's possessions:
// entries 1..count, a placeholder at 0, the vector always count + 1 long; appending grows it
// by one; removing entry k moves the last entry into k and shrinks the list by one.
#include <cstdint>
#include <vector>

#include "state/CatalogState.h"
#include "state/GroundbaitState.h"
#include "state/TackleState.h"

namespace OwnedTackle {

// Appends an entry; returns its index (the new count).
template <typename T>
std::int32_t Append(std::vector<T>& list, std::int32_t& count, T entry) {
    list.resize(static_cast<std::size_t>(count) + 1);
    ++count;
    list.push_back(std::move(entry));
    return count;
}

// Removes entry k (1..count) by the removal rule. False, with nothing changed, for any other
// k: the placeholder 0 is never removed and a count never falls below 0.
template <typename T>
bool RemoveEntry(std::vector<T>& list, std::int32_t& count, std::int32_t k) {
    if (k < 1 || k > count || static_cast<std::size_t>(count) >= list.size()) return false;
    if (k != count) list[static_cast<std::size_t>(k)] = list[static_cast<std::size_t>(count)];
    --count;
    list.resize(static_cast<std::size_t>(count) + 1);
    return true;
}

std::int32_t AppendLine(const sw::OwnedLine& line);
std::int32_t AppendHook(const sw::OwnedHook& hook);
std::int32_t AppendReel(const sw::OwnedReel& reel);

// Removal of a line, hook pack or reel from the player's lists. A rod's serial link survives
// the move; positions cached on rods are the caller's to re-resolve (ClassSpin::GetIndexed).
bool RemoveLine(std::int32_t k);
bool RemoveHook(std::int32_t k);
bool RemoveReel(std::int32_t k);
bool RemovePrikormkaBase(std::int32_t k);
bool RemoveAromat(std::int32_t k);
bool RemoveEchoSounder(std::int32_t k);

// Every rod 1..SpinCount re-resolves its cached positions from its serial links.
void ReindexAllRods();

// Rods whose mounted part with serial `serial` left the list lose that link, so no rod points
// at another item. Call after the item is gone.
void UnlinkProfitSerial(std::int32_t serial);
void UnlinkLineSerial(std::int32_t serial);
void UnlinkHookSerial(std::int32_t serial);
void UnlinkReelSerial(std::int32_t serial);

}  // namespace OwnedTackle
