/*
 * Loads a fishing base and its locations from scrambled files under \Data\Maps\<base>. LoadMap
 * reads map.cfg into a copy of the current map. LoadLocation reads Loc<n>\Loc.cfg into a
 * LocationFileContent that holds the map, fish list, preference tables, depth grid and key. Both
 * readers work only on decoded text and a previous ClassMap, so *this and the player and map state
 * change only after the text and the needed picture have passed. LoadLocation depends on LoadMap
 * having run, because it checks MapSysName and compares the footer with player.MapFolder. A
 * location's fish shares then fill the 100-slot lottery that DrawLotterySpecies draws from.
 */
#include "data/ClassMap.h"

#include <QFileInfo>
#include <cmath>

#include "data/Security.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "platform/TextFile.h"
#include "platform/UiPort.h"
#include "state/FishState.h"
#include "state/MapState.h"
#include "state/PlayerState.h"

// ---------------------------------------------------------------------------------------

namespace sw {

bool isInstalledBase(const QString& base) {
    if (!isPlainName(base)) return false;
    if (base.compare(QStringLiteral("home"), Qt::CaseInsensitive) == 0) return true;
    const QString folder = resolvePath(QStringLiteral("\\Data\\Maps\\") + base);
    return !folder.isEmpty() && QFileInfo(folder).isDir();
}

}  // namespace sw

namespace {

// The largest grid the fishing screen can work with: groundbait lies in a 20 x 20 grid.
constexpr std::int32_t kMaxGridSide = 20;
// This is the outer-loop limit of both readers. It counts lines read outside sections plus section
// openers, not the lines a section uses up. A file without "!end" therefore makes the map reader
// stop quietly and the location reader fail.
constexpr int kLineBudget = 5000;
// These are the most markers one "!<loc" section may hold. Lines past the limit go back to the
// outer loop, which skips them as unknown lines.
constexpr int kMaxMarkers = 50;
// Fish and snag sections are limited in the same way: after the limit the section ends, and its
// remaining lines go to the outer loop.
constexpr int kMaxFishLines = 1000;
constexpr int kMaxSnagLines = 2000;

QString mapsPath(const QString& base) { return QStringLiteral("\\Data\\Maps\\") + base; }

// Splits the line on ':' and fails only when it has fewer than `needed` fields. Extra fields are
// kept and callers ignore them, so a depth row "120:130:140:150" in a 3-column grid reads its
// first three values.
QStringList fields(sw::LineReader& r, const QString& line, int needed, const QString& what) {
    const QStringList f = line.split(u':');
    if (f.size() < needed) r.fail(QStringLiteral("%1: нужно %2 полей через \":\"").arg(what).arg(needed));
    return f;
}

// A strict integer field: any text ToWhole rejects fails with the field's description `what` and
// the text itself.
std::int32_t whole(sw::LineReader& r, const QString& field, const QString& what) {
    const auto v = sw::ToWhole(field);
    if (!v) r.fail(QStringLiteral("%1 не целое число: \"%2\"").arg(what, field));
    return *v;
}

// The leading number of a field taken to the nearest whole number, halves to even.
std::int32_t lenientWhole(sw::LineReader& r, const QString& field, const QString& what) {
    // Unlike whole, this fails, with an out-of-range message, only when ToLong gives no value.
    const auto v = sw::ToLong(sw::Val(field));
    if (!v) r.fail(QStringLiteral("%1 вне допустимых пределов: \"%2\"").arg(what, field));
    return *v;
}

// A "label:value" settings line; the value is the second field.
QString settingValue(sw::LineReader& r, const QString& what) {
    // Each call uses up exactly one line, so settings must appear in the fixed order their callers
    // read them. A line without ':' fails.
    const QString line = r.next();
    return fields(r, line, 2, what)[1];
}

// kDamaged is shown when the footer names another base or location. kTampered, titled
// kTamperTitle, is shown for duplicate fish names or a weight percent over 100.
const QString kDamaged = QStringLiteral("Файлы ресурсов повреждены!");
const QString kTampered =
    QStringLiteral("ресурсы игры были изменены. Приложение будет закрыто. Обратитесь в службу поддержки");
const QString kTamperTitle = QStringLiteral("Нарушение!");

}  // namespace

