#include "fishing/SceneTimers.h"

#include "fishing/EchoSounder.h"
#include "fishing/Groundbait.h"
#include "fishing/SceneInput.h"
#include "fishing/SceneChange.h"
#include "fishing/SceneModel.h"
#include "state/GameState.h"
#include "world/AI.h"

namespace SceneLogic {
namespace {

// A tick of the fishing screen: its change is announced when it is done.
std::function<void()> announced(std::function<void()> tick) {
    return [tick = std::move(tick)] {
        const SceneChange changed;
        tick();
    };
}

sw::GameTimer fixed(const char* name, bool sw::GameState::*flag, std::int32_t period, void (*tick)()) {
    return {QString::fromLatin1(name), [flag] { return sw::gs().*flag; }, [period] { return period; },
            announced(tick), {}};
}

sw::TimerTable makeTable() {
    using G = sw::GameState;
    sw::TimerTable t;
    t.push_back(fixed("mainTick", &G::FpsEnabled, kFramePeriod, &FpsTick));
    t.push_back({QStringLiteral("ambientSound"), [] { return sw::sceneModel().SoundTimerEnabled; },
                 [] { return sw::configState().AmbientSoundInterval; }, announced(&SoundTick), {}});
    for (std::int32_t n = 1; n <= 3; ++n)
        t.push_back({QStringLiteral("slackLine%1").arg(n),
                     [n] { return sw::sceneModel().DeathForEnabled[static_cast<std::size_t>(n)]; },
                     [] { return kLossPeriod; }, announced([n] { DeathForTick(n); }), {}});
    t.push_back(fixed("landingNet", &G::LandingNetOn, kLandingNetPeriod, &LandingNetTick));
    t.push_back(fixed("snag", &G::TimerZacepEnabled, kSnagPeriod, &ZacepTick));
    t.push_back(fixed("fishMark", &G::FishMarkTimerOn, kFishMarkPeriod, &GameFunc::FishMarkTimerTick));
    t.push_back({QStringLiteral("sounderSweep"), &FishfinderSweeping, [] { return kSweepPeriod; },
                 announced(&GameFunc::SweepTick), {}});
    t.push_back(fixed("groundbaitBall", &G::TimerPrikOn, kBallPeriod, &GameFunc::PrikormkaBallTick));
    t.push_back(fixed("ripples", &G::TimerWolOn, kRipplePeriod, &GameFunc::RippleTick));
    sw::GameTimer status = fixed("statusLine", &G::StatusLineTimerOn, kStatusLinePeriod, &StatusLineTick);
    status.restarts = [] { return sw::sceneControlState().StatusLinesShown; };
    t.push_back(std::move(status));
    t.push_back(fixed("anglersCatch", &G::TimerAiEnabled, kAnglersCatchPeriod, &AI::LocationCatchTick));
    t.push_back(fixed("tournamentCatch", &G::AiTimerInTurEnabled, kTournamentCatchPeriod, &AI::TournamentCatchTick));
    return t;
}

}  // namespace

const sw::TimerTable& Timers() {
    static const sw::TimerTable table = makeTable();
    return table;
}

}  // namespace SceneLogic
