// Region files, the world grid, sponsored tournaments and the AI anglers' files.
#include <gtest/gtest.h>

#include <QDir>

#include "data/Security.h"
#include "data/WorldFiles.h"
#include "platform/Errors.h"
#include "startup/Loader.h"
#include "state/CatalogState.h"
#include "state/WorldState.h"
#include "support/TestSupport.h"

using namespace sw;
using sw::test::failure;

namespace {

// Joins the lines with CRLF, adds a closing CRLF, and hands the text to Security::WriteDigitFile
// under a backslash path inside data\regions. Files written with tmp.write instead, like the plain
// twin in the next test, are not read as regions.
void writeRegion(const QString& file, const QStringList& lines) {
    Security::WriteDigitFile(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"),
                             QStringLiteral("\\data\\regions\\") + file);
}

}  // namespace

TEST(RegionFiles, BaseLinesFillTheRegionInFileOrder) {
    test::TempProgramFolder tmp;
    writeRegion(QStringLiteral("rostov.rgn"),
                {QStringLiteral("rostov"), QStringLiteral("Ростовская область"), QStringLiteral("!end"),
                 QStringLiteral("veshenskaya:120:340:Вёшенская:500:Тихий Дон:150"),
                 QStringLiteral("home:10:20:Домашний пруд:20:Пруд:5:extra"), QStringLiteral("loc>"),
                 QStringLiteral("never read")});
    LoadResurse::ReadRegionFiles();
    const auto& g = worldState();
    // Regions is 1-based, so the only region sits at index 1.
    ASSERT_EQ(g.RegionCount, 1);
    const RegionEntry& r = g.Regions[1];
    EXPECT_EQ(r.SysName, u"rostov");
    EXPECT_EQ(r.Name, u"Ростовская область");
    ASSERT_EQ(r.MapCount, 2);
    // Maps keeps index 0 unused, so two bases give MapCount 2 and a size of 3.
    ASSERT_EQ(r.Maps.size(), 3u);
    // Fields map in file order: folder, Left, Top, name, price, description, distance. So
    // "veshenskaya:120:340:…:500:…:150" gives Left 120, Top 340, Price 500 and Distance 150.
    const RegionMap& m = r.Maps[1];
    EXPECT_EQ(m.MapFolder, u"veshenskaya");
    EXPECT_EQ(m.Left, 120);
    EXPECT_EQ(m.Top, 340);
    EXPECT_EQ(m.Name, u"Вёшенская");
    EXPECT_EQ(m.Price, 500);
    EXPECT_EQ(m.Description, u"Тихий Дон");
    EXPECT_EQ(m.Distance, 150);
    EXPECT_EQ(r.Maps[2].MapFolder, u"home");
}

// Covers file selection, the cap on bases per region, and a region with no bases.
TEST(RegionFiles, ListOrderLimitsAndLeftoverTwins) {
    test::TempProgramFolder tmp;
    writeRegion(QStringLiteral("b.rgn"), {QStringLiteral("b"), QStringLiteral("B"), QStringLiteral("x"), QStringLiteral("loc>")});
    QStringList many{QStringLiteral("a"), QStringLiteral("A"), QStringLiteral("x")};
    // 120 base lines are written, but the region keeps only 100 of them.
    for (int i = 0; i < 120; ++i) many << QStringLiteral("base%1:1:2:Имя:3:описание:4").arg(i);
    writeRegion(QStringLiteral("A.RGN"), many);
    // A plain twin that an older start left behind is no region, and neither is a file
    // that does not match the pattern.
    tmp.write(QStringLiteral("data/regions/b.rgn2"), {QStringLiteral("b"), QStringLiteral("B"), QStringLiteral("x"), QStringLiteral("loc>")});
    tmp.write(QStringLiteral("data/regions/b.jpg"), {QStringLiteral("picture")});

    // Both letter cases of the .rgn extension are listed, with A.RGN ahead of b.rgn. The .rgn2 and
    // .jpg files are left out.
    EXPECT_EQ(LoadResurse::ListRegionFiles(), (QStringList{QStringLiteral("A.RGN"), QStringLiteral("b.rgn")}));
    LoadResurse::ReadRegionFiles();
    const auto& g = worldState();
    ASSERT_EQ(g.RegionCount, 2);
    EXPECT_EQ(g.Regions[1].SysName, u"a");
    EXPECT_EQ(g.Regions[1].MapCount, 100);
    EXPECT_EQ(g.Regions[2].SysName, u"b");
    // With "loc>" directly after the three header lines, the region gets zero maps but still
    // counts as a region.
    EXPECT_EQ(g.Regions[2].MapCount, 0);  // the fourth line is "loc>"
}

