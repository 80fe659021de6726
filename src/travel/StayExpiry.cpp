#include "travel/StayExpiry.h"

#include "fishing/SceneModel.h"
#include "platform/Errors.h"
#include "state/GameState.h"
#include "travel/TravelCommon.h"
#include "travel/TravelNotices.h"

namespace StayExpiry {
namespace {

void closeNotice() {
    auto& g = sw::gs();
    g.CheckShown = false;
    g.CheckTimerEnabled = false;
}

}  // namespace

void StayExpired() {
    auto& g = sw::gs();
    g.CheckShown = true;
    g.CheckTimerEnabled = true;
    sw::travelNotices().stayExpired();
}

void CancelButtonClick() {
    GoHome();
    closeNotice();
    sw::travelNotices().sentHome();
}

void Timer1Timer() {
    auto& g = sw::gs();
    sw::PostDeed(QStringLiteral(" прогнали с базы ") + g.BaseName);
    GoHome();
    closeNotice();
    sw::travelNotices().sentHome();
}

void GoHome() {
    auto& g = sw::gs();
    if (g.AtLocation && g.IsOnline) {
        // TODO(online): send "outlocation@" + BaseName + "@" + LocationIndex.
    }
    SceneLogic::EndProcessLovli();
    g.AtLocation = false;
    try {
        g.CurrentMap.LoadMap(QStringLiteral("home"));
    } catch (const sw::DataError& e) {
        // Without a readable home the player stays where he is; the notice comes back.
        qWarning("home: %s", qUtf8Printable(e.message()));
        sw::TellPlayer(QStringLiteral("Дорога домой закрыта: домашняя база не загружается."));
    }
}

}  // namespace StayExpiry
