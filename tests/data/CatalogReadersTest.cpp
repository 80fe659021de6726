// The tackle, bait, provisions and licence catalogues: formats, markers, limits and faults.
#include <gtest/gtest.h>

#include <QDir>

#include "data/Catalogs.h"
#include "data/Security.h"
#include "platform/Errors.h"
#include "state/CatalogState.h"
#include "support/TestSupport.h"

using namespace sw;
using sw::test::failure;

namespace {

void writeDev(const char* name, const QStringList& lines) {
    Security::WriteDigitFile(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"),
                             QStringLiteral("\\Data\\Dev\\") + QLatin1String(name));
}

QStringList repeat(const QString& line, int n) {
    QStringList out;
    for (int i = 0; i < n; ++i) out << line;
    return out;
}

}  // namespace

TEST(RodCatalog, PriceStandsLastAndOnlyItsOwnMarkerEndsTheList) {
    test::TempProgramFolder tmp;
    writeDev("spn.cfg", {QStringLiteral("bambuk:2000:350"), QStringLiteral("fox:3000:60:extra:fields"),
                         QStringLiteral("!end>"), QStringLiteral("never read")});
    LoadResurse::ReadRodCatalog();
    const auto& g = catalogState();
    ASSERT_EQ(g.RodCatalogCount, 2);
    // Two rods plus the empty entry at index 0.
    ASSERT_EQ(g.RodCatalog.size(), 3u);
    EXPECT_TRUE(g.RodCatalog[0].Name.isEmpty());
    EXPECT_EQ(g.RodCatalog[1].Name, u"bambuk");
    // Rod fields are name, load rating and price.
    EXPECT_EQ(g.RodCatalog[1].LoadRating, 2000);
    EXPECT_EQ(g.RodCatalog[1].Price, 350);
    EXPECT_EQ(g.RodCatalog[2].Name, u"fox");
    // The field after the listed ones is the name the player reads; the name stays the key.
    EXPECT_EQ(RodTitle(QStringLiteral("fox")), u"extra");
    // A rod with no field after the listed ones, and a name not in the table, both answer with the
    // name asked for.
    EXPECT_EQ(RodTitle(QStringLiteral("bambuk")), u"bambuk");
    EXPECT_EQ(RodTitle(QStringLiteral("unknown")), u"unknown");
    // A table that holds other items no longer answers with the names read for this one.
    catalogState().RodCatalog[1].Name = QStringLiteral("other");
    EXPECT_EQ(RodTitle(QStringLiteral("fox")), u"fox");
}

TEST(RodCatalog, MarkerFirstGivesAnEmptyTable) {
    test::TempProgramFolder tmp;
    writeDev("spn.cfg", {QStringLiteral("!end>")});
    LoadResurse::ReadRodCatalog();
    EXPECT_EQ(catalogState().RodCatalogCount, 0);
    // With the marker first, the table stays empty, without even the index-0 entry.
    EXPECT_TRUE(catalogState().RodCatalog.empty());
}

TEST(Catalogs, WrongMarkersAreDataLinesAndFailOnTheirFields) {
    struct Case { const char* file; const char* marker; void (*read)(); };
    const Case cases[] = {
        {"spn.cfg", "!end", LoadResurse::ReadRodCatalog},
        {"lsk.cfg", "!end", LoadResurse::ReadLineCatalog},
        {"hks.cfg", "!end>", LoadResurse::ReadHookCatalog},
        {"rol.cfg", "!end>", LoadResurse::ReadReelCatalog},
        {"nsd.cfg", "!end>", LoadResurse::ReadProfitCatalog},
        {"nsd.cfg", "!END", LoadResurse::ReadProfitCatalog},
        {"eat.cfg", "!end>", LoadResurse::ReadFoodCatalog},
        {"alc.cfg", "!End", LoadResurse::ReadDrinkCatalog},
        {"lcn.cfg", "!end>", LoadResurse::ReadLicenceCatalog},
    };
    for (const Case& c : cases) {
        test::TempProgramFolder tmp;
        writeDev(c.file, {QLatin1String(c.marker)});
        const DataError e = failure(c.read);
        EXPECT_EQ(e.line(), 1) << c.file << " " << c.marker;
        EXPECT_EQ(e.file(), QStringLiteral("\\Data\\Dev\\") + QLatin1String(c.file));
    }
}

