#pragma once
// What the benchmark programs share: running the registered benchmarks inside a Qt application,
// and a float rod cast onto the water of a fishing session.
#include <benchmark/benchmark.h>

#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "fishing/ClassSpin.h"
#include "platform/Paths.h"
#include "records/ClassProfit.h"
#include "records/SceneModel.h"
#include "startup/Loader.h"
#include "state/GameState.h"
#include "tackle/OwnedTackle.h"

#include "ProgramCopy.h"

namespace bench {

// The copy of the program folder that the benchmarks of one program share, made on first use
// and kept to the end.
inline const QString& sharedProgramCopy() {
    static ProgramCopy* copy = new ProgramCopy();
    static const QString path = copy->path();
    return path;
}

// The whole start-up loader over the bundled world, on the shared copy.
inline void runFullLoader(benchmark::State& state) {
    sw::setProgramFolder(sharedProgramCopy());
    for (auto _ : state) {
        sw::resetGameState();
        LoadResurse::LoadAllResources();
    }
}

// A figure and the baseline it is judged against: after the run, the figure's time over the
// baseline's (the medians when the benchmarks were repeated) is printed as their ratio.
struct Pairing {
    std::string figure;
    std::string baseline;  // a benchmark, or empty when the baseline is a fixed period
    std::string meaning;   // what the ratio says, e.g. "decoding vs plain read"
    double periodSeconds = 0;
};

inline std::vector<Pairing>& pairings() {
    static std::vector<Pairing> all;
    return all;
}

// Registers a pairing; call it at namespace scope through a static, like BENCHMARK.
inline bool compare(std::string figure, std::string baseline, std::string meaning) {
    pairings().push_back({std::move(figure), std::move(baseline), std::move(meaning)});
    return true;
}

// Registers a figure judged against a fixed period (a timer's interval): the ratio is printed
// in per cent of the period.
inline bool compareToPeriod(std::string figure, double periodSeconds, std::string meaning) {
    pairings().push_back({std::move(figure), std::string(), std::move(meaning), periodSeconds});
    return true;
}

// The console report, followed by the ratio of every registered pairing.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.error_occurred) continue;
            const std::string& name = r.run_name.function_name;
            const Times t{r.GetAdjustedRealTime() * unitSeconds(r.time_unit), r.GetAdjustedCPUTime() * unitSeconds(r.time_unit)};
            if (r.run_type == Run::RT_Aggregate) {
                if (r.aggregate_name == "median") median_[name] = t;
            } else {
                single_[name] = t;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Both the wall-clock and the processor-time ratio are printed: on a busy machine the
    // wall clock also counts the time the benchmark waited for a processor.
    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const Pairing& p : pairings()) {
            const Times f = times(p.figure);
            const char* kind = median_.count(p.figure) ? "medians" : "single runs";
            if (f.real <= 0) continue;
            if (p.baseline.empty()) {
                std::printf("ratio %s: %s per period of %.3g s: wall %.3f %%, cpu %.3f %% (%s)\n", p.meaning.c_str(),
                            p.figure.c_str(), p.periodSeconds, 100.0 * f.real / p.periodSeconds,
                            100.0 * f.cpu / p.periodSeconds, kind);
                continue;
            }
            const Times b = times(p.baseline);
            if (b.real <= 0 || b.cpu <= 0) continue;
            std::printf("ratio %s: %s / baseline %s: wall %.3g / %.3g s = %.2fx, cpu %.3g / %.3g s = %.2fx (%s)\n",
                        p.meaning.c_str(), p.figure.c_str(), p.baseline.c_str(), f.real, b.real, f.real / b.real,
                        f.cpu, b.cpu, f.cpu / b.cpu, kind);
        }
        std::fflush(stdout);
    }

private:
    struct Times {
        double real = 0;
        double cpu = 0;
    };
    static double unitSeconds(benchmark::TimeUnit u) {
        switch (u) {
            case benchmark::kNanosecond: return 1e-9;
            case benchmark::kMicrosecond: return 1e-6;
            case benchmark::kMillisecond: return 1e-3;
            default: return 1.0;
        }
    }
    Times times(const std::string& name) const {
        if (auto it = median_.find(name); it != median_.end()) return it->second;
        if (auto it = single_.find(name); it != single_.end()) return it->second;
        return {};
    }
    std::map<std::string, Times> median_, single_;
};

