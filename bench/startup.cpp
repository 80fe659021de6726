// Start-up of the game beside a bare Qt Widgets window started the same way: the time from
// process start to the profile list on screen (less the fixed 1500 ms splash timer), on a
// later start and on a first start (every base still to be darkened), to a live main menu
// after entering a saved profile, and the peak memory at the profile list.
//
// The game runs from a copy of the program folder (it writes its records table, profiles and
// darker pictures there). Each run of the game waits, after its ready line, until the darker
// pictures are done, so that no run leaves work behind for the next. The runs of the game and
// of the bare window alternate, so a busy machine weighs on both alike; medians are printed.
//
// Usage: bench_startup [runs] [--game FOLDER]
//   runs: runs of each kind (default 5); FOLDER: the program folder to copy (default: the
//   build's own). The Qt platform is QT_QPA_PLATFORM's, offscreen when it is not set; for X,
//   start Xvfb and set DISPLAY and QT_QPA_PLATFORM=xcb.
#include <QCoreApplication>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "BenchSupport.h"

namespace {

constexpr double kSplashMs = 1500.0;

// The process's peak resident memory in KiB, from the kernel's own account.
long peakKib() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

int bareWindow(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget w;
    w.resize(382, 183);
    w.show();
    QTimer::singleShot(0, [] {
        std::printf("ready platform=%s peak_kib=%ld\n", qPrintable(QGuiApplication::platformName()), peakKib());
        std::fflush(stdout);
        QApplication::quit();
    });
    return QApplication::exec();
}

struct Run {
    double ms = -1;        // spawn to the ready line
    long peakKib = 0;      // as the program reported it at its ready line
    QString platform;
};

// Runs a program to its end; timed to its "ready" line. It starts after a short pause: the end
// of the run before (the window system releasing its windows, the files it wrote) must not
// weigh on this one, whichever kind each run is.
Run timeToReady(const QString& program, const QStringList& args, const QProcessEnvironment& env) {
    QThread::msleep(300);
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    Run run;
    QElapsedTimer t;
    t.start();
    p.start(program, args);
    if (!p.waitForStarted(10000)) return run;
    QByteArray out;
    while (p.waitForReadyRead(60000)) {
        out += p.readAllStandardOutput();
        const qsizetype at = out.indexOf("ready");
        if (at < 0 || out.indexOf('\n', at) < 0) continue;
        run.ms = static_cast<double>(t.nsecsElapsed()) / 1e6;
        const QByteArray line = out.mid(at, out.indexOf('\n', at) - at);
        for (const QByteArray& field : line.split(' ')) {
            if (field.startsWith("platform=")) run.platform = QString::fromUtf8(field.mid(9));
            if (field.startsWith("peak_kib=")) run.peakKib = field.mid(9).toLong();
        }
        if (at > 0 && out.mid(at - 4, 4) == "not ") run.ms = -1;
        // The game goes on until its darker pictures are done.
        if (!p.waitForFinished(300000)) p.kill();
        return run;
    }
    p.kill();
    p.waitForFinished();
    return run;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Makes every base of the folder new again: markers "false" and no darker pictures.
void makeBasesNew(const QString& game) {
    QDirIterator it(game + QStringLiteral("/Data/Maps"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        const QString name = it.fileName().toLower();
        if (name == u"inftex.inf") {
            QFile m(f);
            if (m.open(QIODevice::WriteOnly | QIODevice::Truncate)) m.write("false\r\n");
        } else if (name.startsWith(u"scene") && name != u"scene.jpg" && name.endsWith(u".jpg")) {
            QFile::remove(f);
        }
    }
}

// True when every base is marked done and every location has its four darker pictures.
bool basesDone(const QString& game) {
    QDirIterator it(game + QStringLiteral("/Data/Maps"), QDir::Files, QDirIterator::Subdirectories);
    int scenes = 0, darker = 0;
    while (it.hasNext()) {
        const QString f = it.next();
        const QString name = it.fileName().toLower();
        if (name == u"inftex.inf") {
            QFile m(f);
            if (!m.open(QIODevice::ReadOnly) || !m.readAll().startsWith("true")) return false;
        } else if (name == u"scene.jpg") {
            ++scenes;
        } else if (name.startsWith(u"scene") && name.endsWith(u".jpg")) {
            ++darker;
        }
    }
    return darker == 4 * scenes;
}

void printRow(const char* what, const std::vector<double>& figure, const std::vector<double>& bare, const char* unit) {
    const double f = median(figure), b = median(bare);
    std::printf("%-44s %9.1f %s   bare window %8.1f %s   ratio %.2fx\n", what, f, unit, b, unit, b > 0 ? f / b : 0.0);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && QString::fromLocal8Bit(argv[1]) == u"--bare") return bareWindow(argc, argv);
    QCoreApplication app(argc, argv);
    int runs = 5;
    QString from = QStringLiteral(SW_GAME_DIR);
    const QStringList args = QCoreApplication::arguments();
    for (qsizetype i = 1; i < args.size(); ++i) {
        if (args[i] == u"--game" && i + 1 < args.size())
            from = QFileInfo(args[++i]).absoluteFilePath();
        else
            runs = std::max(1, args[i].toInt());
    }

    bench::ProgramCopy copy(from);
    const QString game = copy.path() + QStringLiteral("/stillwater");
    if (!QFileInfo(game).isExecutable()) {
        std::fprintf(stderr, "no program in %s\n", qPrintable(from));
        return 1;
    }

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM"))) env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("STILLWATER_STARTUP_PROBE"), QStringLiteral("1"));
    QTemporaryDir runtime;
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());

    // A profile with a saved game: entering it and leaving through the main menu's exit
    // writes it (the probe's own runs leave without saving).
    const QString profile = QStringLiteral("bench-startup");
    QDir().mkpath(copy.path() + QStringLiteral("/Users/") + profile);
    QProcessEnvironment enterEnv = env;
    enterEnv.insert(QStringLiteral("STILLWATER_STARTUP_PROBE"), QStringLiteral("profile:") + profile);
    QProcessEnvironment saveEnv = env;
    saveEnv.insert(QStringLiteral("STILLWATER_STARTUP_PROBE"), QStringLiteral("profile-save:") + profile);
    // The first start of the copy darkens every base; the later starts find them done.
    timeToReady(game, {}, saveEnv);
    const bool saved = QFileInfo::exists(copy.path() + QStringLiteral("/Users/") + profile + QStringLiteral("/var.sav"));
    if (!basesDone(copy.path())) std::fprintf(stderr, "warning: the first start left bases undarkened\n");

    std::vector<double> listMs, firstMs, menuMs, bareMs, listPeak, barePeak;
    QString platform, barePlatform;
    const QString self = QCoreApplication::applicationFilePath();
    for (int i = 0; i < runs; ++i) {
        const Run l = timeToReady(game, {}, env);
        const Run b1 = timeToReady(self, {QStringLiteral("--bare")}, env);
        makeBasesNew(copy.path());
        const Run f = timeToReady(game, {}, env);
        const bool darkened = basesDone(copy.path());
        const Run m = timeToReady(game, {}, enterEnv);
        const Run b2 = timeToReady(self, {QStringLiteral("--bare")}, env);
        if (l.ms < 0 || f.ms < 0 || m.ms < 0 || b1.ms < 0 || b2.ms < 0) {
            std::fprintf(stderr, "a run did not reach its ready line (list %.0f, first %.0f, menu %.0f, bare %.0f/%.0f ms)\n",
                         l.ms, f.ms, m.ms, b1.ms, b2.ms);
            return 1;
        }
        if (!darkened) std::fprintf(stderr, "warning: run %d ended before its darker pictures were done\n", i + 1);
        platform = l.platform;
        barePlatform = b1.platform;
        listMs.push_back(l.ms - kSplashMs);
        firstMs.push_back(f.ms - kSplashMs);
        menuMs.push_back(m.ms - kSplashMs);
        bareMs.push_back(b1.ms);
        bareMs.push_back(b2.ms);
        listPeak.push_back(static_cast<double>(l.peakKib) / 1024.0);
        barePeak.push_back(static_cast<double>(b1.peakKib) / 1024.0);
        barePeak.push_back(static_cast<double>(b2.peakKib) / 1024.0);
    }
    std::printf("Qt platform: %s (bare window: %s); medians of %d runs, program folder copied from %s\n",
                qPrintable(platform.isEmpty() ? QStringLiteral("?") : platform), qPrintable(barePlatform), runs,
                qPrintable(from));
    printRow("profile list, later start (less the splash)", listMs, bareMs, "ms");
    printRow("profile list, first start (less the splash)", firstMs, bareMs, "ms");
    printRow(saved ? "main menu, saved profile (less the splash)" : "main menu, new profile (less the splash)", menuMs,
             bareMs, "ms");
    printRow("peak memory at the profile list", listPeak, barePeak, "MiB");
    std::printf("first start vs later start: %.2fx\n", median(listMs) > 0 ? median(firstMs) / median(listMs) : 0.0);
    return 0;
}
