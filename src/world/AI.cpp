/*
 * Keeps the computer-run anglers of the world: BuildWorldTable reads every region file and each
 * base's folders into a table of regions, bases and catchable fish; CreateFishers makes the
 * anglers with random skill and bar or water propensity; PlaceAllFishers and MoveSomeFishers seat
 * them at bases chosen by skill and rating. ListMapFishers gathers who belongs to the current
 * base, ShowLocationFishers and ShowBarFishers draw who of them is present, and the catch ticks
 * turn skill rolls into console lines or tournament catches. Lists are 1-based with element 0 as a
 * placeholder, and each step runs inside sw::guarded with a description of what it was doing.
 */
#include "world/AI.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <exception>

#include "data/DataFields.h"
#include "data/GameFunc.h"
#include "data/Security.h"
#include "data/WorldFiles.h"
#include "fishing/BiteDecision.h"
#include "fishing/SceneChange.h"
#include "platform/Errors.h"
#include "platform/Faults.h"
#include "platform/GameEvents.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "platform/TextFile.h"
#include "records/ClassFish.h"
#include "state/AiState.h"
#include "state/ConfigState.h"
#include "state/FishState.h"
#include "state/MapState.h"
#include "state/PlayerState.h"
#include "state/SceneModelState.h"
#include "state/WorldState.h"
#include "world/Log.h"

