#include "travel/BaseMap.h"
#include "online/OnlineClient.h"

#include "data/ClassMap.h"
#include "data/GameFunc.h"
#include "fishing/Groundbait.h"
#include "fishing/SceneModel.h"
#include "platform/Errors.h"
#include "platform/Faults.h"
#include "platform/NumberText.h"
#include "state/GameState.h"
#include "travel/Log.h"
#include "world/AI.h"
#include "world/LocationView.h"

namespace BaseMap {

QString ClockToolTip() {
    const auto& g = sw::gs();
    return QStringLiteral(" ") + g.WeekDayName + QStringLiteral(" - Деньги:") + sw::MoneyText(g.Money) +
           QStringLiteral(" ");
}

EnterResult EnterLocation(std::int32_t n, QString* error) {
    auto& g = sw::gs();
    try {
        g.CurrentMap.LoadLocation(n);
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
    g.ScenePicture = g.CurrentMap.ScenePicturePath(n);

    GameFunc::ShowNeedsBars();
    g.SoundTimerEnabled = true;
    g.BaitPickerOpen = false;
    SceneLogic::InitScene();
    g.UkazatelVisible = false;
    for (std::int32_t r = 1; r <= g.SpinCount && r < static_cast<std::int32_t>(g.Spins.size()); ++r)
        g.Spins[static_cast<std::size_t>(r)].SpInWater = false;
    for (std::size_t i = 1; i <= 3; ++i) {
        g.SpeenPic[i].Tag = 0;
        g.SpeenPic[i].Visible = false;
        g.Popl[i].Tag = 0;
        g.Popl[i].Visible = false;
        // Until its first cast a float hangs at the tip of its slot's rod.
        g.Popl[i].Left = sw::SceneModel::SlotDesignLeft[i] + 13;
        g.Popl[i].Top = sw::SceneModel::RodNormalTop + 8;
        g.Sled[i].Visible = false;
        g.Sled[i].Tag = 0;
        // A loss timer left from an earlier visit has no rod to act on any more.
        g.DeathForEnabled[i] = false;
    }
    g.FpsEnabled = true;
    g.AtLocation = true;
    GameFunc::SetLocationPicture();
    g.ClockHint = ClockToolTip();
    Online::SendAtLocation(QStringLiteral("location"));
    GameFunc::ClearPrikormkaGrid();
    AI::ShowLocationFishers();
    g.TimerAiEnabled = true;
    g.CurSpin = 0;
    return EnterResult::Entered;
}

bool BackAllowed() {
    const auto& g = sw::gs();
    if (!g.InTournament) return true;
    GameFunc::ShowDialog(g.Texts.value(75), g.Texts.value(265));
    return false;
}

}  // namespace BaseMap