// Runs the benchmarks named on the command line inside an application of type App
// (QCoreApplication, QGuiApplication or QApplication). Unless told otherwise, every benchmark
// runs 5 times with the repetitions of the figures and their baselines interleaved, so that
// a busy machine weighs on both alike, and the ratios are taken from the medians.
template <class App>
int runBenchmarks(int argc, char** argv) {
    App app(argc, argv);
    std::vector<std::string> args(argv, argv + argc);
    auto given = [&](const char* flag) {
        for (const std::string& a : args)
            if (a.rfind(flag, 0) == 0) return true;
        return false;
    };
    if (!given("--benchmark_repetitions")) args.emplace_back("--benchmark_repetitions=5");
    if (!given("--benchmark_enable_random_interleaving")) args.emplace_back("--benchmark_enable_random_interleaving=true");
    if (!given("--benchmark_report_aggregates_only") && !given("--benchmark_display_aggregates_only"))
        args.emplace_back("--benchmark_display_aggregates_only=true");
    std::vector<char*> ptrs;
    for (std::string& a : args) ptrs.push_back(a.data());
    int n = static_cast<int>(ptrs.size());
    benchmark::Initialize(&n, ptrs.data());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

// How strong and lasting the rod and its tackle are, and how many worms there are: large
// amounts keep a long fight from breaking or wearing anything out.
struct RodStock {
    std::int32_t rodWeight;
    std::int32_t lineStrength;
    std::int32_t reelResource;
    std::int32_t baits;
};

// Rod n with its own line, hook, reel and worms, bought and set up in scene slot `slot`, cast:
// the float rests on the water at (x, y) over section (4, 5) with the bait 120 deep.
inline ClassSpin& castFloatRod(int n, int slot, int x, int y, const RodStock& stock) {
    auto& tackle = sw::tackleState();
    auto& scene = sw::sceneModel();
    ClassSpin rod;
    rod.SpName = QStringLiteral("rod%1").arg(n);
    rod.SpWeight = stock.rodWeight;
    rod.SpLeska = 2000 + n;
    rod.SpHook = 3000 + n;
    rod.SpKatushka = 4000 + n;
    rod.SpProfit = 5000 + n;
    rod.SpPoplEnabled = true;
    rod.Gruzilo = QStringLiteral("poplavok");
    rod.SpPoplWeight = 100;
    OwnedTackle::AppendLine(sw::OwnedLine{stock.lineStrength, 10, 100, rod.SpLeska});
    OwnedTackle::AppendHook(sw::OwnedHook{QStringLiteral("h"), 5, 100, 5, rod.SpHook});
    OwnedTackle::AppendReel(sw::OwnedReel{QStringLiteral("r"), 50, 100, 0, 0, rod.SpKatushka, 1, stock.reelResource});
    ClassProfit scratch;
    scratch.AddProfit(QStringLiteral("червь"), QStringLiteral("cherv"), stock.baits, 3, 100, QStringLiteral("profit"),
                      rod.SpProfit, QStringLiteral("S"), QStringLiteral("bio"));
    OwnedTackle::Append(tackle.Spins, tackle.SpinCount, rod);
    ClassSpin& r = tackle.Spins[static_cast<std::size_t>(n)];
    r.GetIndexed();
    auto& pic = scene.SpeenPic[static_cast<std::size_t>(slot)];
    pic.Tag = n;
    pic.Visible = true;
    r.SpInWater = true;
    ++tackle.SpinsInWater;
    GameFunc::RebindSceneRods();
    r.SpeenReset = true;
    r.SpPoplVisible = true;
    r.SpPoplX = x;
    r.SpPoplY = y;
    r.SpCurSecX = 4;
    r.SpCurSecY = 5;
    r.GlubinaNasadki = 120;
    r.RemPolozheniePopl = QStringLiteral("vertically");
    auto& popl = scene.Popl[static_cast<std::size_t>(slot)];
    popl.Left = r.SpPoplX;
    popl.Top = r.SpPoplY;
    return r;
}

}  // namespace bench
