// The processor time the running fishing screen takes while three rods wait on the water:
// the screen is shown (offscreen), its 50 ms main tick and bite rolls run, and nothing bites.
// The counter cpu_percent is the process's processor time over the wall time of the run, in
// per cent of one core; the goal is below 2.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>
#include <sys/resource.h>

#include "data/ImageStore.h"
#include "data/InterfacePictures.h"
#include "fishing/ClassProfit.h"
#include "fishing/ClassSpin.h"
#include "fishing/SceneModel.h"
#include "fishing/screens/Scene.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "state/GameState.h"
#include "tackle/OwnedTackle.h"

namespace {

double processSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// The built program folder's pictures when there is one, plain ones otherwise.
void loadPictures(QTemporaryDir& scratch) {
    const QString game = QStringLiteral(SW_GAME_DIR);
    if (QDir(game).exists(QStringLiteral("images"))) {
        sw::setProgramFolder(game);
        try {
            LoadResurse::LoadInterfacePictures();
            LoadResurse::LoadSpinAnimation();
            return;
        } catch (...) {
        }
    }
    sw::setProgramFolder(scratch.path());
    for (const auto& list : {LoadResurse::InterfacePictureList(), LoadResurse::SpinAnimationList()})
        for (const auto& [key, file] : list) {
            Q_UNUSED(file);
            QImage img(33, 64, QImage::Format_ARGB32);
            img.fill(Qt::darkGray);
            sw::images().set(key, img);
        }
}

void addWaitingRod(int n, int slot) {
    auto& g = sw::gs();
    ClassSpin rod;
    rod.SpName = QStringLiteral("rod%1").arg(n);
    rod.SpWeight = 100000;
    rod.SpLeska = 2000 + n;
    rod.SpHook = 3000 + n;
    rod.SpKatushka = 4000 + n;
    rod.SpProfit = 5000 + n;
    rod.SpPoplEnabled = true;
    rod.Gruzilo = QStringLiteral("poplavok");
    rod.SpPoplWeight = 100;
    OwnedTackle::AppendLine(sw::OwnedLine{50, 10, 100, rod.SpLeska});
    OwnedTackle::AppendHook(sw::OwnedHook{QStringLiteral("h"), 5, 100, 5, rod.SpHook});
    OwnedTackle::AppendReel(sw::OwnedReel{QStringLiteral("r"), 50, 100, 0, 0, rod.SpKatushka, 1, 1000});
    ClassProfit scratch;
    scratch.AddProfit(QStringLiteral("червь"), QStringLiteral("cherv"), 100, 3, 100, QStringLiteral("profit"),
                      rod.SpProfit, QStringLiteral("S"), QStringLiteral("bio"));
    OwnedTackle::Append(g.Spins, g.SpinCount, rod);
    ClassSpin& r = g.Spins[static_cast<std::size_t>(n)];
    r.GetIndexed();
    auto& pic = g.SpeenPic[static_cast<std::size_t>(slot)];
    pic.Tag = n;
    pic.Visible = true;
    pic.Left = sw::SceneModel::SlotDesignLeft[static_cast<std::size_t>(slot)];
    r.SpInWater = true;
    ++g.SpinsInWater;
    GameFunc::RebindSceneRods();
    r.SpeenReset = true;
    r.SpPoplVisible = true;
    r.SpPoplX = 150 + 120 * slot;
    r.SpPoplY = 260;
    r.SpPoplHeight = 13;
    r.SpCurSecX = 4;
    r.SpCurSecY = 5;
    r.GlubinaNasadki = 120;
    r.RemPolozheniePopl = QStringLiteral("vertically");
    auto& popl = g.Popl[static_cast<std::size_t>(slot)];
    popl.Left = r.SpPoplX;
    popl.Top = r.SpPoplY;
    popl.Height = 13;
    popl.Visible = true;
}

void BM_SceneCpuThreeRodsWaiting(benchmark::State& state) {
    QTemporaryDir scratch;
    sw::resetGameState();
    sw::setRandomSource(std::make_unique<sw::SeededRandom>(42));
    loadPictures(scratch);
    auto& g = sw::gs();
    g.Spins[0].SpName = QStringLiteral("zero");
    g.GameHour = 12;
    g.BiteRarity = 18;
    g.BiteRollTicks = 40;
    g.AmbientSoundInterval = 15000;
    g.MapFolder = QStringLiteral("home");
    g.ScenePicture = QStringLiteral("\\Data\\Maps\\home\\Loc1\\Scene.jpg");
    auto& m = g.CurrentMap;
    m.LocMinLeft = 20;
    m.LocMaxLeft = 620;
    m.LocMaxTop = 150;
    m.LocMinTop = 430;
    m.LocDimensionX = 12;
    m.LocDimensionY = 11;
    g.DepthGrid.reset(11, 12);
    for (int r = 1; r <= 11; ++r)
        for (int c = 1; c <= 12; ++c) g.DepthGrid.at(r, c).Depth = 120;
    for (int n = 1; n <= 3; ++n) addWaitingRod(n, n);
    g.CurSpin = 1;
    g.FpsEnabled = true;
    g.SoundTimerEnabled = true;
    g.AtLocation = true;

    Scene& scene = Scene::instance();
    scene.show();
    scene.refresh();
    QCoreApplication::processEvents();

    for (auto _ : state) {
        QEventLoop loop;
        QTimer::singleShot(3000, &loop, &QEventLoop::quit);
        QElapsedTimer wall;
        wall.start();
        const double cpu0 = processSeconds();
        loop.exec();
        const double cpu = processSeconds() - cpu0;
        const double seconds = static_cast<double>(wall.nsecsElapsed()) / 1e9;
        state.SetIterationTime(seconds);
        state.counters["cpu_percent"] = 100.0 * cpu / seconds;
    }
    scene.hide();
}
BENCHMARK(BM_SceneCpuThreeRodsWaiting)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
