// The integrity value of a species and the generated table built from the shipped files.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "data/Security.h"
#include "data/SpeciesCheck.h"
#include "data/SpeciesFile.h"
#include "data/SpeciesRoster.h"
#include "fishing/SpeciesCheckTable.h"
#include "fishing/SpeciesLoader.h"
#include "platform/TextFile.h"
#include "records/ClassFish.h"
#include "records/ClassSpin.h"
#include "state/FishState.h"
#include "support/TestSupport.h"

namespace {

// Sets every member that the check reads, so that a change to any of them can move the sum.
// FishAccuratnost is set here too, but the check reads the accuracy passed as its second argument
// instead (see the last part of the next test).
ClassFish workedExample() {
    ClassFish f;
    f.FishMinVes = 40;
    f.FishMaxVes = 2500;
    f.FishMinGlubina = 40;
    f.FishFilter = 3;
    f.FishExperience = 1;
    f.FishExpRate = 40;
    f.FishAccuratnost = 4;
    return f;
}

// SW_SOURCE_DIR is joined with the literal at compile time, so the path points into the source
// tree's species files rather than into an installed copy.
const QString kFishSources = QStringLiteral(SW_SOURCE_DIR "/gamedata/Data/Fish");

// Parses plain species text with the same reader the loader uses, into a scratch fish and prefs
// that are then dropped. The name is what a DataError reports as the file.
ClassFish readSource(const QString& text, const QString& name = QStringLiteral("src")) {
    ClassFish fish;
    SpeciesPrefs prefs;
    sw::LineReader in(name, text);
    sw::ReadSpeciesFile(in, fish, prefs);
    return fish;
}

// EXPECT_TRUE is used rather than ASSERT_TRUE because gtest's fatal assertions only work in
// functions returning void. A file that fails to open marks the test failed, but the function
// still returns.
QString sourceText(const QString& file) {
    QFile f(kFishSources + u'/' + file);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
    return QString::fromUtf8(f.readAll());
}

TEST(SpeciesCheck, WorkedExample) {
    // 1.37*40 + 1.13*2500 + 7.29*40 + 41.3*3 + 13.7*1 + 3.11*40 + 5.93*4 + 2.47*4*3 + 4177.25
    //   = 54.8 + 2825 + 291.6 + 123.9 + 13.7 + 124.4 + 23.72 + 29.64 + 4177.25 = 7664.01
    EXPECT_EQ(SpeciesCheckValue(workedExample(), 4), 7664);
    // Members outside the sum do not count.
    ClassFish other = workedExample();
    // Price, day activity and display name are outside the weighted sum.
    other.FishCena = 99;
    other.FishDayActive = 1;
    other.FishName = QStringLiteral("x");
    EXPECT_EQ(SpeciesCheckValue(other, 4), 7664);
}

// Every coefficient is positive and the smallest is 1.13, on the maximal weight. A step of one in
// any checked member therefore moves 7664.01 to at least 7665.14 or at most 7662.88, which the
// integer result cannot hide.
TEST(SpeciesCheck, EveryCheckedValueChangesTheResult) {
    const std::int32_t base = SpeciesCheckValue(workedExample(), 4);
    // Member pointers let one loop change each checked int32 field in turn on a fresh copy of the
    // example.
    std::int32_t ClassFish::*const members[] = {&ClassFish::FishMinVes, &ClassFish::FishMaxVes,
                                                &ClassFish::FishMinGlubina, &ClassFish::FishFilter,
                                                &ClassFish::FishExperience, &ClassFish::FishExpRate};
    for (auto m : members) {
        for (int delta : {-1, 1}) {
            ClassFish f = workedExample();
            f.*m += delta;
            EXPECT_NE(SpeciesCheckValue(f, 4), base);
        }
    }
    // One unit of the accuracy argument is worth 5.93 + 2.47*3 = 13.34. Going from 4 to 5 gives
    // about 7677, and from 4 to 3 about 7650.
    EXPECT_NE(SpeciesCheckValue(workedExample(), 5), base);
    EXPECT_NE(SpeciesCheckValue(workedExample(), 3), base);
    // The accuracy given is the location copy's; the master's own accuracy is not read.
    ClassFish f = workedExample();
    f.FishAccuratnost = 50;
    EXPECT_EQ(SpeciesCheckValue(f, 4), base);
}

// A sum that leaves the int32 range, or falls below zero, yields kSpeciesCheckInvalid rather than
// a wrapped or negative value. In the first case 1.13 * 2e9 is about 2.26e9, above 2^31 - 1.
TEST(SpeciesCheck, SumsOutsideTheRangeGiveTheInvalidValue) {
    ClassFish f = workedExample();
    f.FishMaxVes = 2'000'000'000;  // the sum passes 32 bits
    EXPECT_EQ(SpeciesCheckValue(f, 4), kSpeciesCheckInvalid);
    f = workedExample();
    // Here 1.37 * -100000 = -137000 against about 7610 from the other terms, so the sum is near
    // -129390.
    f.FishMinVes = -100000;  // a negative sum, never -1
    EXPECT_EQ(SpeciesCheckValue(f, 4), kSpeciesCheckInvalid);
}

// The generated table must hold exactly one entry per shipped key. Each entry must be neither -1,
// which the lookup returns for an unknown name, nor the invalid value.
TEST(SpeciesCheckTable, ListsEveryShippedSpeciesAndItsPairs) {
    EXPECT_EQ(SpeciesCheckTableSize, kShippedSpecies.size());
    for (const char* key : kShippedSpecies) {
        const std::int32_t v = SpeciesCheckLookup(QString::fromUtf8(key));
        EXPECT_NE(v, -1) << key;
        EXPECT_NE(v, kSpeciesCheckInvalid) << key;
    }
    // Each listed pair of keys must resolve, through the lookup, to one and the same value.
    for (const SharedCheckPair& p : kSharedCheckPairs)
        EXPECT_EQ(SpeciesCheckLookup(QString::fromUtf8(p.first)), SpeciesCheckLookup(QString::fromUtf8(p.second)))
            << p.first;
}

// The lookup folds letter case but does not trim, so "okun " with a trailing blank misses, as do
// an unknown name and an empty QString. ClassSpin::GetFishChecksum returns the same value as the
// lookup for an upper-case key.
TEST(SpeciesCheckTable, LookupIgnoresCaseButNotBlanks) {
    const std::int32_t okun = SpeciesCheckLookup(QStringLiteral("okun"));
    ASSERT_NE(okun, -1);
    EXPECT_EQ(SpeciesCheckLookup(QStringLiteral("OkUn")), okun);
    EXPECT_EQ(SpeciesCheckLookup(QStringLiteral("okun ")), -1);
    EXPECT_EQ(SpeciesCheckLookup(QStringLiteral("Karas Gold")), SpeciesCheckLookup(QStringLiteral("karas gold")));
    EXPECT_EQ(SpeciesCheckLookup(QStringLiteral("nessie")), -1);
    EXPECT_EQ(SpeciesCheckLookup(QString()), -1);
    ClassSpin rod;
    EXPECT_EQ(rod.GetFishChecksum(QStringLiteral("OKUN")), okun);
}

TEST(SpeciesCheckTable, ShippedSpeciesPassAndAlteredOnesFail) {
    // The count is fixed at 84; adding or removing a shipped .fsh file changes both this number
    // and the generated table.
    const QStringList files = QDir(kFishSources).entryList({QStringLiteral("*.fsh")}, QDir::Files);
    ASSERT_EQ(files.size(), 84);
    for (const QString& file : files) {
        const ClassFish fish = readSource(sourceText(file), file);
        // Each file is checked with its own accuracy against the table entry for its system name.
        EXPECT_EQ(SpeciesCheckValue(fish, fish.FishAccuratnost), SpeciesCheckLookup(fish.SysName))
            << file.toStdString();
    }

    // A player who makes the pike heavier, easier or more rewarding is found out.
    const QString pike = sourceText(QStringLiteral("shuka.fsh"));
    // The unaltered pike is reread so that the final check shows the reader alone reproduces the
    // table value.
    const ClassFish original = readSource(pike);
    const std::int32_t expected = SpeciesCheckLookup(QStringLiteral("shuka"));
    // One case per checked key, including accuracy, which reaches the sum through the argument
    // taken from the file.
    const struct { const char* key; } keys[] = {{"maximal weight"}, {"minimal weight"}, {"minimal depth"},
                                                {"filter"}, {"experience"}, {"exp rate"}, {"accuracy"}};
    for (const auto& k : keys) {
        // The text is split afresh for each key, so that exactly one value differs from the
        // shipped file per case.
        QStringList lines = sw::splitLines(pike);
        for (QString& line : lines) {
            if (!line.startsWith(QLatin1StringView(k.key) + u':')) continue;
            // Only the field after the first colon is parsed. For "maximal weight:16000" it
            // becomes 32001, since v * 2 + 1 equals v only when v is -1.
            const std::int32_t v = *sw::SpeciesNumber(line.section(u':', 1));
            line = QLatin1StringView(k.key) + u':' + QString::number(v * 2 + 1);
        }
        const ClassFish altered = readSource(lines.join(u'\n'));
        EXPECT_NE(SpeciesCheckValue(altered, altered.FishAccuratnost), expected) << k.key;
    }
    EXPECT_EQ(SpeciesCheckValue(original, original.FishAccuratnost), expected);
}

TEST(SpeciesCheckTable, InstalledSpeciesPassAndAnAlteredContainerFails) {
    sw::test::TempProgramFolder f;
    f.mkdir(QStringLiteral("Data/Fish"));
    const QStringList files = QDir(kFishSources).entryList({QStringLiteral("*.fsh")}, QDir::Files);
    for (const QString& file : files) {
        QString text = sourceText(file);
        // Someone makes the installed pike twice as heavy.
        if (file == u"shuka.fsh") text.replace(QStringLiteral("maximal weight:16000"), QStringLiteral("maximal weight:32000"));
        // The loader decodes containers. Plain text placed in the species folder is rejected, as
        // the start-up test in SpeciesFileTest shows.
        Security::WriteDigitFile(text, f.abs(QStringLiteral("Data/Fish/") + file));
    }
    LoadResurse::LoadFishSpecies();

    const auto& g = sw::fishState();
    ASSERT_EQ(g.FishSpeciesCount, 84);
    // Masters are 1-based, and index 0 is a placeholder. The lookup, keyed by the lower-case
    // system name, must lead back to the same index.
    for (std::int32_t i = 1; i <= g.FishSpeciesCount; ++i) {
        const ClassFish& master = g.FishSpecies[static_cast<std::size_t>(i)];
        ASSERT_EQ(g.SpeciesLookup.value(master.SysName.toLower()), i);
        // Only the pike's text changed, so it alone must fail.
        const bool passes = SpeciesCheckValue(master, master.FishAccuratnost) == SpeciesCheckLookup(master.SysName);
        EXPECT_EQ(passes, master.SysName != u"shuka") << master.SysName.toStdString();
    }
    // The records table held no lines before loading and gains one per species, 84 in all.
    EXPECT_EQ(sw::splitLines(sw::readTextFile(QStringLiteral("\\Data\\TabRecords.cfg"))).size(), 84);
}

}  // namespace
