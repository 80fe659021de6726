#include "data/DarkScenes.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QRunnable>
#include <QSet>
#include <QThreadPool>
#include <QThread>
#include <algorithm>
#include <array>
#include <atomic>

#ifdef Q_OS_LINUX
#include <sys/resource.h>
#include <unistd.h>
#endif

#include "platform/Errors.h"
#include "platform/FileWrite.h"
#include "platform/Paths.h"
#include "platform/TextCodec.h"
#include "platform/TextFile.h"

namespace LoadResurse {
namespace {

// At most two workers, below the program's own priority: the darkening must not take the
// processor from the start-up and the screens, however many cores the machine has.
constexpr int kWorkers = 2;

QThreadPool& pool() {
    static QThreadPool p;
    [[maybe_unused]] static const bool configured = [] {
        p.setMaxThreadCount(kWorkers);
        p.setThreadPriority(QThread::LowestPriority);
        return true;
    }();
    return p;
}

// Thread priorities do not reach the scheduler's ordinary class on Linux; the nice value
// of the worker thread itself does.
void lowerThisThread() {
#ifdef Q_OS_LINUX
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);
#endif
}

// Set when the program ends: the workers stop before their next picture.
std::atomic<bool> stopping{false};

// Bases being darkened now (absolute folders), so one base never has two workers.
QMutex busyMutex;
QSet<QString> busyBases;

// The file of that name in the folder, matched without regard to case; empty when none.
QString findFile(const QString& folder, const QString& name) {
    const QString exact = folder + u'/' + name;
    if (QFileInfo(exact).isFile()) return exact;
    const QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    for (const QString& f : files)
        if (f.compare(name, Qt::CaseInsensitive) == 0) return folder + u'/' + f;
    return {};
}

QStringList locationFolders(const QString& baseDir) {
    QStringList out;
    const QStringList names = QDir(baseDir).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& n : names) out << baseDir + u'/' + n;
    return out;
}

// True when some location of the base has its daylight picture but lacks a darker copy.
bool copiesMissing(const QString& baseDir) {
    for (const QString& loc : locationFolders(baseDir)) {
        if (findFile(loc, QStringLiteral("Scene.jpg")).isEmpty()) continue;
        for (const DarkScene& d : kDarkScenes)
            if (findFile(loc, QString::fromLatin1(d.name)).isEmpty()) return true;
    }
    return false;
}

// Written through a temporary file: a copy that exists is always a whole picture.
bool savePicture(const QImage& image, const QString& path) {
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    return image.save(&buffer, "JPG", 90) && sw::writeWholeFile(path, jpeg);
}

bool saveMarker(const QString& path) { return static_cast<bool>(sw::writeWholeFile(path, QByteArrayLiteral("true\r\n"))); }

class DarkenBase final : public QRunnable {
public:
    DarkenBase(QString baseDir, QString markerPath, bool freshBase)
        : baseDir_(std::move(baseDir)), markerPath_(std::move(markerPath)), freshBase_(freshBase) {}

    void run() override {
        lowerThisThread();
        bool complete = true;
        for (const QString& loc : locationFolders(baseDir_)) {
            if (stopping || !darkenLocation(loc)) complete = false;
        }
        if (complete && freshBase_) saveMarker(markerPath_);
        QMutexLocker lock(&busyMutex);
        busyBases.remove(baseDir_);
    }

private:
    // Every darker copy of one location exists afterwards, or false.
    bool darkenLocation(const QString& loc) const {
        const QString source = findFile(loc, QStringLiteral("Scene.jpg"));
        if (source.isEmpty()) return false;
        QImage picture;
        bool ok = true;
        for (const DarkScene& d : kDarkScenes) {
            if (stopping) return false;
            const QString name = QString::fromLatin1(d.name);
            QString out = findFile(loc, name);
            // A newly installed base gets fresh copies; otherwise only the missing ones.
            if (!out.isEmpty() && !freshBase_) continue;
            if (out.isEmpty()) out = loc + u'/' + name;
            if (picture.isNull() && !picture.load(source)) return false;
            if (!savePicture(ShiftBrightness(picture, d.offset), out)) ok = false;
        }
        return ok;
    }

