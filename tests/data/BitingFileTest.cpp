// The float-bite pattern file: grammar, step indexes, limits and faults.
#include <gtest/gtest.h>

#include "data/BitingFile.h"
#include "platform/Errors.h"
#include "state/CatalogState.h"
#include "support/TestSupport.h"

using namespace sw;

namespace {

QStringList pattern(const QString& name, const QString& count, const QStringList& steps, bool close = true) {
    QStringList l{QStringLiteral("!<bit"), QStringLiteral("name:") + name, QStringLiteral("steps:") + count,
                  QStringLiteral("flag:True")};
    l += steps;
    if (close) l << QStringLiteral("!bit>");
    return l;
}

// Writes the lines as the bite file of a fresh program folder and returns the line the thrown
// DataError names, or -1 when the read succeeds. Each fault must also name the file in the
// backslash form.
int failingLine(const QStringList& lines) {
    test::TempProgramFolder tmp;
    tmp.write(QStringLiteral("Data/Biting.cfg"), lines);
    try {
        LoadResurse::ReadBitingFile();
    } catch (const DataError& e) {
        EXPECT_EQ(e.file(), u"\\Data\\Biting.cfg");
        return e.line();
    }
    return -1;
}

}  // namespace

TEST(BitingFile, PatternsBetweenSkippedTextKeepTheirSteps) {
    test::TempProgramFolder tmp;
    // Text before the first opening marker is skipped. The end marker is matched case for case:
    // "!END" does not stop the read but the later "!end" does, so the trailing "!<bit" is never
    // opened.
    QStringList lines{QStringLiteral("any text before"), QStringLiteral("!END")};
    lines += pattern(QStringLiteral("utop"), QStringLiteral("5"),
                     {QStringLiteral("2:0:3:vertically"), QStringLiteral("1:1:-1:horizontal"),
                      QStringLiteral("2:0:4:vertically")});
    lines << QStringLiteral("text between");
    lines += pattern(QStringLiteral("podem"), QStringLiteral("3"), {QStringLiteral("3:0:-1:horizontal")});
    lines << QStringLiteral("!end") << QStringLiteral("!<bit");
    tmp.write(QStringLiteral("Data/Biting.cfg"), lines);
    LoadResurse::ReadBitingFile();

    const auto& g = catalogState();
    ASSERT_EQ(g.BitePatternCount, 2);
    ASSERT_EQ(g.BitePatterns.size(), 3u);
    EXPECT_TRUE(g.BitePatterns[0].Name.isEmpty());  // the drift's place

    const BitePattern& u = g.BitePatterns[1];
    EXPECT_EQ(u.Name, u"utop");
    EXPECT_EQ(u.StepCount, 5);
    EXPECT_TRUE(u.Flag);
    // A step count of 5 gives six steps, indexes 0 to 5. Steps that no line names keep zero
    // offsets and an empty posture.
    ASSERT_EQ(u.Steps.size(), 6u);
    EXPECT_EQ(u.Steps[1].dx, 1);
    EXPECT_EQ(u.Steps[1].dy, -1);
    EXPECT_EQ(u.Steps[1].Posture, u"horizontal");
    EXPECT_EQ(u.Steps[2].dy, 4);  // a later line of the same index wins
    EXPECT_EQ(u.Steps[0].dy, 0);
    EXPECT_TRUE(u.Steps[5].Posture.isEmpty());

    const BitePattern& p = g.BitePatterns[2];
    // podem declares 3 steps, so its table holds indexes 0 to 3 and only index 3 is filled.
    EXPECT_EQ(p.Steps.size(), 4u);
    EXPECT_EQ(p.Steps[3].dy, -1);
    EXPECT_TRUE(p.Steps[0].Posture.isEmpty());
}

TEST(BitingFile, OnlyTheEndMarkerGivesNoPatterns) {
    test::TempProgramFolder tmp;
    tmp.write(QStringLiteral("Data/Biting.cfg"), {QStringLiteral("!end")});
    LoadResurse::ReadBitingFile();
    EXPECT_EQ(catalogState().BitePatternCount, 0);
    EXPECT_EQ(catalogState().BitePatterns.size(), 1u);  // only the drift's entry 0
}