// ---------------------------------------------------------------------------------------
// ClassMap

QString ClassMap::MapPicturePath() const { return mapsPath(MapSysName) + QStringLiteral("\\index.jpg"); }

// Locations are numbered from 1. For example, n 3 gives \Data\Maps\<MapSysName>\Loc3.
QString ClassMap::LocationFolder(std::int32_t n) const {
    return mapsPath(MapSysName) + QStringLiteral("\\Loc%1").arg(n);
}

QString ClassMap::ScenePicturePath(std::int32_t n) const {
    return LocationFolder(n) + QStringLiteral("\\scene.jpg");
}

// Parses map.cfg text starting from a copy of `previous`. Settings missing from the text keep
// their previous values, while the scene count, the markers and the loaded count always start from
// zero. haveSettings tells the caller whether a "!<set" section was read.
MapFileContent ClassMap::ReadMapFile(const QString& file, const QString& text, const ClassMap& previous) {
    MapFileContent out;
    ClassMap& m = out.map;
    m = previous;
    m.MapKolScenes = 0;
    // A base's markers are its own: another base's never stay on the map.
    m.MapMarkers.clear();
    m.MapLocLoaded = 0;

    sw::LineReader r(file, text);
    for (int budget = 0; budget < kLineBudget; ++budget) {
        const QString line = r.next();
        if (line == u"!end") break;
        // The settings are thirteen label:value lines in this exact order. Every number is read
        // strictly except tackle quality and market price, which go through lenientWhole.
        if (line == u"!<set") {
            m.MapDesc = settingValue(r, QStringLiteral("описание"));
            m.MapExtent = settingValue(r, QStringLiteral("протяжённость"));
            m.MapDepthDif = settingValue(r, QStringLiteral("перепад глубин"));
            m.MapName = settingValue(r, QStringLiteral("название базы"));
            m.MapSysName = settingValue(r, QStringLiteral("системное имя"));
            const auto number = [&r](const QString& what) { return whole(r, settingValue(r, what), what); };
            m.MapRating = number(QStringLiteral("рейтинг"));
            m.MapTripPrice = number(QStringLiteral("цена поездки"));
            m.MapServicePrice = number(QStringLiteral("цена обслуживания"));
            m.MapPicWidth = number(QStringLiteral("ширина картинки"));
            m.MapPicHeight = number(QStringLiteral("высота картинки"));
            m.MapBR = number(QStringLiteral("промежуток клёва"));
            m.MapEQuality = lenientWhole(r, settingValue(r, QStringLiteral("качество снастей")),
                                         QStringLiteral("качество снастей"));
            m.MapMarketPrice = lenientWhole(r, settingValue(r, QStringLiteral("рыночная цена")),
                                            QStringLiteral("рыночная цена"));
            out.haveSettings = true;
        } else if (line == u"!<loc") {
            // A later "!<loc" section replaces the markers of an earlier one instead of adding to
            // them.
            m.MapMarkers.clear();
            m.MapLocLoaded = 0;
            for (int k = 1; k <= kMaxMarkers; ++k) {
                const QString ml = r.next();
                if (ml == u"!loc>") break;
                const QStringList f = fields(r, ml, 3, QStringLiteral("метка места ловли"));
                MapMarker mk;
                mk.Number = whole(r, f[0], QStringLiteral("номер места ловли"));
                // Marker numbers start at 1 and must be unique within the section, but they need
                // not be in order.
                if (mk.Number < 1) r.fail(QStringLiteral("номера мест ловли начинаются с 1"));
                for (const MapMarker& other : m.MapMarkers)
                    if (other.Number == mk.Number)
                        r.fail(QStringLiteral("у места ловли %1 две метки").arg(mk.Number));
                const auto left = sw::ToNumber(f[1]);
                const auto top = sw::ToNumber(f[2]);
                if (!left || !top) r.fail(QStringLiteral("положение метки не число"));
                mk.Left = *left;
                mk.Top = *top;
                // The tooltip counts marker lines in the order they are read, not by the marker's
                // Number. Markers written as 3 then 1 get "Локация 1" and "Локация 2".
                mk.ToolTip = QStringLiteral("Локация ") + QString::number(k);
                // The scene count is the Number of the last marker read, not the largest: markers
                // 1, 3, 2 give MapKolScenes 2.
                m.MapKolScenes = mk.Number;
                m.MapLocLoaded = m.MapKolScenes;
                m.MapMarkers.append(mk);
            }
        }
    }
    return out;
}

