// The computer-controlled anglers: building the world table and creating and placing the
// anglers (a part of start-up, behind the splash), beside the whole loader; and one
// ten-second catch round at a location with the largest company setai.cfg allows (1000
// anglers on one base, 499 of them present), beside an empty timer tick. Each prints its
// baseline, the ratio and, for the round, its share of the 10 s period.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <functional>

#include "BenchSupport.h"
#include "data/LoadResurse.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "state/GameState.h"
#include "world/AI.h"

namespace {

constexpr int kMostAnglers = 1000;  // names.cfg holds at most 1000 names
constexpr double kRoundPeriodNs = 10e9;

// The bundled world, loaded once; the program folder is only read.
void loadWorldOnce() {
    static bool loaded = false;
    if (loaded) return;
    sw::setProgramFolder(QStringLiteral(SW_GAME_DIR));
    sw::resetGameState();
    LoadResurse::LoadAllResources();
    loaded = true;
}

void mostAnglers() {
    auto& g = sw::gs();
    g.AiNames = QStringList{QString()};
    for (int i = 1; i <= kMostAnglers; ++i) g.AiNames << QStringLiteral("Рыбак %1").arg(i);
    g.AiNameCount = kMostAnglers;
    g.AiFisherCount = kMostAnglers;
}

double nsPer(int runs, const std::function<void()>& f) {
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < runs; ++i) f();
    return static_cast<double>(t.nsecsElapsed()) / runs;
}

void BM_WorldAndAnglersAtStartup(benchmark::State& state) {
    loadWorldOnce();
    mostAnglers();
    for (auto _ : state) {
        AI::BuildWorldTable();
        AI::CreateFishers();
        AI::PlaceAllFishers();
        AI::ListMapFishers();
    }
    // Baseline: the whole start-up loader (which runs the same steps with the bundled anglers).
    const double loader = nsPer(3, [] {
        sw::resetGameState();
        LoadResurse::LoadAllResources();
    });
    loadWorldOnce();
    const double world = nsPer(3, [] {
        AI::BuildWorldTable();
        mostAnglers();
        AI::CreateFishers();
        AI::PlaceAllFishers();
        AI::ListMapFishers();
    });
    state.counters["baseline_loader_ms"] = loader / 1e6;
    state.counters["world_ms"] = world / 1e6;
    state.counters["ratio_to_loader"] = world / loader;
}
BENCHMARK(BM_WorldAndAnglersAtStartup)->Unit(benchmark::kMillisecond);

// Every angler on the entered location's base, half of the base present less one.
void largestCompany() {
    loadWorldOnce();
    mostAnglers();
    AI::CreateFishers();
    auto& g = sw::gs();
    g.CurrentMap.LoadMap(QStringLiteral("veshenskaya"));
    g.CurrentMap.LoadLocation(1);
    for (int i = 1; i <= kMostAnglers; ++i) {
        g.AiFishers[static_cast<std::size_t>(i)].MapName = g.CurrentMap.MapName;
        g.AiFishers[static_cast<std::size_t>(i)].Skill = 95;  // every round lands a fish
    }
    AI::ListMapFishers();
    g.AiAtLocation.assign(1, 0);
    for (int c = 1; c < kMostAnglers / 2; ++c) g.AiAtLocation.push_back(g.AiMapFishers[static_cast<std::size_t>(c)]);
    g.AiAtLocationCount = kMostAnglers / 2 - 1;
}

void BM_CatchRoundLargestCompany(benchmark::State& state) {
    largestCompany();
    for (auto _ : state) AI::LocationCatchTick();
    std::function<void()> empty = [] {};
    const double baseline = nsPer(1000000, [&] { empty(); });
    const double round = nsPer(20000, [] { AI::LocationCatchTick(); });
    state.counters["present"] = sw::gs().AiAtLocationCount;
    state.counters["baseline_empty_tick_ns"] = baseline;
    state.counters["round_ns"] = round;
    state.counters["ratio_to_empty"] = round / baseline;
    state.counters["share_of_period_pct"] = 100.0 * round / kRoundPeriodNs;
}
BENCHMARK(BM_CatchRoundLargestCompany)->Unit(benchmark::kMicrosecond);

void BM_PresenceLargestBase(benchmark::State& state) {
    largestCompany();
    for (auto _ : state) {
        AI::ShowLocationFishers();
        AI::ShowBarFishers();
    }
}
BENCHMARK(BM_PresenceLargestBase)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return bench::runBenchmarks<QGuiApplication>(argc, argv);
}