TEST(Catalogs, LimitedListsStopAtTheirLimitAndFailWhenTheTextEndsEarly) {
    {
        test::TempProgramFolder tmp;
        // 600 bait lines with no marker: the reader stops after 500 and reports no fault.
        writeDev("nsd.cfg", repeat(QStringLiteral("Червь:cherv:20:5:50:profit:bio"), 600));
        LoadResurse::ReadProfitCatalog();
        EXPECT_EQ(catalogState().ProfitCatalogCount, 500);
    }
    {
        test::TempProgramFolder tmp;  // exactly the limit and no marker: all loaded, no fault
        writeDev("hks.cfg", repeat(QStringLiteral("hook14:5:20:10"), 100));
        LoadResurse::ReadHookCatalog();
        EXPECT_EQ(catalogState().HookCatalogCount, 100);
    }
    {
        test::TempProgramFolder tmp;  // one short of the limit and no marker
        writeDev("lsk.cfg", repeat(QStringLiteral("2:10:100"), 99));
        const DataError e = failure(LoadResurse::ReadLineCatalog);
        EXPECT_EQ(e.line(), 100);
        EXPECT_EQ(catalogState().LineCatalogCount, 99);
    }
    {
        test::TempProgramFolder tmp;  // an empty container: the first read fails
        Security::WriteDigitFile(QString(), QStringLiteral("\\Data\\Dev\\eat.cfg"));
        EXPECT_EQ(failure(LoadResurse::ReadFoodCatalog).line(), 1);
    }
}

TEST(Catalogs, MissingContainerIsAFaultExceptForTheAromas) {
    test::TempProgramFolder tmp;
    for (auto read : {LoadResurse::ReadProfitCatalog, LoadResurse::ReadRodCatalog, LoadResurse::ReadLineCatalog,
                      LoadResurse::ReadHookCatalog, LoadResurse::ReadReelCatalog, LoadResurse::ReadDrinkCatalog,
                      LoadResurse::ReadFoodCatalog, LoadResurse::ReadLicenceCatalog})
        EXPECT_NE(failure(read).line(), -1);
    // A missing aroma container is no fault and leaves the aroma table empty.
    LoadResurse::ReadAromatCatalog();
    EXPECT_EQ(catalogState().AromatCatalogCount, 0);
    // Reading never leaves a file behind: no plain copy, no container made up for a missing one.
    EXPECT_FALSE(QDir(tmp.abs(QStringLiteral("Data/Dev"))).exists());
}

TEST(Catalogs, FieldFaultsNameTheFileAndLine) {
    struct Case { const char* file; QStringList lines; void (*read)(); int line; };
    const Case cases[] = {
        {"hks.cfg", {"hook16:4:15:10", "hook14:5:20:10", "hook12:seven:30:10", "!end"}, LoadResurse::ReadHookCatalog, 3},
        {"rol.cfg", {"neva:1:1000:25:20", "!end"}, LoadResurse::ReadReelCatalog, 1},
        {"nsd.cfg", {"Червь:cherv:20:5:50:profit:bio", "", "!end"}, LoadResurse::ReadProfitCatalog, 2},
        {"eat.cfg", {"eda:Хлеб:10:4:3:x", "!end"}, LoadResurse::ReadFoodCatalog, 1},
        {"alc.cfg", {"pit:Пиво:5:2", "!end"}, LoadResurse::ReadDrinkCatalog, 1},
        {"prk.cfg", {"Анис:ar_anis:5:20", "Ваниль:ar_vanil:5"}, LoadResurse::ReadAromatCatalog, 2},
        {"lcn.cfg", {"Лицензия"}, LoadResurse::ReadLicenceCatalog, 1},
        {"spn.cfg", {"fox:3000:99999999999", "!end>"}, LoadResurse::ReadRodCatalog, 1},
    };
    for (const Case& c : cases) {
        test::TempProgramFolder tmp;
        writeDev(c.file, c.lines);
        const DataError e = failure(c.read);
        EXPECT_EQ(e.file(), QStringLiteral("\\Data\\Dev\\") + QLatin1String(c.file)) << c.file;
        EXPECT_EQ(e.line(), c.line) << c.file << ": " << qPrintable(e.cause());
    }
}

