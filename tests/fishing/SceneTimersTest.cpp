// The fishing screen's tempo: every timer's period and the state flag that runs it.
#include "RodsFixture.h"

#include <QSignalSpy>
#include <functional>
#include <map>

#include "fishing/SceneModel.h"
#include "fishing/SceneTimers.h"
#include "platform/GameEvents.h"
#include "platform/GameTimers.h"
#include "state/GameState.h"

using namespace rods_test;

namespace {

using SceneTimers = RodsTest;

// The table with its ticks counted instead of run, so each period shows on its own.
sw::TimerTable counted(std::map<QString, int>& ticks) {
    // Takes the real table and swaps each tick for a counter keyed by the timer's name; the map is
    // held by reference, so it must outlive the returned table.
    sw::TimerTable t = SceneLogic::Timers();
    for (auto& e : t) e.tick = [&ticks, name = e.name] { ++ticks[name]; };
    return t;
}

TEST_F(SceneTimers, EachTimerRunsAtItsPeriodWhileItsFlagIsSet) {
    struct Case {
        const char* name;
        std::function<void(sw::GameState&, bool)> flag;
        int period;
    };
    const Case cases[] = {
        {"mainTick", [](sw::GameState& g, bool on) { g.FpsEnabled = on; }, 50},
        {"slackLine1", [](sw::GameState& g, bool on) { g.DeathForEnabled[1] = on; }, 3000},
        {"slackLine2", [](sw::GameState& g, bool on) { g.DeathForEnabled[2] = on; }, 3000},
        {"slackLine3", [](sw::GameState& g, bool on) { g.DeathForEnabled[3] = on; }, 3000},
        {"landingNet", [](sw::GameState& g, bool on) { g.LandingNetOn = on; }, 80},
        {"snag", [](sw::GameState& g, bool on) { g.TimerZacepEnabled = on; }, 2000},
        {"fishMark", [](sw::GameState& g, bool on) { g.FishMarkTimerOn = on; }, 2000},
        {"sounderSweep",
         [](sw::GameState& g, bool on) {
             // The sweep also needs the fishfinder layout, not just a shown sounder.
             g.EchoSounderShown = on;
             g.EchoSounderLayout = sw::EchoLayout::Fishfinder;
         },
         70},
        {"groundbaitBall", [](sw::GameState& g, bool on) { g.TimerPrikOn = on; }, 50},
        {"ripples", [](sw::GameState& g, bool on) { g.TimerWolOn = on; }, 70},
        {"statusLine", [](sw::GameState& g, bool on) { g.StatusLineTimerOn = on; }, 5000},
        {"anglersCatch", [](sw::GameState& g, bool on) { g.TimerAiEnabled = on; }, 10000},
        {"tournamentCatch", [](sw::GameState& g, bool on) { g.AiTimerInTurEnabled = on; }, 60000},
    };
    for (const auto& c : cases) {
        // Each case starts from a reset state and a new scheduler over the counted table.
        sw::resetGameState();
        std::map<QString, int> ticks;
        sw::Scheduler s(counted(ticks));
        EXPECT_TRUE(s.Advance(10000).isEmpty()) << c.name << " runs with its flag clear";
        c.flag(sw::gs(), true);
        // Sync lets the scheduler pick up the flag that was just set before time advances.
        s.Sync();
        // For mainTick's 50 ms period, 49 ms run nothing, the 50th ms runs it once, and 450 ms
        // more add 9 runs, for a total of 10.
        EXPECT_TRUE(s.Advance(c.period - 1).isEmpty()) << c.name;
        EXPECT_EQ(s.Advance(1), QStringList{QString::fromLatin1(c.name)}) << c.name;
        s.Advance(c.period * 9);
        EXPECT_EQ(ticks[QString::fromLatin1(c.name)], 10) << c.name;
        // Clearing the flag stops the timer even without another Sync.
        c.flag(sw::gs(), false);
        EXPECT_TRUE(s.Advance(10000).isEmpty()) << c.name << " stops with its flag";
    }
}

TEST_F(SceneTimers, OnlyTheFishfinderSweeps) {
    auto& g = sw::echoState();
    std::map<QString, int> ticks;
    sw::Scheduler s(counted(ticks));
    g.EchoSounderShown = true;
    // With either other layout and the sounder shown, 1000 ms, many 70 ms periods, pass without a
    // sweep.
    for (const auto layout : {sw::EchoLayout::DepthScan, sw::EchoLayout::Waterscan}) {
        g.EchoSounderLayout = layout;
        s.Sync();
        EXPECT_TRUE(s.Advance(1000).isEmpty());
    }
}

TEST_F(SceneTimers, TheStatusLineClearsFiveSecondsAfterTheLastLine) {
    auto& g = sw::sceneControlState();
    QSignalSpy changes(&sw::events(), &sw::GameEvents::sceneChanged);
    // The scheduler runs only the status-line timer.
    sw::Scheduler s({sw::timerNamed(SceneLogic::Timers(), u"statusLine")});
    SceneLogic::ShowStatusLine(QStringLiteral("одна"));
    // The second line comes 3000 ms after the first, so a clock counted from the first line would
    // clear at 5000 instead of 8000.
    s.Advance(3000);
    SceneLogic::ShowStatusLine(QStringLiteral("другая"));
    EXPECT_TRUE(s.Advance(4999).isEmpty()) << "a new line starts the five seconds afresh";
    EXPECT_EQ(g.StatusText, QStringLiteral("другая"));
    EXPECT_EQ(s.Advance(1).size(), 1);
    EXPECT_TRUE(g.StatusText.isEmpty());
    EXPECT_TRUE(s.Advance(60000).isEmpty());
    EXPECT_EQ(changes.count(), 3) << "two lines and the clearing, each announced once";
}

TEST_F(SceneTimers, TheAmbientSoundFollowsTheConfiguredInterval) {
    auto& config = sw::configState();
    auto& scene = sw::sceneModel();
    config.AmbientSoundInterval = 12000;
    scene.SoundTimerEnabled = true;
    std::map<QString, int> ticks;
    sw::Scheduler s(counted(ticks));
    // The ambient timer fires at the configured 12000 ms, read from config rather than from a
    // fixed period.
    EXPECT_TRUE(s.Advance(11999).isEmpty());
    EXPECT_EQ(s.Advance(1), QStringList{QStringLiteral("ambientSound")});
    // Changing the interval takes effect without a Sync.
    config.AmbientSoundInterval = 0;
    EXPECT_TRUE(s.Advance(60000).isEmpty()) << "an interval of 0 never fires";
}

}  // namespace
