// The start-up loader over the bundled world, and the digit-container decoding inside it
// beside a plain read of the same files. Both work on a copy of the program folder: the
// loader adds lines to the records table.
#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>

#include "BenchSupport.h"
#include "data/Security.h"
#include "platform/Paths.h"
#include "startup/Loader.h"

namespace {

// Every digit container of the program folder (the files the game decodes at start-up).
const QStringList& containers() {
    // Built once, on the first call, and kept for the run, so every benchmark walks the same file
    // list.
    static const QStringList files = [] {
        QStringList out;
        QDirIterator it(bench::sharedProgramCopy() + QStringLiteral("/Data"), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString f = it.next();
            // Matching on the lowercased path lets folder names and extensions match in any letter
            // case; fish and region files match on "contains", so names with more after the
            // extension also count.
            const QString lower = f.toLower();
            if ((lower.contains(QStringLiteral("/dev/")) && lower.endsWith(QStringLiteral(".cfg"))) ||
                (lower.contains(QStringLiteral("/fish/")) && lower.contains(QStringLiteral(".fsh"))) ||
                (lower.contains(QStringLiteral("/regions/")) && lower.contains(QStringLiteral(".rgn"))) ||
                lower.endsWith(QStringLiteral("/map.cfg")) || lower.endsWith(QStringLiteral("/loc.cfg")))
                out << f;
        }
        // A second pass over "data": where file names are case-sensitive this is another folder.
        // It adds only region files, and the contains check keeps files the first pass already
        // found from being listed twice.
        QDirIterator it2(bench::sharedProgramCopy() + QStringLiteral("/data"), QDir::Files, QDirIterator::Subdirectories);
        while (it2.hasNext()) {
            const QString f = it2.next();
            const QString lower = f.toLower();
            if (lower.contains(QStringLiteral("/regions/")) && lower.contains(QStringLiteral(".rgn")) && !out.contains(f))
                out << f;
        }
        return out;
    }();
    return files;
}

// Reads each file's size afresh on every call; both benchmarks report against this same total, so
// their byte rates compare directly.
qint64 totalBytes() {
    qint64 n = 0;
    for (const QString& f : containers()) n += QFile(f).size();
    return n;
}

void BM_FullLoader(benchmark::State& state) { bench::runFullLoader(state); }
BENCHMARK(BM_FullLoader)->Unit(benchmark::kMillisecond);

void BM_DecodeContainers(benchmark::State& state) {
    for (auto _ : state)
        for (const QString& f : containers()) benchmark::DoNotOptimize(Security::ReadDigitFile(f));
    // Bytes per run are iterations times the total, e.g. 50 iterations over 3 MB report 150 MB.
    state.SetBytesProcessed(state.iterations() * totalBytes());
    state.counters["files"] = containers().size();
}
BENCHMARK(BM_DecodeContainers)->Unit(benchmark::kMillisecond);

void BM_PlainReadSameFiles(benchmark::State& state) {
    for (auto _ : state)
        for (const QString& f : containers()) {
            QFile file(f);
            file.open(QIODevice::ReadOnly);
            benchmark::DoNotOptimize(file.readAll());
        }
    state.SetBytesProcessed(state.iterations() * totalBytes());
}
BENCHMARK(BM_PlainReadSameFiles)->Unit(benchmark::kMillisecond);
// After the run, the reporter prints decode time over read time.
[[maybe_unused]] const bool kDecodeVsRead = bench::compare("BM_DecodeContainers", "BM_PlainReadSameFiles", "decoding vs plain read");

}  // namespace

int main(int argc, char** argv) {
    // Always forces the offscreen platform, so no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return bench::runBenchmarks<QGuiApplication>(argc, argv);
}
