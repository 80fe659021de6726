#pragma once
// Ripple rings on the water, the groundbait ball thrown to the active rod's float, and the
// groundbait that lies in the water sections afterwards (sw::groundbaitState().PrikormkaGrid).
#include <cstdint>

namespace GameFunc {

// Starts the three ripple rings at (x, y) for `durationMs`; replaces a ripple under way.
void StartRipples(std::int32_t x, std::int32_t y, std::int32_t durationMs);
// Hides the rings and stops the ripple timer.
void StopRipples();
// One 70 ms tick of the ripple timer (run while TimerWolOn).
void RippleTick();

// Throws a groundbait ball from below the water at horizontal position x.
void ThrowPrikormka(std::int32_t x);
// One 50 ms tick of the ball timer (run while TimerPrikOn): the ball rises, and when it
// reaches the active rod's float the mix in use lands in that rod's section.
void PrikormkaBallTick();
// Removes the mix in use (CurPrikormkaMix) from the player's mixes; the caller resets
// CurPrikormkaMix.
void RemovePrikormkaMix();
// Empties the groundbait of every section of columns and rows 1..20 (entering a location).
void ClearPrikormkaGrid();

}  // namespace GameFunc
