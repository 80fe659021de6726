// The data check of the bundled world: each rule on small bad fixtures (and the good case).
#include <gtest/gtest.h>

#include <functional>

#include "data/DataCheck.h"

using namespace sw::datacheck;

namespace {

// Runs the one standard rule with this name alone. An unknown name fails the test through
// ADD_FAILURE, even where the empty Report returned would satisfy a check for zero errors.
Report check(const DataSet& d, const char* ruleName) {
    for (const NamedRule& r : standardRules())
        if (r.name == QLatin1String(ruleName)) return run(d, {r});
    ADD_FAILURE() << "no rule " << ruleName;
    return {};
}

// The finding about `file` (and `line` when not -1) whose cause contains `words`.
bool has(const Report& r, const QString& file, int line, const QString& words) {
    for (const Finding& f : r.findings())
        if (!f.warning && f.file == QStringLiteral("gamedata/") + file && (line < 0 || f.line == line) &&
            f.cause.contains(words))
            return true;
    return false;
}

// All findings, warnings included, one per line, for failure messages.
QString all(const Report& r) {
    QStringList out;
    for (const Finding& f : r.findings()) out << f.format();
    return out.join(u'\n');
}

// Tests call it again on a path already set to swap in a broken version of that file.
void addLines(DataSet& d, const QString& path, const QStringList& lines) { d.addText(path, lines.join(u'\n') + u'\n'); }

// A small world whose catalogues pass every rule.
void addCatalogs(DataSet& d) {
    // The kinds here matter: CatalogueContents cuts the list to one "kolebl" lure and then expects
    // findings for the "vibro" kind and for "живец".
    addLines(d, "Data/Dev/nsd.cfg",
             {"Червь:cherv:20:5:50:profit:bio", "Хлеб:hleb:30:3:40:profit:rast", "живец:zhivec:3:30:100:profit:bio",
              "Колебалка Атом:atom:1:25:60:blesna:kolebl", "Воблер Малек:malek:1:60:60:vobler:minnow",
              "Твистер:twister:5:20:50:vibro:twister", "!end"});
    addLines(d, "Data/Dev/prk.cfg", {"Анис:ar_anis:5:20"});
    addLines(d, "Data/Dev/spn.cfg",
             {"bambuk:1500:20", "cardiff66:6600:300", "cardiff110:11000:600", "diamond40:14000:900",
              "diamond100:25000:2500", "!end>"});
    addLines(d, "Data/Dev/lsk.cfg", {"2:10:100", "!end>"});
    addLines(d, "Data/Dev/hks.cfg", {"hook14:5:20:10", "!end"});
    addLines(d, "Data/Dev/rol.cfg", {"neva1000:1:1000:25:20:400", "Ambidex:1:300:60:30:700", "!end"});
    addLines(d, "Data/Dev/alc.cfg", {"pit_pivo:Пиво:5:2:4", "!end"});
    addLines(d, "Data/Dev/eat.cfg", {"eda_syr:Сыр:15:4:8:0", "!end"});
    // The third field lists species by system name. With no species files yet, the licence rule
    // only warns, as LicenceLists… checks.
    addLines(d, "Data/Dev/lcn.cfg",
             {"A:x:som:d:1:3:150", "B:x:lenok:d:5:7:400", "C:x:osetr:d:10:3:1000", "!end"});
    // "utop" is the bite pattern the species fixtures name; it has 2 steps, one line each.
    addLines(d, "Data/Biting.cfg", {"!<bit", "name:utop", "steps:2", "flag:True", "1:0:1:vertically",
                                    "2:0:1:vertically", "!bit>", "!end"});
    // A 3 x 3 world map with "rostov" in the middle cell and no other region.
    addLines(d, "data/world.cfg", {"none:none:none", "none:rostov:none", "none:none:none"});
    // Prize 1 names "Cardiff66", which the good case accepts against the rod "cardiff66", so the
    // match ignores case.
    addLines(d, "data/spns.cfg", {"Турнир:Кубок", "1:a:3000:b:sp:Cardiff66:1", "2:a:2000:b:ls:12:1",
                                  "3:a:1000:b:none:нет:0"});
    // The value "a" acts as the angler count: WorldMapRegionsAndAnglers raises it to 3 against the
    // two names below and gets "2 names for 3 anglers".
    addLines(d, "data/setai.cfg", {"a:2", "b:10"});
    addLines(d, "data/names.cfg", {"Старожил", "Иван", "!end"});
    // The first line is the region id used in world.cfg, then its name; base lines follow until
    // "loc>", here "home" and "oka".
    addLines(d, "data/regions/rostov.rgn",
             {"rostov", "Ростовская область", "x", "home:1:2:Домашний пруд:20:Пруд:5", "oka:1:2:Ока:20:Река:5", "loc>"});
}

// The lines of a language file whose text n is "T<n>", texts 1..458.
QStringList numberedTexts() {
    QStringList lang;
    // Text i sits at index i − 1, so lang[306] is text 307 and lang[399] text 400.
    for (int i = 1; i <= 458; ++i) lang << QStringLiteral("%1#T%1").arg(i);
    return lang;
}

void addSpecies(DataSet& d, const QString& file, const QString& sys, const QString& name, const QStringList& extra = {}) {
    addLines(d, "Data/Fish/" + file, QStringList{"system name: " + sys, "name: " + name} + extra + QStringList{"end!Version-1.5"});
}

}  // namespace

