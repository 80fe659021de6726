#pragma once
// What the benchmark programs share: running the registered benchmarks inside a Qt application,
// and a float rod cast onto the water of a fishing session.
#include <benchmark/benchmark.h>

#include <QString>
#include <cstddef>
#include <cstdint>

#include "fishing/ClassProfit.h"
#include "fishing/ClassSpin.h"
#include "fishing/SceneModel.h"
#include "state/GameState.h"
#include "tackle/OwnedTackle.h"

namespace bench {

// Runs the benchmarks named on the command line inside an application of type App
// (QCoreApplication, QGuiApplication or QApplication).
template <class App>
int runBenchmarks(int argc, char** argv) {
    App app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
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
    auto& g = sw::gs();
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
    OwnedTackle::Append(g.Spins, g.SpinCount, rod);
    ClassSpin& r = g.Spins[static_cast<std::size_t>(n)];
    r.GetIndexed();
    auto& pic = g.SpeenPic[static_cast<std::size_t>(slot)];
    pic.Tag = n;
    pic.Visible = true;
    r.SpInWater = true;
    ++g.SpinsInWater;
    GameFunc::RebindSceneRods();
    r.SpeenReset = true;
    r.SpPoplVisible = true;
    r.SpPoplX = x;
    r.SpPoplY = y;
    r.SpCurSecX = 4;
    r.SpCurSecY = 5;
    r.GlubinaNasadki = 120;
    r.RemPolozheniePopl = QStringLiteral("vertically");
    auto& popl = g.Popl[static_cast<std::size_t>(slot)];
    popl.Left = r.SpPoplX;
    popl.Top = r.SpPoplY;
    return r;
}

}  // namespace bench
