// The picture build: the painter draws every picture of gamedata/art/inventory.txt (fixed
// pictures, catalogue items, species, regions, base maps and location scenes) into an empty
// folder, as the build does on a clean clone. The counter cpu_seconds is the painter's processor
// time; the goal is below 20 s on one core, in the sanitizer build too.
#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/resource.h>

#include "BenchSupport.h"

namespace {

double childSeconds() {
  rusage u{};
  getrusage(RUSAGE_CHILDREN, &u);
  return u.ru_utime.tv_sec + u.ru_utime.tv_usec / 1e6 + u.ru_stime.tv_sec + u.ru_stime.tv_usec / 1e6;
}

void BM_PaintEveryPicture(benchmark::State& state) {
  const QString painter = QStringLiteral(SW_GAME_DIR "/../tools/painter/painter");
  const QString gamedata = QFileInfo(QStringLiteral(__FILE__)).absolutePath() + "/../gamedata";
  if (!QFileInfo(painter).isExecutable()) {
    state.SkipWithError("build the painter first");
    return;
  }
  double cpu = 0;
  for (auto _ : state) {
    QTemporaryDir out;
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(env);
    const double before = childSeconds();
    p.start(painter, {gamedata + "/art/inventory.txt", gamedata, out.path() + "/game", out.path() + "/sheet.png",
                     out.path() + "/plates.txt"});
    p.waitForFinished(-1);
    cpu += childSeconds() - before;
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) state.SkipWithError("the painter failed");
  }
  state.counters["cpu_seconds"] = cpu / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PaintEveryPicture)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv) { return bench::runBenchmarks<QCoreApplication>(argc, argv); }