TEST(DataCheck, LayoutOfTheProgramFolder) {
    // Upper-case "data/dev/NSD.CFG" counts like "Data/Dev/spn.cfg", while a sub-folder of
    // Data/Fish or a base folder other than LocN does not.
    struct { const char* path; bool container; } cases[] = {
        {"Data/Dev/spn.cfg", true},          {"data/dev/NSD.CFG", true},
        {"Data/Fish/okun.fsh", true},        {"Data/Fish/readme.txt", true},
        {"Data/Fish/outcd/x.fsh", false},    {"data/regions/rostov.rgn", true},
        {"data/regions/rostov.jpg", false},  {"Data/Maps/home/map.cfg", true},
        {"Data/Maps/home/Loc2/Loc.cfg", true}, {"Data/Maps/home/inftex.inf", false},
        {"Data/Maps/home/Extra/Loc.cfg", false}, {"Data/Biting.cfg", false},
        {"data/world.cfg", false},           {"config.cfg", false},
    };
    for (const auto& c : cases) EXPECT_EQ(isDigitContainer(QLatin1String(c.path)), c.container) << c.path;
    // The extension is recognised regardless of its case.
    EXPECT_TRUE(isBinarySource(QStringLiteral("images/dev/sp_fox.JPG")));
    EXPECT_FALSE(isBinarySource(QStringLiteral("Data/Dev/spn.cfg")));
}

TEST(DataCheck, FolderListingsIgnoreCase) {
    DataSet d;
    d.addText("data/regions/b.rgn", "");
    d.addText("Data/Regions/A.RGN", "");
    d.addText("data/regions/a.jpg", "");
    d.addText("data/regions/sub/c.rgn", "");
    // Folder and pattern match without regard to case. Files in "sub" and the .jpg are left out,
    // and paths come back as they were added.
    EXPECT_EQ(d.filesIn("DATA/regions", "*.rgn*"), (QStringList{"Data/Regions/A.RGN", "data/regions/b.rgn"}));
    // Folder names come back, not paths.
    EXPECT_EQ(d.foldersIn("data/regions"), QStringList{"sub"});
    EXPECT_TRUE(d.contains("DATA/REGIONS/B.RGN"));
}

