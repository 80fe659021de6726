#include "base/Places.h"

#include "base/BarLogic.h"
#include "fishing/SceneInput.h"
#include "online/OnlineTour.h"
#include "state/ClockState.h"
#include "state/OnlineTourState.h"
#include "state/PlayerState.h"

namespace Places {

void LeaveAll(Way way, const QString& baseLeft) {
    // The lobby and the bar are rooms of the base, the water a location of it; a player is in
    // one of them, and each is asked in turn, so one left in error still goes.
    // A lost connection leaves once the game is saved, as the program ends: the player has been
    // told by the box (or the click) of the connection's end and hears none of the leave steps.
    const bool withSound = way != Way::ConnectionLost;
    if (sw::onlineTourState().LobbyVisible) OnlineTour::LeaveLobby(baseLeft, way == Way::OnlineTournamentStart);
    if (sw::clockState().InBar) BarLogic::Leave(baseLeft, withSound);
    if (sw::playerState().AtLocation) SceneLogic::LeaveWater(baseLeft, withSound);
}

void LeaveAll(Way way) { LeaveAll(way, sw::playerState().BaseName); }

}  // namespace Places
