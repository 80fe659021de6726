/*
 * Holds the game-rule side of the base map. EnterLocation loads a location and resets the fishing
 * scene, the rods, the groundbait and the session timers in the shared state objects. ClockToolTip
 * and BackAllowed read the player, clock and config state for the screen.
 */
#include "travel/BaseMap.h"
#include "online/OnlineClient.h"

#include "data/ClassMap.h"
#include "data/GameFunc.h"
#include "fishing/Groundbait.h"
#include "fishing/SceneModel.h"
#include "platform/Errors.h"
#include "platform/Faults.h"
#include "platform/NumberText.h"
#include "state/ClockState.h"
#include "state/ConfigState.h"
#include "state/MapState.h"
#include "state/PlayerState.h"
#include "state/SceneControlState.h"
#include "state/SceneModelState.h"
#include "state/TackleState.h"
#include "travel/Log.h"
#include "world/AI.h"
#include "world/LocationView.h"

namespace BaseMap {

QString ClockToolTip() {
    const auto& g = sw::playerState();
    return QStringLiteral(" ") + g.WeekDayName + QStringLiteral(" - Деньги:") + sw::MoneyText(g.Money) +
           QStringLiteral(" ");
}

// Nothing in the scene is touched unless LoadLocation succeeds. A tamper failure returns without
// filling `error`, and only a data error fills it when a pointer is given.
EnterResult EnterLocation(std::int32_t n, QString* error) {
    auto& map = sw::mapState();
    auto& sceneControl = sw::sceneControlState();
    auto& scene = sw::sceneModel();
    auto& tackle = sw::tackleState();
    auto& player = sw::playerState();
    try {
        map.CurrentMap.LoadLocation(n);
    } catch (const MapIntegrityError& e) {
        sw::logFault(sw::lcTravel, QStringLiteral("entering location %1, its checks").arg(n), e);
        return EnterResult::Tampered;
    } catch (const sw::DataError& e) {
        // A location that cannot be read is not entered: fishing on the previous location's
        // water under the new one's name would only mislead.
        sw::logFault(sw::lcTravel, QStringLiteral("entering location %1").arg(n), e);
        if (error) *error = QString::fromUtf8(e.what());
        return EnterResult::NotLoaded;
    }
    sceneControl.ScenePicture = map.CurrentMap.ScenePicturePath(n);

    GameFunc::ShowNeedsBars();
    scene.SoundTimerEnabled = true;
    scene.BaitPickerOpen = false;
    SceneLogic::InitScene();
    scene.UkazatelVisible = false;
    // Rod slots are counted from 1, and the loop stops at whichever comes first, SpinCount or the
    // vector's last index.
    for (std::int32_t r = 1; r <= tackle.SpinCount && r < static_cast<std::int32_t>(tackle.Spins.size()); ++r)
        tackle.Spins[static_cast<std::size_t>(r)].SpInWater = false;
    // Scene slots 1 to 3 are reset, and index 0 of these arrays is left untouched.
    for (std::size_t i = 1; i <= 3; ++i) {
        scene.SpeenPic[i].Tag = 0;
        scene.SpeenPic[i].Visible = false;
        scene.Popl[i].Tag = 0;
        scene.Popl[i].Visible = false;
        // Until its first cast a float hangs at the tip of its slot's rod.
        scene.Popl[i].Left = sw::SceneModel::SlotDesignLeft[i] + 13;
        scene.Popl[i].Top = sw::SceneModel::RodNormalTop + 8;
        scene.Sled[i].Visible = false;
        scene.Sled[i].Tag = 0;
        // A loss timer left from an earlier visit has no rod to act on any more.
        scene.DeathForEnabled[i] = false;
    }
    scene.FpsEnabled = true;
    player.AtLocation = true;
    GameFunc::SetLocationPicture();
    Online::SendAtLocation(QStringLiteral("location"));
    GameFunc::ClearPrikormkaGrid();
    AI::ShowLocationFishers();
    scene.TimerAiEnabled = true;
    // No rod is left current on a freshly entered location.
    tackle.CurSpin = 0;
    return EnterResult::Entered;
}

// Outside a tournament the way back is always open; inside one, the refusal dialog with texts 75
// and 265 is shown and the caller must stay on the map.
bool BackAllowed() {
    const auto& clock = sw::clockState();
    const auto& config = sw::configState();
    if (!clock.InTournament) return true;
    GameFunc::ShowDialog(config.Texts.value(75), config.Texts.value(265));
    return false;
}

}  // namespace BaseMap