TEST(DataCheck, EveryTextMustBeUtf8AndHaveWindows1251Codes) {
    DataSet d;
    d.addText("Data/ok.cfg", "Ёлка € №\n");
    d.addText("Data/x.cfg", "первая\nвторая ✓\n");
    d.add("Data/y.cfg", QByteArray("\xff\xfe\x41", 3));
    const Report r = check(d, "encoding");
    EXPECT_TRUE(has(r, "Data/x.cfg", 2, "Windows-1251")) << qPrintable(all(r));
    EXPECT_TRUE(has(r, "Data/y.cfg", 0, "UTF-8"));
    // One error per bad file, none for ok.cfg.
    EXPECT_EQ(r.errorCount(), 2) << qPrintable(all(r));
}

TEST(DataCheck, FormatsAreTheReadersOwn) {
    DataSet d;
    addCatalogs(d);
    EXPECT_EQ(check(d, "catalogue and world formats").errorCount(), 0) << qPrintable(all(check(d, "catalogue and world formats")));

    // "cheap" stands where the second hook line needs an integer.
    addLines(d, "Data/Dev/hks.cfg", {"hook14:5:20:10", "hook12:cheap:30:10", "!end"});
    addLines(d, "data/regions/ural.rgn", {"ural", "Урал"});
    d.addText("Data/Dev/eat.cfg", "");
    const Report r = check(d, "catalogue and world formats");
    EXPECT_TRUE(has(r, "Data/Dev/hks.cfg", 2, "целым числом")) << qPrintable(all(r));
    EXPECT_TRUE(has(r, "data/regions/ural.rgn", 3, "кончается раньше времени"));
    EXPECT_TRUE(has(r, "Data/Dev/eat.cfg", 1, "кончается раньше времени"));
}

TEST(DataCheck, CatalogueContents) {
    {
        DataSet d;
        addCatalogs(d);
        const Report r = check(d, "catalogue contents");
        EXPECT_EQ(r.errorCount(), 0) << qPrintable(all(r));
    }
    DataSet d;
    addCatalogs(d);
    addLines(d, "Data/Dev/spn.cfg", {"bambuk:1500:20", "bambuk:2000:30", "cardiff66:6600:300", "!end>"});
    addLines(d, "Data/Dev/rol.cfg", {"neva1000:1:1000:125:0:400", "!end"});
    addLines(d, "Data/Dev/nsd.cfg", {"Колебалка Атом:atom:1:25:60:blesna:kolebl", "!end"});
    addLines(d, "Data/Biting.cfg", {"!<bit", "name:utop", "steps:1", "flag:1", "1:0:1:lying", "!bit>",
                                    "!<bit", "name:UTOP", "steps:0", "flag:1", "!bit>", "!end"});
    const Report r = check(d, "catalogue contents");
    EXPECT_TRUE(has(r, "Data/Dev/spn.cfg", 0, "\"diamond40\" is missing")) << qPrintable(all(r));
    EXPECT_TRUE(has(r, "Data/Dev/spn.cfg", 2, "listed twice"));
    EXPECT_TRUE(has(r, "Data/Dev/rol.cfg", 1, "quality"));
    EXPECT_TRUE(has(r, "Data/Dev/rol.cfg", 0, "\"Ambidex\""));
    EXPECT_TRUE(has(r, "Data/Dev/nsd.cfg", 0, "\"vibro\""));
    EXPECT_TRUE(has(r, "Data/Dev/nsd.cfg", 0, "живец"));
    EXPECT_TRUE(has(r, "Data/Biting.cfg", 2, "posture"));
    EXPECT_TRUE(has(r, "Data/Biting.cfg", 8, "\"UTOP\" is used twice"));
    // No natural bait at all: the start kit cannot be made.
    EXPECT_TRUE(has(r, "Data/Dev/spn.cfg", 0, "start money"));
}

