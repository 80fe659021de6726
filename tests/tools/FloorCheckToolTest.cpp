// The floor check refuses an include that reaches a higher floor, wherever it hides.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// The tool is built beside the program folder: <build>/tools/floorcheck/floorcheck.
const QString kFloorTool = QFileInfo(QStringLiteral(SW_GAME_DIR)).dir().filePath(QStringLiteral("tools/floorcheck/floorcheck"));

// Tests read the exit code as 0 for a clean tree, 1 for include faults and 2 for a note or source
// folder the tool cannot read; errors holds everything the tool wrote to standard error.
struct FloorRun {
    int exitCode;
    QString errors;
};

// The tool takes the source folder and the note as its two arguments; a non-empty working folder
// lets a test pass them as relative paths. A run that outlasts the 60 s wait fails the test but
// still returns whatever exit code and errors the process has.
FloorRun runFloorCheck(const QString& source, const QString& note, const QString& workingFolder = QString()) {
    QProcess p;
    if (!workingFolder.isEmpty()) p.setWorkingDirectory(workingFolder);
    p.start(kFloorTool, {source, note});
    EXPECT_TRUE(p.waitForFinished(60000));
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardError())};
}

// Parent folders are made first so a test can plant a file in a folder the tree does not have yet,
// such as low/screens/W2.cpp; an existing file is overwritten. The ASSERT returns only from this
// helper, so the caller carries on.
void writeText(const QString& path, const QString& text) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    f.write(text.toUtf8());
}

// Only the table under "## Floors" counts: the row under "## After" puts src/nowhere in a second
// table, which AFolderOnNoFloorFails relies on. Floor 2 names two folders, so mid and side may
// include each other.
const char* const kNote =
    "# A note\n\n"
    "## Floors\n"
    "| floor | folders | what |\n"
    "|---|---|---|\n"
    "| 1 | `src/low` | the bottom |\n"
    "| 2 | `src/mid`, `src/side` | the middle: `src/low` is below |\n"
    "| 3 | `src/high` | the top |\n\n"
    "## After\n"
    "| 9 | `src/nowhere` | not a floor: another table |\n";

// A small tree that keeps to its floors: every folder includes its own floor and the one below.
struct SmallTree {
    // The temporary folder and everything written into it go when the tree goes out of scope, so
    // each SmallTree starts from the same files.
    QTemporaryDir dir;
    QString src() const { return dir.filePath(QStringLiteral("src")); }
    QString note() const { return dir.filePath(QStringLiteral("architecture.md")); }

    // Each include exercises one allowed case: A.h includes a system header and a bare local name
    // that names no floor folder; B.h and C.h include each other across floor 2; the screens
    // folders include from their parents' floors; and high reaches down two floors.
    SmallTree() {
        writeText(note(), QString::fromUtf8(kNote));
        writeText(src() + "/low/A.h", "#pragma once\n#include <QString>\n#include \"Local.h\"\n");
        writeText(src() + "/low/screens/W.h", "#pragma once\n#include \"low/A.h\"\n");
        writeText(src() + "/mid/B.h", "#pragma once\n#include \"low/A.h\"\n#include \"side/C.h\"\n");
        writeText(src() + "/side/C.h", "#pragma once\n#include \"mid/B.h\"\n");
        writeText(src() + "/high/D.cpp", "#include \"mid/B.h\"\n#include \"low/screens/W.h\"\n");
        writeText(src() + "/high/screens/S.cpp", "#include \"high/D.h\"\n#include \"side/C.h\"\n");
    }
};

}  // namespace

TEST(FloorCheckTool, IncludesDownwardAndAcrossAFloorPass) {
    if (!QFileInfo::exists(kFloorTool)) GTEST_SKIP() << "floorcheck is not built";
    SmallTree tree;
    const FloorRun r = runFloorCheck(tree.src(), tree.note());
    EXPECT_EQ(r.exitCode, 0) << r.errors.toStdString();
}

