/*
 * Holds the core of the data check. Finding turns one broken rule into "file:line: cause" text,
 * and Report collects findings as errors or warnings. DataSet keeps the decoded sources keyed by
 * lower-case path and answers lookups, folder listings and readers. run applies each NamedRule in
 * turn to one DataSet and one Report. isDigitContainer and isBinarySource sort source paths by
 * folder depth, name and extension.
 */
#include "data/DataCheck.h"
#include "data/DataCheckMaps.h"
#include "data/DataCheckSpecies.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <exception>

namespace sw::datacheck {

QString Finding::format() const {
    QString where = file;
    // A line of 0 leaves out the line number, and an empty file leaves out the place: ("a.cfg", 3)
    // gives "a.cfg:3: cause", ("", 0) just the cause, with "warning: " before the cause of a
    // warning.
    if (line > 0) where += QStringLiteral(":%1").arg(line);
    return (where.isEmpty() ? QString() : where + QStringLiteral(": ")) +
           (warning ? QStringLiteral("warning: ") : QString()) + cause;
}

void Report::error(const QString& file, int line, const QString& cause) {
    findings_.append({file, line, cause, false});
}

void Report::warning(const QString& file, int line, const QString& cause) {
    findings_.append({file, line, cause, true});
}

// Only error findings are counted, so a report holding only warnings gives 0.
int Report::errorCount() const {
    int n = 0;
    for (const Finding& f : findings_)
        if (!f.warning) ++n;
    return n;
}

void DataSet::add(const QString& path, const QByteArray& utf8) {
    QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decode(utf8);
    // Bytes that are not UTF-8 put the path in badUtf8_ and keep an empty text, so every other
    // rule sees the source as empty.
    if (decode.hasError()) {
        badUtf8_ << path;
        text.clear();
    }
    // A leading byte-order mark is dropped so the first line compares equal to its key words.
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    addText(path, text);
}

void DataSet::addText(const QString& path, const QString& text) {
    // Adding a path again in another letter case replaces the earlier entry, keeping the later
    // spelling and text.
    files_.insert(path.toLower(), Entry{path, text});
}

bool DataSet::contains(const QString& path) const { return files_.contains(path.toLower()); }

QString DataSet::text(const QString& path) const {
    const auto it = files_.constFind(path.toLower());
    return it == files_.cend() ? QString() : it->text;
}

QString DataSet::actualPath(const QString& path) const {
    const auto it = files_.constFind(path.toLower());
    return it == files_.cend() ? path : it->path;
}

QString DataSet::origin(const QString& path) const {
    return root_.isEmpty() ? actualPath(path) : root_ + u'/' + actualPath(path);
}

LineReader DataSet::reader(const QString& path) const { return LineReader(origin(path), text(path)); }

// QMap iterates in key order, so the list is sorted by lower-case path.
QStringList DataSet::paths() const {
    QStringList out;
    for (const Entry& e : files_) out << e.path;
    return out;
}

// wildcardToRegularExpression matches the whole file name, so "*.rgn*" takes "north.rgn2" but not
// "north.txt".
QStringList DataSet::filesIn(const QString& folder, const QString& pattern) const {
    const QString prefix = folder.toLower() + u'/';
    const QRegularExpression match(
        QRegularExpression::wildcardToRegularExpression(pattern),
        QRegularExpression::CaseInsensitiveOption);
    QStringList out;
    for (auto it = files_.cbegin(); it != files_.cend(); ++it) {
        if (!it.key().startsWith(prefix)) continue;
        const QString rest = it->path.mid(prefix.size());
        if (rest.contains(u'/') || !match.match(rest).hasMatch()) continue;
        out << it->path;
    }
    std::sort(out.begin(), out.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return out;
}

QStringList DataSet::foldersIn(const QString& folder) const {
    const QString prefix = folder.toLower() + u'/';
    QStringList out;
    for (auto it = files_.cbegin(); it != files_.cend(); ++it) {
        if (!it.key().startsWith(prefix)) continue;
        const QString rest = it->path.mid(prefix.size());
        const qsizetype slash = rest.indexOf(u'/');
        // A source directly in the folder has no slash here and adds no name; names differing only
        // in case are listed once, in the spelling met first in key order.
        if (slash <= 0) continue;
        const QString name = rest.left(slash);
        if (!out.contains(name, Qt::CaseInsensitive)) out << name;
    }
    return out;
}

// Rules run in list order into one report. DataError is caught first so its own file and line are
// kept; any other std::exception becomes a finding with no place, led by the rule's name.
Report run(const DataSet& data, const std::vector<NamedRule>& rules) {
    Report report;
    for (const NamedRule& r : rules) {
        try {
            r.rule(data, report);
        } catch (const DataError& e) {
            report.error(e);
        } catch (const std::exception& e) {
            report.error(QString(), 0, r.name + QStringLiteral(": ") + QString::fromLocal8Bit(e.what()));
        }
    }
    return report;
}

std::vector<NamedRule> standardRules() {
    std::vector<NamedRule> rules;
    addCatalogRules(rules);
    addMapRules(rules);
    addSpeciesRules(rules);
    return rules;
}

// The depth after splitting on '/' decides the case: "Data/Maps/lake/Loc3/Loc.cfg" has five parts,
// "loc3" matches ^loc[0-9]+$ and the file is loc.cfg, so it is true.
bool isDigitContainer(const QString& path) {
    const QStringList p = path.toLower().split(u'/');
    if (p.size() == 3 && p[0] == u"data" && p[1] == u"dev") return p[2].endsWith(u".cfg");
    // Every file of the species folder is decoded, whatever its name.
    if (p.size() == 3 && p[0] == u"data" && p[1] == u"fish") return true;
    if (p.size() == 3 && p[0] == u"data" && p[1] == u"regions") return p[2].contains(u".rgn");
    if (p.size() == 4 && p[0] == u"data" && p[1] == u"maps") return p[3] == u"map.cfg";
    if (p.size() == 5 && p[0] == u"data" && p[1] == u"maps") {
        static const QRegularExpression loc(QStringLiteral("^loc[0-9]+$"));
        return loc.match(p[3]).hasMatch() && p[4] == u"loc.cfg";
    }
    return false;
}

bool isBinarySource(const QString& path) {
    static const QStringList kinds{QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("gif"),
                                   QStringLiteral("png"), QStringLiteral("bmp"),  QStringLiteral("ico"),
                                   QStringLiteral("wav"), QStringLiteral("ogg"),  QStringLiteral("mp3")};
    const qsizetype dot = path.lastIndexOf(u'.');
    // The extension is what follows the last dot, in lower case: "Scene.JPG" is binary, and a path
    // with no dot never is.
    return dot >= 0 && kinds.contains(path.mid(dot + 1).toLower());
}

}  // namespace sw::datacheck
