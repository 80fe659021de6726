// The fishing session's 50 ms main tick with three rods on the water: the active rod in a
// fight (pull-up held every other tick, so escape and break rolls run), two idle rods that
// are offered bites. The time per iteration is the time of one tick; the tick has 50 ms.
// The rules alone, and the rules with the real fishing screen redrawn (offscreen) after each
// tick, as the screen's timer does it.
#include <QApplication>

#include "BenchSupport.h"
#include "data/ImageStore.h"
#include "data/InterfacePictures.h"
#include "fishing/BitePlay.h"
#include "fishing/SceneModel.h"
#include "fishing/screens/Scene.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "state/GameState.h"

namespace {

void hook(int n) {
    auto& tackle = sw::tackleState();
    auto& bite = sw::biteState();
    ClassSpin& r = tackle.Spins[static_cast<std::size_t>(n)];
    auto& f = bite.HookedFishSlots[static_cast<std::size_t>(r.SpScenePicIndex)];
    f.Weight = 2500;
    f.Vinoslivost = 1.0e9;
    f.Accuratnost = 60;
    r.FishInHOOK = true;
    r.SpPoplVisible = false;
    r.SpSledVisible = true;
    GameFunc::MakeSwimPath(r.SpScenePicIndex);
    r.SetupUkazatelSpeed();
}

void setUpSession(int biteRollTicks) {
    sw::resetGameState();
    sw::setRandomSource(std::make_unique<sw::SeededRandom>(42));
    auto& tackle = sw::tackleState();
    auto& player = sw::playerState();
    auto& config = sw::configState();
    auto& map = sw::mapState();
    tackle.Spins[0].SpName = QStringLiteral("zero");
    player.GameHour = 12;
    config.BiteRarity = 18;
    auto& m = map.CurrentMap;
    m.LocMinLeft = 20;
    m.LocMaxLeft = 620;
    m.LocMaxTop = 100;
    m.LocMinTop = 400;
    m.LocDimensionX = 12;
    m.LocDimensionY = 12;
    map.DepthGrid.reset(12, 12);
    for (int r = 1; r <= 12; ++r)
        for (int c = 1; c <= 12; ++c) map.DepthGrid.at(r, c).Depth = 100 + 5 * r + c;
    // One species fills the lottery, so every roll draws a fish and tests it.
    ClassFish fish;
    fish.SysName = QStringLiteral("okun");
    fish.FishName = QStringLiteral("Окунь");
    fish.FishMaxVes = 2000;
    fish.FishMinVes = 50;
    fish.FishFilter = 3;
    fish.FishPercent = 100;
    map.LocationFish.push_back(fish);
    map.LocationTables.resize(2);
    map.LocationFishCount = 1;
    for (int i = 1; i <= 100; ++i) map.FishLottery[static_cast<std::size_t>(i)] = 1;
    map.BiteRollTicks = biteRollTicks;

    for (int slot = 1; slot <= 3; ++slot) {
        ClassSpin& r = bench::castFloatRod(slot, slot, 200 + 100 * slot, 250, {1000000, 1000, 1000000, 1000000});
        r.SpProvodkaSpeed = 1;
    }
    tackle.CurSpin = 1;
    hook(1);
}

// The pictures the screen draws, from the built program folder (only read).
void loadPictures() {
    static bool loaded = false;
    if (loaded) return;
    sw::setProgramFolder(QStringLiteral(SW_GAME_DIR));
    LoadResurse::LoadInterfacePictures();
    LoadResurse::LoadSpinAnimation();
    loaded = true;
}

void runTicks(benchmark::State& state, int biteRollTicks, bool redraw = false) {
    if (redraw) loadPictures();
    setUpSession(static_cast<int>(biteRollTicks));
    auto& sceneControl = sw::sceneControlState();
    auto& player = sw::playerState();
    auto& sceneModel = sw::sceneModel();
    auto& tackle = sw::tackleState();
    Scene* scene = nullptr;
    if (redraw) {
        sceneControl.ScenePicture = QStringLiteral("\\Data\\Maps\\home\\Loc1\\Scene.jpg");
        player.AtLocation = true;
        for (std::size_t n = 1; n <= 3; ++n) sceneModel.SpeenPic[n].Left = sw::SceneModel::SlotDesignLeft[n];
        scene = &Scene::instance();
        scene->show();
        scene->refresh();
        QCoreApplication::processEvents();
    }
    std::int64_t ticks = 0;
    for (auto _ : state) {
        ClassSpin& active = tackle.Spins[1];
        active.SpPodtyazhkaEnabled = (ticks & 1) == 0;
        SceneLogic::FpsTick();
        if (!tackle.Spins[1].FishInHOOK) hook(1);
        for (int n = 2; n <= 3; ++n) {
            // The idle rods go back to waiting whenever a roll left them nibbling.
            ClassSpin& r = tackle.Spins[static_cast<std::size_t>(n)];
            if (r.SpKlevEnabled || r.MainKlevEnabled || r.FishInHOOK || !r.SpeenReset) {
                r.KlevSkip();
                r.SpeenReset = true;
            }
        }
        if (scene) {
            scene->refresh();
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
        ++ticks;
    }
    if (scene) scene->hide();
}

void BM_MainTick_BaseInterval(benchmark::State& state) { runTicks(state, 20); }
void BM_MainTick_RollEveryTick(benchmark::State& state) { runTicks(state, 1); }

void BM_MainTick_SceneRedrawn(benchmark::State& state) { runTicks(state, 20, true); }

BENCHMARK(BM_MainTick_BaseInterval)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MainTick_RollEveryTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MainTick_SceneRedrawn)->Unit(benchmark::kMicrosecond);
[[maybe_unused]] const bool kRules = bench::compareToPeriod("BM_MainTick_BaseInterval", 0.05, "rules of a tick vs its period");
[[maybe_unused]] const bool kRedrawn =
    bench::compareToPeriod("BM_MainTick_SceneRedrawn", 0.05, "tick with the screen redrawn vs its period");

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    return bench::runBenchmarks<QApplication>(argc, argv);
}