namespace AI {
namespace {

using sw::LineReader;
namespace fields = sw::fields;

// Upper bound on base lines read from one region file after its three header lines.
constexpr int kRegionBaseLines = 100;
constexpr int kLocationLines = 1000;
// MoveSomeFishers re-places this many random draws; one angler may be drawn twice, so fewer may
// move.
constexpr int kMovedOnJourney = 20;

// Turns a 1-based signed number into a vector index; callers check the range first.
std::size_t idx(std::int32_t n) { return static_cast<std::size_t>(n); }


// With no anglers every public entry below returns at once, so LeaveForOnlinePlay setting the
// count to 0 silences them all.
bool anglersExist() { return sw::worldState().AiFisherCount > 0; }

// ---- world table ----

void readRegion(const QString& file, sw::WorldRegion& region) {
    // The first line is skipped, the second is the region name and the third is skipped; base
    // lines follow until "loc>", the line bound or the end of the file.
    const QString path = QStringLiteral("\\data\\regions\\") + file;
    LineReader in(path, Security::ReadDigitFileRequired(path));
    in.next();
    region.RegionName = in.next();
    in.next();
    for (int i = 0; i < kRegionBaseLines && !in.atEnd(); ++i) {
        const QString line = in.next();
        if (line == u"loc>") return;
        // Four fields per base line: field 0 is the base's folder name, field 3 the name shown to
        // the player.
        const QStringList f = fields::split(in, line, 4);
        sw::WorldMap m;
        m.SysName = f[0];
        m.MapName = f[3];
        region.Maps.push_back(m);
        ++region.MapCount;
    }
}

struct SpeciesName {
    QString lower;
    std::int32_t index;
};

void readLocation(const QString& folder, const QString& subfolder, const std::vector<SpeciesName>& species,
                  sw::WorldMap& base) {
    // The location number is the folder name's last digit, so it lies in 0 to 9; a folder ending
    // in 3 gives location 3.
    const QChar last = subfolder.back();
    if (last < u'0' || last > u'9')
        throw sw::DataError(folder + subfolder, 0, QStringLiteral("имя папки места ловли не кончается цифрой"));
    const std::int32_t number = last.unicode() - u'0';
    const QString path = folder + subfolder + QStringLiteral("\\Loc.cfg");
    LineReader in(path, Security::ReadDigitFileRequired(path));
    const auto& all = sw::fishState().FishSpecies;
    for (int i = 0; i < kLocationLines && !in.atEnd(); ++i) {
        const QString line = in.next();
        // Blank lines and the opening tag are skipped; the closing tag ends the list; other lines
        // are name:...:percent.
        if (line.isEmpty() || line == u"!<fish") continue;
        if (line == u"!fish>") return;
        const QStringList f = line.split(u':');
        const QString name = f[0].toLower();
        // Every species whose lowercased name matches adds an entry, so a name listed twice among
        // the species adds the fish twice.
        for (const SpeciesName& s : species) {
            if (s.lower != name) continue;
            if (f.size() < 3) in.fail(QStringLiteral("в строке рыбы нужны три поля"));
            const ClassFish& fish = all[idx(s.index)];
            // The base's top weight is the species' top weight scaled by the percent in field 2
            // and rounded down: 5000 at 40 gives 2000.
            const double scaled = sw::Int(static_cast<double>(fish.FishMaxVes) * sw::Val(f[2]) / 100.0);
            // The check runs before the cast so a huge or non-finite value cannot reach int32.
            if (!std::isfinite(scaled) || std::fabs(scaled) > 2147483647.0)
                in.fail(QStringLiteral("пересчитанный вес вне допустимых пределов"));
            sw::WorldFish w;
            w.FishName = f[0];
            w.MaxWeight = static_cast<std::int32_t>(scaled);
            // Minimum weight, status and weight filter always come from the species, not the file.
            w.MinWeight = fish.FishMinVes;
            w.Status = fish.FishStatus;
            w.LocationNumber = number;
            w.WeightFilter = fish.FishFilter;
            base.Fish.push_back(w);
            ++base.FishCount;
        }
    }
}

void readBase(const std::vector<SpeciesName>& species, sw::WorldMap& base) {
    // Checked before the name becomes part of a path.
    if (!sw::isPlainName(base.SysName))
        throw sw::DataError(base.SysName, 0, QStringLiteral("папка базы должна быть простым именем"));
    const QString folder = QStringLiteral("\\Data\\Maps\\") + base.SysName + u'\\';
    {
        const QString path = folder + QStringLiteral("map.cfg");
        LineReader in(path, Security::ReadDigitFileRequired(path));
        // map.cfg: six lines are skipped; the seventh, split into two fields, holds the base
        // rating as a whole number in field 1.
        for (int i = 0; i < 6; ++i) in.next();
        base.MapRating = fields::whole(in, fields::split(in, in.next(), 2), 1);
    }
    const QString real = sw::resolvePath(QStringLiteral("\\Data\\Maps\\") + base.SysName);
    // The folder must resolve to a real directory, or the whole base fails.
    if (real.isEmpty() || !QFileInfo(real).isDir())
        throw sw::DataError(folder, 0, QStringLiteral("папки базы нет"));
    // A fixed order, so the table is the same at every start.
    const QStringList subfolders = QDir(real).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    // Every subfolder is one location whose Loc.cfg adds that location's fish to the base.
    for (const QString& sub : subfolders) readLocation(folder, sub, species, base);
}

// ---- placing ----

// Bases of region r whose rating lies in [low, low + 3].
std::vector<std::int32_t> candidates(std::int32_t region, std::int32_t low) {
    // Returns 1-based base indices; for low 3 the window is ratings 3 to 6. An out-of-range region
    // gives an empty list.
    std::vector<std::int32_t> out;
    const auto& g = sw::aiState();
    if (region < 1 || region > g.WorldRegionCount || idx(region) >= g.WorldTable.size()) return out;
    const sw::WorldRegion& r = g.WorldTable[idx(region)];
    for (std::int32_t m = 1; m <= r.MapCount && idx(m) < r.Maps.size(); ++m) {
        const std::int32_t rating = r.Maps[idx(m)].MapRating;
        if (rating >= low && rating <= low + 3) out.push_back(m);
    }
    return out;
}

// Writes the caller's region variable and, for a valid angler number, that angler's RegionIndex
// too; with fisher 0 or out of range only the variable changes.
void setRegion(std::int32_t& region, std::int32_t fisher, std::int32_t r) {
    region = r;
    auto& world = sw::worldState();
    auto& ai = sw::aiState();
    if (fisher >= 1 && fisher <= world.AiFisherCount && idx(fisher) < ai.AiFishers.size())
        ai.AiFishers[idx(fisher)].RegionIndex = r;
}

// A random region is drawn first; ChooseMap may move the angler to another region through
// setRegion, which is why the base is looked up by f.RegionIndex afterwards.
void placeFisher(std::int32_t k) {
    auto& g = sw::aiState();
    // An empty world table cannot place anyone; the throw reaches the guarded step of the caller.
    if (g.WorldRegionCount < 1) throw std::runtime_error("no region to place an angler in");
    if (k < 1 || idx(k) >= g.AiFishers.size()) return;
    std::int32_t region = sw::OneOf(g.WorldRegionCount);
    g.AiFishers[idx(k)].RegionIndex = region;
    const std::int32_t m = ChooseMap(region, g.AiFishers[idx(k)].Skill, k);
    sw::AiFisher& f = g.AiFishers[idx(k)];
    const sw::WorldMap* base = WorldMapAt(f.RegionIndex, m);
    if (!base) {
        // Nowhere to go: the angler belongs to no base.
        f.MapName.clear();
        f.MapIndex = 0;
        return;
    }
    f.MapName = base->MapName;
    const sw::WorldRegion& r = g.WorldTable[idx(f.RegionIndex)];
    // MapIndex is found again by name; with two bases of one name in the region the later one is
    // kept.
    for (std::int32_t i = 1; i <= r.MapCount; ++i)
        if (r.Maps[idx(i)].MapName == f.MapName) f.MapIndex = i;
}

// Who of the current base's anglers is present: `tries` draws of anglers not yet present,
// each staying with chance (propensity + 1) / 20.
void drawCompany(std::int32_t tries, std::int32_t sw::AiFisher::*propensity, std::vector<std::int32_t>& present,
                 std::int32_t& count, QStringList& names) {
    auto& g = sw::aiState();
    const std::int32_t n = g.AiMapFisherCount;
    // Maps a position in the base's list to the angler's number in AiFishers.
    auto listed = [&](std::int32_t c) { return g.AiMapFishers[idx(c)]; };
    auto isPresent = [&](std::int32_t f) {
        return std::find(present.begin() + 1, present.begin() + 1 + count, f) != present.begin() + 1 + count;
    };
    for (std::int32_t t = 0; t < tries; ++t) {
        std::int32_t f = listed(sw::OneOf(n));
        // Fewer tries than half the list, so someone not yet present is always left; the
        // draws are still bounded, and at the bound the first such angler in the list comes.
        for (int d = 0; isPresent(f) && d < 1000; ++d) f = listed(sw::OneOf(n));
        for (std::int32_t c = 1; isPresent(f) && c <= n; ++c) f = listed(c);
        if (isPresent(f)) return;
        if (f < 1 || idx(f) >= g.AiFishers.size()) return;
        const sw::AiFisher& fisher = g.AiFishers[idx(f)];
        // OneOf gives 1 to n, so w is 1 to propensity and d 1 to 10; for propensity 7 the chance
        // is 8 in 20.
        const std::int32_t w = sw::OneOf(fisher.*propensity);
        const std::int32_t d = sw::OneOf(10);
        if (w >= d) {
            // Trimmed to count + 1 before the push, so the new angler lands at index count + 1
            // whatever the vector held beyond.
            present.resize(idx(count) + 1);
            present.push_back(f);
            ++count;
            names << fisher.Name;
        }
    }
}

void showCompany(int header, std::int32_t divisor, std::int32_t sw::AiFisher::*propensity,
                 std::vector<std::int32_t>& present, std::int32_t& count, QStringList& list) {
    auto& g = sw::aiState();
    sw::Randomize();
    // The header line comes first, followed by one name per angler present.
    list = QStringList{sw::Text(header) + u':'};
    present.assign(1, 0);
    count = 0;
    // Bounded by both the count and the list's real size.
    const std::int32_t n = std::min<std::int32_t>(g.AiMapFisherCount, static_cast<std::int32_t>(g.AiMapFishers.size()) - 1);
    if (n <= 0) return;
    // n / divisor is integer division: 7 anglers with divisor 2 give 3, then Int(Rnd * 3) tries.
    const auto tries = static_cast<std::int32_t>(sw::Int(sw::Rnd() * (n / divisor)));
    drawCompany(tries, propensity, present, count, list);
}

}  // namespace

void BuildWorldTable() {
    auto& ai = sw::aiState();
    auto& fishState = sw::fishState();
    // Only the placeholder region stays until the file list is read; a failed listing leaves zero
    // regions.
    ai.WorldTable.assign(1, sw::WorldRegion{});
    ai.WorldRegionCount = 0;
    QStringList files;
    if (!sw::guarded(sw::lcWorld, "the anglers' world table, listing the region files",
                     [&] { files = LoadResurse::ListRegionFiles(); }))
        return;
    ai.WorldRegionCount = static_cast<std::int32_t>(files.size());
    ai.WorldTable.resize(idx(ai.WorldRegionCount) + 1);
    // A region file that fails leaves the table with what was read so far, as the region
    // table itself would have failed at start-up.
    const bool regionsRead = sw::guarded(sw::lcWorld, "the anglers' world table, reading the regions", [&] {
        for (std::int32_t r = 1; r <= ai.WorldRegionCount; ++r)
            readRegion(files[r - 1], ai.WorldTable[idx(r)]);
    });
    if (!regionsRead) return;
    // Lowercased species names with their indices, built once and shared by all bases.
    std::vector<SpeciesName> species;
    for (std::int32_t s = 1; s <= fishState.FishSpeciesCount && idx(s) < fishState.FishSpecies.size(); ++s)
        species.push_back({fishState.FishSpecies[idx(s)].FishName.toLower(), s});
    for (std::int32_t r = 1; r <= ai.WorldRegionCount; ++r) {
        for (sw::WorldMap& base : ai.WorldTable[idx(r)].Maps) {
            if (base.SysName.isEmpty()) continue;  // the placeholder
            try {
                readBase(species, base);
            } catch (const std::exception& e) {
                // One base's broken files cost that base only.
                const QString doing = QStringLiteral("the anglers' world table, base ") + base.SysName;
                sw::logFault(sw::lcWorld, doing, e);
                // A broken base stays in the table with rating 0 and no fish, so a window starting
                // at 0 can still choose it.
                base.MapRating = 0;
                base.Fish.assign(1, sw::WorldFish{});
                base.FishCount = 0;
            }
        }
    }
}

void CreateFishers() {
    sw::guarded(sw::lcWorld, "creating the anglers", [] {
        auto& world = sw::worldState();
        auto& ai = sw::aiState();
        // Anglers exist only with a name each.
        world.AiFisherCount = std::clamp(world.AiFisherCount, 0, std::max(0, world.AiNameCount));
        world.AiFisherCount =
            std::min<std::int32_t>(world.AiFisherCount, static_cast<std::int32_t>(world.AiNames.size()) - 1);
        world.AiFisherCount = std::max(0, world.AiFisherCount);
        const std::int32_t count = world.AiFisherCount;
        ai.AiFishers.assign(idx(count) + 1, sw::AiFisher{});
        if (count == 0) return;
        sw::Randomize();
        for (std::int32_t i = 1; i <= count; ++i) {
            sw::AiFisher& f = ai.AiFishers[idx(i)];
            f.Name = world.AiNames[i];
            // Bar and water propensity always add up to 10, each 1 to 9.
            const std::int32_t b = sw::OneOf(9);
            f.BarPropensity = b;
            f.WaterPropensity = 10 - b;
            // Three nested draws skew skill low: draws of 40, then 10, then 3 give skill 3.
            f.Skill = sw::OneOf(70);
            f.Skill = sw::OneOf(f.Skill);
            f.Skill = sw::OneOf(f.Skill);
        }
        const std::int32_t percent = std::clamp(world.AiStrongPercent, 0, 100);
        // The strong share is rounded down: 25 percent of 10 anglers gives 2.
        const auto strong = static_cast<std::int32_t>(sw::Int(static_cast<double>(percent) * count / 100.0));
        for (std::int32_t s = 0; s < strong; ++s) {
            std::int32_t k = sw::OneOf(count);
            // n strong anglers among n or more weak ones: a weak one always remains. The draws
            // are bounded all the same; at the bound the first weak angler is taken.
            for (int d = 0; ai.AiFishers[idx(k)].Skill > 70 && d < 100000; ++d) k = sw::OneOf(count);
            for (std::int32_t c = 1; ai.AiFishers[idx(k)].Skill > 70 && c <= count; ++c) k = c;
            if (ai.AiFishers[idx(k)].Skill > 70) break;
            // A strong angler's skill becomes 80 to 99.
            ai.AiFishers[idx(k)].Skill = static_cast<std::int32_t>(sw::Int(sw::Rnd() * 20)) + 80;
        }
        for (std::int32_t i = 1; i <= count; ++i) {
            sw::AiFisher& f = ai.AiFishers[idx(i)];
            // The match is on the lowercased name, so any case of that fixed name gets skill 100,
            // water 7 and bar 3.
            if (f.Name.toLower() == QStringLiteral("старожил")) {
                f.Skill = 100;
                f.WaterPropensity = 7;
                f.BarPropensity = 3;
            }
        }
    });
}

std::int32_t ChooseMap(std::int32_t& region, std::int32_t skill, std::int32_t fisher) {
    const auto& g = sw::aiState();
    if (g.WorldRegionCount < 1) return 0;
    // The first window starts at skill / 10 rounded down: skill 47 looks for ratings 4 to 7.
    const std::int32_t first = static_cast<std::int32_t>(sw::Int(skill / 10.0));
    std::int32_t low = first;
    // Every region gets several chances; then the search stops drawing.
    const std::int32_t maxTries = 8 * g.WorldRegionCount + 8;
    // After a miss a random region is drawn; the second try widens to ratings 3 to 6 for skill 47,
    // every later try uses 0 to 3.
    for (std::int32_t t = 0; t < maxTries; ++t) {
        const std::vector<std::int32_t> c = candidates(region, low);
        // A random base among the candidates; OneOf gives 1 to size, hence the minus one.
        if (!c.empty()) return c[idx(sw::OneOf(static_cast<std::int32_t>(c.size())) - 1)];
        setRegion(region, fisher, sw::OneOf(g.WorldRegionCount));
        low = t == 0 ? low - 1 : 0;
    }
    // No region offered a base in the window: the base of the world whose rating lies nearest
    // the first window, the first such base in table order.
    std::int32_t bestRegion = 0, bestMap = 0, bestDistance = 0;
    for (std::int32_t r = 1; r <= g.WorldRegionCount && idx(r) < g.WorldTable.size(); ++r) {
        const sw::WorldRegion& reg = g.WorldTable[idx(r)];
        for (std::int32_t m = 1; m <= reg.MapCount && idx(m) < reg.Maps.size(); ++m) {
            const std::int32_t rating = reg.Maps[idx(m)].MapRating;
            // Distance is how far the rating lies outside the first window; the strict comparison
            // keeps the first base at the smallest distance.
            const std::int32_t distance = rating < first ? first - rating : rating > first + 3 ? rating - first - 3 : 0;
            if (bestMap == 0 || distance < bestDistance) {
                bestRegion = r;
                bestMap = m;
                bestDistance = distance;
            }
        }
    }
    if (bestMap != 0) setRegion(region, fisher, bestRegion);
    // 0 when the world has no base at all; placeFisher then leaves the angler without a base.
    return bestMap;
}

void PlaceAllFishers() {
    if (!anglersExist()) return;
    sw::guarded(sw::lcWorld, "placing all the anglers", [] {
        sw::Randomize();
        const std::int32_t count = sw::worldState().AiFisherCount;
        for (std::int32_t k = 1; k <= count; ++k) placeFisher(k);
    });
    // Emitted after the guarded step whether or not it completed.
    emit sw::events().anglersChanged();
}

void MoveSomeFishers() {
    if (!anglersExist()) return;
    sw::guarded(sw::lcWorld, "moving anglers on a journey", [] {
        sw::Randomize();
        // Drawn with replacement among all anglers.
        for (int i = 0; i < kMovedOnJourney; ++i) placeFisher(sw::OneOf(sw::worldState().AiFisherCount));
    });
    emit sw::events().anglersChanged();
}

void ListMapFishers() {
    if (!anglersExist()) return;
    sw::guarded(sw::lcWorld, "listing the base's anglers", [] {
        auto& ai = sw::aiState();
        auto& mapState = sw::mapState();
        auto& world = sw::worldState();
        // The list restarts from the placeholder on every call.
        ai.AiMapFishers.assign(1, 0);
        ai.AiMapFisherCount = 0;
        const QString& here = mapState.CurrentMap.MapName;
        // No base loaded: nobody's base is "no base".
        if (here.isEmpty()) return;
        for (std::int32_t i = 1; i <= world.AiFisherCount && idx(i) < ai.AiFishers.size(); ++i) {
            // Exact, case-sensitive name match here, unlike AnglersOfBase.
            if (ai.AiFishers[idx(i)].MapName != here) continue;
            ai.AiMapFishers.push_back(i);
            ++ai.AiMapFisherCount;
        }
    });
    emit sw::events().anglersChanged();
}

void ShowLocationFishers() {
    if (!anglersExist()) return;
    const SceneLogic::SceneChange changed;
    auto& ai = sw::aiState();
    auto& scene = sw::sceneModel();
    sw::guarded(sw::lcWorld, "the anglers at the location", [&ai, &scene] {
        showCompany(162, 2, &sw::AiFisher::WaterPropensity, ai.AiAtLocation, ai.AiAtLocationCount,
                    scene.LocationPeople);
    });
}

void ShowBarFishers() {
    if (!anglersExist()) return;
    auto& player = sw::playerState();
    auto& ai = sw::aiState();
    // Late at night the bar fills up.
    const std::int32_t divisor = player.GameHour >= 0 && player.GameHour <= 3 ? 1 : 3;
    sw::guarded(sw::lcWorld, "the anglers in the bar", [&ai, divisor] {
        showCompany(163, divisor, &sw::AiFisher::BarPropensity, ai.AiInBar, ai.AiInBarCount, ai.BarPeople);
    });
    emit sw::events().barChanged();
}

void LeaveForOnlinePlay() {
    auto& world = sw::worldState();
    auto& ai = sw::aiState();
    auto& scene = sw::sceneModel();
    world.AiFisherCount = 0;
    ai.AiMapFisherCount = 0;
    ai.AiAtLocationCount = 0;
    ai.AiInBarCount = 0;
    ai.AiMapFishers.assign(1, 0);
    ai.AiAtLocation.assign(1, 0);
    ai.AiInBar.assign(1, 0);
    // The people lists hold nobody but the anglers yet: the server's first list is still to
    // come, so only the header line stays.
    const SceneLogic::SceneChange changed;
    // Only the header line is kept in each people list.
    if (scene.LocationPeople.size() > 1) scene.LocationPeople = {scene.LocationPeople.front()};
    if (ai.BarPeople.size() > 1) ai.BarPeople = {ai.BarPeople.front()};
    emit sw::events().anglersChanged();
    emit sw::events().barChanged();
}

// v = 100 - skill; the fish is landed when Int(v * Rnd) + 10 reaches v. Skill 90 or more always
// lands; skill 50 lands when Rnd is at least 0.8, one time in five; skill 0 one time in ten.
bool LandsFish(std::int32_t skill) {
    const double v = 100.0 - skill;
    const double x = sw::Int(v * sw::Rnd()) + 10.0;
    return v <= x;
}

void LocationCatchTick() {
    if (!anglersExist()) return;
    const SceneLogic::SceneChange changed;
    sw::guarded(sw::lcWorld, "the anglers' catches at the location", [] {
        auto& ai = sw::aiState();
        auto& mapState = sw::mapState();
        auto& scene = sw::sceneModel();
        const std::int32_t present = std::min<std::int32_t>(
            ai.AiAtLocationCount, static_cast<std::int32_t>(ai.AiAtLocation.size()) - 1);
        if (present <= 0) return;
        sw::Randomize();
        // One random angler present at the location tries per tick.
        const std::int32_t f = ai.AiAtLocation[idx(sw::OneOf(present))];
        if (f < 1 || idx(f) >= ai.AiFishers.size()) return;
        const sw::AiFisher& fisher = ai.AiFishers[idx(f)];
        if (!LandsFish(fisher.Skill)) return;
        // The lottery slot 1 to 100 names a location fish index.
        const std::int32_t slot = sw::OneOf(100);
        const std::int32_t s = mapState.FishLottery[idx(slot)];
        // An empty lottery slot is no catch.
        if (s < 1 || s > mapState.LocationFishCount || idx(s) >= mapState.LocationFish.size()) return;
        const ClassFish& fish = mapState.LocationFish[idx(s)];
        std::int32_t passes = fish.FishFilter;
        const std::int32_t w = GameFunc::RollFishWeight(fish.FishMaxVes, fish.FishMinVes, passes);
        // The line is the angler's name, a fixed text, the caught fish's name and the rolled
        // weight.
        scene.PushConsoleLine(fisher.Name + u' ' + sw::Text(166) + u' ' +
                              GameFunc::CaughtFishName(fish.FishName) + u' ' + GameFunc::FormatWeight(w));
    });
}

// Both numbers are 1-based; either out of range gives nullptr.
sw::WorldMap* WorldMapAt(std::int32_t region, std::int32_t map) {
    auto& g = sw::aiState();
    if (region < 1 || region > g.WorldRegionCount || idx(region) >= g.WorldTable.size()) return nullptr;
    sw::WorldRegion& r = g.WorldTable[idx(region)];
    if (map < 1 || map > r.MapCount || idx(map) >= r.Maps.size()) return nullptr;
    return &r.Maps[idx(map)];
}

// An angler without a base (MapIndex 0) has no home base.
sw::WorldMap* HomeBase(const sw::AiFisher& f) { return WorldMapAt(f.RegionIndex, f.MapIndex); }

bool DrawTaleFish(const sw::AiFisher& f, std::int32_t passes, TaleFish* out) {
    const sw::WorldMap* base = HomeBase(f);
    // False when the angler has no home or the home has no fish.
    if (!base || base->FishCount < 1 || idx(base->FishCount) >= base->Fish.size()) return false;
    const sw::WorldFish& fish = base->Fish[idx(sw::OneOf(base->FishCount))];
    out->name = fish.FishName;
    out->grams = GameFunc::RollFishWeight(fish.MaxWeight, fish.MinWeight, passes);
    return true;
}

void TournamentCatchTick() {
    if (!anglersExist()) return;
    sw::guarded(sw::lcWorld, "the anglers' tournament catches", [] {
        auto& g = sw::aiState();
        sw::Randomize();
        const std::int32_t n =
            std::min<std::int32_t>(g.AiMapFisherCount, static_cast<std::int32_t>(g.AiMapFishers.size()) - 1);
        for (std::int32_t i = 1; i <= n; ++i) {
            const std::int32_t p = g.AiMapFishers[idx(i)];
            if (p < 1 || idx(p) >= g.AiFishers.size()) continue;
            sw::AiFisher& fisher = g.AiFishers[idx(p)];
            // Each angler at the current base rolls once per tick.
            if (!LandsFish(fisher.Skill)) continue;
            // Its own home water, not the tournament's base.
            const sw::WorldMap* home = HomeBase(fisher);
            if (!home || home->FishCount < 1 || idx(home->FishCount) >= home->Fish.size()) continue;
            const sw::WorldFish& fish = home->Fish[idx(sw::OneOf(home->FishCount))];
            std::int32_t passes = fish.WeightFilter;
            const std::int32_t w = GameFunc::RollFishWeight(fish.MaxWeight, fish.MinWeight, passes);
            // Trimmed to CatchCount + 1 before the push, so CatchCount then equals the new catch's
            // index.
            fisher.Catches.resize(idx(std::max(fisher.CatchCount, 0)) + 1);
            fisher.Catches.push_back(sw::AiCatch{fish.FishName, w});
            fisher.CatchCount = static_cast<std::int32_t>(fisher.Catches.size()) - 1;
        }
    });
    emit sw::events().anglersChanged();
}

std::int32_t AnglersOfBase(const QString& mapName) {
    const auto& world = sw::worldState();
    const auto& ai = sw::aiState();
    std::int32_t n = 0;
    // An empty name matches no angler; otherwise names compare case-insensitively.
    if (mapName.isEmpty()) return 0;
    for (std::int32_t i = 1; i <= world.AiFisherCount && idx(i) < ai.AiFishers.size(); ++i)
        if (ai.AiFishers[idx(i)].MapName.compare(mapName, Qt::CaseInsensitive) == 0) ++n;
    return n;
}

}  // namespace AI
