// The processor time the running fishing screen takes while three rods wait on the water:
// the screen is shown (offscreen), its 50 ms main tick and bite rolls run, and nothing bites.
// The counter cpu_percent is the process's processor time over the wall time of the run, in
// per cent of one core; the goal is below 2.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>
#include <sys/resource.h>

#include "BenchSupport.h"
#include "data/ImageStore.h"
#include "data/InterfacePictures.h"
#include "fishing/screens/Scene.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "state/GameState.h"

namespace {

// Adds user and system time. For example, 1 s + 250000 µs user and 0 s + 500000 µs system give
// 1.75 s.
double processSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// The built program folder's pictures when there is one, plain ones otherwise.
void loadPictures(QTemporaryDir& scratch) {
    // The built folder is used only when it has an images folder and both loaders finish without
    // throwing; any exception falls through to the placeholders.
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
    // Every key of both lists gets a 33×64 dark grey picture, and the file names are ignored.
    for (const auto& list : {LoadResurse::InterfacePictureList(), LoadResurse::SpinAnimationList()})
        for (const auto& [key, file] : list) {
            Q_UNUSED(file);
            QImage img(33, 64, QImage::Format_ARGB32);
            img.fill(Qt::darkGray);
            sw::images().set(key, img);
        }
}

void BM_SceneCpuThreeRodsWaiting(benchmark::State& state) {
    QTemporaryDir scratch;
    sw::resetGameState();
    // A fixed seed makes the bite rolls repeat from run to run.
    sw::setRandomSource(std::make_unique<sw::SeededRandom>(42));
    loadPictures(scratch);
    auto& tackle = sw::tackleState();
    auto& player = sw::playerState();
    auto& config = sw::configState();
    auto& map = sw::mapState();
    auto& sceneControl = sw::sceneControlState();
    auto& sceneModel = sw::sceneModel();
    tackle.Spins[0].SpName = QStringLiteral("zero");
    player.GameHour = 12;
    config.BiteRarity = 18;
    map.BiteRollTicks = 40;
    config.AmbientSoundInterval = 15000;
    player.MapFolder = QStringLiteral("home");
    sceneControl.ScenePicture = QStringLiteral("\\Data\\Maps\\home\\Loc1\\Scene.jpg");
    auto& m = map.CurrentMap;
    m.LocMinLeft = 20;
    m.LocMaxLeft = 620;
    m.LocMaxTop = 150;
    m.LocMinTop = 430;
    m.LocDimensionX = 12;
    m.LocDimensionY = 11;
    // The grid is 11 rows by 12 columns, matching LocDimensionY and LocDimensionX, and addressed
    // from 1. Every cell gets depth 120.
    map.DepthGrid.reset(11, 12);
    for (int r = 1; r <= 11; ++r)
        for (int c = 1; c <= 12; ++c) map.DepthGrid.at(r, c).Depth = 120;
    for (int n = 1; n <= 3; ++n) {
        // Rods 1 to 3 go to slots 1 to 3, cast at x = 150 + 120n, which gives 270, 390 and 510.
        ClassSpin& r = bench::castFloatRod(n, n, 150 + 120 * n, 260, {100000, 50, 1000, 100});
        r.SpPoplHeight = 13;
        sceneModel.SpeenPic[static_cast<std::size_t>(n)].Left =
            sw::SceneModel::SlotDesignLeft[static_cast<std::size_t>(n)];
        auto& popl = sceneModel.Popl[static_cast<std::size_t>(n)];
        popl.Height = 13;
        popl.Visible = true;
    }
    tackle.CurSpin = 1;
    sceneModel.FpsEnabled = true;
    sceneModel.SoundTimerEnabled = true;
    player.AtLocation = true;

    // The screen is shown and its pending events are run before the clock starts, so that work
    // falls outside the measured span.
    Scene& scene = Scene::instance();
    scene.show();
    scene.refresh();
    QCoreApplication::processEvents();

    // Each iteration runs the event loop for 3000 ms and reports that wall time as the iteration
    // time. For example, 0.045 s of CPU over 3.0 s gives cpu_percent 1.5.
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
    // Set before runBenchmarks builds the QApplication, because Qt picks its platform when the
    // application object is constructed.
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    return bench::runBenchmarks<QApplication>(argc, argv);
}
