#pragma once
// The bait picker of the fishing screen: the player's free stacks, lures or natural baits,
// and the mounting of the chosen one on the active rod. The lists live in the session model
// (BaitPickerLines: the lines shown, BaitPickerSerials: each line's serial number as text).
#include <QString>
#include <cstdint>

namespace BaitPicker {
// Opens the picker with both lists empty; false (nothing shown) when no rod is active.
bool Open();
// Fills the lists with the free lures, each named with its size word.
void ShowLures();
// Fills the lists with the free natural baits (live bait is listed even while mounted).
void ShowBaits();
// Mounts the stack of line `row` (0-based) on the active rod and closes the picker; false,
// with the picker left open, when the line names no stack.
bool Choose(int row);
void Close();
// Tooltip of the current-bait indicator: " <name> - <count>" of the active rod's stack; the
// empty text when the rod's stack cannot be read, and the screen then keeps the old tooltip.
QString IndicatorTooltip();
}  // namespace BaitPicker