// An existing but empty regions folder yields RegionCount 0, while an absent folder throws
// DataError.
TEST(RegionFiles, EmptyFolderGivesNoRegionsAndAMissingOneIsAFault) {
    {
        test::TempProgramFolder tmp;
        tmp.mkdir(QStringLiteral("data/regions"));
        LoadResurse::ReadRegionFiles();
        EXPECT_EQ(worldState().RegionCount, 0);
    }
    {
        test::TempProgramFolder tmp;
        EXPECT_THROW(LoadResurse::ReadRegionFiles(), DataError);
    }
}

TEST(RegionFiles, FaultsNameTheRegionFileAndLine) {
    struct Case { const char* what; QStringList lines; int line; };
    const Case cases[] = {
        {"two lines only", {"r", "R"}, 3},
        {"no loc> before the end", {"r", "R", "x", "a:1:2:A:3:d:4"}, 5},
        {"six fields", {"r", "R", "x", "a:1:2:A:3:d", "loc>"}, 4},
        {"empty base line", {"r", "R", "x", "", "loc>"}, 4},
        {"price no number", {"r", "R", "x", "a:1:2:A:cheap:d:4", "loc>"}, 4},
    };
    for (const Case& c : cases) {
        test::TempProgramFolder tmp;
        writeRegion(QStringLiteral("r.rgn"), c.lines);
        // The DataError carries the same backslash path that writeRegion wrote to.
        const DataError e = failure(LoadResurse::ReadRegionFiles);
        EXPECT_EQ(e.file(), u"\\data\\regions\\r.rgn") << c.what;
        EXPECT_EQ(e.line(), c.line) << c.what;
    }
}

// world.cfg must hold three lines of at least three colon fields each, and fields past the third
// are ignored. The grid is indexed [line][field] from 1, so row 0 and column 0 stay empty, and
// "none" is stored as plain text.
TEST(WorldGrid, ThreeLinesOfThreeFields) {
    test::TempProgramFolder tmp;
    tmp.write(QStringLiteral("data/world.cfg"),
              {QStringLiteral("piter:ural:krasnoyarsk:ignored"), QStringLiteral("moskva:none:tomsk"),
               QStringLiteral("kuban:rostov:astrahan")});
    LoadResurse::ReadWorldGrid();
    const auto& w = worldState().WorldGrid;
    EXPECT_EQ(w[1][1], u"piter");
    EXPECT_EQ(w[1][3], u"krasnoyarsk");
    EXPECT_EQ(w[2][2], u"none");
    EXPECT_EQ(w[3][2], u"rostov");
    EXPECT_TRUE(w[0][0].isEmpty());
    EXPECT_TRUE(w[1][0].isEmpty());

    test::TempProgramFolder short1;
    short1.write(QStringLiteral("data/world.cfg"), {QStringLiteral("a:b:c"), QStringLiteral("a:b")});
    EXPECT_EQ(failure(LoadResurse::ReadWorldGrid).line(), 2);
    test::TempProgramFolder short2;
    short2.write(QStringLiteral("data/world.cfg"), {QStringLiteral("a:b:c"), QStringLiteral("a:b:c")});
    EXPECT_EQ(failure(LoadResurse::ReadWorldGrid).line(), 3);
}

// spns.cfg holds four-line records. Name takes the second colon field of the first line, so
// "Турнир:Кубок" gives "Кубок". The three following lines are kept whole as Prizes[1] to
// Prizes[3].
TEST(SponsorTournaments, RecordsOfFourLines) {
    const QStringList record{QStringLiteral("Турнир:Кубок"), QStringLiteral("1:a:3000:b:sp:cardiff66:1"),
                             QStringLiteral("2:a:2000:b:none:нет:0"), QStringLiteral("3")};
    {
        test::TempProgramFolder tmp;
        tmp.write(QStringLiteral("data/spns.cfg"), record + record);
        LoadResurse::ReadSponsorTournaments();
        ASSERT_EQ(worldState().TournamentTableCount, 2);
        const SponsorTournament& t = worldState().TournamentTable[2];
        EXPECT_EQ(t.Name, u"Кубок");
        EXPECT_EQ(t.Prizes[1], u"1:a:3000:b:sp:cardiff66:1");
        EXPECT_EQ(t.Prizes[3], u"3");
    }
    {
        test::TempProgramFolder tmp;
        // An empty file gives zero tournaments without a fault.
        tmp.writeBytes(QStringLiteral("data/spns.cfg"), QByteArray());
        LoadResurse::ReadSponsorTournaments();
        EXPECT_EQ(worldState().TournamentTableCount, 0);
    }
    {
        test::TempProgramFolder tmp;  // cut short
        tmp.write(QStringLiteral("data/spns.cfg"), record.mid(0, 3));
        EXPECT_EQ(failure(LoadResurse::ReadSponsorTournaments).line(), 4);
    }
    {
        test::TempProgramFolder tmp;  // an empty line after the last record starts a record
        tmp.write(QStringLiteral("data/spns.cfg"), record + QStringList{QString()});
        EXPECT_EQ(failure(LoadResurse::ReadSponsorTournaments).line(), 5);
    }
}

