// Start-up time of the game, from process start to the profile list on screen (less the
// fixed 1500 ms splash timer), beside a bare Qt Widgets window started the same way.
// Usage: bench_startup [runs]   (runs offscreen unless QT_QPA_PLATFORM is set)
#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr double kSplashMs = 1500.0;

int bareWindow(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget w;
    w.resize(382, 183);
    w.show();
    QTimer::singleShot(0, [] {
        std::printf("ready\n");
        std::fflush(stdout);
        QApplication::quit();
    });
    return QApplication::exec();
}

// Milliseconds from spawning the program to its "ready" line.
double timeToReady(const QString& program, const QStringList& args, const QProcessEnvironment& env) {
    QProcess p;
    p.setProcessEnvironment(env);
    QElapsedTimer t;
    t.start();
    p.start(program, args);
    if (!p.waitForStarted(10000)) return -1;
    while (p.waitForReadyRead(60000)) {
        if (p.readAllStandardOutput().contains("ready")) {
            const double ms = static_cast<double>(t.nsecsElapsed()) / 1e6;
            p.waitForFinished(10000);
            return ms;
        }
    }
    p.kill();
    return -1;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && QString::fromLocal8Bit(argv[1]) == u"--bare") return bareWindow(argc, argv);
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 5;

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM"))) env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("STILLWATER_STARTUP_PROBE"), QStringLiteral("1"));
    QTemporaryDir runtime;
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());

    const QString game = QStringLiteral(SW_GAME_DIR "/stillwater");
    std::vector<double> gameMs, bareMs;
    for (int i = 0; i < runs; ++i) {
        const double g = timeToReady(game, {}, env);
        const double b = timeToReady(QString::fromLocal8Bit(argv[0]), {QStringLiteral("--bare")}, env);
        if (g < 0 || b < 0) {
            std::fprintf(stderr, "a run did not reach its ready line (game %.0f ms, bare %.0f ms)\n", g, b);
            return 1;
        }
        gameMs.push_back(g - kSplashMs);
        bareMs.push_back(b);
    }
    const double g = median(gameMs), b = median(bareMs);
    std::printf("start-up to profile list (less %.0f ms splash): %.1f ms\n", kSplashMs, g);
    std::printf("bare Qt Widgets window:                      %.1f ms\n", b);
    std::printf("ratio: %.2f (median of %d runs)\n", b > 0 ? g / b : 0.0, runs);
    return 0;
}
