#pragma once
// The data check of the bundled world: rules that the plain sources under gamedata/ must keep
// so that every reader accepts them and the game can rely on what they say. The build tool
// swdata runs every rule before it writes the program folder and fails the build with
// "file:line: cause" for each broken rule.
//
// Rules are plain functions over a DataSet (the decoded sources). Each topic adds its rules
// in its own source file through an add...Rules function listed in standardRules().
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "platform/Errors.h"
#include "platform/TextFile.h"

namespace sw::datacheck {

// One broken rule. `file` is the source as the report shows it, `line` 0 when the fault is
// not tied to a line.
struct Finding {
    QString file;
    int line = 0;
    QString cause;
    bool warning = false;  // told, but does not fail the build (data that is not there yet)
    QString format() const;
};

class Report {
public:
    void error(const QString& file, int line, const QString& cause);
    void warning(const QString& file, int line, const QString& cause);
    void error(const DataError& e) { error(e.file(), e.line(), e.cause()); }
    const QList<Finding>& findings() const { return findings_; }
    int errorCount() const;

private:
    QList<Finding> findings_;
};

// The sources of the bundled world, keyed by their path below the source root with "/"
// separators ("Data/Dev/spn.cfg"). Paths are matched without regard to letter case, as the
// game matches program-folder paths.
class DataSet {
public:
    explicit DataSet(QString root = QStringLiteral("gamedata")) : root_(std::move(root)) {}

    // Adds a text source; bytes must be UTF-8 (a source that is not is kept empty and
    // reported by the encoding rule).
    void add(const QString& path, const QByteArray& utf8);
    void addText(const QString& path, const QString& text);

    bool contains(const QString& path) const;
    // The decoded text; empty when the source does not exist.
    QString text(const QString& path) const;
    // The spelling of a source path as it was added (or `path` when there is none).
    QString actualPath(const QString& path) const;
    // How a report names the source: root + "/" + the path as added.
    QString origin(const QString& path) const;
    // A line reader over the source whose errors name its origin.
    LineReader reader(const QString& path) const;

    // Every source path, in sorted order.
    QStringList paths() const;
    // The sources directly inside `folder` ("Data/Fish") whose file name matches the wildcard
    // `pattern` without regard to case, sorted by name without regard to case.
    QStringList filesIn(const QString& folder, const QString& pattern = QStringLiteral("*")) const;
    // The names of the sub-folders directly inside `folder`.
    QStringList foldersIn(const QString& folder) const;
    // Sources whose bytes are not UTF-8.
    const QStringList& badUtf8() const { return badUtf8_; }
    const QString& root() const { return root_; }

private:
    struct Entry { QString path; QString text; };
    QString root_;
    QMap<QString, Entry> files_;  // key: lower-case path
    QStringList badUtf8_;
};

using Rule = std::function<void(const DataSet&, Report&)>;
struct NamedRule {
    QString name;
    Rule rule;
};

// Runs every rule; a DataError that escapes a rule becomes an error finding of its own.
Report run(const DataSet& data, const std::vector<NamedRule>& rules);

// Every rule of the bundled world.
std::vector<NamedRule> standardRules();

// Rules of the catalogues, bite patterns, regions, world and AI files, the texts the game
// relies on and the cross-file names (DataCheckCatalogs.cpp).
void addCatalogRules(std::vector<NamedRule>& rules);

// The program-folder layout: true for a source that the game reads as a digit container
// (path below the source root, "/" separators, any letter case).
bool isDigitContainer(const QString& path);
// True for a source copied byte for byte (pictures, sounds).
bool isBinarySource(const QString& path);

}  // namespace sw::datacheck