    QString baseDir_;
    QString markerPath_;
    bool freshBase_;
};

QString markerFile(const QString& base) {
    return QStringLiteral("\\Data\\Maps\\") + base + QStringLiteral("\\inftex.inf");
}

// Line 1 of the base's marker; DataError when the file is missing or holds no line.
QString markerLine(const QString& base) {
    const QString file = markerFile(base);
    const QStringList lines = sw::splitLines(sw::readTextFile(file));
    if (lines.isEmpty()) throw sw::DataError(file, 1, QStringLiteral("файл меток пуст"));
    return lines.first();
}

// Starts the worker for one base (newly installed or with copies missing).
void startDarkening(const QString& base, bool fresh) {
    if (!sw::isPlainName(base)) return;
    const QString baseDir = sw::resolvePath(QStringLiteral("\\Data\\Maps\\") + base);
    if (baseDir.isEmpty() || !QFileInfo(baseDir).isDir()) return;
    const QString marker = sw::resolvePath(markerFile(base));
    {
        QMutexLocker lock(&busyMutex);
        if (busyBases.contains(baseDir)) return;
        busyBases.insert(baseDir);
    }
    pool().start(new DarkenBase(baseDir, marker, fresh));
}

}  // namespace

QImage ShiftBrightness(const QImage& picture, int offset) {
    // Every channel value maps through one table for the offset.
    std::array<uchar, 256> shifted{};
    for (int v = 0; v < 256; ++v) shifted[static_cast<std::size_t>(v)] = static_cast<uchar>(std::clamp(v + offset, 0, 255));
    QImage out = picture.convertToFormat(QImage::Format_RGB32);
    const int width = out.width();
    const int height = out.height();
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const QRgb p = line[x];
            line[x] = qRgb(shifted[static_cast<std::size_t>(qRed(p))], shifted[static_cast<std::size_t>(qGreen(p))],
                           shifted[static_cast<std::size_t>(qBlue(p))]);
        }
    }
    return out;
}

MapsPlan PlanMaps() {
    MapsPlan plan;
    try {
        const QString maps = sw::resolvePath(QStringLiteral("\\Data\\Maps"));
        if (maps.isEmpty() || !QFileInfo(maps).isDir())
            throw sw::DataError(QStringLiteral("\\Data\\Maps"), 0, QStringLiteral("папки баз нет"));
        const QStringList bases = QDir(maps).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        for (const QString& base : bases) {
            try {
                const bool fresh = markerLine(base) == u"false";
                if (fresh || copiesMissing(maps + u'/' + base)) plan.bases.push_back({base, fresh});
            } catch (...) {
                plan.fault = std::current_exception();
                break;
            }
        }
    } catch (...) {
        plan.folderFault = std::current_exception();
    }
    return plan;
}

void PrepareMaps(const MapsProgress& progress) { PrepareMaps(PlanMaps(), progress); }

void PrepareMaps(const MapsPlan& plan, const MapsProgress& progress) {
    if (plan.folderFault) std::rethrow_exception(plan.folderFault);
    QString caption = QStringLiteral("Создание локаций");
    if (progress.show) progress.show(caption);
    for (const MapsPlan::Base& base : plan.bases) {
        caption += u'.';
        if (progress.show) progress.show(caption);
        startDarkening(base.name, base.fresh);
    }
    if (plan.fault) std::rethrow_exception(plan.fault);
    if (progress.done) progress.done();
}

void MakeDarkScenes(const QString& base) {
    if (!sw::isPlainName(base)) return;
    startDarkening(base, markerLine(base) == u"false");
}

bool WaitForDarkScenes(int msecs) { return pool().waitForDone(msecs); }

void StopDarkScenes() {
    stopping = true;
    pool().clear();
    pool().waitForDone();
    // Bases whose work was dropped before it started are no longer being worked on.
    {
        QMutexLocker lock(&busyMutex);
        busyBases.clear();
    }
    stopping = false;
}

}  // namespace LoadResurse