TEST(FloorCheckTool, AnIncludeThatReachesAHigherFloorFailsNamingFileAndLine) {
    if (!QFileInfo::exists(kFloorTool)) GTEST_SKIP() << "floorcheck is not built";
    struct Case {
        const char* file;  // below src/, gets the include as its third line
        const char* include;
        const char* named;  // in the message
    } cases[] = {
        {"low/A.h", "mid/B.h", "src/low/A.h:3: #include \"mid/B.h\" includes upward: low (floor 1"},
        {"low/Other.cpp", "high/D.h", "src/low/Other.cpp:3: #include \"high/D.h\""},
        // A folder's screens stand on the folder's floor, on both ends of the include.
        {"low/screens/W2.cpp", "side/C.h", "src/low/screens/W2.cpp:3:"},
        {"mid/B2.cpp", "high/screens/S.h", "src/mid/B2.cpp:3: #include \"high/screens/S.h\""},
        // Deeper folders and a spaced directive are read alike.
        {"side/deep/er/E.cpp", "high/D.h", "src/side/deep/er/E.cpp:3:"},
        {"low/F.h", "  high/D.h", nullptr},
    };
    // A fresh tree for each case leaves the planted include as the only fault, so "1 fault(s)"
    // holds; planting low/A.h replaces the tree's own A.h and its good includes.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        SmallTree tree;
        const QString include = QString::fromUtf8(c.include);
        // A leading space marks the spaced-directive case: "  high/D.h" becomes `  #  include
        // "high/D.h"`, with spaces before and after the hash. That case names no message, so only
        // the exit code and the fault count are checked.
        const QString directive = include.startsWith(u' ') ? QStringLiteral("  #  include \"%1\"").arg(include.trimmed())
                                                           : QStringLiteral("#include \"%1\"").arg(include);
        writeText(tree.src() + u'/' + QString::fromUtf8(c.file), "// planted\n#pragma once\n" + directive + u'\n');
        const FloorRun r = runFloorCheck(tree.src(), tree.note());
        EXPECT_EQ(r.exitCode, 1) << r.errors.toStdString();
        if (c.named) {
            EXPECT_TRUE(r.errors.contains(QString::fromUtf8(c.named))) << r.errors.toStdString();
        }
        EXPECT_TRUE(r.errors.contains(QStringLiteral("1 fault(s)"))) << r.errors.toStdString();
        // Paths given relative to where the tool runs find the same fault.
        const FloorRun relative = runFloorCheck(QStringLiteral("src"), QStringLiteral("architecture.md"), tree.dir.path());
        EXPECT_EQ(relative.exitCode, 1) << relative.errors.toStdString();
    }
}

TEST(FloorCheckTool, AFolderOnNoFloorFails) {
    if (!QFileInfo::exists(kFloorTool)) GTEST_SKIP() << "floorcheck is not built";
    SmallTree tree;
    // "nowhere" is only in a table after the floors' one.
    writeText(tree.src() + "/nowhere/N.h", "#pragma once\n");
    const FloorRun r = runFloorCheck(tree.src(), tree.note());
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.errors.contains(QStringLiteral("src/nowhere stands on no floor"))) << r.errors.toStdString();
}

