// floorcheck <source folder> <architecture note>
// Reads the floor table of the architecture note (the first table after the heading
// "## Floors": a floor number in the first column, the folders in backquotes in the second)
// and every `#include "<folder>/..."` line of the sources below <source folder>. A file may
// include its own floor and the floors below; a folder's screens/ sit on the folder's floor.
// Fails, naming file and line, on every include that reaches a higher floor, on a source folder
// that no floor holds, and on a table it cannot read.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <cstdio>

namespace {

struct Floor {
    int number = 0;
    QString what;  // the table's description, for the messages
};

struct FloorTable {
    QHash<QString, Floor> byFolder;  // "fishing" -> its floor
    QString error;
};

void say(const QString& line) { std::fprintf(stderr, "floorcheck: %s\n", qUtf8Printable(line)); }

QString readText(const QString& path, QString* error) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1 cannot be read").arg(path);
        return {};
    }
    return QString::fromUtf8(f.readAll());
}

// The cells of a table row "| a | b | c |" without the outer bars.
QStringList cells(const QString& row) {
    QString inner = row.trimmed();
    if (inner.startsWith(u'|')) inner.remove(0, 1);
    if (inner.endsWith(u'|')) inner.chop(1);
    QStringList out = inner.split(u'|');
    for (QString& c : out) c = c.trimmed();
    return out;
}

FloorTable readFloors(const QString& notePath) {
    FloorTable t;
    const QString text = readText(notePath, &t.error);
    if (!t.error.isEmpty()) return t;
    const QStringList lines = text.split(u'\n');
    qsizetype i = 0;
    while (i < lines.size() && lines[i].trimmed() != u"## Floors") ++i;
    if (i == lines.size()) {
        t.error = QStringLiteral("%1 has no heading \"## Floors\"").arg(notePath);
        return t;
    }
    while (i < lines.size() && !lines[i].trimmed().startsWith(u'|')) ++i;
    static const QRegularExpression folderRe(QStringLiteral("`src/([A-Za-z0-9_]+)/?`"));
    static const QRegularExpression separatorRe(QStringLiteral("^[-:| ]+$"));
    bool header = true;
    for (; i < lines.size() && lines[i].trimmed().startsWith(u'|'); ++i) {
        const QString row = lines[i].trimmed();
        if (header) {  // the column names
            header = false;
            continue;
        }
        if (separatorRe.match(row).hasMatch()) continue;
        const QStringList c = cells(row);
        bool isNumber = false;
        const int number = c.value(0).toInt(&isNumber);
        if (!isNumber || c.size() < 2) {
            t.error = QStringLiteral("%1, line %2: a floor row begins with its number and names its folders")
                          .arg(notePath).arg(i + 1);
            return t;
        }
        const QString what = c.value(2).isEmpty() ? c.value(1) : c.value(2);
        auto it = folderRe.globalMatch(c[1]);
        if (!it.hasNext()) {
            t.error = QStringLiteral("%1, line %2: floor %3 names no folder").arg(notePath).arg(i + 1).arg(number);
            return t;
        }
        while (it.hasNext()) {
            const QString folder = it.next().captured(1);
            if (t.byFolder.contains(folder)) {
                t.error = QStringLiteral("%1, line %2: src/%3 stands on two floors").arg(notePath).arg(i + 1).arg(folder);
                return t;
            }
            t.byFolder.insert(folder, Floor{number, what});
        }
    }
    if (t.byFolder.isEmpty()) t.error = QStringLiteral("%1: the floor table after \"## Floors\" is empty").arg(notePath);
    return t;
}

QString describe(const QString& folder, const Floor& f) {
    return QStringLiteral("%1 (floor %2, %3)").arg(folder).arg(f.number).arg(f.what);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        say(QStringLiteral("usage: floorcheck <source folder> <architecture note>"));
        return 2;
    }
    // Absolute, so that every file's path below it starts with its folder's name.
    const QDir source(QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath());
    const QString note = QString::fromLocal8Bit(argv[2]);
    if (!source.exists()) {
        say(QStringLiteral("no source folder %1").arg(source.path()));
        return 2;
    }
    const FloorTable floors = readFloors(note);
    if (!floors.error.isEmpty()) {
        say(floors.error);
        return 2;
    }

    int faults = 0;
    // Every folder of the sources stands on a floor, so a new one is placed before it is used.
    const QStringList folders = source.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& folder : folders)
        if (!floors.byFolder.contains(folder)) {
            say(QStringLiteral("src/%1 stands on no floor: add it to the floor table of %2").arg(folder, note));
            ++faults;
        }

    static const QRegularExpression includeRe(QStringLiteral("^\\s*#\\s*include\\s+\"([^\"/]+)/[^\"]*\""));
    QStringList files;
    QDirIterator walk(source.path(), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                      QDirIterator::Subdirectories);
    while (walk.hasNext()) files << walk.next();
    files.sort();
    int includes = 0;
    for (const QString& path : files) {
        const QString rel = source.relativeFilePath(path);
        const QString folder = rel.section(u'/', 0, 0);
        const auto own = floors.byFolder.constFind(folder);
        if (own == floors.byFolder.cend()) continue;  // told above
        QString error;
        const QStringList lines = readText(path, &error).split(u'\n');
        if (!error.isEmpty()) {
            say(error);
            ++faults;
            continue;
        }
        for (qsizetype n = 0; n < lines.size(); ++n) {
            const QRegularExpressionMatch m = includeRe.match(lines[n]);
            if (!m.hasMatch()) continue;
            const QString target = m.captured(1);
            const auto to = floors.byFolder.constFind(target);
            if (to == floors.byFolder.cend()) continue;  // not one of ours (or told above)
            ++includes;
            if (to->number <= own->number) continue;
            say(QStringLiteral("src/%1:%2: %3 includes upward: %4 -> %5")
                    .arg(rel).arg(n + 1).arg(m.captured(0).trimmed(), describe(folder, *own), describe(target, *to)));
            ++faults;
        }
    }
    if (faults) {
        say(QStringLiteral("%1 fault(s) against the floors of %2; a file includes only its own floor and the "
                           "floors below").arg(faults).arg(note));
        return 1;
    }
    std::printf("floorcheck: %d includes of %lld files keep to the floors\n", includes,
                static_cast<long long>(files.size()));
    return 0;
}
