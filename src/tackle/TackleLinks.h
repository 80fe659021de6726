#pragma once
// Keeping rods and the player's lists in step after an item leaves a list, and the pictures
// of owned items.
#include <QString>
#include <cstdint>

class ClassProfit;
class ClassSpin;

namespace TackleLinks {

// Every rod 1..SpinCount finds its parts again by serial. Unlike a cast's re-index, a serial
// that matches no entry leaves the cached position at 0 ("none"), so no rod keeps pointing at
// whatever entry moved into the old place or past the end of a shortened list.
void ResolveAllRods();

// The rod of Spins at `index` (1..SpinCount); nullptr for 0 or anything out of range.
ClassSpin* RodAt(std::int32_t index);

// True when any rod 1..SpinCount carries the bait stack / line / hook pack / reel serial;
// `inWater` limits the test to rods standing in the water.
bool ProfitMounted(std::int32_t serial, bool inWater = false);
bool LineMounted(std::int32_t serial, bool inWater = false);
bool HookMounted(std::int32_t serial, bool inWater = false);
bool ReelMounted(std::int32_t serial, bool inWater = false);

// Entry index 1..count of the item with that serial; 0 when no entry has it.
std::int32_t ProfitIndexOf(std::int32_t serial);
std::int32_t LineIndexOf(std::int32_t serial);
std::int32_t HookIndexOf(std::int32_t serial);
std::int32_t ReelIndexOf(std::int32_t serial);

// "bl" for a lure ("blesna", "vobler", "vibro"), "pr" for anything else.
QString ProfitPrefix(const ClassProfit& p);
// Program-relative pictures: large and small (the slot and the bait indicator).
QString ProfitPicture(const ClassProfit& p, bool small);
QString HookPicture(const QString& name, bool small);
QString ReelPicture(const QString& name, bool small);
QString RodPicture(const QString& name);
inline const QString ClearPicture = QStringLiteral("\\images\\pic\\clear.jpg");

}  // namespace TackleLinks
