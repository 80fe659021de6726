/*
 * Builds the fishing screen's timer table, in which each entry pairs a name with a test of whether
 * it runs, a period and a tick. Every tick is wrapped so that the session's change is announced
 * after it runs. The table is built on the first call to Timers() and shared after that; the
 * screen binds its QTimers to the entries by name. Apart from the slot numbers the lambdas
 * capture, the entries hold no state of their own: each reads state flags at the moment it is
 * asked.
 */
#include "fishing/SceneTimers.h"

#include "fishing/EchoSounder.h"
#include "fishing/Groundbait.h"
#include "fishing/SceneInput.h"
#include "fishing/SceneChange.h"
#include "fishing/SceneModel.h"
#include "state/ConfigState.h"
#include "state/EchoState.h"
#include "state/GroundbaitState.h"
#include "state/SceneControlState.h"
#include "state/SceneModelState.h"
#include "world/AI.h"

namespace SceneLogic {
namespace {

// A tick of the fishing screen: its change is announced when it is done.
std::function<void()> announced(std::function<void()> tick) {
    return [tick = std::move(tick)] {
        // The guard is named and declared before the call, so it lives across the whole tick; an
        // unnamed temporary would end at once, before the tick changed anything.
        const SceneChange changed;
        tick();
    };
}

// A timer of a fixed period that runs while `on` reads its flag set.
sw::GameTimer fixed(const char* name, bool (*on)(), std::int32_t period, void (*tick)()) {
    // The period is captured by value and returned unchanged, unlike ambientSound, which reads its
    // interval from the config each time it is asked.
    return {QString::fromLatin1(name), on, [period] { return period; }, announced(tick), {}};
}

sw::TimerTable makeTable() {
    sw::TimerTable t;
    t.push_back(fixed("mainTick", [] { return sw::sceneModel().FpsEnabled; }, kFramePeriod, &FpsTick));
    t.push_back({QStringLiteral("ambientSound"), [] { return sw::sceneModel().SoundTimerEnabled; },
                 [] { return sw::configState().AmbientSoundInterval; }, announced(&SoundTick), {}});
    // Each slot lambda captures its own n: slackLine2, for example, reads DeathForEnabled[2] and
    // calls DeathForTick(2), so element 0 of the flags is never read.
    for (std::int32_t n = 1; n <= 3; ++n)
        t.push_back({QStringLiteral("slackLine%1").arg(n),
                     [n] { return sw::sceneModel().DeathForEnabled[static_cast<std::size_t>(n)]; },
                     [] { return kLossPeriod; }, announced([n] { DeathForTick(n); }), {}});
    t.push_back(fixed("landingNet", [] { return sw::sceneControlState().LandingNetOn; }, kLandingNetPeriod,
                      &LandingNetTick));
    t.push_back(fixed("snag", [] { return sw::sceneModel().TimerZacepEnabled; }, kSnagPeriod, &ZacepTick));
    t.push_back(fixed("fishMark", [] { return sw::echoState().FishMarkTimerOn; }, kFishMarkPeriod,
                      &GameFunc::FishMarkTimerTick));
    // The sweep's run test is FishfinderSweeping itself, not a state flag.
    t.push_back({QStringLiteral("sounderSweep"), &FishfinderSweeping, [] { return kSweepPeriod; },
                 announced(&GameFunc::SweepTick), {}});
    t.push_back(fixed("groundbaitBall", [] { return sw::groundbaitState().TimerPrikOn; }, kBallPeriod,
                      &GameFunc::PrikormkaBallTick));
    t.push_back(fixed("ripples", [] { return sw::groundbaitState().TimerWolOn; }, kRipplePeriod,
                      &GameFunc::RippleTick));
    sw::GameTimer status = fixed("statusLine", [] { return sw::sceneControlState().StatusLineTimerOn; },
                                 kStatusLinePeriod, &StatusLineTick);
    // Restarting on each shown line keeps the 5 s count measured from the latest line.
    status.restarts = [] { return sw::sceneControlState().StatusLinesShown; };
    t.push_back(std::move(status));
    t.push_back(fixed("anglersCatch", [] { return sw::sceneModel().TimerAiEnabled; }, kAnglersCatchPeriod,
                      &AI::LocationCatchTick));
    t.push_back(fixed("tournamentCatch", [] { return sw::sceneModel().AiTimerInTurEnabled; },
                      kTournamentCatchPeriod, &AI::TournamentCatchTick));
    return t;
}

}  // namespace

const sw::TimerTable& Timers() {
    // A function-local static is built once, on first use, and every later call returns the same
    // table.
    static const sw::TimerTable table = makeTable();
    return table;
}

}  // namespace SceneLogic