TEST(DataCheck, StartKitMustBeAffordable) {
    DataSet d;
    addCatalogs(d);
    addLines(d, "Data/Dev/rol.cfg", {"neva1000:1:1000:111:20:400", "Ambidex:1:300:160:30:700", "!end"});  // 20+10+5+111+3 (bread) = 149
    EXPECT_FALSE(has(check(d, "catalogue contents"), "Data/Dev/spn.cfg", 0, "start money"));
    // The limit lies between the two totals: 149 passes, and 151 is reported against spn.cfg.
    addLines(d, "Data/Dev/rol.cfg", {"neva1000:1:1000:113:20:400", "Ambidex:1:300:160:30:700", "!end"});  // 20+10+5+113+3 = 151
    EXPECT_TRUE(has(check(d, "catalogue contents"), "Data/Dev/spn.cfg", 0, "start money"));
}

TEST(DataCheck, WorldMapRegionsAndAnglers) {
    DataSet d;
    addCatalogs(d);
    EXPECT_EQ(check(d, "regions and world map").errorCount(), 0) << qPrintable(all(check(d, "regions and world map")));

    addLines(d, "data/world.cfg", {"none:none:none", "none:rostov:ural", "none:none:none"});
    addLines(d, "data/regions/kuban.rgn", {"kuban", "Кубань", "x", "Oka:1:2:Ока:20:Река:5", "../x:1:2:Пруд:1:d:1", "loc>"});
    addLines(d, "data/setai.cfg", {"a:3", "b:10"});
    const Report r = check(d, "regions and world map");
    EXPECT_TRUE(has(r, "data/world.cfg", 2, "\"ural\" names no region")) << qPrintable(all(r));
    EXPECT_TRUE(has(r, "data/regions/kuban.rgn", 1, "not on the world map"));
    EXPECT_TRUE(has(r, "data/regions/kuban.rgn", 4, "plain lower-case"));
    // kuban.rgn comes first, so rostov's own "oka" is the second listing.
    EXPECT_TRUE(has(r, "data/regions/rostov.rgn", 5, "already listed in data/regions/kuban.rgn"));
    EXPECT_TRUE(has(r, "data/regions/rostov.rgn", 5, "\"Ока\" is already used"));
    EXPECT_TRUE(has(r, "data/regions/kuban.rgn", 5, "plain lower-case"));
    EXPECT_TRUE(has(r, "data/names.cfg", 0, "2 names for 3 anglers"));

    DataSet noStart;
    addCatalogs(noStart);
    // With the id changed to "rostow", the world map's "rostov" has no region, so no start region
    // exists, and the file lists no bases.
    addLines(noStart, "data/regions/rostov.rgn", {"rostow", "Ростов", "x", "loc>"});
    const Report s = check(noStart, "regions and world map");
    EXPECT_TRUE(has(s, "data/regions", 0, "start region")) << qPrintable(all(s));
    EXPECT_TRUE(has(s, "data/regions/rostov.rgn", 0, "no base"));
}

TEST(DataCheck, SponsorPrizesNameCatalogueItems) {
    DataSet d;
    addCatalogs(d);
    EXPECT_EQ(check(d, "sponsor prizes").errorCount(), 0) << qPrintable(all(check(d, "sponsor prizes")));
    addLines(d, "data/spns.cfg", {"Турнир:Кубок", "1:a:3000:b:sp:golden rod:1", "2:a:lots:b:none", "3:a:1:b:kat:neva1000",
                                  "Турнир:Второй", "1:a:1:b:gift:x:1", "2:a:1:b:ls:thick:1", "3:a:1:b:prof:хлеб:1"});
    const Report r = check(d, "sponsor prizes");
    EXPECT_TRUE(has(r, "data/spns.cfg", 2, "\"golden rod\" is not in its catalogue")) << qPrintable(all(r));
    EXPECT_TRUE(has(r, "data/spns.cfg", 3, "money"));
    EXPECT_TRUE(has(r, "data/spns.cfg", 4, "field 7"));
    EXPECT_TRUE(has(r, "data/spns.cfg", 6, "no prize kind"));
    EXPECT_TRUE(has(r, "data/spns.cfg", 7, "\"thick\""));
    EXPECT_EQ(r.errorCount(), 5) << qPrintable(all(r));  // the bait prize matches without regard to case
}