TEST(BitingFile, AfterThreeHundredStepsThePatternEndsAndTheRestIsSkipped) {
    test::TempProgramFolder tmp;
    QStringList steps;
    // Indexes cycle from 0 to 9, all within the count of 9, so only the number of step lines, 301,
    // goes over the limit.
    for (int i = 0; i < 301; ++i) steps << QStringLiteral("%1:1:0:vertically").arg(i % 10);
    QStringList lines = pattern(QStringLiteral("long"), QStringLiteral("9"), steps);
    lines += pattern(QStringLiteral("next"), QStringLiteral("1"), {QStringLiteral("1:0:1:vertically")});
    lines << QStringLiteral("!end");
    tmp.write(QStringLiteral("Data/Biting.cfg"), lines);
    LoadResurse::ReadBitingFile();
    ASSERT_EQ(catalogState().BitePatternCount, 2);
    // The second pattern still lands at index 2: the overlong pattern counted once, and the reader
    // found the next opening marker.
    EXPECT_EQ(catalogState().BitePatterns[2].Name, u"next");
}

TEST(BitingFile, FaultsNameTheLine) {
    const QStringList end{QStringLiteral("!end")};
    struct Case { const char* what; QStringList lines; int line; };
    const Case cases[] = {
        {"step index above the count", pattern("p", "5", {"6:0:1:vertically"}) + end, 5},
        {"negative step index", pattern("p", "5", {"-1:0:1:vertically"}) + end, 5},
        {"step line with three fields", pattern("p", "5", {"1:0:1"}) + end, 5},
        {"dx not a number", pattern("p", "5", {"1:x:1:vertically"}) + end, 5},
        {"count not a number", pattern("p", "five", {}) + end, 3},
        {"negative count", pattern("p", "-1", {}) + end, 3},
        {"count beyond the largest pattern", pattern("p", "2000000000", {}) + end, 3},
        {"flag no truth value", QStringList{"!<bit", "name:p", "steps:1", "flag:maybe", "!bit>", "!end"}, 4},
        {"name line without field 1", QStringList{"!<bit", "name", "steps:1", "flag:1", "!bit>", "!end"}, 2},
        {"end marker inside a pattern", pattern("p", "3", {"!end"}, false), 5},
        {"no end marker", pattern("p", "3", {}), 6},
    };
    for (const Case& c : cases) EXPECT_EQ(failingLine(c.lines), c.line) << c.what;
}

TEST(BitingFile, FlagTakesWordsAndNumbers) {
    test::TempProgramFolder tmp;
    QStringList lines;
    // Each flag value opens its own pattern, so patterns 1 to 4 carry False, true, 0 and -1 in
    // that order; -1 counts as true.
    for (const char* flag : {"False", "true", "0", "-1"})
        lines << QStringLiteral("!<bit") << QStringLiteral("name:p") << QStringLiteral("steps:0")
              << QStringLiteral("flag:") + QLatin1String(flag) << QStringLiteral("!bit>");
    lines << QStringLiteral("!end");
    tmp.write(QStringLiteral("Data/Biting.cfg"), lines);
    LoadResurse::ReadBitingFile();
    ASSERT_EQ(catalogState().BitePatternCount, 4);
    EXPECT_FALSE(catalogState().BitePatterns[1].Flag);
    EXPECT_TRUE(catalogState().BitePatterns[2].Flag);
    EXPECT_FALSE(catalogState().BitePatterns[3].Flag);
    EXPECT_TRUE(catalogState().BitePatterns[4].Flag);
}

TEST(BitingFile, MissingFileIsAFault) {
    test::TempProgramFolder tmp;
    // Nothing is written, so the bite file is absent from the empty program folder.
    EXPECT_THROW(LoadResurse::ReadBitingFile(), DataError);
}
