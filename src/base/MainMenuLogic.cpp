#include "base/MainMenuLogic.h"

#include "base/Log.h"
#include "base/Places.h"
#include "data/GameFunc.h"
#include "data/Semafor.h"
#include "platform/Errors.h"
#include "platform/Faults.h"
#include "platform/NumberText.h"
#include "platform/UiPort.h"
#include "profiles/ProgramEnd.h"
#include "profiles/SaveLoadGame.h"
#include "records/ClassMap.h"
#include "state/CatchState.h"
#include "state/ClockState.h"
#include "state/ConfigState.h"
#include "state/MapState.h"
#include "state/PlayerState.h"
#include "state/TournamentState.h"
#include "travel/Region.h"
#include "world/AI.h"
#include "world/GameClock.h"

namespace MainMenuLogic {

bool Exit() {
    // The game is saved as the player stands once he has left his place: no rod in the water,
    // and the server told he went.
    Places::LeaveAll(Places::Way::ProgramEnd);
    if (!SaveLoadGame::SaveGame()) {
        // The save has told why it failed; leaving now would lose the game without a word.
        const sw::MsgAnswer a = sw::ui().messageBox(
            QStringLiteral("Игру не удалось сохранить. Выйти без сохранения?"), sw::Text(7), sw::MsgButtons::YesNo);
        if (a != sw::MsgAnswer::Yes) return false;
    }
    Semafor::ReleaseInstance();
    sw::RequestProgramEnd(0);
    return true;
}

bool Save() {
    if (!SaveLoadGame::SaveGame()) return false;
    GameFunc::ShowDialog(sw::Text(279), sw::Text(294), false);
    return true;
}

bool CanGoToBase() { return !sw::playerState().MapFolder.isEmpty(); }

bool PosterShown(QString* sponsorLine) {
    const auto& player = sw::playerState();
    const auto& tournament = sw::tournamentState();
    const auto& clock = sw::clockState();
    if (player.BaseName.toLower() != tournament.TournamentBase.toLower() || !clock.TournamentAnnounced)
        return false;
    if (sponsorLine) *sponsorLine = sw::Text(258) + QStringLiteral(": ") + tournament.TournamentName;
    return true;
}

QString MoneyLabel() { return sw::MoneyText(sw::playerState().Money) + u'$'; }

QString MakerSiteAddress() { return sw::catchState().ResultSiteAddress.trimmed(); }

bool EnterSavedGame() {
    auto& map = sw::mapState();
    auto& player = sw::playerState();
    GameFunc::ShowRegion(QStringLiteral("rostov"));
    try {
        map.CurrentMap.LoadMap(player.MapFolder);
    } catch (const sw::DataError& e) {
        // The saved base cannot be loaded: like a data file missing at start-up, the game
        // stops here, and the saved game stays as it was.
        sw::logFault(sw::lcBase, "entering the saved game, loading its base", e);
        sw::ui().messageBox(QStringLiteral("Игра не может продолжиться.\n\n%1").arg(e.message()),
                            QStringLiteral("Ошибка загрузки"), sw::MsgButtons::Ok);
        sw::RequestProgramEnd(1);
        return false;
    }
    // The clocks show the saved time at once, not only after the first step.
    const QString time = sw::ClockTimeText(player.GameHour, player.GameMinute);
    GameFunc::ShowClock(time, player.WeekDayName + u' ' + time);
    AI::ListMapFishers();
    return true;
}

bool OpenBaseMap() {
    auto& map = sw::mapState();
    auto& player = sw::playerState();
    try {
        map.CurrentMap.LoadMap(player.MapFolder);
    } catch (const sw::DataError& e) {
        sw::logFault(sw::lcBase, "opening the base map", e);
        sw::ui().messageBox(e.message(), sw::Text(7), sw::MsgButtons::Ok);
        return false;
    }
    return true;
}

}  // namespace MainMenuLogic