TEST(DataCheck, LicenceListsHoldSystemNamesAndHideNoOthers) {
    DataSet d;
    addCatalogs(d);
    // Without any species file the rule can only warn, once.
    EXPECT_EQ(check(d, "licence fish lists").findings().size(), 1);  // no species yet: a warning only
    EXPECT_EQ(check(d, "licence fish lists").errorCount(), 0);

    for (const char* s : {"som", "som amursky", "lenok", "osetr", "amur"})
        addSpecies(d, QString::fromUtf8(s).replace(u' ', u'_') + ".fsh", QString::fromUtf8(s), "Имя");
    EXPECT_EQ(check(d, "licence fish lists").errorCount(), 0) << qPrintable(all(check(d, "licence fish lists")));

    // Licence A now lists only "som amursky", so the separate species "som" and "amur" go
    // unlisted. Licence B adds "taimen", which has no species file.
    addLines(d, "Data/Dev/lcn.cfg", {"A:x:som amursky:d:1:3:150", "B:x:lenok,taimen:d:5:7:400", "C:x:osetr:d:10:3:1000", "!end"});
    const Report r = check(d, "licence fish lists");
    // The inspector finds "som" and "amur" inside "som amursky".
    EXPECT_TRUE(has(r, "Data/Dev/lcn.cfg", 1, "\"som\" is not listed")) << qPrintable(all(r));
    EXPECT_TRUE(has(r, "Data/Dev/lcn.cfg", 1, "\"amur\" is not listed"));
    EXPECT_TRUE(has(r, "Data/Dev/lcn.cfg", 2, "\"taimen\" is no species"));
    EXPECT_EQ(r.errorCount(), 3) << qPrintable(all(r));
}

TEST(DataCheck, ASpeciesIsOnOneLicenceAtMost) {
    DataSet d;
    addCatalogs(d);
    for (const char* s : {"som", "lenok", "osetr", "sterlad"}) addSpecies(d, QString::fromUtf8(s) + ".fsh", QString::fromUtf8(s), "Имя");
    // "sterlad" is on licences 2 and 3 and "som" on 1 and 3; each repeat is reported on the later
    // line, 3.
    addLines(d, "Data/Dev/lcn.cfg", {"A:x:som:d:1:3:150", "B:x:lenok,sterlad:d:5:7:400", "C:x:osetr,sterlad,som:d:10:3:1000", "!end"});
    const Report r = check(d, "licence fish lists");
    EXPECT_TRUE(has(r, "Data/Dev/lcn.cfg", 3, "\"sterlad\" is on licence 2 already")) << qPrintable(all(r));
    EXPECT_TRUE(has(r, "Data/Dev/lcn.cfg", 3, "\"som\" is on licence 1 already"));
    EXPECT_EQ(r.errorCount(), 2) << qPrintable(all(r));

    // Without the repeats every species is on one licence at most.
    addLines(d, "Data/Dev/lcn.cfg", {"A:x:som:d:1:3:150", "B:x:lenok:d:5:7:400", "C:x:osetr,sterlad:d:10:3:1000", "!end"});
    EXPECT_EQ(check(d, "licence fish lists").errorCount(), 0) << qPrintable(all(check(d, "licence fish lists")));
}

