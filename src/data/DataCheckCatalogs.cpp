// Rules of the catalogues, bite patterns, regions, world and AI files, and the cross-file
// names that tie them to the species, base, location and language sources.
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>

#include "data/BitingFile.h"
#include "data/Catalogs.h"
#include "data/DataCheck.h"
#include "data/WorldFiles.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/TextCodec.h"
#include "state/CatalogState.h"
#include "state/WorldState.h"

namespace sw::datacheck {
namespace {

// The region that worldRule requires among the regions read.
const QString kStartRegion = QStringLiteral("rostov");
// The money of a new player, against which catalogContentRule prices the cheapest fit-out.
constexpr double kStartMoney = 150.0;
// The number of language texts textsRule requires; fewer ends that rule with one error.
constexpr int kTextCount = 458;

// ---------------------------------------------------------------- parsing the sources

template <class State, class Parser>
bool parse(const DataSet& d, Report* r, const QString& path, State& st, Parser parser) {
    // A missing source becomes an error only when a report is given; a quiet parse just returns
    // false.
    if (!d.contains(path)) {
        if (r) r->error(d.origin(path), 0, QStringLiteral("the file is missing"));
        return false;
    }
    // A DataError from the parser ends this source with one finding, while whatever the parser
    // filled into st before it threw stays there for the rules; other exceptions pass up to run.
    try {
        LineReader in = d.reader(path);
        parser(in, st);
        return true;
    } catch (const DataError& e) {
        if (r) r->error(e);
        return false;
    }
}

// A catalogue source of Data/Dev paired with the reader that fills its table of one shared
// CatalogState; loadTables parses them in the order of kCatalogs.
struct CatalogFile {
    const char* name;
    void (*parser)(LineReader&, CatalogState&);
};
const CatalogFile kCatalogs[] = {
    {"nsd.cfg", LoadResurse::ParseProfitCatalog}, {"prk.cfg", LoadResurse::ParseAromatCatalog},
    {"spn.cfg", LoadResurse::ParseRodCatalog},    {"lsk.cfg", LoadResurse::ParseLineCatalog},
    {"hks.cfg", LoadResurse::ParseHookCatalog},   {"rol.cfg", LoadResurse::ParseReelCatalog},
    {"alc.cfg", LoadResurse::ParseDrinkCatalog},  {"eat.cfg", LoadResurse::ParseFoodCatalog},
    {"lcn.cfg", LoadResurse::ParseLicenceCatalog},
};

QString devPath(const char* name) { return QStringLiteral("Data/Dev/") + QLatin1String(name); }

// Every table the catalogue readers fill, from the sources; `r` receives the format faults
// (nullptr: parse quietly and keep what could be read).
struct Tables {
    CatalogState cat;
    WorldState world;
    QStringList regionFiles;  // source path of region i at index i - 1
};

// Every rule that needs the tables calls this afresh; only formatRule passes a report, so each
// format fault is told once while the other rules work on whatever could be read.
Tables loadTables(const DataSet& d, Report* r) {
    Tables t;
    for (const CatalogFile& c : kCatalogs) parse(d, r, devPath(c.name), t.cat, c.parser);
    parse(d, r, QStringLiteral("Data/Biting.cfg"), t.cat, LoadResurse::ParseBitingFile);
    parse(d, r, QStringLiteral("data/world.cfg"), t.world, LoadResurse::ParseWorldGrid);
    parse(d, r, QStringLiteral("data/spns.cfg"), t.world, LoadResurse::ParseSponsorTournaments);
    parse(d, r, QStringLiteral("data/setai.cfg"), t.world, LoadResurse::ParseAiSettings);
    parse(d, r, QStringLiteral("data/names.cfg"), t.world, LoadResurse::ParseAiNames);
    // Region sources come in case-insensitive name order; a source is recorded only if it raised
    // RegionCount, so a source that adds no region takes no index in regionFiles.
    for (const QString& path : d.filesIn(QStringLiteral("data/regions"), QStringLiteral("*.rgn*"))) {
        const std::int32_t before = t.world.RegionCount;
        parse(d, r, path, t.world, LoadResurse::ParseRegionFile);
        if (t.world.RegionCount > before) t.regionFiles << path;
    }
    return t;
}

// What the rules need of a species source (read the way the species reader reads it).
struct SpeciesSource {
    // The line of a named entry is the 1-based number of the source line it came from.
    struct Named {
        QString name;
        QString type;
        int line = 0;
    };
    QString path;
    QString sysName;
    QString fishName;
    int sysLine = 0;
    QList<Named> baits;
    QList<Named> patterns;
    QList<Named> bases;
    QList<Named> aromas;
};

QString keyValue(const QString& line, const QString& key) {
    QString v = line;
    v.remove(key + u':');
    return v.trimmed();
}

SpeciesSource readSpecies(const DataSet& d, const QString& path) {
    SpeciesSource s;
    s.path = path;
    const QStringList lines = splitLines(d.text(path));
    int i = 0;
    // next hands out the following line and advances i, so after a call i is the 1-based number of
    // the line just read.
    auto next = [&](QString& out) {
        if (i >= lines.size()) return false;
        out = lines[i++];
        return true;
    };
    QString line;
    // At most 1000 lines pass through this loop, ending early at "end!Version-1.5"; lines taken by
    // the sections below are not counted against the budget.
    for (int budget = 0; budget < 1000 && next(line); ++budget) {
        if (line == u"end!Version-1.5") break;
        if (line.startsWith(u"system name")) {
            s.sysName = keyValue(line, QStringLiteral("system name"));
            s.sysLine = i;
        } else if (line.startsWith(u"name")) {
            s.fishName = keyValue(line, QStringLiteral("name"));
        } else if (line == u"<!nsd") {
            // A bait line is colon-separated, the name in field 1 and the sub-type in field 3;
            // value() gives an empty string for a missing field. At most 100 lines, up to "nsd!>".
            for (int k = 0; k < 100 && next(line) && line != u"nsd!>"; ++k) {
                const QStringList f = line.split(u':');
                s.baits.append({f.value(0), f.value(2), i});
            }
        } else if (line == u"<!bit") {
            // Each line up to "!bit>" is one whole pattern name.
            for (int k = 0; k < 100 && next(line) && line != u"!bit>"; ++k) s.patterns.append({line, QString(), i});
        } else if (line == u"<!pr") {
            // The first line of "<!pr" lists groundbait bases and the second aromas, both split on
            // ':'. A "!pr>" in either place ends the section early. After two list lines, the
            // closing "!pr>" goes to the outer loop, where it matches no branch.
            if (next(line) && line != u"!pr>") {
                for (const QString& b : line.split(u':')) s.bases.append({b, QString(), i});
                if (next(line) && line != u"!pr>")
                    for (const QString& a : line.split(u':')) s.aromas.append({a, QString(), i});
            }
        }
    }
    return s;
}

// Every species source directly in Data/Fish whose name matches "*.fsh*", in filesIn order.
QList<SpeciesSource> readAllSpecies(const DataSet& d) {
    QList<SpeciesSource> out;
    for (const QString& path : d.filesIn(QStringLiteral("Data/Fish"), QStringLiteral("*.fsh*")))
        out << readSpecies(d, path);
    return out;
}

// Texts 1..n of the language named by config.cfg; empty when either file is missing.
struct Language {
    // texts and lines each start with an entry at index 0, so text n sits at index n with its
    // 1-based source line at lines[n].
    QString path;
    QStringList texts{QString()};
    QList<int> lines{0};
};

Language readLanguage(const DataSet& d) {
    Language lang;
    const QStringList config = splitLines(d.text(QStringLiteral("config.cfg")));
    if (config.isEmpty()) return lang;
    lang.path = QStringLiteral("Data/Languages/%1.txt").arg(config[0]);
    if (!d.contains(lang.path)) return lang;
    const QStringList lines = splitLines(d.text(lang.path));
    for (int i = 0; i < lines.size() && i < 10000; ++i) {
        const QString& l = lines[i];
        if (l == u"!end") break;
        const qsizetype first = l.indexOf(u'#');
        if (first < 0) break;  // the language rules of its own helper report the form
        const qsizetype second = l.indexOf(u'#', first + 1);
        lang.texts << (second < 0 ? l.mid(first + 1) : l.mid(first + 1, second - first - 1));
        lang.lines << i + 1;
    }
    return lang;
}

// The bases that the region files list: folder -> (display name, region source, line).
struct ListedBase {
    QString folder;
    QString name;
    QString region;
    int line = 0;
};

QList<ListedBase> listedBases(const DataSet& d) {
    QList<ListedBase> out;
    for (const QString& path : d.filesIn(QStringLiteral("data/regions"), QStringLiteral("*.rgn*"))) {
        const QStringList lines = splitLines(d.text(path));
        for (int i = 3; i < lines.size() && i < 103; ++i) {
            if (lines[i] == u"loc>") break;
            const QStringList f = lines[i].split(u':');
            if (f.size() >= 7) out.append({f[0], f[3], path, i + 1});
        }
    }
    return out;
}

// A natural bait is an entry whose type is exactly "profit"; other types such as "blesna" or
// "vobler" are lures.
bool isNaturalBait(const ClassProfit& p) { return p.ProfitType == u"profit"; }

int lineOf(const QString& text, qsizetype pos) {
    return static_cast<int>(QStringView(text).left(pos).count(u'\n')) + 1;
}

// ---------------------------------------------------------------- the rules

void encodingRule(const DataSet& d, Report& r) {
    // Sources that failed UTF-8 decoding are told without a line. For every other non-binary
    // source, only the first character with no Windows-1251 code is told. A negative cp1251::code
    // marks such a character, which is told with its line and its code padded to four hex digits.
    for (const QString& path : d.badUtf8()) r.error(d.origin(path), 0, QStringLiteral("the file is not UTF-8 text"));
    for (const QString& path : d.paths()) {
        if (isBinarySource(path)) continue;
        const QString text = d.text(path);
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (cp1251::code(text[i]) >= 0) continue;
            r.error(d.origin(path), lineOf(text, i),
                    QStringLiteral("\"%1\" (U+%2) has no Windows-1251 code")
                        .arg(text[i])
                        .arg(text[i].unicode(), 4, 16, QLatin1Char('0')));
            break;
        }
    }
}

void formatRule(const DataSet& d, Report& r) {
    // The only rule that parses with a report, so every format fault of the catalogues,
    // Biting.cfg, the world files and the regions is told here; a world with no region read gets
    // one more error on the region folder.
    const Tables t = loadTables(d, &r);
    if (t.world.RegionCount == 0)
        r.error(d.origin(QStringLiteral("data/regions")), 0, QStringLiteral("no region file (*.rgn)"));
}

// Tells every entry from index 1 whose key, lower-cased, equals an earlier one's, so a third copy
// is told again; entry 0 is skipped, and the entry's index, not a source line, is given as the
// line.
template <class T, class Key>
void unique(const DataSet& d, Report& r, const char* file, const std::vector<T>& table, Key key, const char* what) {
    QSet<QString> seen;
    for (std::size_t i = 1; i < table.size(); ++i) {
        const QString k = key(table[i]).toLower();
        if (seen.contains(k))
            r.error(d.origin(devPath(file)), static_cast<int>(i),
                    QStringLiteral("%1 \"%2\" is listed twice; the shop only ever finds the first").arg(what, key(table[i])));
        seen.insert(k);
    }
}

void catalogContentRule(const DataSet& d, Report& r) {
    // Parses quietly, so a catalogue that failed to parse is judged on what was read before its
    // fault.
    const Tables t = loadTables(d, nullptr);
    const CatalogState& c = t.cat;

    // The search starts at entry 1 unless the table is empty, so entry 0 is never taken for a rod.
    auto hasRod = [&](const QString& n) {
        return std::any_of(c.RodCatalog.begin() + (c.RodCatalog.empty() ? 0 : 1), c.RodCatalog.end(),
                           [&](const CatalogRod& x) { return x.Name == n; });
    };
    // Rods required by exact name; the cardiff and diamond ones are kept out of the fit-out priced
    // below.
    for (const char* rod : {"bambuk", "cardiff66", "cardiff110", "diamond40", "diamond100"})
        if (!hasRod(QLatin1String(rod)))
            r.error(d.origin(devPath("spn.cfg")), 0, QStringLiteral("the rod \"%1\" is missing").arg(QLatin1String(rod)));

    // The bar's trader sells an "Ambidex" reel; its picture and name come with the reel catalogue.
    bool ambidex = false;
    // The name must match exactly, letter case included, on some entry from index 1.
    for (std::size_t i = 1; i < c.ReelCatalog.size(); ++i) ambidex = ambidex || c.ReelCatalog[i].Name == u"Ambidex";
    if (!ambidex) r.error(d.origin(devPath("rol.cfg")), 0, QStringLiteral("the reel \"Ambidex\" is missing"));

    auto hasKind = [&](const QString& kind) {
        for (std::size_t i = 1; i < c.ProfitCatalog.size(); ++i)
            if (c.ProfitCatalog[i].ProfitType == kind) return true;
        return false;
    };
    // Each of the four bait kinds needs at least one entry in nsd.cfg.
    for (const char* kind : {"profit", "blesna", "vobler", "vibro"})
        if (!hasKind(QLatin1String(kind)))
            r.error(d.origin(devPath("nsd.cfg")), 0, QStringLiteral("no bait of the kind \"%1\"").arg(QLatin1String(kind)));
    bool liveBait = false;
    // The system name and the display name must both match on the same entry.
    for (std::size_t i = 1; i < c.ProfitCatalog.size(); ++i)
        if (c.ProfitCatalog[i].ProfitSysName == u"zhivec" && c.ProfitCatalog[i].ProfitImya == u"живец") liveBait = true;
    if (!liveBait)
        r.error(d.origin(devPath("nsd.cfg")), 0, QStringLiteral("the live bait \"живец\" (zhivec) is missing"));

    unique(d, r, "spn.cfg", c.RodCatalog, [](const CatalogRod& x) { return x.Name; }, "the rod");
    unique(d, r, "hks.cfg", c.HookCatalog, [](const CatalogHook& x) { return x.Name; }, "the hook");
    unique(d, r, "rol.cfg", c.ReelCatalog, [](const CatalogReel& x) { return x.Name; }, "the reel");
    unique(d, r, "nsd.cfg", c.ProfitCatalog, [](const ClassProfit& x) { return x.ProfitImya; }, "the bait");
    unique(d, r, "prk.cfg", c.AromatCatalog, [](const CatalogAromat& x) { return x.Name; }, "the aroma");
    unique(d, r, "eat.cfg", c.FoodCatalog, [](const FoodItem& x) { return x.Name; }, "the food");
    unique(d, r, "alc.cfg", c.DrinkCatalog, [](const DrinkItem& x) { return x.Name; }, "the drink");

    // Amounts the shop and the fight divide, count down or subtract.
    auto positive = [&](const char* file, std::size_t line, std::int32_t v, const char* what) {
        if (v < 1) r.error(d.origin(devPath(file)), static_cast<int>(line), QStringLiteral("%1 must be at least 1").arg(QLatin1String(what)));
    };
    for (std::size_t i = 1; i < c.RodCatalog.size(); ++i) {
        positive("spn.cfg", i, c.RodCatalog[i].Price, "the price");
        positive("spn.cfg", i, c.RodCatalog[i].LoadRating, "the load rating");
    }
    for (std::size_t i = 1; i < c.LineCatalog.size(); ++i) {
        positive("lsk.cfg", i, c.LineCatalog[i].Price, "the price");
        positive("lsk.cfg", i, c.LineCatalog[i].Strength, "the strength");
        positive("lsk.cfg", i, c.LineCatalog[i].Length, "the length");
    }
    for (std::size_t i = 1; i < c.HookCatalog.size(); ++i) {
        positive("hks.cfg", i, c.HookCatalog[i].Price, "the price");
        positive("hks.cfg", i, c.HookCatalog[i].Quality, "the quality");
        positive("hks.cfg", i, c.HookCatalog[i].Pieces, "the number of hooks");
    }
    for (std::size_t i = 1; i < c.ReelCatalog.size(); ++i) {
        positive("rol.cfg", i, c.ReelCatalog[i].Price, "the price");
        // A reel of quality 0 makes the fight divide by zero.
        positive("rol.cfg", i, c.ReelCatalog[i].Quality, "the quality");
        positive("rol.cfg", i, c.ReelCatalog[i].Resource, "the resource");
    }
    for (std::size_t i = 1; i < c.ProfitCatalog.size(); ++i) {
        positive("nsd.cfg", i, c.ProfitCatalog[i].ProfitCena, "the price");
        positive("nsd.cfg", i, c.ProfitCatalog[i].ProfitKolvo, "the count");
    }
    for (std::size_t i = 1; i < c.AromatCatalog.size(); ++i) {
        positive("prk.cfg", i, c.AromatCatalog[i].Price, "the price");
        positive("prk.cfg", i, c.AromatCatalog[i].Uses, "the number of uses");
    }
    for (std::size_t i = 1; i < c.FoodCatalog.size(); ++i) {
        positive("eat.cfg", i, c.FoodCatalog[i].Price, "the price");
        positive("eat.cfg", i, c.FoodCatalog[i].Portions, "the number of portions");
    }
    for (std::size_t i = 1; i < c.DrinkCatalog.size(); ++i) {
        positive("alc.cfg", i, c.DrinkCatalog[i].Price, "the price");
        positive("alc.cfg", i, c.DrinkCatalog[i].Portions, "the number of portions");
    }
    // Licences 1..3 are taken by index; an empty name counts as a missing licence.
    for (std::size_t k = 1; k <= 3; ++k)
        if (c.Licences[k].Name.isEmpty())
            r.error(d.origin(devPath("lcn.cfg")), static_cast<int>(k), QStringLiteral("licence %1 is missing").arg(k));

    // A new player must be able to fit out one rod: the cheapest rod the shop lists, line,
    // hook, reel and natural bait together within the start money.
    auto cheapest = [](auto begin, auto end, auto price, auto keep) {
        double best = -1;
        for (auto it = begin; it != end; ++it)
            if (keep(*it) && (best < 0 || price(*it) < best)) best = price(*it);
        return best;
    };
    auto shopRod = [](const CatalogRod& x) {
        return !x.Name.startsWith(u"cardiff") && !x.Name.startsWith(u"diamond");
    };
    auto all = [](const auto&) { return true; };
    if (c.RodCatalogCount && c.LineCatalogCount && c.HookCatalogCount && c.ReelCatalogCount && c.ProfitCatalogCount) {
        const double rod = cheapest(c.RodCatalog.begin() + 1, c.RodCatalog.end(), [](const CatalogRod& x) { return double(x.Price); }, shopRod);
        const double line = cheapest(c.LineCatalog.begin() + 1, c.LineCatalog.end(), [](const CatalogLine& x) { return double(x.Price); }, all);
        const double hook = cheapest(c.HookCatalog.begin() + 1, c.HookCatalog.end(), [](const CatalogHook& x) { return double(x.Price); }, all);
        const double reel = cheapest(c.ReelCatalog.begin() + 1, c.ReelCatalog.end(), [](const CatalogReel& x) { return double(x.Price); }, all);
        const double bait = cheapest(c.ProfitCatalog.begin() + 1, c.ProfitCatalog.end(), [](const ClassProfit& x) { return double(x.ProfitCena); }, isNaturalBait);
        const double sum = rod + line + hook + reel + bait;
        if (rod < 0 || bait < 0 || sum > kStartMoney)
            r.error(d.origin(devPath("spn.cfg")), 0,
                    QStringLiteral("the cheapest rod, line, hook, reel and natural bait cost %1, more than the start money %2")
                        .arg(sum).arg(kStartMoney));
    }

    // Bite patterns: the player finds a pattern by its name without regard to case (the last
    // equal one wins), and the float display knows two postures.
    QSet<QString> names;
    QList<int> nameLines;  // the name line of pattern i at index i - 1
    const QStringList biting = splitLines(d.text(QStringLiteral("Data/Biting.cfg")));
    for (int i = 0; i < biting.size(); ++i)
        if (biting[i] == u"!<bit") nameLines << i + 2;
    for (std::size_t i = 1; i < c.BitePatterns.size(); ++i) {
        const BitePattern& p = c.BitePatterns[i];
        const QString file = d.origin(QStringLiteral("Data/Biting.cfg"));
        const int line = nameLines.value(static_cast<int>(i) - 1);
        // Names are compared in lower case, so "Float" after "float" is told, as is "way" in any
        // spelling; every name is remembered after its check.
        if (names.contains(p.Name.toLower()) || p.Name.compare(u"way", Qt::CaseInsensitive) == 0)
            r.error(file, line, QStringLiteral("the pattern name \"%1\" is used twice (or is the drift \"way\")").arg(p.Name));
        names.insert(p.Name.toLower());
        // Steps are looked at from index 1, and only the first bad posture of each pattern is
        // told.
        for (std::size_t s = 1; s < p.Steps.size(); ++s)
            if (p.Steps[s].Posture != u"vertically" && p.Steps[s].Posture != u"horizontal") {
                r.error(file, line, QStringLiteral("pattern \"%1\" step %2: the posture must be \"vertically\" or \"horizontal\"")
                                        .arg(p.Name).arg(s));
                break;
            }
    }
    if (c.BitePatternCount == 0)
        r.error(d.origin(QStringLiteral("Data/Biting.cfg")), 0, QStringLiteral("no bite pattern"));
}

void worldRule(const DataSet& d, Report& r) {
    const Tables t = loadTables(d, nullptr);
    const WorldState& w = t.world;
    const QString grid = d.origin(QStringLiteral("data/world.cfg"));

    QHash<QString, int> regionIndex;
    for (int i = 1; i <= w.RegionCount; ++i) {
        const RegionEntry& reg = w.Regions[static_cast<std::size_t>(i)];
        const QString file = d.origin(t.regionFiles.value(i - 1));
        if (regionIndex.contains(reg.SysName))
            r.error(file, 1, QStringLiteral("the region \"%1\" exists twice").arg(reg.SysName));
        regionIndex.insert(reg.SysName, i);
        if (reg.MapCount == 0) r.error(file, 0, QStringLiteral("the region lists no base"));
    }
    // Only checked when some region was read, leaving a world without regions to formatRule.
    if (w.RegionCount > 0 && !regionIndex.contains(kStartRegion))
        r.error(d.origin(QStringLiteral("data/regions")), 0, QStringLiteral("the start region \"rostov\" is missing"));

    QHash<QString, int> onGrid;
    // The grid runs 3 by 3 from index 1 and the row is given as the line; "none" marks an empty
    // cell, and unknown names are told only when regions were read.
    for (int row = 1; row <= 3; ++row)
        for (int col = 1; col <= 3; ++col) {
            const QString& cell = w.WorldGrid[row][col];
            if (cell == u"none") continue;
            if (w.RegionCount > 0 && !regionIndex.contains(cell))
                r.error(grid, row, QStringLiteral("\"%1\" names no region").arg(cell));
            if (onGrid.contains(cell))
                r.error(grid, row, QStringLiteral("the region \"%1\" is on the map twice").arg(cell));
            onGrid.insert(cell, row);
        }
    for (auto it = regionIndex.cbegin(); it != regionIndex.cend(); ++it)
        if (!onGrid.contains(it.key()))
            r.error(d.origin(t.regionFiles.value(it.value() - 1)), 1,
                    QStringLiteral("the region \"%1\" is not on the world map").arg(it.key()));

    // Bases: a folder that becomes a path, listed once in the world, under a name of its own
    // (the anglers, the tournaments and the online rooms know a base by its name).
    QHash<QString, QString> folders, names;
    // Folders are compared in lower case, display names with their case; later listings overwrite,
    // so the message names the most recent earlier listing.
    for (const ListedBase& b : listedBases(d)) {
        const QString file = d.origin(b.region);
        if (!isPlainName(b.folder) || b.folder != b.folder.toLower())
            r.error(file, b.line, QStringLiteral("the base folder \"%1\" must be a plain lower-case name").arg(b.folder));
        if (folders.contains(b.folder.toLower()))
            r.error(file, b.line, QStringLiteral("the base \"%1\" is already listed in %2").arg(b.folder, folders[b.folder.toLower()]));
        if (names.contains(b.name))
            r.error(file, b.line, QStringLiteral("the base name \"%1\" is already used by \"%2\"").arg(b.name, names[b.name]));
        folders.insert(b.folder.toLower(), d.actualPath(b.region));
        names.insert(b.name, b.folder);
    }

    // Fewer AI names than AI anglers is an error; equal counts pass.
    if (w.AiNameCount < w.AiFisherCount)
        r.error(d.origin(QStringLiteral("data/names.cfg")), 0,
                QStringLiteral("%1 names for %2 anglers").arg(w.AiNameCount).arg(w.AiFisherCount));
}

void sponsorRule(const DataSet& d, Report& r) {
    const Tables t = loadTables(d, nullptr);
    const QString file = d.origin(QStringLiteral("data/spns.cfg"));
    // Searches the table from entry 1 without regard to case.
    auto nameIn = [](const QString& n, const auto& table, auto key) {
        for (std::size_t i = 1; i < table.size(); ++i)
            if (key(table[i]).compare(n, Qt::CaseInsensitive) == 0) return true;
        return false;
    };
    for (int i = 1; i <= t.world.TournamentTableCount; ++i) {
        const SponsorTournament& s = t.world.TournamentTable[static_cast<std::size_t>(i)];
        for (int place = 1; place <= 3; ++place) {
            const int line = (i - 1) * 4 + 1 + place;
            const QStringList f = s.Prizes[place].split(u':');
            // A prize needs at least five colon fields, a whole number in field 3; kind "none", in
            // any case, needs nothing more, any other kind a field 6 and a whole field 7.
            if (f.size() < 5 || !ToWhole(f[2])) {
                r.error(file, line, QStringLiteral("a prize line needs the money as field 3 and the item kind as field 5"));
                continue;
            }
            const QString kind = f[4].toLower();
            if (kind == u"none") continue;
            if (f.size() < 7 || !ToWhole(f[6])) {
                r.error(file, line, QStringLiteral("an item prize needs its name as field 6 and a whole value as field 7"));
                continue;
            }
            const QString& item = f[5];
            bool known = true;
            // "sp" is a rod, "kat" a reel and "prof" a bait by display name, each found without
            // regard to case. "ls" needs field 6 to be a positive number, and "ech" is taken
            // without a lookup. Any other kind is an error and skips the catalogue check.
            if (kind == u"sp") known = nameIn(item, t.cat.RodCatalog, [](const CatalogRod& x) { return x.Name; });
            else if (kind == u"kat") known = nameIn(item, t.cat.ReelCatalog, [](const CatalogReel& x) { return x.Name; });
            else if (kind == u"prof") known = nameIn(item, t.cat.ProfitCatalog, [](const ClassProfit& x) { return x.ProfitImya; });
            else if (kind == u"ls") known = ToNumber(item).has_value() && *ToNumber(item) > 0;
            else if (kind != u"ech") {
                r.error(file, line, QStringLiteral("\"%1\" is no prize kind (sp, ls, prof, kat, ech, none)").arg(f[4]));
                continue;
            }
            if (!known) r.error(file, line, QStringLiteral("the prize \"%1\" is not in its catalogue").arg(item));
        }
    }
}

void licenceRule(const DataSet& d, Report& r) {
    const Tables t = loadTables(d, nullptr);
    const QList<SpeciesSource> species = readAllSpecies(d);
    const QString file = d.origin(devPath("lcn.cfg"));
    // Without species sources only a warning is given, which does not fail the build.
    if (species.isEmpty()) {
        r.warning(file, 0, QStringLiteral("the fish lists are not checked: no species files yet"));
        return;
    }
    QStringList systemNames;
    // System names are lower-cased, but list entries are split on ',' and compared as written,
    // with no trimming, so an entry in capitals or with a blank is told as unknown.
    for (const SpeciesSource& s : species) systemNames << s.sysName.toLower();
    // The inspector asks for the first licence that lists a fish: a species on two licences
    // would leave the second one's buyer unlicensed for it.
    QHash<QString, int> licenceOf;
    for (int k = 1; k <= 3; ++k) {
        const QString& list = t.cat.Licences[static_cast<std::size_t>(k)].FishList;
        const QStringList listed = list.split(u',');
        for (const QString& n : listed) {
            if (!systemNames.contains(n))
                r.error(file, k, QStringLiteral("\"%1\" is no species system name").arg(n));
            // The same name twice on one licence is not told; on a second licence it is told, and
            // the first licence stays recorded.
            if (const auto it = licenceOf.constFind(n); it != licenceOf.cend() && *it != k)
                r.error(file, k, QStringLiteral("\"%1\" is on licence %2 already").arg(n).arg(*it));
            else
                licenceOf.insert(n, k);
        }
        // The inspector looks a fish's system name up as a part of the list: a species
        // whose name lies inside a listed name would be fined without being meant.
        for (const QString& n : systemNames)
            if (!listed.contains(n) && list.contains(n))
                r.error(file, k, QStringLiteral("the species \"%1\" is not listed but its name lies inside the list").arg(n));
    }
}

// Each licence goes by one name: lcn.cfg's is the language's (texts 400..402, which the office,
// the list of held licences and the purchase show), no two licences share one, and none reads as
// the rare-species licence sold besides, whose name text 307 keeps. A description names the
// species of its fish list, each by the species' own name, and no other fish.
void licenceTextsRule(const DataSet& d, Report& r) {
    const Tables t = loadTables(d, nullptr);
    const Language lang = readLanguage(d);
    const QString file = d.origin(devPath("lcn.cfg"));
    // Texts 307 and 400..402 are checked only when the language has text 402; the other checks of
    // lcn.cfg run either way.
    const bool texts = lang.texts.size() > 402;
    const QString langFile = texts ? d.origin(lang.path) : QString();
    if (texts && !lang.texts[307].contains(kRareLicenceWords, Qt::CaseInsensitive))
        r.error(langFile, lang.lines[307],
                QStringLiteral("text 307 (the rare-species licence bought) must name it \"лицензию %1\"").arg(kRareLicenceWords));
    QHash<QString, QString> speciesNames;  // system name -> name, lower case
    for (const SpeciesSource& s : readAllSpecies(d)) speciesNames.insert(s.sysName.toLower(), s.fishName.toLower());
    QStringList names;
    for (int k = 1; k <= 3; ++k) {
        const FishingLicence& l = t.cat.Licences[static_cast<std::size_t>(k)];
        if (l.Name.isEmpty()) continue;  // a missing licence is the contents rule's
        // Licence k is matched to text 399 + k, so licence 1 to text 400 and licence 3 to text
        // 402, comparing names exactly.
        if (texts && lang.texts[399 + k] != l.Name)
            r.error(file, k, QStringLiteral("licence %1 is \"%2\" here but \"%3\" in text %4 of the language file")
                                 .arg(k).arg(l.Name, lang.texts[399 + k]).arg(399 + k));
        // Names are compared in lower case; the second of two equal names is told.
        if (names.contains(l.Name.toLower()))
            r.error(file, k, QStringLiteral("licence %1 has the name of another licence").arg(k));
        names << l.Name.toLower();
        if (l.Name.contains(kRareLicenceWords, Qt::CaseInsensitive))
            r.error(file, k, QStringLiteral("licence %1 is named as the rare-species licence sold besides").arg(k));
        // Without species sources the descriptions are not checked.
        if (speciesNames.isEmpty()) continue;
        QStringList wanted;
        // wanted takes the lower-case display name of each listed species that has a source; empty
        // entries and unknown system names add nothing.
        for (const QString& sys : l.FishList.split(u',', Qt::SkipEmptyParts))
            if (const auto it = speciesNames.constFind(sys.toLower()); it != speciesNames.cend()) wanted << *it;
        QStringList named;
        // Each '-' in the description becomes a blank before it is split on ','. Each part is
        // simplified and lower-cased, so "Pike-perch, Carp" gives "pike perch" and "carp". These
        // parts must match the display names of the fish list exactly, both ways.
        for (const QString& n : QString(l.Description).replace(u'-', u' ').split(u',')) named << n.simplified().toLower();
        for (const QString& n : named)
            if (!wanted.contains(n))
                r.error(file, k, QStringLiteral("the description of licence %1 names \"%2\", no species of its fish list by the species' name").arg(k).arg(n));
        for (const QString& n : wanted)
            if (!named.contains(n))
                r.error(file, k, QStringLiteral("the description of licence %1 does not name \"%2\" of its fish list").arg(k).arg(n));
    }
}

void speciesNamesRule(const DataSet& d, Report& r) {
    const QList<SpeciesSource> species = readAllSpecies(d);
    if (species.isEmpty()) return;
    const Tables t = loadTables(d, nullptr);
    const CatalogState& c = t.cat;
    const Language lang = readLanguage(d);

    QStringList aromas, bases;
    // Aroma names from entry 1, lower-cased for a lookup without regard to case.
    for (std::size_t i = 1; i < c.AromatCatalog.size(); ++i) aromas << c.AromatCatalog[i].Name.toLower();
    // The groundbait base names are texts 121..126 as far as the language has them, lower-cased.
    for (int k = 121; k <= 126 && k < lang.texts.size(); ++k) bases << lang.texts[k].toLower();

    for (const SpeciesSource& s : species) {
        const QString file = d.origin(s.path);
        for (const auto& b : s.baits) {
            bool found = false;
            for (std::size_t i = 1; i < c.ProfitCatalog.size() && !found; ++i) {
                const ClassProfit& p = c.ProfitCatalog[i];
                // A bait matches only an entry of its own sub-type: a natural bait by its exact
                // display name, a lure by "<type> <size>", so a "vobler" entry matches "vobler m".
                if (p.ProfitSubType != b.type) continue;
                if (isNaturalBait(p)) found = p.ProfitImya == b.name;
                else
                    // Shop sizes, and "S" of a lure won as a prize.
                    for (const char* size : {"s", "m", "b", "S"})
                        if (p.ProfitType + u' ' + QLatin1String(size) == b.name) found = true;
            }
            if (!found)
                r.error(file, b.line, QStringLiteral("the bait \"%1\" of sub-type \"%2\" is not in the bait catalogue").arg(b.name, b.type));
        }
        for (const auto& p : s.patterns) {
            // "way" is taken without a pattern; any other name needs a Biting.cfg pattern of the
            // same spelling in any case.
            bool found = p.name == u"way";
            for (std::size_t i = 1; i < c.BitePatterns.size() && !found; ++i)
                found = c.BitePatterns[i].Name.compare(p.name, Qt::CaseInsensitive) == 0;
            if (!found) r.error(file, p.line, QStringLiteral("the bite pattern \"%1\" is not in Biting.cfg").arg(p.name));
        }
        // An empty name (a list line ending in ":") matches nothing and does no harm.
        for (const auto& a : s.aromas)
            if (!a.name.isEmpty() && !aromas.contains(a.name.toLower()))
                r.error(file, a.line, QStringLiteral("the aroma \"%1\" is not in the aroma catalogue").arg(a.name));
        // Bases are checked only when the language gave those texts, and empty names are skipped
        // as with the aromas.
        if (!bases.isEmpty())
            for (const auto& b : s.bases)
                if (!b.name.isEmpty() && !bases.contains(b.name.toLower()))
                    r.error(file, b.line, QStringLiteral("the groundbait base \"%1\" is none of texts 121..126").arg(b.name));
    }
}

void basesRule(const DataSet& d, Report& r) {
    const QList<ListedBase> bases = listedBases(d);
    // No listed bases ends the rule quietly; listed bases without any base folder give only a
    // warning.
    if (bases.isEmpty()) return;
    if (d.foldersIn(QStringLiteral("Data/Maps")).isEmpty()) {
        r.warning(d.origin(QStringLiteral("Data/Maps")), 0, QStringLiteral("the bases are not checked: no base files yet"));
        return;
    }
    bool low = false, high = false;
    for (const ListedBase& b : bases) {
        const QString path = QStringLiteral("Data/Maps/%1/map.cfg").arg(b.folder);
        // A listed base without Data/Maps/<folder>/map.cfg is told at its line of the region
        // source.
        if (!d.contains(path)) {
            r.error(d.origin(b.region), b.line, QStringLiteral("the base \"%1\" has no %2").arg(b.folder, path));
            continue;
        }
        const QStringList lines = splitLines(d.text(path));
        const QString file = d.origin(path);
        // The anglers' world table takes the rating from line 7, so the settings come first.
        if (lines.value(0) != u"!<set" || lines.size() < 14) {
            r.error(file, 1, QStringLiteral("the file must start with \"!<set\" and its thirteen settings"));
            continue;
        }
        const QString name = lines[4].section(u':', 1, 1);
        if (name != b.name)
            r.error(file, 5, QStringLiteral("the base name \"%1\" differs from \"%2\" in %3").arg(name, b.name, d.origin(b.region)));
        const auto rating = ToWhole(lines[6].section(u':', 1, 1));
        if (!rating) {
            r.error(file, 7, QStringLiteral("the rating must be a whole number"));
            continue;
        }
        // A rating of 4 or below marks a low base, 5 or above a high one; both kinds must occur
        // among the bases whose rating was read.
        if (*rating <= 4) low = true;
        if (*rating >= 5) high = true;
    }
    // The newspaper's hints and the anglers' placing look for both kinds of base.
    if (!low || !high)
        r.error(d.origin(QStringLiteral("data/regions")), 0,
                QStringLiteral("the world needs a base rated 4 or below and one rated 5 or above"));
}

void lotteryRule(const DataSet& d, Report& r) {
    const QList<SpeciesSource> species = readAllSpecies(d);
    QStringList fishNames;
    for (const SpeciesSource& s : species) fishNames << s.fishName.toLower();
    // Every sub-folder of a base folder is taken as a location; one without Loc.cfg, looked up
    // without regard to case, is passed over.
    for (const QString& base : d.foldersIn(QStringLiteral("Data/Maps"))) {
        for (const QString& loc : d.foldersIn(QStringLiteral("Data/Maps/") + base)) {
            const QString path = QStringLiteral("Data/Maps/%1/%2/Loc.cfg").arg(base, loc);
            if (!d.contains(path)) continue;
            const QString file = d.origin(path);
            const QStringList lines = splitLines(d.text(path));
            // The section starts at the first line that is exactly "!<fish" and runs to "!fish>",
            // at most 1000 lines.
            const qsizetype start = lines.indexOf(QStringLiteral("!<fish"));
            if (start < 0) {
                r.error(file, 0, QStringLiteral("the location has no \"!<fish\" section"));
                continue;
            }
            std::int64_t sum = 0;
            QSet<QString> seen;
            for (qsizetype i = start + 1; i < lines.size() && i <= start + 1000 && lines[i] != u"!fish>"; ++i) {
                const int line = static_cast<int>(i) + 1;
                // A fish line is name:share:weight percentage; a line of fewer than three fields
                // adds nothing to the sum.
                const QStringList f = lines[i].split(u':');
                if (f.size() < 3) {
                    r.error(file, line, QStringLiteral("a fish line needs name, share and weight percentage"));
                    continue;
                }
                // Shares are summed in 64 bits; a share ToLong cannot convert is told and adds
                // nothing.
                if (const std::optional<std::int32_t> share = ToLong(Val(f[1])))
                    sum += *share;
                else
                    r.error(file, line, QStringLiteral("the share is too large a number"));
                if (Val(f[2]) > 100) r.error(file, line, QStringLiteral("the weight percentage is above 100"));
                // Names are compared in lower case, so "Pike" after "pike" is told as a repeat.
                if (seen.contains(f[0].toLower())) r.error(file, line, QStringLiteral("\"%1\" is listed twice").arg(f[0]));
                seen.insert(f[0].toLower());
                // When species sources exist, the name must be written in lower case and equal
                // some species' display name, lower-cased.
                if (!species.isEmpty() && (f[0] != f[0].toLower() || !fishNames.contains(f[0])))
                    r.error(file, line, QStringLiteral("\"%1\" is not the lower-case name of a species").arg(f[0]));
            }
            // The shares must add up to exactly 100, the number of slots BuildFishLottery fills.
            // 60 and 30 give "the shares add up to 90, not 100", told at the "!<fish" line.
            if (sum != 100)
                r.error(file, static_cast<int>(start) + 1, QStringLiteral("the shares add up to %1, not 100").arg(sum));
        }
    }
}

void textsRule(const DataSet& d, Report& r) {
    const Language lang = readLanguage(d);
    // A missing config.cfg line or language source gives a warning, not an error.
    if (lang.path.isEmpty() || !d.contains(lang.path)) {
        r.warning(d.origin(QStringLiteral("config.cfg")), 1, QStringLiteral("the language texts are not checked: no language file yet"));
        return;
    }
    const QString file = d.origin(lang.path);
    const int count = static_cast<int>(lang.texts.size()) - 1;
    if (count < kTextCount) {
        r.error(file, count + 1, QStringLiteral("texts %1..%2 are missing").arg(count + 1).arg(kTextCount));
        return;
    }
    const Tables t = loadTables(d, nullptr);
    bool bait = false;
    for (std::size_t i = 1; i < t.cat.ProfitCatalog.size(); ++i)
        if (isNaturalBait(t.cat.ProfitCatalog[i]) && t.cat.ProfitCatalog[i].ProfitImya == lang.texts[323]) bait = true;
    if (!bait)
        r.error(file, lang.lines[323], QStringLiteral("text 323 (\"%1\", the bait found by digging) names no natural bait of nsd.cfg").arg(lang.texts[323]));
    // The shop recognises its groundbait and aroma lines by these texts.
    for (int k = 121; k <= 126; ++k)
        if (lang.texts[k].isEmpty() || lang.texts[k].contains(u' '))
            r.error(file, lang.lines[k], QStringLiteral("text %1 (a groundbait base) must be one word").arg(k));
    // Lengths are counted in UTF-16 units of the text as split from its '#' line.
    if (lang.texts[127].size() != 9)
        r.error(file, lang.lines[127], QStringLiteral("text 127 must have 9 letters: the shop compares the first 9 of a line with it"));
    if (lang.texts[251].size() != 6 || lang.texts[251].contains(u':'))
        r.error(file, lang.lines[251], QStringLiteral("text 251 must have 6 letters and no \":\": the shop compares the first 6 of a line with it"));
    // A wrapped line never parts a number from its unit: they are joined by a no-break space.
    static const QRegularExpression parted(QStringLiteral("\\d (г|кг|у\\.е\\.|y\\.e\\.|дн\\.|ч\\.|шт\\.|\\$)(?!\\w)"));
    // The pattern wants a digit, a plain blank and one listed unit not followed by a word
    // character; only the first match of each text is told, at that text's source line.
    for (int k = 1; k <= count; ++k)
        if (const auto m = parted.match(lang.texts[k]); m.hasMatch())
            r.error(file, lang.lines[k], QStringLiteral("text %1 parts \"%2\" with a plain blank: join them with a no-break space").arg(k).arg(m.captured()));
}

}  // namespace

// Rules run in this order, and the findings follow it; each name leads the message of an exception
// other than DataError escaping its rule.
void addCatalogRules(std::vector<NamedRule>& rules) {
    rules.push_back({QStringLiteral("encoding"), encodingRule});
    rules.push_back({QStringLiteral("catalogue and world formats"), formatRule});
    rules.push_back({QStringLiteral("catalogue contents"), catalogContentRule});
    rules.push_back({QStringLiteral("regions and world map"), worldRule});
    rules.push_back({QStringLiteral("sponsor prizes"), sponsorRule});
    rules.push_back({QStringLiteral("licence fish lists"), licenceRule});
    rules.push_back({QStringLiteral("licence names and descriptions"), licenceTextsRule});
    rules.push_back({QStringLiteral("species names in catalogues"), speciesNamesRule});
    rules.push_back({QStringLiteral("bases of the regions"), basesRule});
    rules.push_back({QStringLiteral("location lotteries"), lotteryRule});
    rules.push_back({QStringLiteral("language texts"), textsRule});
}

}  // namespace sw::datacheck
