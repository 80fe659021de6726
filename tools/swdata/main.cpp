// swdata <gamedata folder> <program folder>
//
// swdata --fold-case <program folder>
//
// Reads every source under the gamedata folder except art/, runs the data check, and only
// when no rule is broken writes the program folder: text sources as Windows-1251 with CR LF
// line ends, the files the game reads as digit containers through Security::WriteDigitFile,
// pictures and sounds byte for byte, and the empty folders the game expects. The second form
// runs after every data step and merges folders whose names differ only in letter case.
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>

#include "catch/Records.h"
#include "data/DataCheck.h"
#include "data/Security.h"
#include "data/SpeciesFile.h"
#include "platform/Errors.h"
#include "platform/FileWrite.h"
#include "platform/Paths.h"
#include "platform/TextCodec.h"

namespace {

namespace dc = sw::datacheck;

void say(const QString& line) { std::fprintf(stderr, "%s\n", qUtf8Printable(line)); }

// Folders the game writes into but never creates on its own.
const QStringList kEmptyFolders{QStringLiteral("Users"), QStringLiteral("Export"), QStringLiteral("Mail/Users")};

QString withCrLf(const QString& text) {
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\n', QStringLiteral("\r\n"));
    return t;
}

// The game matches folder and file names without regard to case, and the sources spell one
// folder in several ways ("Data", "data"): every path goes to the one entry that already
// exists under any spelling, so the program folder never holds two folders for one name.
QString placeIn(const QString& target, const QString& path) {
    QString current = target;
    for (const QString& part : path.split(u'/')) {
        QString next = current + u'/' + part;
        if (!QFileInfo::exists(next)) {
            QStringList entries = QDir(current).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
            for (const QString& e : entries)
                if (e.compare(part, Qt::CaseInsensitive) == 0) {
                    next = current + u'/' + e;
                    break;
                }
        }
        current = next;
    }
    return current;
}

bool writeBytes(const QString& file, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(file).absolutePath());
    return static_cast<bool>(sw::writeWholeFile(file, bytes));
}

// Moves everything of `from` into `into` (both folders), merging sub-folders that differ
// only in letter case; of two files that differ only in case the newer one stays.
void mergeInto(const QString& from, const QString& into) {
    const QFileInfoList entries = QDir(from).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QFileInfo& e : entries) {
        const QString there = placeIn(into, e.fileName());
        const QFileInfo t(there);
        if (e.isDir() && t.isDir()) {
            mergeInto(e.absoluteFilePath(), there);
            QDir().rmdir(e.absoluteFilePath());
        } else if (!t.exists()) {
            QDir().rename(e.absoluteFilePath(), there);
        } else if (e.lastModified() > t.lastModified() && !t.isDir()) {
            QFile::remove(there);
            QDir().rename(e.absoluteFilePath(), there);
        } else {
            e.isDir() ? QDir(e.absoluteFilePath()).removeRecursively() : QFile::remove(e.absoluteFilePath());
        }
    }
}

// The data steps (this tool, the painter, the sound maker) may spell one folder in different
// cases; the game finds a path in one of them only. Folds every such pair into one folder.
int foldCase(const QString& folder) {
    int folded = 0;
    const QStringList dirs = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    QStringList kept;
    for (const QString& d : dirs) {
        const auto same = std::find_if(kept.begin(), kept.end(),
                                       [&](const QString& k) { return k.compare(d, Qt::CaseInsensitive) == 0; });
        if (same == kept.end()) {
            kept << d;
            continue;
        }
        mergeInto(folder + u'/' + d, folder + u'/' + *same);
        QDir().rmdir(folder + u'/' + d);
        ++folded;
    }
    for (const QString& d : kept) folded += foldCase(folder + u'/' + d);
    return folded;
}

