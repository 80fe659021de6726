#include "travel/StayExpiry.h"

#include "base/Places.h"
#include "fishing/SceneModel.h"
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
    auto& map = sw::mapState();
    // Whatever place the player is in, he leaves it as he would himself (the server hears of
    // it); a duel does not keep him at the water, and its countdown runs on unseen. From the
    // hub the fishing screen is put away all the same.
    Places::LeaveAll(Places::Way::SentHome);
    SceneLogic::EndProcessLovli();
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