void ClassMap::LoadMap(const QString& ByName) {
    const QString file = mapsPath(ByName) + QStringLiteral("\\map.cfg");
    if (!sw::isInstalledBase(ByName))
        throw sw::DataError(file, 0, QStringLiteral("\"%1\" не установленная база").arg(ByName));

    // The new state is built aside and taken over only when the whole base was read.
    MapFileContent c = ReadMapFile(file, Security::ReadDigitFileRequired(file), *this);

    const QString picture = mapsPath(ByName) + QStringLiteral("\\index.jpg");
    const QString picturePath = sw::resolvePath(picture);
    if (picturePath.isEmpty() || !QFileInfo(picturePath).isFile())
        throw sw::DataError(picture, 0, QStringLiteral("картинки карты базы нет"));

    // The folder name passed in becomes the system name, whatever "системное имя" the file gave.
    c.map.MapSysName = ByName;
    *this = std::move(c.map);
    auto& player = sw::playerState();
    auto& map = sw::mapState();
    player.MapFolder = ByName;
    // The base name and the bite interval are taken over only from a file that has settings.
    // Otherwise they keep what the previous base set.
    if (c.haveSettings) {
        player.BaseName = MapName;
        map.BiteRollTicks = MapBR;
    }
}

// Parses Loc.cfg text for location `n` of base `mapFolder` and matches each fish line against
// loaded species 1..speciesCount. The text must hold a "!<set" depth grid and end with "!end"
// followed by a footer line. Snags must come after the grid.
LocationFileContent ClassMap::ReadLocationFile(const QString& file, const QString& text, std::int32_t n,
                                                         const QString& mapFolder, const ClassMap& previous,
                                                         const std::vector<ClassFish>& species,
                                                         const std::vector<SpeciesPrefs>& speciesTables,
                                                         std::int32_t speciesCount) {
    LocationFileContent out;
    out.map = previous;
    // Entry 0 of the fish and preference lists is a placeholder, so fish numbers start at 1 and
    // match the values stored in lottery slots.
    out.fish.resize(1);
    out.tables.resize(1);
    ClassMap& m = out.map;
    auto& fish = out.fish;
    auto& tables = out.tables;
    auto& grid = out.grid;
    bool haveGrid = false;
    bool haveEnd = false;

    sw::LineReader r(file, text);
    // Tamper faults carry their own message and title, so LoadLocation can show them to the player
    // before giving up.
    const auto tampered = [&r, &file]() {
        throw LocationIntegrityError(file, r.lineNumber(), kTampered, kTamperTitle);
    };
    // Reading stops right after the footer, so no line after it is ever looked at.
    for (int budget = 0; budget < kLineBudget && !haveEnd; ++budget) {
        const QString line = r.next();
        if (line == u"!end") {
            const QString footer = r.next();
            const QStringList f = fields(r, footer, 2, QStringLiteral("последняя строка"));
            // The key keeps the footer as written. For location 3 of folder "Volga" the footer
            // must read "volga:loc3", the lowercase folder name and "loc" with the number.
            out.key = f[0] + u':' + f[1];
            if (f[0] != mapFolder.toLower() || f[1] != QStringLiteral("loc") + QString::number(n))
                throw LocationIntegrityError(file, r.lineNumber(), kDamaged, QString());
            haveEnd = true;
        } else if (line == u"!<fish") {
            for (int k = 0; k < kMaxFishLines; ++k) {
                const QString fl = r.next();
                if (fl == u"!fish>") break;
                const QStringList f = fields(r, fl, 3, QStringLiteral("строка рыбы"));
                const QString& name = f[0];
                // Two fish lines that name one species in any letter case count as tampering.
                for (std::size_t i = 1; i < fish.size(); ++i)
                    if (name.toLower() == fish[i].FishName.toLower()) tampered();
                const std::int32_t share = lenientWhole(r, f[1], QStringLiteral("доля"));
                const double w = sw::Val(f[2]);
                if (w > 100) tampered();

                ClassFish entry;
                SpeciesPrefs prefs;
                // The first species of that name; the data check refuses two of one name.
                const std::int32_t last = std::min<std::int32_t>(speciesCount, static_cast<std::int32_t>(species.size()) - 1);
                bool known = false;
                for (std::int32_t s = 1; s <= last; ++s) {
                    const ClassFish& sp = species[static_cast<std::size_t>(s)];
                    // Only the species name is lowered, so a line matches only when its name is
                    // written in lowercase. A name with capitals falls through to the error below,
                    // which then says the lowercase form is wanted.
                    if (sp.FishName.toLower() != name) continue;
                    known = true;
                    // A species without its own preference table keeps a default SpeciesPrefs.
                    if (s < static_cast<std::int32_t>(speciesTables.size()))
                        prefs = speciesTables[static_cast<std::size_t>(s)];
                    entry.FishAccuratnost = sp.FishAccuratnost;
                    entry.FishCena = sp.FishCena;
                    entry.FishCurVes = sp.FishCurVes;
                    entry.FishDayActive = sp.FishDayActive;
                    entry.FishExperience = sp.FishExperience;
                    entry.FishExpRate = sp.FishExpRate;
                    entry.FishFavGlubinaTop = sp.FishFavGlubinaTop;
                    entry.FishFavGlubinaCen = sp.FishFavGlubinaCen;
                    entry.FishFavGlubinaBot = sp.FishFavGlubinaBot;
                    entry.FishFilter = sp.FishFilter;
                    entry.FishMaxGlubina = sp.FishMaxGlubina;
                    entry.FishMinGlubina = sp.FishMinGlubina;
                    entry.FishMaxTemperature = sp.FishMaxTemperature;
                    entry.FishMaxVes = sp.FishMaxVes;
                    entry.FishMinVes = sp.FishMinVes;
                    entry.FishName = sp.FishName;
                    entry.FishNightActive = sp.FishNightActive;
                    entry.FishPower = sp.FishPower;
                    entry.FishProcOcenka = sp.FishProcOcenka;
                    entry.FishSila = sp.FishSila;
                    entry.FishStatus = sp.FishStatus;
                    entry.FishStavka = sp.FishStavka;
                    entry.FishVinoslivost = sp.FishVinoslivost;
                    entry.SysName = sp.SysName;
                    break;
                }
                // A species without its file would be fished with every value 0. (Without any
                // species loaded, as the data tool reads a location for its form, none is known.)
                if (!known && last >= 1) {
                    bool otherCase = false;
                    for (std::int32_t s = 1; s <= last; ++s)
                        otherCase = otherCase || species[static_cast<std::size_t>(s)].FishName.toLower() == name.toLower();
                    r.fail(otherCase ? QStringLiteral("вид \"%1\" должен быть написан строчными буквами").arg(name)
                                     : QStringLiteral("у вида \"%1\" нет файла вида").arg(name));
                }
                entry.FishPercent = share;
                // The species' top weight is scaled by the line's percent and rounded down:
                // FishMaxVes 1235 at 50 gives 617.
                const auto maxVes = sw::ToLong(std::floor(static_cast<double>(entry.FishMaxVes) * w / 100.0));
                if (!maxVes) r.fail(QStringLiteral("процент веса вне допустимых пределов: \"%1\"").arg(f[2]));
                entry.FishMaxVes = *maxVes;
                fish.push_back(std::move(entry));
                tables.push_back(std::move(prefs));
            }
        } else if (line == u"!<set") {
            // Seven settings in this order: rows, columns, near, far, left and right edges, and
            // stream. Rows and columns must each lie in 1..20.
            const QString what[7] = {QStringLiteral("число строк"),   QStringLiteral("число столбцов"),
                                     QStringLiteral("ближний край"),        QStringLiteral("дальний край"),
                                     QStringLiteral("левый край"),        QStringLiteral("правый край"),
                                     QStringLiteral("течение")};
            std::int32_t v[7];
            for (int i = 0; i < 7; ++i) v[i] = whole(r, settingValue(r, what[i]), what[i]);
            m.LocDimensionY = v[0];
            m.LocDimensionX = v[1];
            m.LocMinTop = v[2];
            m.LocMaxTop = v[3];
            m.LocMinLeft = v[4];
            m.LocMaxLeft = v[5];
            m.LocStream = v[6];
            if (m.LocDimensionY < 1 || m.LocDimensionY > kMaxGridSide || m.LocDimensionX < 1 ||
                m.LocDimensionX > kMaxGridSide)
                r.fail(QStringLiteral("в сетке глубин должно быть от 1 до %1 строк и столбцов, а не %2 x %3")
                           .arg(kMaxGridSide)
                           .arg(m.LocDimensionY)
                           .arg(m.LocDimensionX));
            grid.reset(m.LocDimensionY, m.LocDimensionX);
            // The row lines follow at once, each holding at least LocDimensionX depths. Row 1 is
            // the bank row.
            for (std::int32_t row = 1; row <= m.LocDimensionY; ++row) {
                const QString dl = r.next();
                const QStringList f = fields(r, dl, m.LocDimensionX, QStringLiteral("строка глубин"));
                for (std::int32_t col = 1; col <= m.LocDimensionX; ++col) {
                    std::int32_t d = whole(r, f[col - 1], QStringLiteral("глубина"));
                    // The bank row never holds 4 m or more; the remainder keeps the sign.
                    if (row == 1) d %= 400;
                    // For example, a bank depth of 450 is stored as 50, and -450 as -50.
                    grid.at(row, col).Depth = d;
                }
            }
            haveGrid = true;
        } else if (line == u"!<snags") {
            for (int k = 0; k < kMaxSnagLines; ++k) {
                const QString sl = r.next();
                if (sl == u"!snags>") break;
                const QStringList f = fields(r, sl, 2, QStringLiteral("строка коряги"));
                const std::int32_t row = whole(r, f[0], QStringLiteral("строка коряги"));
                const std::int32_t col = whole(r, f[1], QStringLiteral("столбец коряги"));
                // A snag needs a grid read earlier in the file and must lie inside it. Naming the
                // same cell twice just marks it again.
                if (!haveGrid || row < 1 || col < 1 || row > grid.Rows() || col > grid.Cols())
                    r.fail(QStringLiteral("коряга %1:%2 лежит вне сетки глубин").arg(row).arg(col));
                grid.at(row, col).Snag = true;
            }
        }
    }
    if (!haveEnd) r.fail(QStringLiteral("нет \"!end\" в пределах %1 строк").arg(kLineBudget));
    // Without its own grid the location would be fished on the previous one's.
    if (!haveGrid) throw sw::DataError(file, 0, QStringLiteral("в файле нет раздела \"!<set\""));
    return out;
}

