#pragma once
// What the player does on the fishing screen, as the game rules see it: the keys, the clicks
// on the water and on the rod slots, the landing net, the echo sounder, the online console and
// leaving the location. The screen turns its key and mouse events into these calls and paints
// the state they leave (SceneModel, SceneControlState, EchoState, GroundbaitState); nothing
// here knows a widget.
#include <QString>
#include <cstdint>

namespace SceneLogic {

// Key codes of the key-down and key-up events (the physical key, the same in every keyboard
// layout): letters are their upper-case Latin codes, Enter is 13.
void KeyDown(std::int32_t keyCode);
void KeyUp(std::int32_t keyCode);
// The character of a key-press as its Windows-1251 code (Enter 13, "q" 113, "й" 233).
void KeyPress(std::int32_t charCode);

// A mouse button went down on the water picture at (x, y) pixels.
void WaterMouseDown(double x, double y);
// The mouse moved over the water picture.
void WaterMouseMove();
// A click and a double click on rod slot 1..3.
void SlotClick(std::int32_t slot);
void SlotDblClick(std::int32_t slot);

// Makes slot 1..3 the active one (the digit keys and the slot click after its drunk pick).
void SelectSlot(std::int32_t slot);

// One 80 ms tick of the landing net.
void LandingNetTick();

// Switches the echo-sounder display on with the chosen device's layout, or off.
void ToggleEchoSounder();
// The fishfinder is shown: its sweep line turns (the 70 ms timer sounderSweep).
bool FishfinderSweeping();

// The rod set-up button: false, with the message shown, when no rod is active.
bool RodSetupAllowed();

// Leaving the location by the exit label; false when it is refused and nothing happened (a
// duel keeps the player at the water). Otherwise the water's leave step below. The screen
// shows the base map before and hides itself after, as the order of effects asks: map
// shown, sound, screen hidden, fishing ended.
bool LeaveLocation();
// The water's one leave step, which every way off the water takes (the exit label, a journey,
// the way home when the stay is over, the end of the program or of the connection; see
// base/Places.h): the server hears that the player left the location of `base` (a journey
// has loaded the next base by then), the rods come out of the water and the fishing session
// ends, no rod-loss timer is left to fire, and the player is no longer at a location. A
// duel's countdown runs on unseen: its end tells the result as usual. The step's sound is
// left out (`withSound` false) where the program is ending and the player is told otherwise.
void LeaveWater(const QString& base, bool withSound = true);

// The fishing screen's seven-line online console: every line moves down one with its
// colour and `line` goes on top.
void PrintMultiConsole(const QString& line, const QString& colour);

}  // namespace SceneLogic