TEST(DataCheck, EachLicenceGoesByOneNameAndItsDescriptionNamesItsSpecies) {
    const QStringList goodLicences = {"A:x:som,amur:Сом,-белый-амур:1:3:150", "B:x:lenok:Ленок:5:7:400",
                                      "C:x:osetr:Осетр:10:3:1000", "!end"};
    // Builds a world where the licence names A, B and C stand as texts 400..402 and text 307 holds
    // the rare-species purchase message. texts edits the language lines before they are written.
    auto world = [&](const QStringList& licences, const std::function<void(QStringList&)>& texts) {
        DataSet d;
        addCatalogs(d);
        addSpecies(d, "som.fsh", "som", "Сом");
        addSpecies(d, "lenok.fsh", "lenok", "Ленок");
        addSpecies(d, "osetr.fsh", "osetr", "Осетр");
        addSpecies(d, "amur.fsh", "amur", "Белый амур");
        addLines(d, "config.cfg", {"russian", "15000"});
        QStringList lang = numberedTexts();
        lang[306] = "307#Вы купили лицензию на отлов редких видов рыб.";
        lang[399] = "400#A";
        lang[400] = "401#B";
        lang[401] = "402#C";
        texts(lang);
        addLines(d, "Data/Languages/russian.txt", lang + QStringList{"!end"});
        addLines(d, "Data/Dev/lcn.cfg", licences);
        return d;
    };
    const Report good = check(world(goodLicences, [](QStringList&) {}), "licence names and descriptions");
    EXPECT_EQ(good.errorCount(), 0) << qPrintable(all(good));

    const QString lcn = "Data/Dev/lcn.cfg", lang = "Data/Languages/russian.txt";
    const struct {
        const char* what;
        QStringList licences;
        std::function<void(QStringList&)> texts;
        QString file;
        int line;
        const char* words;
        int errors;
    } cases[] = {
        {"the list's name parted from the catalogue's", goodLicences,
         [](QStringList& t) { t[399] = "400#Лицензия на ценные виды"; }, lcn, 1, "in text 400", 1},
        {"two licences of one name", {"A:x:som,amur:Сом,-белый-амур:1:3:150", "A:x:lenok:Ленок:5:7:400", "C:x:osetr:Осетр:10:3:1000", "!end"},
         [](QStringList& t) { t[400] = "401#A"; }, lcn, 2, "name of another licence", 1},
        {"a licence named as the rare-species one", {"A:x:som,amur:Сом,-белый-амур:1:3:150", "B:x:lenok:Ленок:5:7:400", "Лицензия на отлов редких видов рыб:x:osetr:Осетр:10:3:1000", "!end"},
         [](QStringList& t) { t[401] = "402#Лицензия на отлов редких видов рыб"; }, lcn, 3, "rare-species licence", 1},
        {"a description naming a group instead of its species", {"A:x:som,amur:Сом,-белый-амур:1:3:150", "B:x:lenok:Лососевые:5:7:400", "C:x:osetr:Осетр:10:3:1000", "!end"},
         [](QStringList&) {}, lcn, 2, "names \"лососевые\"", 2},  // and Ленок is not named
        {"a description leaving a species out", {"A:x:som,amur:Сом:1:3:150", "B:x:lenok:Ленок:5:7:400", "C:x:osetr:Осетр:10:3:1000", "!end"},
         [](QStringList&) {}, lcn, 1, "does not name \"белый амур\"", 1},
        {"the purchase of the rare-species licence naming it otherwise", goodLicences,
         [](QStringList& t) { t[306] = "307#Вы купили лицензию на редкие виды рыб."; }, lang, 307, "text 307", 1},
    };
    for (const auto& c : cases) {
        // SCOPED_TRACE adds the case's text to every failure in this pass of the loop.
        SCOPED_TRACE(c.what);
        const Report r = check(world(c.licences, c.texts), "licence names and descriptions");
        EXPECT_TRUE(has(r, c.file, c.line, QString::fromUtf8(c.words))) << qPrintable(all(r));
        EXPECT_EQ(r.errorCount(), c.errors) << qPrintable(all(r));
    }
}

