#include "travel/StayExpiry.h"

#include "fishing/SceneInput.h"
#include "fishing/SceneModel.h"
#include "online/Duels.h"
#include "platform/Errors.h"
#include "platform/Faults.h"
#include "platform/GameEvents.h"
#include "state/MapState.h"
#include "state/PlayerState.h"
#include "state/TravelState.h"
#include "travel/Log.h"
#include "travel/TravelCommon.h"

namespace StayExpiry {
namespace {

void closeNotice() {
    auto& g = sw::travelState();
    g.CheckShown = false;
    g.CheckTimerEnabled = false;
    emit sw::events().timersChanged();
}

}  // namespace

void StayExpired() {
    auto& g = sw::travelState();
    g.CheckShown = true;
    g.CheckTimerEnabled = true;
    emit sw::events().timersChanged();
    emit sw::events().stayExpired();
}

void CancelButtonClick() {
    GoHome();
    closeNotice();
    emit sw::events().sentHome();
}

void Timer1Timer() {
    auto& g = sw::playerState();
    sw::PostDeed(QStringLiteral(" прогнали с базы ") + g.BaseName);
    GoHome();
    closeNotice();
    emit sw::events().sentHome();
}

void GoHome() {
    auto& player = sw::playerState();
    auto& map = sw::mapState();
    // A duel does not keep a player whose stay is over: he loses it and goes.
    Duels::Forfeit();
    // From the water the rods come out as when the player walks away (the server hears of it).
    if (!player.AtLocation || !SceneLogic::LeaveLocation()) SceneLogic::EndProcessLovli();
    player.AtLocation = false;
    try {
        map.CurrentMap.LoadMap(QStringLiteral("home"));
    } catch (const sw::DataError& e) {
        // Without a readable home the player stays where he is; the notice comes back.
        sw::logFault(sw::lcTravel, "the way home, loading the home base", e);
        sw::TellPlayer(QStringLiteral("Дорога домой закрыта: домашняя база не загружается."));
    }
}

const sw::TimerTable& Timers() {
    static const sw::TimerTable table{{QStringLiteral("stayNotice"),
                                       [] { return sw::travelState().CheckTimerEnabled; },
                                       [] { return kTimerInterval; }, [] { Timer1Timer(); }}};
    return table;
}

}  // namespace StayExpiry
