// The computer-controlled anglers: building the world table and creating and placing the
// anglers (a part of start-up, behind the splash), beside the whole loader; and one
// ten-second catch round at a location with the largest company setai.cfg allows (1000
// anglers on one base, 499 of them present), beside an empty timer tick and as a share of its
// 10 s period. Everything runs on a copy of the program folder: the loader adds lines to the
// records table.
#include <QGuiApplication>
#include <functional>

#include "BenchSupport.h"
#include "platform/Paths.h"
#include "startup/Loader.h"
#include "state/GameState.h"
#include "world/AI.h"

namespace {

constexpr int kMostAnglers = 1000;  // names.cfg holds at most 1000 names

// The bundled world, loaded afresh: another benchmark may have changed the state.
void loadWorld() {
    sw::setProgramFolder(bench::sharedProgramCopy());
    sw::resetGameState();
    LoadResurse::LoadAllResources();
}

void mostAnglers() {
    auto& g = sw::worldState();
    g.AiNames = QStringList{QString()};
    for (int i = 1; i <= kMostAnglers; ++i) g.AiNames << QStringLiteral("Рыбак %1").arg(i);
    g.AiNameCount = kMostAnglers;
    g.AiFisherCount = kMostAnglers;
}

void BM_FullLoader(benchmark::State& state) { bench::runFullLoader(state); }
BENCHMARK(BM_FullLoader)->Unit(benchmark::kMillisecond);

void BM_WorldAndAnglersAtStartup(benchmark::State& state) {
    loadWorld();
    for (auto _ : state) {
        AI::BuildWorldTable();
        mostAnglers();
        AI::CreateFishers();
        AI::PlaceAllFishers();
        AI::ListMapFishers();
    }
}
BENCHMARK(BM_WorldAndAnglersAtStartup)->Unit(benchmark::kMillisecond);
[[maybe_unused]] const bool kWorldVsLoader =
    bench::compare("BM_WorldAndAnglersAtStartup", "BM_FullLoader", "anglers' world with 1000 anglers vs the whole loader");

// Every angler on the entered location's base, half of the base present less one.
void largestCompany() {
    loadWorld();
    mostAnglers();
    AI::CreateFishers();
    auto& map = sw::mapState();
    auto& ai = sw::aiState();
    map.CurrentMap.LoadMap(QStringLiteral("veshenskaya"));
    map.CurrentMap.LoadLocation(1);
    for (int i = 1; i <= kMostAnglers; ++i) {
        ai.AiFishers[static_cast<std::size_t>(i)].MapName = map.CurrentMap.MapName;
        ai.AiFishers[static_cast<std::size_t>(i)].Skill = 95;  // every round lands a fish
    }
    AI::ListMapFishers();
    ai.AiAtLocation.assign(1, 0);
    for (int c = 1; c < kMostAnglers / 2; ++c)
        ai.AiAtLocation.push_back(ai.AiMapFishers[static_cast<std::size_t>(c)]);
    ai.AiAtLocationCount = kMostAnglers / 2 - 1;
}

void BM_CatchRoundLargestCompany(benchmark::State& state) {
    largestCompany();
    for (auto _ : state) AI::LocationCatchTick();
    state.counters["present"] = sw::aiState().AiAtLocationCount;
}
BENCHMARK(BM_CatchRoundLargestCompany)->Unit(benchmark::kMicrosecond);

// A timer tick that does nothing: the cost of being called at all.
void BM_EmptyTick(benchmark::State& state) {
    std::function<void()> empty = [] {};
    for (auto _ : state) {
        empty();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_EmptyTick)->Unit(benchmark::kMicrosecond);
[[maybe_unused]] const bool kRoundVsEmpty =
    bench::compare("BM_CatchRoundLargestCompany", "BM_EmptyTick", "catch round vs empty tick");
[[maybe_unused]] const bool kRoundVsPeriod =
    bench::compareToPeriod("BM_CatchRoundLargestCompany", 10.0, "catch round vs its period");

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
