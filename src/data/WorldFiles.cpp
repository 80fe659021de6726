/*
 * Reads the world data outside the bases into the shared world state: a 3×3 grid, sponsored
 * tournaments, every region file with its maps, and the AI anglers' settings and names. Each Read
 * function opens its file and hands the reader to the matching Parse function, which also works on
 * text decoded elsewhere. The Parse functions append to 1-based tables: a count is raised first,
 * the vector is resized to count + 1 and the new last slot is filled, so slot 0 is never used.
 * Region files are decoded from digit containers, the rest are plain files.
 */
#include "data/WorldFiles.h"

#include <QDir>
#include <QFileInfo>

#include "data/DataFields.h"
#include "data/Security.h"
#include "platform/Errors.h"
#include "platform/Paths.h"
#include "state/WorldState.h"

namespace LoadResurse {
namespace {

using sw::LineReader;
namespace fields = sw::fields;

// Upper bound on map lines in one region, so a file without "loc>" cannot run on; reading stops
// silently after 100 maps.
constexpr int kRegionBaseLines = 100;
// Upper bound on AI name lines when "!end" is missing.
constexpr int kNameLines = 1000;

const QString kRegionFolder = QStringLiteral("\\data\\regions\\");

}  // namespace

void ParseWorldGrid(LineReader& in, sw::WorldState& w) {
    // Exactly three lines of three fields each, stored at rows and columns 1..3.
    for (int row = 1; row <= 3; ++row) {
        const QStringList f = fields::split(in, in.next(), 3);
        for (int col = 1; col <= 3; ++col) w.WorldGrid[row][col] = f[col - 1];
    }
}

// Each tournament takes four lines: a two-field line whose second field is the name, then the
// prizes for places 1 to 3.
void ParseSponsorTournaments(LineReader& in, sw::WorldState& w) {
    while (!in.atEnd()) {
        ++w.TournamentTableCount;
        w.TournamentTable.resize(static_cast<std::size_t>(w.TournamentTableCount) + 1);
        sw::SponsorTournament& t = w.TournamentTable[static_cast<std::size_t>(w.TournamentTableCount)];
        t.Name = fields::split(in, in.next(), 2)[1];
        for (int place = 1; place <= 3; ++place) t.Prizes[place] = in.next();
    }
}

// Each call adds one region, so calling it once per file builds Regions in the order of
// ListRegionFiles.
void ParseRegionFile(LineReader& in, sw::WorldState& w) {
    ++w.RegionCount;
    w.Regions.resize(static_cast<std::size_t>(w.RegionCount) + 1);
    sw::RegionEntry& r = w.Regions[static_cast<std::size_t>(w.RegionCount)];
    r.SysName = in.next();
    r.Name = in.next();
    in.next();  // the third line is never looked at
    for (int i = 0; i < kRegionBaseLines; ++i) {
        const QString line = in.next();
        // "loc>" ends the map list; the lines after it are never read.
        if (line == u"loc>") return;
        const QStringList f = fields::split(in, line, 7);
        ++r.MapCount;
        r.Maps.resize(static_cast<std::size_t>(r.MapCount) + 1);
        sw::RegionMap& m = r.Maps[static_cast<std::size_t>(r.MapCount)];
        m.MapFolder = f[0];
        m.Left = fields::whole(in, f, 1);
        m.Top = fields::whole(in, f, 2);
        m.Name = f[3];
        m.Price = fields::whole(in, f, 4);
        m.Description = f[5];
        m.Distance = fields::whole(in, f, 6);
    }
}

void ParseAiSettings(LineReader& in, sw::WorldState& w) {
    // Each settings line holds two fields and the value is the second; a negative count or a share
    // outside 0..100 is reported through in.fail.
    w.AiFisherCount = fields::lenientWhole(in, fields::split(in, in.next(), 2), 1);
    if (w.AiFisherCount < 0) in.fail(QStringLiteral("число рыболовов не может быть отрицательным"));
    w.AiStrongPercent = fields::lenientWhole(in, fields::split(in, in.next(), 2), 1);
    if (w.AiStrongPercent < 0 || w.AiStrongPercent > 100)
        in.fail(QStringLiteral("доля сильных должна быть от 0 до 100 процентов"));
}

void ParseAiNames(LineReader& in, sw::WorldState& w) {
    // Slot 0 is filled with an empty name only on the first call, so the names start at index 1
    // like the other tables.
    if (w.AiNames.isEmpty()) w.AiNames.append(QString());
    for (int i = 0; i < kNameLines; ++i) {
        const QString line = in.next();
        if (line == u"!end") return;
        w.AiNames.append(line);
        ++w.AiNameCount;
    }
}

QStringList ListRegionFiles() {
    const QString folder = sw::resolvePath(kRegionFolder);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        throw sw::DataError(kRegionFolder, 0, QStringLiteral("папки регионов нет"));
    const QStringList all = QDir(folder).entryList(QStringList{QStringLiteral("*.rgn*")}, QDir::Files,
                                                   QDir::Name | QDir::IgnoreCase);
    // Regions are decoded in memory, but an older start may have left a plain twin (the
    // region file's name with "2" appended); it is no region.
    QStringList regions;
    for (const QString& name : all) {
        // A twin is skipped only when its name without the trailing "2" is also listed:
        // "north.rgn2" is dropped beside "north.rgn", while a lone "north.rgn2" is kept.
        if (name.endsWith(u'2') && all.contains(name.chopped(1), Qt::CaseInsensitive)) continue;
        regions << name;
    }
    return regions;
}

void ReadWorldGrid() {
    LineReader in = LineReader::openFile(QStringLiteral("\\data\\world.cfg"));
    ParseWorldGrid(in, sw::worldState());
}

void ReadSponsorTournaments() {
    LineReader in = LineReader::openFile(QStringLiteral("\\data\\spns.cfg"));
    ParseSponsorTournaments(in, sw::worldState());
}

void ReadRegionFiles() {
    for (const QString& name : ListRegionFiles()) {
        const QString path = kRegionFolder + name;
        // The region's text comes decoded from the digit container, not from a plain open.
        LineReader in(path, Security::ReadDigitFileRequired(path));
        ParseRegionFile(in, sw::worldState());
    }
}

void ReadAiSettings() {
    LineReader in = LineReader::openFile(QStringLiteral("\\data\\setai.cfg"));
    ParseAiSettings(in, sw::worldState());
}

void ReadAiNames() {
    LineReader in = LineReader::openFile(QStringLiteral("\\data\\names.cfg"));
    ParseAiNames(in, sw::worldState());
}

}  // namespace LoadResurse
