// The build tool that writes the species check table refuses sources the table cannot be built from.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>

#include "fishing/SpeciesCheckTable.h"

namespace {

// The shipped species sources; every test copies them and never edits them in place.
const QString kSources = QStringLiteral(SW_SOURCE_DIR "/gamedata/Data/Fish");
// The tool is built beside the program folder: <build>/tools/speciescheck/speciescheck.
const QString kSpeciesTool = QFileInfo(QStringLiteral(SW_GAME_DIR)).dir().filePath(QStringLiteral("tools/speciescheck/speciescheck"));

// output is the text of the table file the tool wrote, and stays empty when no file could be read
// after the run.
struct SpeciesRun {
    int exitCode;
    QString errors;
    QString output;
};

// The output file is read after the tool exits; if it cannot be opened the text is empty, which
// RefusesWhatTheTableCannotBeBuiltFrom takes to mean that a refused run wrote no table.
SpeciesRun runSpeciesCheck(const QString& folder, const QString& out) {
    QProcess p;
    p.start(kSpeciesTool, {folder, out});
    EXPECT_TRUE(p.waitForFinished(30000));
    QFile f(out);
    const QString text = f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardError()), text};
}

// A copy of the shipped sources in which `edit` may change or remove files.
template <typename Edit>
SpeciesRun runOnCopy(Edit edit) {
    // Only the files at the top of the sources folder are copied. The table goes under out/ in the
    // same temporary folder, which is removed once the result has been read.
    QTemporaryDir dir;
    for (const QString& name : QDir(kSources).entryList(QDir::Files))
        QFile::copy(kSources + u'/' + name, dir.filePath(name));
    edit(dir);
    return runSpeciesCheck(dir.path(), dir.filePath(QStringLiteral("out/table.cpp")));
}

void replaceIn(const QTemporaryDir& dir, const QString& file, const QString& from, const QString& to) {
    QFile f(dir.filePath(file));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(f.readAll());
    f.close();
    ASSERT_TRUE(text.contains(from));
    text.replace(from, to);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.toUtf8());
}

TEST(SpeciesCheckTool, WritesTheTableOfTheShippedSources) {
    if (!QFileInfo::exists(kSpeciesTool)) GTEST_SKIP() << "speciescheck is not built";
    // The okun row must carry the value that the game's own SpeciesCheckLookup returns, so the
    // generated table agrees with the compiled one; the omul baikalsky row checks a name with a
    // space.
    const SpeciesRun r = runOnCopy([](QTemporaryDir&) {});
    ASSERT_EQ(r.exitCode, 0) << r.errors.toStdString();
    EXPECT_TRUE(r.output.contains(QStringLiteral("{\"okun\", %1},").arg(SpeciesCheckLookup(QStringLiteral("okun")))));
    EXPECT_TRUE(r.output.contains(QStringLiteral("{\"omul baikalsky\", ")));
}

TEST(SpeciesCheckTool, RefusesWhatTheTableCannotBeBuiltFrom) {
    if (!QFileInfo::exists(kSpeciesTool)) GTEST_SKIP() << "speciescheck is not built";
    struct Case {
        const char* why;
        std::function<void(QTemporaryDir&)> edit;
        const char* expected;
    };
    // Each case breaks one thing in the copy: it deletes a species file, changes one value in only
    // one place, reuses a system name, or cuts a version marker. replaceIn asserts that the text
    // it replaces is present.
    const Case cases[] = {
        {"a shipped species is missing",
         [](QTemporaryDir& d) { QFile::remove(d.filePath(QStringLiteral("ozernaya_forel.fsh"))); },
         "no species file for \"ozernaya forel\""},
        {"the two names of one fish differ",
         [](QTemporaryDir& d) { replaceIn(d, QStringLiteral("omul.fsh"), QStringLiteral("accuracy:10"), QStringLiteral("accuracy:11")); },
         "must yield one check value"},
        {"a system name used twice",
         [](QTemporaryDir& d) { replaceIn(d, QStringLiteral("ersh.fsh"), QStringLiteral("system name:ersh"), QStringLiteral("system name:OKUN")); },
         "is used twice"},
        {"a malformed source",
         [](QTemporaryDir& d) { replaceIn(d, QStringLiteral("lin.fsh"), QStringLiteral("end!Version-1.5"), QStringLiteral("end")); },
         "lin.fsh"},
    };
    for (const Case& c : cases) {
        const SpeciesRun r = runOnCopy(c.edit);
        EXPECT_NE(r.exitCode, 0) << c.why;
        EXPECT_TRUE(r.errors.contains(QString::fromUtf8(c.expected))) << c.why << ": " << r.errors.toStdString();
        EXPECT_TRUE(r.output.isEmpty()) << c.why;
    }
}

}  // namespace