// Reads, checks and enters location ByInd of the loaded base. player.MapFolder and the fish
// species lists feed the reader. On success the map, location index, key, fish, tables and grid
// are replaced together, and the lottery is rebuilt.
void ClassMap::LoadLocation(std::int32_t ByInd) {
    auto& player = sw::playerState();
    auto& fishState = sw::fishState();
    auto& map = sw::mapState();
    const QString file = LocationFolder(ByInd) + QStringLiteral("\\Loc.cfg");
    if (!sw::isInstalledBase(MapSysName))
        throw sw::DataError(file, 0, QStringLiteral("не загружено ни одной установленной базы"));

    // Everything is read aside first: a location is entered whole or not at all.
    LocationFileContent c;
    try {
        c = ReadLocationFile(file, Security::ReadDigitFileRequired(file), ByInd, player.MapFolder, *this,
                             fishState.FishSpecies, fishState.SpeciesTables, fishState.FishSpeciesCount);
    } catch (const LocationIntegrityError& e) {
        // An integrity fault is first shown to the player in a message box and then rethrown as
        // MapIntegrityError. Every other fault passes up unchanged.
        sw::ui().messageBox(e.text(), e.title(), sw::MsgButtons::Ok);
        throw MapIntegrityError(e.what());
    }

    // The scene picture is checked after the text, so a missing picture also leaves the current
    // location in place.
    const QString scene = ScenePicturePath(ByInd);
    const QString scenePath = sw::resolvePath(scene);
    if (scenePath.isEmpty() || !QFileInfo(scenePath).isFile())
        throw sw::DataError(scene, 0, QStringLiteral("картинки места ловли нет"));

    *this = std::move(c.map);
    map.LocationIndex = ByInd;
    map.LocationKey = c.key;
    // The fish count equals the number of fish lines, because entry 0 is the placeholder.
    map.LocationFishCount = static_cast<std::int32_t>(c.fish.size()) - 1;
    map.LocationFish = std::move(c.fish);
    map.LocationTables = std::move(c.tables);
    map.DepthGrid = std::move(c.grid);
    // No slot keeps a species number of the previous location.
    map.FishLottery.fill(0);
    GameFunc::BuildFishLottery();
}