TEST(DataCheck, SpeciesNameBaitsPatternsAndGroundbaitOfTheCatalogues) {
    DataSet d;
    addCatalogs(d);
    addLines(d, "config.cfg", {"russian", "15000"});
    QStringList lang = numberedTexts();
    lang[120] = "121#Гречка";
    lang[121] = "122#Овес";
    addLines(d, "Data/Languages/russian.txt", lang + QStringList{"!end"});
    addSpecies(d, "okun.fsh", "okun", "Окунь",
               {"<!nsd", "Червь:80:bio", "blesna m:60:kolebl", "vobler b:50:minnow", "Червь:80:rast",
                "blesna x:60:kolebl", "Мотыль:70:bio", "nsd!>", "<!bit", "utop", "way", "Utop", "drift", "!bit>",
                "<!pr", "гречка:Овес:Пшено", "анис:Кровь:", "!pr>"});
    const Report r = check(d, "species names in catalogues");
    const QString f = "Data/Fish/okun.fsh";
    EXPECT_TRUE(has(r, f, 7, "\"Червь\" of sub-type \"rast\"")) << qPrintable(all(r));
    EXPECT_TRUE(has(r, f, 8, "\"blesna x\""));
    EXPECT_TRUE(has(r, f, 9, "\"Мотыль\""));
    EXPECT_TRUE(has(r, f, 15, "\"drift\""));
    EXPECT_TRUE(has(r, f, 18, "\"Пшено\""));
    EXPECT_TRUE(has(r, f, 19, "\"Кровь\""));
    EXPECT_EQ(r.errorCount(), 6) << qPrintable(all(r));
}

TEST(DataCheck, BasesMatchTheirRegionsAndRatingsSpanTheLevels) {
    auto mapCfg = [](const QString& name, int rating) {
        return QStringList{"!<set", "d:x", "e:x", "f:x", "name:" + name, "sys:x", QStringLiteral("rating:%1").arg(rating),
                           "a:1", "b:1", "w:640", "h:480", "br:100", "q:100", "m:100", "!set>", "!end"};
    };
    DataSet d;
    addCatalogs(d);
    // The names match the region's bases, and ratings 1 and 6 fall on both sides of the 4/5 split.
    addLines(d, "Data/Maps/home/map.cfg", mapCfg("Домашний пруд", 1));
    addLines(d, "Data/Maps/oka/map.cfg", mapCfg("Ока", 6));
    EXPECT_EQ(check(d, "bases of the regions").errorCount(), 0) << qPrintable(all(check(d, "bases of the regions")));

    addLines(d, "Data/Maps/oka/map.cfg", mapCfg("Река Ока", 4));
    Report r = check(d, "bases of the regions");
    EXPECT_TRUE(has(r, "Data/Maps/oka/map.cfg", 5, "differs from \"Ока\"")) << qPrintable(all(r));
    EXPECT_TRUE(has(r, "data/regions", 0, "rated 4 or below and one rated 5 or above"));

    addLines(d, "Data/Maps/oka/map.cfg", QStringList{"comment"} + mapCfg("Ока", 6));
    r = check(d, "bases of the regions");
    EXPECT_TRUE(has(r, "Data/Maps/oka/map.cfg", 1, "\"!<set\"")) << qPrintable(all(r));
}

