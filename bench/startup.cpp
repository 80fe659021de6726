// Start-up time of the game, from process start to the profile list on screen and to a live
// main menu after entering a saved profile (both less the fixed 1500 ms splash timer), beside
// a bare Qt Widgets window started the same way.
// Usage: bench_startup [runs]   (runs offscreen unless QT_QPA_PLATFORM is set)
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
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

// The profile the bench enters; made for the run and removed after it.
const QString kProfile = QStringLiteral("bench-startup");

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
    // A profile with a saved game: the first entry, leaving through the main menu's exit,
    // writes it (the probe's own runs leave without saving).
    const QString profileDir = QStringLiteral(SW_GAME_DIR "/Users/") + kProfile;
    const QString mailDir = QStringLiteral(SW_GAME_DIR "/Mail/Users/") + kProfile;
    const bool madeProfile = !QDir(profileDir).exists();
    QDir().mkpath(profileDir);
    QProcessEnvironment enterEnv = env;
    enterEnv.insert(QStringLiteral("STILLWATER_STARTUP_PROBE"), QStringLiteral("profile:") + kProfile);
    if (!QFileInfo::exists(profileDir + QStringLiteral("/var.sav"))) {
        QProcessEnvironment saveEnv = enterEnv;
        saveEnv.insert(QStringLiteral("STILLWATER_STARTUP_PROBE"), QStringLiteral("profile-save:") + kProfile);
        timeToReady(game, {}, saveEnv);
    }
    const bool saved = QFileInfo::exists(profileDir + QStringLiteral("/var.sav"));

    std::vector<double> listMs, menuMs, bareMs;
    for (int i = 0; i < runs; ++i) {
        const double g = timeToReady(game, {}, env);
        const double m = timeToReady(game, {}, enterEnv);
        const double b = timeToReady(QString::fromLocal8Bit(argv[0]), {QStringLiteral("--bare")}, env);
        if (g < 0 || m < 0 || b < 0) {
            std::fprintf(stderr, "a run did not reach its ready line (list %.0f ms, menu %.0f ms, bare %.0f ms)\n", g,
                         m, b);
            if (madeProfile) {
                QDir(profileDir).removeRecursively();
                QDir(mailDir).removeRecursively();
            }
            return 1;
        }
        listMs.push_back(g - kSplashMs);
        menuMs.push_back(m - kSplashMs);
        bareMs.push_back(b);
    }
    if (madeProfile) {
        QDir(profileDir).removeRecursively();
        QDir(mailDir).removeRecursively();
    }
    const double g = median(listMs), m = median(menuMs), b = median(bareMs);
    std::printf("start-up to profile list (less %.0f ms splash):        %.1f ms\n", kSplashMs, g);
    std::printf("start-up to live main menu, %s profile entered: %.1f ms\n", saved ? "saved" : "new  ", m);
    std::printf("bare Qt Widgets window:                             %.1f ms\n", b);
    std::printf("ratios: list %.2f, main menu %.2f (median of %d runs)\n", b > 0 ? g / b : 0.0, b > 0 ? m / b : 0.0,
                runs);
    return 0;
}