// Each case swaps one piece of kNote: the heading renamed, floor 3 given floor 1's folder, a floor
// row without a number, and a folder outside backticks. Exit 2 keeps an unreadable table apart
// from include faults, which exit 1.
TEST(FloorCheckTool, ATableItCannotReadStopsTheCheck) {
    if (!QFileInfo::exists(kFloorTool)) GTEST_SKIP() << "floorcheck is not built";
    struct Case {
        const char* from;
        const char* to;
        const char* named;
    } cases[] = {
        {"## Floors\n", "## Storeys\n", "no heading \"## Floors\""},
        {"| 3 | `src/high` |", "| 3 | `src/low` |", "src/low stands on two floors"},
        {"| 3 | `src/high` |", "| top | `src/high` |", "a floor row begins with its number"},
        {"| 3 | `src/high` |", "| 3 | high |", "floor 3 names no folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        SmallTree tree;
        QString note = QString::fromUtf8(kNote);
        // If the text to replace were gone from kNote, the replace would do nothing and the case
        // would test an unchanged note, so its presence is asserted first.
        ASSERT_TRUE(note.contains(QString::fromUtf8(c.from)));
        note.replace(QString::fromUtf8(c.from), QString::fromUtf8(c.to));
        writeText(tree.note(), note);
        const FloorRun r = runFloorCheck(tree.src(), tree.note());
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_TRUE(r.errors.contains(QString::fromUtf8(c.named))) << r.errors.toStdString();
    }
    // A source folder that does not exist, with an empty note path, also stops the check with exit
    // 2.
    EXPECT_EQ(runFloorCheck(QStringLiteral("/nonexistent-floor-source"), QString()).exitCode, 2);
}

namespace {

// QFile::copy does not overwrite an existing target, so this needs an empty destination; the
// scratch folder gives it one. A failing ASSERT ends only the current level of the recursion.
void copyTree(const QString& from, const QString& to) {
    QDir().mkpath(to);
    const QDir source(from);
    for (const QFileInfo& entry : source.entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot)) {
        const QString target = to + u'/' + entry.fileName();
        if (entry.isDir())
            copyTree(entry.filePath(), target);
        else
            ASSERT_TRUE(QFile::copy(entry.filePath(), target)) << target.toStdString();
    }
}

}  // namespace

// The real source tree and architecture note are copied to a scratch folder so planting never
// touches the checkout. The unedited copy must pass first; the second run in the message happens
// only on failure, to print its errors.
TEST(FloorCheckTool, TheGamesOwnFloorsRefuseEachArrowThatWasTakenOut) {
    if (!QFileInfo::exists(kFloorTool)) GTEST_SKIP() << "floorcheck is not built";
    QTemporaryDir dir;
    const QString src = dir.filePath(QStringLiteral("src"));
    const QString note = dir.filePath(QStringLiteral("architecture.md"));
    copyTree(QStringLiteral(SW_SOURCE_DIR "/src"), src);
    ASSERT_TRUE(QFile::copy(QStringLiteral(SW_SOURCE_DIR "/docs/architecture.md"), note));
    ASSERT_EQ(runFloorCheck(src, note).exitCode, 0) << runFloorCheck(src, note).errors.toStdString();

    // Each include ran up before the floors were drawn; planted again, each fails alone.
    struct Case {
        const char* file;
        const char* include;
    } cases[] = {
        {"state/TackleState.h", "fishing/ClassSpin.h"},
        {"records/ClassMap.h", "data/ClassMap.h"},
        {"data/ClassMap.cpp", "fishing/SpeciesLoader.h"},
        {"data/screens/StoredBackground.cpp", "profiles/screens/DialBox.h"},
        {"platform/screens/Look.cpp", "startup/screens/QtUiPort.h"},
        {"fishing/Fight.cpp", "startup/Loader.h"},
        {"startup/Loader.cpp", "app/SoundModule.h"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = src + u'/' + QString::fromUtf8(c.file);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
        const QByteArray original = f.readAll();
        f.close();
        writeText(path, QString::fromUtf8("#include \"") + QString::fromUtf8(c.include) + "\"\n" +
                            QString::fromUtf8(original));
        const FloorRun r = runFloorCheck(src, note);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(r.errors.contains(QStringLiteral("src/%1:1: #include \"%2\" includes upward")
                                          .arg(QString::fromUtf8(c.file), QString::fromUtf8(c.include))))
            << r.errors.toStdString();
        EXPECT_TRUE(r.errors.contains(QStringLiteral("1 fault(s)"))) << r.errors.toStdString();
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(original);
    }
}