TEST(Catalogs, FieldOrderOfEveryRecord) {
    test::TempProgramFolder tmp;
    writeDev("nsd.cfg", {QStringLiteral("Вертушка Лист:list:1:30:60:blesna:vertush"), QStringLiteral("!end")});
    writeDev("lsk.cfg", {QStringLiteral("4:22:150"), QStringLiteral("!end>")});
    writeDev("hks.cfg", {QStringLiteral("hook14:5:20:10"), QStringLiteral("!end")});
    writeDev("rol.cfg", {QStringLiteral("neva1000:1:1000:25:20:400"), QStringLiteral("!end")});
    // The aroma file has no marker; the reader takes its lines until the text ends.
    writeDev("prk.cfg", {QStringLiteral("Анис:ar_anis:5:20")});
    writeDev("eat.cfg", {QStringLiteral("eda_syr:Сыр:30:2:15:0"), QStringLiteral("!end")});
    writeDev("alc.cfg", {QStringLiteral("pit_pivo:Пиво:5:2:4"), QStringLiteral("!end")});
    LoadResurse::ReadProfitCatalog();
    LoadResurse::ReadLineCatalog();
    LoadResurse::ReadHookCatalog();
    LoadResurse::ReadReelCatalog();
    LoadResurse::ReadAromatCatalog();
    LoadResurse::ReadFoodCatalog();
    LoadResurse::ReadDrinkCatalog();
    const auto& g = catalogState();

    const ClassProfit& p = g.ProfitCatalog[1];
    EXPECT_EQ(p.ProfitImya, u"Вертушка Лист");
    EXPECT_EQ(p.ProfitSysName, u"list");
    EXPECT_EQ(p.ProfitKolvo, 1);
    EXPECT_EQ(p.ProfitCena, 30);
    EXPECT_EQ(p.ProfitQuality, 60);
    EXPECT_EQ(p.ProfitType, u"blesna");
    EXPECT_EQ(p.ProfitSubType, u"vertush");
    // ProfitSN and ProfitFishName come from no field of the line and keep their empty values.
    EXPECT_EQ(p.ProfitSN, 0);
    EXPECT_TRUE(p.ProfitFishName.isEmpty());

    // Line catalogue fields are strength, price and length.
    EXPECT_EQ(g.LineCatalog[1].Strength, 4);
    EXPECT_EQ(g.LineCatalog[1].Price, 22);
    EXPECT_EQ(g.LineCatalog[1].Length, 150);

    // After the hook name come price, quality and pieces.
    EXPECT_EQ(g.HookCatalog[1].Price, 5);
    EXPECT_EQ(g.HookCatalog[1].Quality, 20);
    EXPECT_EQ(g.HookCatalog[1].Pieces, 10);

    // The second and third fields go to the second and first reel values, crossed.
    const CatalogReel& r = g.ReelCatalog[1];
    EXPECT_EQ(r.ShownValue, 1);
    EXPECT_EQ(r.SpareValue, 1000);
    EXPECT_EQ(r.Price, 25);
    EXPECT_EQ(r.Quality, 20);
    EXPECT_EQ(r.Resource, 400);

    // Aroma fields are name, picture, uses and price, in that order.
    EXPECT_EQ(g.AromatCatalog[1].Picture, u"ar_anis");
    EXPECT_EQ(g.AromatCatalog[1].Uses, 5);
    EXPECT_EQ(g.AromatCatalog[1].Price, 20);

    // The picture code comes before the name.
    const FoodItem& f = g.FoodCatalog[1];
    EXPECT_EQ(f.Picture, u"eda_syr");
    EXPECT_EQ(f.Name, u"Сыр");
    EXPECT_EQ(f.Satiety, 30);
    EXPECT_EQ(f.Portions, 2);
    EXPECT_EQ(f.Price, 15);
    EXPECT_EQ(f.ExtraValue, 0);

    const DrinkItem& d = g.DrinkCatalog[1];
    // The drink's name sits between its picture code and its strength and is not checked here.
    EXPECT_EQ(d.Strength, 5);
    EXPECT_EQ(d.Portions, 2);
    EXPECT_EQ(d.Price, 4);
}

TEST(Provisions, DrinkMarkerFirstGivesAnEmptyTable) {
    test::TempProgramFolder tmp;
    // The marker on the first line ends the list, so the valid drink after it is never read.
    writeDev("alc.cfg", {QStringLiteral("!end"), QStringLiteral("pit:Пиво:5:2:4")});
    LoadResurse::ReadDrinkCatalog();
    EXPECT_EQ(catalogState().DrinkCatalogCount, 0);
}

TEST(Licences, ThreeLinesAtMostAndTheMarkerLeavesTheRestEmpty) {
    // Licence fields are name, a second field not checked here, fish list, description, minimum
    // level, days and price.
    const QString line = QStringLiteral("Лицензия:x:sudak,som:Вылов-судака:2:3:150");
    {
        test::TempProgramFolder tmp;
        writeDev("lcn.cfg", {line, QStringLiteral("!end")});
        LoadResurse::ReadLicenceCatalog();
        const FishingLicence& l = catalogState().Licences[1];
        EXPECT_EQ(l.Name, u"Лицензия");
        EXPECT_EQ(l.FishList, u"sudak,som");
        EXPECT_EQ(l.Description, u"Вылов-судака");
        EXPECT_EQ(l.MinLevel, 2);
        EXPECT_EQ(l.Days, 3);
        EXPECT_EQ(l.Price, 150);
        // The table has slots 1 to 3 whether or not lines fill them. Unfilled slots keep empty
        // names and zero prices.
        EXPECT_TRUE(catalogState().Licences[2].Name.isEmpty());
        EXPECT_EQ(catalogState().Licences[3].Price, 0);
    }
    {
        test::TempProgramFolder tmp;  // a fourth line is never read, even a broken one
        writeDev("lcn.cfg", {line, line, line, QStringLiteral("broken")});
        LoadResurse::ReadLicenceCatalog();
        EXPECT_EQ(catalogState().Licences[3].Name, u"Лицензия");
    }
    {
        test::TempProgramFolder tmp;  // two lines and no marker: the third read fails
        writeDev("lcn.cfg", {line, line});
        EXPECT_EQ(failure(LoadResurse::ReadLicenceCatalog).line(), 3);
    }
}
