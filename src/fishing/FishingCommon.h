#pragma once
// Small checked accessors the rod code shares. Every list position that a cache or a Tag
// holds is checked here before use: a stale position reads nothing instead of memory
// beyond a list.
#include <QString>
#include <cstdint>

#include "records/ClassProfit.h"
#include "records/ClassSpin.h"
#include "records/HookedFish.h"
#include "records/SceneModel.h"
#include "state/TackleState.h"

namespace fishing {

// The rod at index i of Spins (0..SpinCount), or nullptr.
ClassSpin* rodAt(std::int32_t i);
// The mounted stack (Profits entry IndexProfit, 0..ProfitCount), or nullptr.
ClassProfit* profitOf(const ClassSpin& rod);
// The mounted stack is a natural bait (type "profit"). False when the position is stale.
bool hasNaturalBait(const ClassSpin& rod);
// The mounted stack is a lure: any type but "profit", the empty stack 0 included, as the
// game reads it. False when the position is stale.
bool hasLure(const ClassSpin& rod);
// Mounted line, hook and reel (entries 1..count), or nullptr for nothing mounted or stale.
sw::OwnedLine* lineOf(const ClassSpin& rod);
sw::OwnedHook* hookOf(const ClassSpin& rod);
sw::OwnedReel* reelOf(const ClassSpin& rod);
// The rod picture, float and line dot of the rod's slot, or nullptr when it stands in none.
sw::RodSlotPicture* rodPictureOf(const ClassSpin& rod);
sw::FloatPicture* floatOf(const ClassSpin& rod);
// Slot 0..3's hooked fish, or nullptr.
HookedFish* slotFish(std::int32_t slot);
// The fish on the rod's slot (HookedFishSlots[SpScenePicIndex]), or nullptr.
HookedFish* fishOf(const ClassSpin& rod);

// Status line with text n; a text missing from the language file shows nothing.
void showStatus(int n);
// Text n, or the empty text when it is missing.
QString textOrEmpty(int n);

// The water of the entered location.
struct Water {
    std::int32_t MinLeft = 0;
    std::int32_t MaxLeft = 0;
    std::int32_t MaxTop = 0;  // far line
    std::int32_t MinTop = 0;  // bank line
    std::int32_t DimX = 0;
    std::int32_t DimY = 0;
};
Water water();
// The section (row, column) carries a snag; false outside the grid.
bool snagAt(std::int32_t row, std::int32_t col);
// Main ticks between two bite rolls of the loaded base.
std::int32_t biteRollTicks();

}  // namespace fishing
