#include "data/DataCheckSpecies.h"

#include <QHash>
#include <map>

#include "data/SpeciesCheck.h"
#include "data/SpeciesFile.h"
#include "data/SpeciesRoster.h"

namespace sw::datacheck {
namespace {

const QString kFishFolder = QStringLiteral("Data/Fish");

// One species file as read: the parsed fish and its preferences, plus every "system name" the
// reader passed to onSystemName, in the order it passed them.
struct LoadedSpecies {
    QString path;  // below the source root
    ClassFish fish;
    SpeciesPrefs prefs;
    QStringList sysNames;
};

// 1-based number of the first line of `text` for which `match` holds, 0 when none.
template <typename Match>
int lineOf(const QString& text, Match match) {
    // The text is split afresh on every call, so each label lookup scans the whole file again.
    const QStringList lines = splitLines(text);
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (match(lines[i])) return static_cast<int>(i) + 1;
    return 0;
}

// Every species source read the way the game reads it; unreadable ones are reported.
std::vector<LoadedSpecies> loadSpecies(const DataSet& data, Report& report) {
    std::vector<LoadedSpecies> all;
    for (const QString& path : data.filesIn(kFishFolder, QStringLiteral("*.fsh*"))) {
        LoadedSpecies s;
        s.path = path;
        LineReader reader = data.reader(path);
        SpeciesFileEvents events;
        // The callback captures s by reference; it is called only inside ReadSpeciesFile, before s
        // is moved into the list.
        events.onSystemName = [&](const QString& name) { s.sysNames << name; };
        try {
            ReadSpeciesFile(reader, s.fish, s.prefs, events);
        } catch (const DataError& e) {
            report.error(e);
            // A file that fails to read is left out of the list, so none of the later checks see
            // it. Its system name also counts as absent in the shipped-species check and the
            // shared-pair check.
            continue;
        }
        all.push_back(std::move(s));
    }
    return all;
}

void checkNames(const std::vector<LoadedSpecies>& all, const DataSet& data, Report& report) {
    // Map lower-cased system names and display names to the file that used them first; names are
    // compared without regard to case, and the second and later users are reported.
    QHash<QString, QString> sysOwner, nameOwner;
    for (const LoadedSpecies& s : all) {
        const QString origin = data.origin(s.path);
        const QString text = data.text(s.path);
        if (s.sysNames.isEmpty()) report.error(origin, 0, QStringLiteral("the species has no \"system name\" line"));
        for (const QString& sys : s.sysNames) {
            const QString key = sys.toLower();
            // The search always finds the first "system name" line, so every duplicate of one file
            // is reported at that same line.
            const int line = lineOf(text, [](const QString& l) { return l.startsWith(u"system name"); });
            if (sysOwner.contains(key))
                report.error(origin, line, QStringLiteral("the system name \"%1\" is also used by %2").arg(sys, sysOwner[key]));
            else
                sysOwner.insert(key, origin);
        }
        const int nameLine = lineOf(text, [](const QString& l) {
            return l.startsWith(u"name") && !l.startsWith(u"system name");
        });
        // Without a display name, the caught-name, colon and duplicate checks are skipped for this
        // species.
        if (s.fish.FishName.isEmpty()) {
            report.error(origin, nameLine, QStringLiteral("the species has no display name"));
            continue;
        }
        // Every catch line of the game («поймал ...») needs the name in its caught form.
        if (s.fish.FishCaughtName.isEmpty())
            report.error(
                origin, nameLine,
                QStringLiteral(
                    "the species has no \"caught name\" line (its name as it reads after «поймал»)"));
        // The display name is the first field of its records-table line.
        if (s.fish.FishName.contains(u':'))
            report.error(origin, nameLine, QStringLiteral("the display name must not contain \":\""));
        // The duplicate test ignores case: "Perch" in one file and "perch" in another clash.
        const QString key = s.fish.FishName.toLower();
        if (nameOwner.contains(key))
            report.error(origin, nameLine,
                         QStringLiteral("the display name \"%1\" is also used by %2").arg(s.fish.FishName, nameOwner[key]));
        else
            nameOwner.insert(key, origin);
    }
    // Each shipped name is looked up exactly as written in kShippedSpecies, while the keys of
    // sysOwner are lower case, so only a lower-case entry there can match.
    for (const char* shipped : kShippedSpecies)
        if (!sysOwner.contains(QString::fromUtf8(shipped)))
            report.error(data.root() + u'/' + kFishFolder, 0,
                         QStringLiteral("no species file has the system name \"%1\"").arg(QString::fromUtf8(shipped)));
}

void checkValues(const LoadedSpecies& s, const DataSet& data, Report& report) {
    const ClassFish& f = s.fish;
    const QString origin = data.origin(s.path);
    const QString text = data.text(s.path);
    // Line of the first line starting with the label; the three layer chances share "favourite
    // depth", so all three reports point at that one line.
    auto at = [&](const char16_t* key) {
        return lineOf(text, [key](const QString& l) { return l.startsWith(QStringView(key)); });
    };
    auto percent = [&](std::int32_t v, const char16_t* key, const QString& what) {
        if (v < 0 || v > 100)
            report.error(origin, at(key), QStringLiteral("%1 must lie in 0..100, not %2").arg(what).arg(v));
    };
    percent(f.FishFavGlubinaBot, u"favourite depth", QStringLiteral("the bottom-layer chance"));
    percent(f.FishFavGlubinaCen, u"favourite depth", QStringLiteral("the centre-layer chance"));
    percent(f.FishFavGlubinaTop, u"favourite depth", QStringLiteral("the top-layer chance"));
    percent(f.FishDayActive, u"day activity", QStringLiteral("the day activity"));
    percent(f.FishNightActive, u"night activity", QStringLiteral("the night activity"));
    if (f.FishMinVes <= 0 || f.FishMinVes > f.FishMaxVes)
        report.error(origin, at(u"minimal weight"), QStringLiteral("the weights need 0 < minimal <= maximal"));
    if (f.FishMinGlubina < 0 || f.FishMinGlubina > f.FishMaxGlubina)
        report.error(origin, at(u"minimal depth"), QStringLiteral("the depths need 0 <= minimal <= maximal"));
    if (f.FishFilter < 1) report.error(origin, at(u"filter"), QStringLiteral("the filter needs at least one pass"));
    // The report goes to the "exp rate" line when the experience rate is below 1, and otherwise to
    // the "rate" line; when both are below 1, a single report is made at "exp rate".
    if (f.FishExpRate < 1 || f.FishStavka < 1)
        report.error(origin, at(f.FishExpRate < 1 ? u"exp rate" : u"rate"),
                     QStringLiteral("the experience rate and the price rate are divisors and must be at least 1"));
    // The buyer pays Int(weight / rate) x price: a sale weight under the rate would take fish
    // worth nothing.
    if (f.FishCena > 0 && f.FishStavka >= 1 && f.FishProcOcenka < f.FishStavka)
        report.error(
            origin, at(u"valuable weight"),
            QStringLiteral("the sale weight (%1 g) is below the price rate (%2 g): the buyer would pay 0 for "
                           "the lightest fish he takes")
                .arg(f.FishProcOcenka)
                .arg(f.FishStavka));
    if (SpeciesCheckValue(f, f.FishAccuratnost) == kSpeciesCheckInvalid)
        report.error(origin, 0, QStringLiteral("the check value of the species' data is out of range"));
}

// Whether the baits, patterns, bases and aromas named here exist is the catalogue rules' part.
void checkPreferences(const LoadedSpecies& s, const DataSet& data, Report& report) {
    const QString origin = data.origin(s.path);
    const QString text = data.text(s.path);
    const SpeciesPrefs& p = s.prefs;
    // Baits are read from index 1 through NasadkaListCount; index 0 is never looked at.
    for (std::int32_t i = 1; i <= p.NasadkaListCount; ++i) {
        const SpeciesBait& b = p.NasadkaList[static_cast<std::size_t>(i)];
        if (b.NasadkaPercent >= 0 && b.NasadkaPercent <= 100) continue;
        // The bait's line is found by its "name:" prefix, so with two baits of the same name both
        // reports point at the first one.
        const QString start = b.NasadkaName + u':';
        report.error(origin, lineOf(text, [&](const QString& l) { return l.startsWith(start); }),
                     QStringLiteral("the bite percentage of \"%1\" must lie in 0..100").arg(b.NasadkaName));
    }
    // The real bite picks one of the species' patterns; with none a float never shows the bite.
    if (p.PatternListCount == 0)
        report.error(origin, 0, QStringLiteral("the species names no bite pattern"));
}

void checkSharedPairs(const std::vector<LoadedSpecies>& all, const DataSet& data, Report& report) {
    // Keyed by lower-cased system name; a name used by two files keeps the later file, and
    // checkNames has already reported that clash.
    std::map<QString, const LoadedSpecies*> bySys;
    for (const LoadedSpecies& s : all)
        for (const QString& sys : s.sysNames) bySys[sys.toLower()] = &s;
    for (const SharedCheckPair& pair : kSharedCheckPairs) {
        // Pair names are looked up as written, so they match only if they are in lower case like
        // the keys.
        const auto a = bySys.find(QString::fromUtf8(pair.first));
        const auto b = bySys.find(QString::fromUtf8(pair.second));
        if (a == bySys.end() || b == bySys.end()) continue;  // reported as missing
        const std::int32_t va = SpeciesCheckValue(a->second->fish, a->second->fish.FishAccuratnost);
        const std::int32_t vb = SpeciesCheckValue(b->second->fish, b->second->fish.FishAccuratnost);
        // The mismatch is reported once, on the second species of the pair, with both check
        // values.
        if (va != vb)
            report.error(data.origin(b->second->path), 0,
                         QStringLiteral("\"%1\" and \"%2\" are one fish and must yield one check value (%3 and %4); "
                                        "give them the same weights, minimal depth, filter, experience, "
                                        "experience rate and accuracy")
                             .arg(QString::fromUtf8(pair.first), QString::fromUtf8(pair.second))
                             .arg(va)
                             .arg(vb));
    }
}

// Every step works on the same loaded list; only files that read without error take part.
void speciesRule(const DataSet& data, Report& report) {
    const std::vector<LoadedSpecies> all = loadSpecies(data, report);
    checkNames(all, data, report);
    for (const LoadedSpecies& s : all) {
        checkValues(s, data, report);
        checkPreferences(s, data, report);
    }
    checkSharedPairs(all, data, report);
}

// A record post numbers its fish by "<display name> <system name>" in the result site's fixed
// list; a species outside it would be posted as number 0, so names must follow that list.
void recordKeyRule(const DataSet& data, Report& report) {
    Report unreadable;  // told by the species rule
    for (const LoadedSpecies& s : loadSpecies(data, unreadable)) {
        if (s.fish.FishName.isEmpty() || s.fish.SysName.isEmpty()) continue;  // told by the species rule
        // The key is the display name, one space, and the system name, e.g. "Perch perch"; the
        // report shows it in lower case.
        const QString key = s.fish.FishName + u' ' + s.fish.SysName;
        // A number other than 0 means the key is in the list, so only species that get 0 are
        // reported.
        if (GameFunc::GetSpeciesNumber(key) != 0) continue;
        const QString text = data.text(s.path);
        report.error(data.origin(s.path), lineOf(text, [](const QString& l) {
                         return l.startsWith(u"name") && !l.startsWith(u"system name");
                     }),
                     QStringLiteral("\"%1\" is not in the result site's species list, so its record posts "
                                    "would carry species number 0").arg(key.toLower()));
    }
}

}  // namespace

// Two separate rules, so the record-key check runs and reports under its own name.
void addSpeciesRules(std::vector<NamedRule>& rules) {
    rules.push_back({QStringLiteral("species"), speciesRule});
    rules.push_back({QStringLiteral("species record keys"), recordKeyRule});
}

}  // namespace sw::datacheck