// The records table comes with the game: one line per species, so that the first start never
// has to write into the program folder (which may be read-only). The game's own function adds
// the lines, and a table already there keeps its records.
void ensureRecordLines(const dc::DataSet& data, const QString& target) {
    sw::setProgramFolder(target);
    sw::SpeciesFileEvents events;
    events.onName = [](const QString& name) { GameFunc::EnsureRecordLine(name); };
    for (const QString& path : data.filesIn(QStringLiteral("Data/Fish"), QStringLiteral("*.fsh*"))) {
        sw::LineReader in = data.reader(path);
        ClassFish fish;
        SpeciesPrefs prefs;
        sw::ReadSpeciesFile(in, fish, prefs, events);
    }
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == u"--fold-case") {
        const int folded = foldCase(QDir(args[2]).absolutePath());
        if (folded) say(QStringLiteral("swdata: folded %1 folder(s) spelt in another case").arg(folded));
        return 0;
    }
    if (args.size() != 3) {
        say(QStringLiteral("usage: swdata <gamedata folder> <program folder> | swdata --fold-case <program folder>"));
        return 2;
    }
    const QDir source(args[1]);
    const QString target = QDir(args[2]).absolutePath();
    if (!sw::cp1251::available()) {
        say(QStringLiteral("swdata: no Windows-1251 converter on this system"));
        return 2;
    }

    dc::DataSet data(source.absolutePath());
    QStringList binaries;
    QDirIterator it(source.absolutePath(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = source.relativeFilePath(it.next());
        if (path.startsWith(QStringLiteral("art/"), Qt::CaseInsensitive)) continue;
        if (dc::isBinarySource(path)) {
            binaries << path;
            continue;
        }
        QFile f(source.filePath(path));
        if (!f.open(QIODevice::ReadOnly)) {
            say(QStringLiteral("%1: cannot be read").arg(source.filePath(path)));
            return 1;
        }
        data.add(path, f.readAll());
    }

    const dc::Report report = dc::run(data, dc::standardRules());
    for (const dc::Finding& f : report.findings()) say(f.format());
    if (report.errorCount() > 0) {
        say(QStringLiteral("swdata: the data check found %1 fault(s); the program folder was not written")
                .arg(report.errorCount()));
        return 1;
    }

    // What an earlier run wrote: a source removed or renamed since must not live on in the
    // program folder, where the readers list whole folders (regions, species).
    const QString manifestFile = target + QStringLiteral("/.swdata-files");
    QStringList before;
    {
        QFile m(manifestFile);
        if (m.open(QIODevice::ReadOnly)) before = QString::fromUtf8(m.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }
    QStringList written;

    try {
        int containers = 0, plain = 0;
        for (const QString& path : data.paths()) {
            const QString text = withCrLf(data.text(path));
            const QString out = placeIn(target, path);
            written << QDir(target).relativeFilePath(out);
            if (dc::isDigitContainer(path)) {
                Security::WriteDigitFile(text, out);
                ++containers;
            } else {
                if (!writeBytes(out, sw::cp1251::encode(text))) throw sw::DataError(out, 0, QStringLiteral("cannot be written"));
                ++plain;
            }
        }
        for (const QString& path : binaries) {
            QFile in(source.filePath(path));
            const QString out = placeIn(target, path);
            if (!in.open(QIODevice::ReadOnly) || !writeBytes(out, in.readAll()))
                throw sw::DataError(out, 0, QStringLiteral("cannot be copied"));
            written << QDir(target).relativeFilePath(out);
        }
        for (const QString& folder : kEmptyFolders) QDir().mkpath(placeIn(target, folder));
        ensureRecordLines(data, target);
        int removed = 0;
        for (const QString& old : before)
            if (!written.contains(old, Qt::CaseInsensitive) && !old.contains(QStringLiteral("..")) &&
                QFile::remove(placeIn(target, old)))
                ++removed;
        if (removed) say(QStringLiteral("swdata: removed %1 file(s) whose source is gone").arg(removed));
        if (!writeBytes(manifestFile, written.join(u'\n').toUtf8()))
            throw sw::DataError(manifestFile, 0, QStringLiteral("cannot be written"));
        say(QStringLiteral("swdata: %1 containers, %2 plain files, %3 copied into %4")
                .arg(containers).arg(plain).arg(binaries.size()).arg(target));
    } catch (const sw::DataError& e) {
        say(e.message());
        return 1;
    }
    return 0;
}