// Each setai.cfg line is read after its colon. "25 человек" gives 25 from its leading digits, and
// only the first two lines are read. names.cfg is read up to "!end". Empty lines count as names,
// and AiNames keeps an empty entry at index 0.
TEST(AiFiles, SettingsReadLenientlyAndNamesUntilTheMarker) {
    test::TempProgramFolder tmp;
    tmp.write(QStringLiteral("data/setai.cfg"),
              {QStringLiteral("Рыболовов:25 человек"), QStringLiteral("Сильных:12.5"), QStringLiteral("not read")});
    tmp.write(QStringLiteral("data/names.cfg"),
              {QStringLiteral("Старожил"), QString(), QStringLiteral("Иван Петров"), QStringLiteral("!end"),
               QStringLiteral("never")});
    LoadResurse::ReadAiSettings();
    LoadResurse::ReadAiNames();
    const auto& g = worldState();
    EXPECT_EQ(g.AiFisherCount, 25);
    EXPECT_EQ(g.AiStrongPercent, 12);  // halves go to the even neighbour
    EXPECT_EQ(g.AiNameCount, 3);
    EXPECT_EQ(g.AiNames, (QStringList{QString(), QStringLiteral("Старожил"), QString(), QStringLiteral("Иван Петров")}));

    test::TempProgramFolder words;
    // Text without digits, or nothing at all after the colon, reads as 0 instead of faulting.
    words.write(QStringLiteral("data/setai.cfg"), {QStringLiteral("a:many"), QStringLiteral("b:")});
    LoadResurse::ReadAiSettings();
    EXPECT_EQ(worldState().AiFisherCount, 0);
}

TEST(AiFiles, Faults) {
    struct Case { const char* what; const char* file; QStringList lines; void (*read)(); int line; };
    const Case cases[] = {
        {"one settings line", "data/setai.cfg", {"a:5"}, LoadResurse::ReadAiSettings, 2},
        {"no colon", "data/setai.cfg", {"a 5", "b:5"}, LoadResurse::ReadAiSettings, 1},
        {"negative count", "data/setai.cfg", {"a:-5", "b:5"}, LoadResurse::ReadAiSettings, 1},
        {"share above 100", "data/setai.cfg", {"a:5", "b:101"}, LoadResurse::ReadAiSettings, 2},
        {"names without marker", "data/names.cfg", {"a", "b"}, LoadResurse::ReadAiNames, 3},
    };
    for (const Case& c : cases) {
        test::TempProgramFolder tmp;
        tmp.write(QLatin1String(c.file), c.lines);
        EXPECT_EQ(failure(c.read).line(), c.line) << c.what;
    }
}

// With numbered texts, groundbait base k takes the text numbered 120 + k, so bases 1 to 6 read
// T121 to T126. Entry 0 stays empty, the system names are fixed in order, and each price is 8.
TEST(StartDefaults, GroundbaitBasesTakeTheirNamesFromTheTexts) {
    test::TempProgramFolder tmp;
    auto& g = catalogState();
    sw::test::useNumberedTexts(458);
    LoadResurse::SetStartDefaults();
    ASSERT_EQ(g.PrikormkaCatalog.size(), 7u);
    EXPECT_TRUE(g.PrikormkaCatalog[0].Name.isEmpty());
    const char* sys[] = {"grechka", "oves", "manka", "zhmyh", "psheno", "otrubi"};
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(g.PrikormkaCatalog[k].Name, QStringLiteral("T%1").arg(120 + k));
        EXPECT_EQ(g.PrikormkaCatalog[k].SysName, QLatin1String(sys[k - 1]));
        EXPECT_EQ(g.PrikormkaCatalog[k].Price, 8);
    }
}