TEST(DataCheck, LocationLotteriesAddUpToAHundred) {
    DataSet d;
    addSpecies(d, "okun.fsh", "okun", "Окунь");
    addSpecies(d, "lesh.fsh", "lesh", "Лещ");
    // Shares 60 and 40 add up to 100 and the names are lower case, so Loc1 raises nothing.
    addLines(d, "Data/Maps/oka/Loc1/Loc.cfg", {"!<fish", "окунь:60:100", "лещ:40:50", "!fish>", "!end", "oka:loc1"});
    addLines(d, "Data/Maps/oka/Loc2/Loc.cfg", {"x", "!<fish", "окунь:60:100", "Лещ:30:100.5", "окунь:5:10", "!fish>", "!end", "oka:loc2"});
    addLines(d, "Data/Maps/oka/Loc3/Loc.cfg", {"!<set", "!end"});
    // A share of 309 digits reads as infinity.
    addLines(d, "Data/Maps/oka/Loc4/Loc.cfg", {"!<fish", "окунь:" + QString(309, u'9') + ":100", "лещ:100:50", "!fish>"});
    const Report r = check(d, "location lotteries");
    EXPECT_FALSE(has(r, "Data/Maps/oka/Loc1/Loc.cfg", -1, "")) << qPrintable(all(r));
    const QString loc2 = "Data/Maps/oka/Loc2/Loc.cfg";
    EXPECT_TRUE(has(r, loc2, 2, "add up to 95"));
    EXPECT_TRUE(has(r, loc2, 4, "above 100"));
    EXPECT_TRUE(has(r, loc2, 4, "lower-case name"));
    EXPECT_TRUE(has(r, loc2, 5, "listed twice"));
    EXPECT_TRUE(has(r, "Data/Maps/oka/Loc3/Loc.cfg", 0, "no \"!<fish\""));
    EXPECT_TRUE(has(r, "Data/Maps/oka/Loc4/Loc.cfg", 2, "too large"));
    // Four errors on Loc2 and one each on Loc3 and Loc4.
    EXPECT_EQ(r.errorCount(), 6) << qPrintable(all(r));
}

TEST(DataCheck, TextsTheGameReliesOn) {
    DataSet d;
    addCatalogs(d);
    addLines(d, "config.cfg", {"russian", "15000"});
    QStringList lang = numberedTexts();
    lang[120] = "121#Гречка";
    lang[126] = "127#Прикормка";
    lang[250] = "251#Аромат";
    lang[322] = "323#Червь";
    // Text 206 uses a no-break space between "2" and "у.е."; the plain space swapped in below is
    // reported.
    lang[205] = "206#Свежая газета - 2\u00a0у.е.";
    addLines(d, "Data/Languages/russian.txt", lang + QStringList{"!end"});
    EXPECT_EQ(check(d, "language texts").errorCount(), 0) << qPrintable(all(check(d, "language texts")));

    lang[205] = "206#Свежая газета - 2 у.е.";
    // Text 122 must be one word, 127 must keep 9 letters and 251 six letters ("Аро:ма" has six
    // characters, one a colon). Text 323 must be a natural bait, so a lure name fails.
    lang[121] = "122#Овсяные хлопья";
    lang[126] = "127#Прикорм";
    lang[250] = "251#Аро:ма";
    lang[322] = "323#Колебалка Атом";
    addLines(d, "Data/Languages/russian.txt", lang + QStringList{"!end"});
    const Report r = check(d, "language texts");
    const QString f = "Data/Languages/russian.txt";
    EXPECT_TRUE(has(r, f, 122, "one word")) << qPrintable(all(r));
    EXPECT_TRUE(has(r, f, 127, "9 letters"));
    EXPECT_TRUE(has(r, f, 251, "6 letters"));
    EXPECT_TRUE(has(r, f, 323, "natural bait"));
    EXPECT_TRUE(has(r, f, 206, "\"2 у.е.\""));

    addLines(d, "Data/Languages/russian.txt", lang.mid(0, 400) + QStringList{"!end"});
    EXPECT_TRUE(has(check(d, "language texts"), f, 401, "texts 401..458 are missing"));
}

TEST(DataCheck, ReportFormatAndWarnings) {
    Report r;
    r.error("gamedata/a.cfg", 3, "broken");
    r.warning("gamedata/b.cfg", 0, "not yet");
    EXPECT_EQ(r.findings()[0].format(), u"gamedata/a.cfg:3: broken");
    EXPECT_EQ(r.findings()[1].format(), u"gamedata/b.cfg: warning: not yet");
    EXPECT_EQ(r.errorCount(), 1);
}
