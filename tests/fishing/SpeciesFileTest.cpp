// The species file as the loader reads it: members, lists, number rules, limits and faults.
#include <gtest/gtest.h>

#include <QDir>

#include "data/Security.h"
#include "data/SpeciesFile.h"
#include "fishing/SpeciesLoader.h"
#include "platform/Errors.h"
#include "platform/TextFile.h"
#include "records/ClassFish.h"
#include "state/FishState.h"
#include "support/TestSupport.h"

using sw::DataError;
using sw::fishState;
using sw::test::TempProgramFolder;

namespace {

// Covers every key together with edge forms: a padded system name, tie decimals, blanks inside a
// number, an exponent, a value with no leading number, an unknown key, each list section, a bait
// line with an extra field, and a key placed after the end line.
QStringList okunLines() {
    return {
        "# a comment line is skipped",
        "system name:  Okun  ",
        "name:Окунь",
        "caught name:окуня",
        "maximal weight:2500.5",
        "minimal weight: 41.5",
        "maximal depth:1 500",
        "minimal depth:4e1",
        "favourite depth:bottom-70:center-20:top-10",
        "filter:3",
        "status:0",
        "force:3",
        "endurance:70",
        "accuracy:4",
        "day activity:88",
        "night activity:10",
        "price:2",
        "rate:100",
        "valuable weight:100",
        "power:x20",
        "experience:1",
        "exp rate:40",
        "unknown key:5",
        "<!nsd",
        "Червь:85:bio",
        " blesna m:79.5:vertush:extra field",
        "nsd!>",
        "<!bit",
        "tychki",
        " rezkiy ",
        "!bit>",
        "<!pr",
        "Гречка:Пшено:",
        "Кровь",
        "!pr>",
        "end!Version-1.5",
        "maximal weight:9999",
    };
}

// Reads lines through LoadFish as species `index` of an otherwise empty master table.
void loadLines(const QStringList& lines, std::int32_t index = 1) {
    // Grows the master table so that index is valid; the entries below it stay
    // default-constructed. LoadFish receives the index and, as the first test shows, sets
    // FishSpeciesCount, a prefs entry at that index and the lookup entry.
    auto& g = fishState();
    if (g.FishSpecies.size() <= static_cast<std::size_t>(index)) g.FishSpecies.resize(index + 1);
    sw::LineReader reader(QStringLiteral("test.fsh"), lines.join(u'\n'));
    g.FishSpecies[index].LoadFish(reader, index);
}

TEST(SpeciesFile, EveryKeyAndListIsReadAsTheGameReadsIt) {
    TempProgramFolder f;
    loadLines(okunLines());
    const ClassFish& fish = fishState().FishSpecies[1];
    EXPECT_EQ(fish.SysName, QStringLiteral("Okun"));  // blanks trimmed, capital kept
    EXPECT_EQ(fish.FishName, QStringLiteral("Окунь"));
    EXPECT_EQ(fish.FishCaughtName, QStringLiteral("окуня"));  // "name" does not take it
    EXPECT_EQ(fish.FishMaxVes, 2500);  // 2500.5: half to even; the line after the end is never read
    EXPECT_EQ(fish.FishMinVes, 42);    // 41.5 -> 42
    EXPECT_EQ(fish.FishMaxGlubina, 1500);  // blanks inside a number are skipped
    EXPECT_EQ(fish.FishMinGlubina, 40);    // exponent
    EXPECT_EQ(fish.FishFavGlubinaBot, 70);
    EXPECT_EQ(fish.FishFavGlubinaCen, 20);
    EXPECT_EQ(fish.FishFavGlubinaTop, 10);
    EXPECT_EQ(fish.FishFilter, 3);
    EXPECT_EQ(fish.FishVinoslivost, 70);
    EXPECT_EQ(fish.FishAccuratnost, 4);
    EXPECT_EQ(fish.FishDayActive, 88);
    EXPECT_EQ(fish.FishNightActive, 10);
    EXPECT_EQ(fish.FishCena, 2);
    EXPECT_EQ(fish.FishStavka, 100);  // "rate" does not take the "exp rate" line
    EXPECT_EQ(fish.FishProcOcenka, 100);
    // A value with no leading number reads as zero rather than raising a fault. That differs from
    // a number beyond 32 bits, which does raise one (see FaultsNameTheFileAndLine).
    EXPECT_EQ(fish.FishPower, 0);  // no leading number
    EXPECT_EQ(fish.FishExperience, 1);
    EXPECT_EQ(fish.FishExpRate, 40);
    // No line sets FishPercent, so it keeps its default of zero.
    EXPECT_EQ(fish.FishPercent, 0);

    ASSERT_EQ(fishState().FishSpeciesCount, 1);
    // SpeciesTables holds the placeholder at 0 plus the one loaded species.
    ASSERT_EQ(fishState().SpeciesTables.size(), 2u);
    const SpeciesPrefs& p = fishState().SpeciesTables[1];
    // Each list keeps a placeholder at index 0, so its size is count + 1. In the second bait line,
    // 79.5 becomes 80 (a tie, taken to the even neighbour), the fourth field is ignored, and the
    // leading blank of the name stays.
    ASSERT_EQ(p.NasadkaListCount, 2);
    ASSERT_EQ(p.NasadkaList.size(), 3u);
    EXPECT_EQ(p.NasadkaList[1].NasadkaName, QStringLiteral("Червь"));
    EXPECT_EQ(p.NasadkaList[1].NasadkaPercent, 85);
    EXPECT_EQ(p.NasadkaList[1].NasadkaType, QStringLiteral("bio"));
    EXPECT_EQ(p.NasadkaList[2].NasadkaName, QStringLiteral(" blesna m"));  // not trimmed
    EXPECT_EQ(p.NasadkaList[2].NasadkaPercent, 80);
    EXPECT_EQ(p.NasadkaList[2].NasadkaType, QStringLiteral("vertush"));
    EXPECT_EQ(p.PatternListCount, 2);
    // Pattern lines are stored verbatim, blanks included.
    EXPECT_EQ(p.PatternList, (QStringList{QString(), "tychki", " rezkiy "}));
    EXPECT_EQ(p.OsnovaListCount, 3);
    // The first line inside the pr section is split on colons into the Osnova list, and its
    // trailing colon adds an empty third entry, so the count is 3. The next line fills the Aromat
    // list.
    EXPECT_EQ(p.OsnovaList, (QStringList{QString(), "Гречка", "Пшено", QString()}));
    EXPECT_EQ(p.AromatListCount, 1);
    EXPECT_EQ(p.AromatList, (QStringList{QString(), "Кровь"}));

    // The lookup is keyed by the lower-case system name only.
    EXPECT_EQ(fishState().SpeciesLookup.value(QStringLiteral("okun"), -1), 1);
    EXPECT_FALSE(fishState().SpeciesLookup.contains(QStringLiteral("Okun")));
}

// Loads okun, which has a caught name, as species 1. It then loads lin as species 2 with the
// "caught name" line dropped: index 3 of okunLines.
TEST(SpeciesFile, AFishNameAfterCaughtTakesItsSpeciesCaughtName) {
    TempProgramFolder f;
    loadLines(okunLines());
    QStringList plain = okunLines();
    plain.replace(1, QStringLiteral("system name:lin"));
    plain.replace(2, QStringLiteral("name:Линь"));
    plain.removeAt(3);  // no "caught name" line
    loadLines(plain, 2);
    const struct {
        const char* name;
        const char* caught;
    } cases[] = {
        {"Окунь", "окуня"},
        {"ОКУНЬ", "окуня"},        // letter case of the display name ignored
        {"Линь", "Линь"},          // a species without the line keeps its name
        {"Рыба-кит", "Рыба-кит"},  // no such species
    };
    // CaughtFishName matches the display name without regard to case. It returns the species'
    // caught name, or the given name when the species has none or none matches.
    for (const auto& c : cases)
        EXPECT_EQ(GameFunc::CaughtFishName(QString::fromUtf8(c.name)), QString::fromUtf8(c.caught)) << c.name;
}

// Each case reads one line followed by the end line into a fresh fish.
TEST(SpeciesFile, KeyValueRules) {
    struct Case { QString line; std::int32_t ClassFish::*member; std::int32_t expected; };
    const Case cases[] = {
        {"maximal weight:2501.5", &ClassFish::FishMaxVes, 2502},
        {"maximal weight:abc", &ClassFish::FishMaxVes, 0},
        {"maximal weight:-7.5", &ClassFish::FishMaxVes, -8},
        {"maximal weight:\t12", &ClassFish::FishMaxVes, 12},
        // every "<key>:" is removed, not only the leading one
        {"filter:5filter:", &ClassFish::FishFilter, 5},
        // lines are tested in key order: "rate" never takes a line that begins with "exp rate"
        {"exp rate:7", &ClassFish::FishExpRate, 7},
        {"rate:9", &ClassFish::FishStavka, 9},
        {"experience:2.5", &ClassFish::FishExperience, 2},
        {"favourite depth:a-1:b-2e1:c-3", &ClassFish::FishFavGlubinaCen, 20},
    };
    for (const Case& c : cases) {
        ClassFish fish;
        SpeciesPrefs prefs;
        sw::LineReader in(QStringLiteral("t"), c.line + QStringLiteral("\nend!Version-1.5"));
        sw::ReadSpeciesFile(in, fish, prefs);
        EXPECT_EQ(fish.*c.member, c.expected) << c.line.toStdString();
    }
}

// Counting ordinary lines: the "<!nsd" opener, bait101 to bait120 (read after the section closed
// at 100), "nsd!>" and 977 filler lines make 999. "filter:4" is therefore the 1000th, and reading
// stops without a fault even though no end line follows.
TEST(SpeciesFile, LineBudgetAndSectionLimits) {
    // 1000 ordinary lines end the reading without the end line; section lines do not count.
    QStringList lines{"<!nsd"};
    for (int i = 1; i <= 120; ++i) lines << QStringLiteral("bait%1:%2:bio").arg(i).arg(i % 100);
    lines << "nsd!>";  // after 100 bait lines the section is over; this is an ordinary line
    for (int i = 0; i < 1000 - 23; ++i) lines << QStringLiteral("filler");
    lines << "filter:4";  // the 1000th ordinary line
    lines << "filter:5";  // never read
    ClassFish fish;
    SpeciesPrefs prefs;
    sw::LineReader in(QStringLiteral("t"), lines.join(u'\n'));
    sw::ReadSpeciesFile(in, fish, prefs);
    EXPECT_EQ(prefs.NasadkaListCount, 100);
    // The section kept its first 100 bait lines, and bait100 is the last of them.
    EXPECT_EQ(prefs.NasadkaList[100].NasadkaName, QStringLiteral("bait100"));
    EXPECT_EQ(fish.FishFilter, 4);

    ClassFish empty;
    SpeciesPrefs emptyPrefs;
    // An empty pr section leaves both counts at zero and the Osnova list holding only its
    // placeholder.
    sw::LineReader pr(QStringLiteral("t"), QStringLiteral("<!pr\n!pr>\nend!Version-1.5"));
    sw::ReadSpeciesFile(pr, empty, emptyPrefs);
    EXPECT_EQ(emptyPrefs.OsnovaListCount, 0);
    EXPECT_EQ(emptyPrefs.AromatListCount, 0);
    EXPECT_EQ(emptyPrefs.OsnovaList.size(), 1);
}

// Each bad input must raise a DataError carrying the reader's name and a 1-based line. For a
// missing end line or an unclosed section, that line is one past the last line of the text.
TEST(SpeciesFile, FaultsNameTheFileAndLine) {
    struct Case { const char* why; QStringList lines; int line; };
    const Case cases[] = {
        {"no end line", {"filter:3"}, 2},
        {"a bait line with two fields", {"<!nsd", "Червь:80", "nsd!>", "end!Version-1.5"}, 2},
        {"an unclosed bait section at the end of the text", {"<!nsd", "Червь:80:bio"}, 3},
        {"favourite depth with two layers", {"favourite depth:bottom-1:center-2", "end!Version-1.5"}, 1},
        {"favourite depth layer without -", {"favourite depth:bottom-1:center2:top-3", "end!Version-1.5"}, 1},
        {"a number beyond 32 bits", {"name:x", "maximal weight:3000000000", "end!Version-1.5"}, 2},
    };
    for (const Case& c : cases) {
        ClassFish fish;
        SpeciesPrefs prefs;
        sw::LineReader in(QStringLiteral("bad.fsh"), c.lines.join(u'\n'));
        try {
            sw::ReadSpeciesFile(in, fish, prefs);
            ADD_FAILURE() << c.why;
        } catch (const DataError& e) {
            EXPECT_EQ(e.file(), QStringLiteral("bad.fsh")) << c.why;
            EXPECT_EQ(e.line(), c.line) << c.why;
        }
    }
}

TEST(SpeciesFile, ASystemNameUsedTwiceStopsTheLoading) {
    TempProgramFolder f;
    loadLines({"system name:okun", "name:Окунь", "end!Version-1.5"}, 1);
    try {
        loadLines({"name:Окунь двойник", "system name:OKUN", "end!Version-1.5"}, 2);
        FAIL();
    } catch (const DataError& e) {
        EXPECT_EQ(e.line(), 2);
    }
    EXPECT_EQ(fishState().SpeciesLookup.value(QStringLiteral("okun")), 1);
}

// The upper-case ".FSH" container is read as well. Amur comes before lesh in the listing and takes
// index 1.
TEST(SpeciesLoader, ReadsEveryContainerInMemoryInNameOrder) {
    TempProgramFolder f;
    f.mkdir(QStringLiteral("Data/Fish"));
    Security::WriteDigitFile(
        QStringLiteral("system name:Lesh\nname:Лещ\nminimal weight:200\nend!Version-1.5\n"),
        f.abs(QStringLiteral("Data/Fish/lesh.fsh")));
    Security::WriteDigitFile(QStringLiteral("system name:Amur\nname:Белый амур\n<!bit\nuvod\n!bit>\nend!Version-1.5\n"),
                             f.abs(QStringLiteral("Data/Fish/Amur.FSH")));
    // Not a species: decoded by nobody, and it may even be no container at all.
    f.write(QStringLiteral("Data/Fish/readme.txt"), {"not a container"});
    // The records table starts with a line for Лещ, so only Белый амур should be appended, with 0
    // and "none".
    f.write(QStringLiteral("Data/TabRecords.cfg"), {"Лещ:1500:vasya"});

    LoadResurse::LoadFishSpecies();

    auto& g = fishState();
    ASSERT_EQ(g.FishSpeciesCount, 2);
    ASSERT_EQ(g.FishSpecies.size(), 3u);
    EXPECT_EQ(g.FishSpecies[1].SysName, QStringLiteral("Amur"));
    EXPECT_EQ(g.FishSpecies[2].SysName, QStringLiteral("Lesh"));
    EXPECT_EQ(g.FishSpecies[2].FishMinVes, 200);
    EXPECT_EQ(g.SpeciesTables[1].PatternList.value(1), QStringLiteral("uvod"));
    EXPECT_EQ(g.SpeciesLookup.value(QStringLiteral("amur")), 1);
    EXPECT_EQ(g.SpeciesLookup.value(QStringLiteral("lesh")), 2);

    // No plain copy of a species file was written anywhere in the species folder.
    EXPECT_EQ(QDir(f.abs(QStringLiteral("Data/Fish"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 3);
    // The records table gained the new species only.
    EXPECT_EQ(sw::splitLines(sw::readTextFile(QStringLiteral("\\Data\\TabRecords.cfg"))),
              (QStringList{"Лещ:1500:vasya", "Белый амур:0:none"}));
}

// a.fsh loads, and b.fsh fails on a weight beyond 32 bits. The error message must name b.fsh.
TEST(SpeciesLoader, ABrokenSpeciesFileKeepsTheRecordLinesOfTheSpeciesBeforeIt) {
    TempProgramFolder f;
    f.mkdir(QStringLiteral("Data/Fish"));
    Security::WriteDigitFile(QStringLiteral("system name:Lesh\nname:Лещ\nend!Version-1.5\n"),
                             f.abs(QStringLiteral("Data/Fish/a.fsh")));
    Security::WriteDigitFile(QStringLiteral("system name:Amur\nname:Белый амур\nmaximal weight:3000000000\nend!Version-1.5\n"),
                             f.abs(QStringLiteral("Data/Fish/b.fsh")));
    f.write(QStringLiteral("Data/TabRecords.cfg"), {"Окунь:1250:vasya"});
    try {
        LoadResurse::LoadFishSpecies();
        FAIL() << "the broken species file was taken";
    } catch (const DataError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("b.fsh"))) << e.message().toStdString();
    }
    // Both names were read before the fault, as the game meets them.
    EXPECT_EQ(sw::splitLines(sw::readTextFile(QStringLiteral("\\Data\\TabRecords.cfg"))),
              (QStringList{"Окунь:1250:vasya", "Лещ:0:none", "Белый амур:0:none"}));
}

// A missing species folder and a file that is no container each raise DataError; an empty folder
// does not.
TEST(SpeciesLoader, MissingFolderAndBrokenContainerStopTheStartUp) {
    {
        TempProgramFolder f;
        EXPECT_THROW(LoadResurse::LoadFishSpecies(), DataError);
    }
    {
        TempProgramFolder f;
        f.write(QStringLiteral("Data/Fish/okun.fsh"), {"this is no digit container"});
        EXPECT_THROW(LoadResurse::LoadFishSpecies(), DataError);
    }
    {
        TempProgramFolder f;  // an empty species folder is no fault
        f.mkdir(QStringLiteral("Data/Fish"));
        LoadResurse::LoadFishSpecies();
        // Nothing loaded: the count is zero and the master table holds only its placeholder.
        EXPECT_EQ(fishState().FishSpeciesCount, 0);
        EXPECT_EQ(fishState().FishSpecies.size(), 1u);
    }
}

}  // namespace
