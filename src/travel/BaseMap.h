#pragma once
// The base map (MapLarge) as the game rules see it: entering a location from its marker and
// the way back to the main menu. The screen shows and hides the windows around these calls.
#include <QString>
#include <cstdint>

namespace BaseMap {

enum class EnterResult {
    Entered,    // the location is loaded and the fishing session set up
    NotLoaded,  // the location's files could not be read; `error` says why, nothing changed
    Tampered,   // the location file was altered; the message was shown, the program must end
};

// Enters location n of the loaded base: loads it, resets the rods, the slots and the
// groundbait of the water, starts the session's timers and sets AtLocation. The screen then
// shows the fishing screen and hides the map.
EnterResult EnterLocation(std::int32_t n, QString* error = nullptr);

// The tooltip of the fishing screen's clock label: the weekday and the money as they are now.
QString ClockToolTip();

// The back label: false, with the refusal shown, while the player is in a tournament.
bool BackAllowed();

}  // namespace BaseMap
