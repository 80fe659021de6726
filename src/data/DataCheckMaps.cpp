/*
 * Registers one data-check rule that walks every base folder under Data/Maps, checks its marker
 * file and map.cfg, and then checks each location a map marker points to. basesRule reads map.cfg
 * through ClassMap::ReadMapFile and validates its picture size and bite interval. It collects the
 * Loc<n> subfolders into a set, and each marker removes its own number from that set before its
 * location is handed to checkLocation; numbers left over are folders with no marker. checkLocation
 * reads Loc.cfg through ClassMap::ReadLocationFile and checks the water rectangle and depth grid
 * against the scene size. Report line numbers are found by locating the "!<set" and "!<loc" header
 * lines in the raw text and counting fixed offsets from them.
 */
#include "data/DataCheckMaps.h"

#include <QRegularExpression>
#include <QSet>

#include "data/ClassMap.h"

namespace sw::datacheck {
namespace {

// The fishing screen's water picture and the base-map area of MapLarge, in pixels.
constexpr int kSceneWidth = 641;
constexpr int kSceneHeight = 545;
constexpr int kMapAreaWidth = 750;
constexpr int kMapAreaHeight = 580;
// A location marker's picture.
constexpr int kMarkerWidth = 45;
constexpr int kMarkerHeight = 42;

// Rounds a positive quotient up so that a partly covered row or column still counts: ceilDiv(60,
// 25) = (60 + 24) / 25 = 3. The callers below only pass a positive span and a positive divisor.
int ceilDiv(int a, int b) { return (a + b - 1) / b; }

void checkLocation(const DataSet& d, Report& r, const QString& base, int n) {
    const QString path = QStringLiteral("Data/Maps/%1/Loc%2/Loc.cfg").arg(base).arg(n);
    const QString file = d.origin(path);
    if (!d.contains(path)) {
        r.error(file, 0, QStringLiteral("the location file is missing"));
        return;
    }
    // Species are matched by the lottery rule; read here without them.
    const LocationFileContent c = ClassMap::ReadLocationFile(file, d.text(path), n, base, ClassMap(), {}, {}, 0);
    const ClassMap& m = c.map;
    // The settings follow the "!<set" line in the order rows, columns, near, far, left, right.
    const QStringList lines = splitLines(d.text(path));
    // 1-based number of the "!<set" line; when there is no such line, indexOf yields -1 and
    // setLine becomes 0.
    const int setLine = static_cast<int>(lines.indexOf(QStringLiteral("!<set"))) + 1;
    const int rowsLine = setLine + 1, colsLine = setLine + 2, nearLine = setLine + 3, leftLine = setLine + 5;
    // LocMaxTop is the far edge and LocMinTop the near edge, both as screen y, so the far edge
    // needs the smaller value; the grid height below is LocMinTop - LocMaxTop.
    if (m.LocMaxTop >= m.LocMinTop)
        r.error(file, nearLine, QStringLiteral("the far edge must lie above the near edge"));
    if (m.LocMinLeft >= m.LocMaxLeft)
        r.error(file, leftLine, QStringLiteral("the left edge must lie left of the right edge"));
    // The far edge must be at y >= 0 and the near edge at y <= 545, which keeps the whole water
    // band on the scene.
    if (m.LocMaxTop < 0 || m.LocMinTop > kSceneHeight)
        r.error(file, nearLine, QStringLiteral("the water area must lie on the %1 x %2 scene").arg(kSceneWidth).arg(kSceneHeight));
    if (m.LocMinLeft < 0 || m.LocMaxLeft > kSceneWidth)
        r.error(file, leftLine, QStringLiteral("the water area must lie on the %1 x %2 scene").arg(kSceneWidth).arg(kSceneHeight));
    // Sections are 25 px high and 50 px wide: the grid must cover the water exactly.
    if (m.LocMaxTop < m.LocMinTop && m.LocDimensionY != ceilDiv(m.LocMinTop - m.LocMaxTop, 25))
        r.error(file, rowsLine, QStringLiteral("%1 rows do not fit a water area %2 px high (one row per 25 px)")
                                    .arg(m.LocDimensionY)
                                    .arg(m.LocMinTop - m.LocMaxTop));
    // Example: water from x 100 to x 320 is 220 px wide and needs ceilDiv(220, 50) = 5 columns, so
    // 4 or 6 is reported; rows work the same with 25 px. Each guard skips the grid test when its
    // edges are already reported as reversed.
    if (m.LocMinLeft < m.LocMaxLeft && m.LocDimensionX != ceilDiv(m.LocMaxLeft - m.LocMinLeft, 50))
        r.error(file, colsLine, QStringLiteral("%1 columns do not fit a water area %2 px wide (one column per 50 px)")
                                    .arg(m.LocDimensionX)
                                    .arg(m.LocMaxLeft - m.LocMinLeft));

    // Depth rows follow the "!<set" line and its seven settings.
    const int firstRow = setLine + 8;
    // Grid row r is 1-based text line firstRow + r - 1, which is index firstRow + r - 2 in the
    // 0-based list.
    for (int row = 1; row <= c.grid.Rows(); ++row) {
        // value() gives an empty string past the end of the list, so a missing row yields empty
        // fields that read as 0 instead of failing.
        const QStringList raw = lines.value(firstRow + row - 2).split(u':');
        for (int col = 1; col <= c.grid.Cols(); ++col) {
            const int depth = c.grid.at(row, col).Depth;
            // Bank-row cells are tested on their raw text rather than on the parsed Depth, and all
            // their reports point at firstRow. Because of the else, a bank cell of 400 or more is
            // not also reported for having no water.
            if (row == 1 && raw.value(col - 1).trimmed().toInt() >= 400)
                r.error(file, firstRow, QStringLiteral("the bank row holds %1 cm; the game reads it modulo 400")
                                            .arg(raw.value(col - 1).trimmed()));
            else if (depth <= 0)
                r.error(file, firstRow + row - 1, QStringLiteral("column %1 has no water (%2 cm)").arg(col).arg(depth));
        }
    }
}

// Problems in one base never stop the walk; a missing or unreadable map.cfg only skips that base
// with continue.
void basesRule(const DataSet& d, Report& r) {
    // Captures the location number without leading zeros, so "loc3" is a location folder and
    // "Loc01" is not.
    static const QRegularExpression locName(QStringLiteral("^[Ll]oc([1-9][0-9]*)$"));
    for (const QString& base : d.foldersIn(QStringLiteral("Data/Maps"))) {
        const QString folder = QStringLiteral("Data/Maps/") + base;
        if (base != base.toLower())
            r.error(d.origin(folder), 0, QStringLiteral("base folders are written in lower case (the footers name them so)"));
        const QString marker = folder + QStringLiteral("/inftex.inf");
        if (!d.contains(marker))
            r.error(d.origin(marker), 0, QStringLiteral("every base needs its marker file"));
        else if (splitLines(d.text(marker)).value(0).isEmpty())
            r.error(d.origin(marker), 1, QStringLiteral("the marker file needs the line \"false\""));

        const QString mapPath = folder + QStringLiteral("/map.cfg");
        if (!d.contains(mapPath)) {
            r.error(d.origin(mapPath), 0, QStringLiteral("every base needs its base file"));
            // Without map.cfg there are no markers to pair with folders, so the whole base is
            // skipped, including the report of unmarked folders.
            continue;
        }
        const QString mapFile = d.origin(mapPath);
        MapFileContent content;
        // A reader failure is reported as the DataError itself, with its own file and line, and
        // the rest of this base is skipped.
        try {
            content = ClassMap::ReadMapFile(mapFile, d.text(mapPath), ClassMap());
        } catch (const DataError& e) {
            r.error(e);
            continue;
        }
        const ClassMap& m = content.map;
        // Settings k lies k lines below "!<set", marker k the same below "!<loc".
        const QStringList mapLines = splitLines(d.text(mapPath));
        const int setLine = static_cast<int>(mapLines.indexOf(QStringLiteral("!<set"))) + 1;
        const int locLine = static_cast<int>(mapLines.indexOf(QStringLiteral("!<loc"))) + 1;
        const auto markerLine = [locLine](qsizetype k) { return locLine > 0 ? locLine + static_cast<int>(k) + 1 : 0; };
        if (!content.haveSettings) r.error(mapFile, 0, QStringLiteral("the base file has no \"!<set\" section"));
        if (m.MapPicWidth < 1 || m.MapPicWidth > kMapAreaWidth || m.MapPicHeight < 1 || m.MapPicHeight > kMapAreaHeight)
            r.error(mapFile, setLine > 0 ? setLine + 9 : 0,
                    QStringLiteral("the base-map picture must fit %1 x %2 pixels").arg(kMapAreaWidth).arg(kMapAreaHeight));
        if (m.MapBR < 1)
            r.error(mapFile, setLine > 0 ? setLine + 11 : 0, QStringLiteral("the bite interval must be at least one tick"));

        QSet<int> locations;
        for (const QString& sub : d.foldersIn(folder)) {
            const auto match = locName.match(sub);
            if (!match.hasMatch()) {
                r.error(d.origin(folder + u'/' + sub), 0, QStringLiteral("a base holds only location folders Loc<n>"));
                continue;
            }
            locations.insert(match.captured(1).toInt());
        }
        for (qsizetype k = 0; k < m.MapMarkers.size(); ++k) {
            const MapMarker& mk = m.MapMarkers[k];
            if (mk.Number != k + 1)
                r.error(mapFile, markerLine(k), QStringLiteral("marker %1 carries the number %2: markers are numbered 1..N in order")
                                        .arg(k + 1)
                                        .arg(mk.Number));
            // A marker picture is 45 x 42 px and must lie wholly inside the base-map picture: on a
            // map 300 px wide, Left may be at most 255.
            if (mk.Left < 0 || mk.Top < 0 || mk.Left + kMarkerWidth > m.MapPicWidth || mk.Top + kMarkerHeight > m.MapPicHeight)
                r.error(mapFile, markerLine(k), QStringLiteral("marker %1 lies outside the base-map picture").arg(mk.Number));
            // remove() returns false both for a number with no folder and for a second marker with
            // an already used number, so a duplicate marker is also reported as having no folder.
            if (!locations.remove(mk.Number))
                r.error(mapFile, markerLine(k), QStringLiteral("marker %1 has no folder Loc%1").arg(mk.Number));
            else {
                // Each location has its own try, so one unreadable Loc.cfg does not stop the
                // checks of the remaining markers.
                try {
                    checkLocation(d, r, base, mk.Number);
                } catch (const DataError& e) {
                    r.error(e);
                }
            }
        }
        // QSet iteration order is unspecified, so these reports can come in any order.
        for (int n : locations)
            r.error(d.origin(folder + QStringLiteral("/Loc%1").arg(n)), 0,
                    QStringLiteral("the location has no marker on the base map"));
    }
}

}  // namespace

void addMapRules(std::vector<NamedRule>& rules) {
    rules.push_back({QStringLiteral("bases and locations"), basesRule});
}

}  // namespace sw::datacheck