// ---------------------------------------------------------------------------------------

namespace GameFunc {

// Fills lottery slots 1..100 in fish order, each fish taking as many slots as its share. Shares of
// 60 and 30 give slots 1-60 to fish 1 and 61-90 to fish 2, and slots 91-100 keep their old values.
// That is why LoadLocation clears the lottery first. Shares past a total of 100 are cut off at
// slot 100, and a share of 0 or less takes no slot.
void BuildFishLottery() {
    auto& g = sw::mapState();
    int j = 0;
    const std::int32_t count = std::min<std::int32_t>(g.LocationFishCount, static_cast<std::int32_t>(g.LocationFish.size()) - 1);
    for (std::int32_t i = 1; i <= count; ++i) {
        const std::int32_t share = g.LocationFish[static_cast<std::size_t>(i)].FishPercent;
        for (std::int32_t k = 0; k < share; ++k) {
            if (++j > 100) return;
            g.FishLottery[static_cast<std::size_t>(j)] = i;
        }
    }
}

std::int32_t DrawLotterySpecies() {
    auto& g = sw::mapState();
    // The slot is the whole part of Rnd()*100 plus 1, clamped to 1..100.
    const auto slot = std::clamp<std::int64_t>(static_cast<std::int64_t>(sw::Int(sw::Rnd() * 100)) + 1, 1, 100);
    const std::int32_t v = g.FishLottery[static_cast<std::size_t>(slot)];
    // Returns 0, meaning no species, for an empty slot or for a slot number outside the current
    // fish list.
    if (v < 1 || v > g.LocationFishCount || v >= static_cast<std::int32_t>(g.LocationFish.size())) return 0;
    // A fish line that matched no loaded species holds no species at all.
    if (g.LocationFish[static_cast<std::size_t>(v)].SysName.isEmpty()) return 0;
    return v;
}

}  // namespace GameFunc
