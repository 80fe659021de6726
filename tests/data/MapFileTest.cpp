/*
 * Checks that LoadMap reads a base's map.cfg and the files beside it into the shared current map
 * and the player and map state, and that isInstalledBase decides which base names may be loaded.
 * Each test builds a temporary program folder with the fixture's writeBase, which writes map.cfg
 * as a digit container plus index.jpg and inftex.inf. map() returns the one global map, so loads
 * within a test act on the same object and each later load must replace what the earlier one left.
 * A failed load throws DataError naming the file and, where it applies, the line, and leaves the
 * previous base's state in place.
 */
#include <gtest/gtest.h>

#include "MapsFixture.h"
#include "data/ClassMap.h"
#include "platform/Errors.h"
#include "state/MapState.h"
#include "state/PlayerState.h"

using namespace maps_test;
using sw::test::TempProgramFolder;

namespace {

// A reference, not a copy, so the assertions see exactly what LoadMap wrote into the global map
// state.
ClassMap& map() { return sw::mapState().CurrentMap; }

}  // namespace

TEST(MapFile, SettingsAndMarkers) {
    TempProgramFolder folder;
    // The marker section holds "number:left:top" lines between "!<loc" and "!loc>", and "!end"
    // closes the file.
    writeBase(folder, QStringLiteral("pond"),
              mapSettings() + QStringList{QStringLiteral("!<loc"), QStringLiteral("1:100:50"),
                                          QStringLiteral("2:300:120.5"), QStringLiteral("!loc>"),
                                          QStringLiteral("!end")});
    map().LoadMap(QStringLiteral("pond"));

    const ClassMap& m = map();
    EXPECT_EQ(m.MapDesc, QStringLiteral("Пруд за домом"));
    EXPECT_EQ(m.MapExtent, QStringLiteral("200 м"));
    EXPECT_EQ(m.MapDepthDif, QStringLiteral("1-3 м"));
    EXPECT_EQ(m.MapName, QStringLiteral("Тихий пруд"));
    EXPECT_EQ(m.MapSysName, QStringLiteral("pond"));  // the fifth setting never survives
    EXPECT_EQ(m.MapRating, 4);
    EXPECT_EQ(m.MapTripPrice, 300);
    EXPECT_EQ(m.MapServicePrice, 50);
    EXPECT_EQ(m.MapPicWidth, 700);
    EXPECT_EQ(m.MapPicHeight, 520);
    EXPECT_EQ(m.MapBR, 40);
    EXPECT_EQ(m.MapEQuality, 100);
    EXPECT_EQ(m.MapMarketPrice, 110);
    // Both counts follow the number of markers read, here 2.
    EXPECT_EQ(m.MapKolScenes, 2);
    EXPECT_EQ(m.MapLocLoaded, 2);
    ASSERT_EQ(m.MapMarkers.size(), 2);
    EXPECT_EQ(m.MapMarkers[0].Number, 1);
    EXPECT_EQ(m.MapMarkers[0].Left, 100);
    EXPECT_EQ(m.MapMarkers[0].Top, 50);
    // The file holds no tooltip text, so each tooltip is expected to be built from the marker
    // number.
    EXPECT_EQ(m.MapMarkers[0].ToolTip, QStringLiteral("Локация 1"));
    // A fractional position is kept as written, not rounded.
    EXPECT_EQ(m.MapMarkers[1].Top, 120.5);
    EXPECT_EQ(m.MapMarkers[1].ToolTip, QStringLiteral("Локация 2"));
    EXPECT_EQ(m.MapPicLeft(), 25);
    EXPECT_EQ(m.MapPicTop(), 30);

    // A load also sets the player's folder and base name and copies the bite setting of 40 into
    // BiteRollTicks.
    EXPECT_EQ(sw::playerState().MapFolder, QStringLiteral("pond"));
    EXPECT_EQ(sw::playerState().BaseName, QStringLiteral("Тихий пруд"));
    EXPECT_EQ(sw::mapState().BiteRollTicks, 40);
    // The scrambled file is read in memory: no plain twin is ever left beside it.
    EXPECT_FALSE(QFileInfo::exists(folder.abs(QStringLiteral("Data/Maps/pond/map_.cfg"))));
}

TEST(MapFile, LenientPercentSettings) {
    struct Case {
        const char* value;
        int expected;
    };
    // The percent settings never fail. Halves go to the even neighbour (12.5 gives 12, 13.5 gives
    // 14), a trailing "%" and a leading space are accepted, and empty or non-numeric text gives 0.
    const Case cases[] = {{"12.5", 12}, {"13.5", 14}, {"85%", 85}, {"", 0}, {"abc", 0}, {" 7.49", 7}};
    for (const Case& c : cases) {
        TempProgramFolder folder;
        // The same text goes into both the quality and the market setting, so one file checks
        // both.
        writeBase(folder, QStringLiteral("b"),
                  mapSettings(QStringLiteral("B"), 700, 520, QString::fromUtf8(c.value), QString::fromUtf8(c.value)) +
                      QStringList{QStringLiteral("!end")});
        map().LoadMap(QStringLiteral("b"));
        EXPECT_EQ(map().MapEQuality, c.expected) << c.value;
        EXPECT_EQ(map().MapMarketPrice, c.expected) << c.value;
    }
}

TEST(MapFile, MarkerSectionLimitsAndReloads) {
    TempProgramFolder folder;
    // 51 marker lines: the first 50 are placed, the 51st and "!loc>" are skipped as plain lines.
    writeBase(folder, QStringLiteral("many"), mapSettings() + markers(51) + QStringList{QStringLiteral("!end")});
    writeBase(folder, QStringLiteral("five"), mapSettings() + markers(5) + QStringList{QStringLiteral("!end")});
    writeBase(folder, QStringLiteral("three"), mapSettings() + markers(3) + QStringList{QStringLiteral("!end")});
    writeBase(folder, QStringLiteral("none"), mapSettings() + QStringList{QStringLiteral("!end")});

    // The marker count is capped at 50, and the scene count follows the cap.
    map().LoadMap(QStringLiteral("many"));
    EXPECT_EQ(map().MapMarkers.size(), 50);
    EXPECT_EQ(map().MapKolScenes, 50);

    // Five markers and then three must leave exactly three, which shows the list is replaced
    // rather than overwritten in place.
    map().LoadMap(QStringLiteral("five"));
    map().LoadMap(QStringLiteral("three"));
    EXPECT_EQ(map().MapMarkers.size(), 3);
    EXPECT_EQ(map().MapLocLoaded, 3);

    // A base without markers shows none of the previous base's.
    map().LoadMap(QStringLiteral("none"));
    EXPECT_TRUE(map().MapMarkers.isEmpty());
    EXPECT_EQ(map().MapKolScenes, 0);
}

// Once "!end" is reached, nothing further is parsed, not even a malformed marker, so no error is
// raised.
TEST(MapFile, NothingAfterEndIsRead) {
    TempProgramFolder folder;
    writeBase(folder, QStringLiteral("b"),
              mapSettings() + QStringList{QStringLiteral("!end"), QStringLiteral("!<loc"), QStringLiteral("x:y:z")});
    EXPECT_NO_THROW(map().LoadMap(QStringLiteral("b")));
    EXPECT_TRUE(map().MapMarkers.isEmpty());
}

TEST(MapFile, FailuresNameFileAndLineAndChangeNothing) {
    struct Case {
        const char* name;
        QStringList lines;
        int line;  // 0: not tied to a line
    };
    QStringList badRating = mapSettings();
    badRating[6] = QStringLiteral("Рейтинг:высокий");
    QStringList noColon = mapSettings();
    noColon[2] = QStringLiteral("без двоеточия");
    const Case cases[] = {
        {"rating is not a number", badRating + QStringList{QStringLiteral("!end")}, 7},
        {"setting without a value", noColon + QStringList{QStringLiteral("!end")}, 3},
        {"no end marker", mapSettings(), 16},
        {"marker number twice",
         mapSettings() + QStringList{QStringLiteral("!<loc"), QStringLiteral("1:1:1"), QStringLiteral("1:2:2"),
                                     QStringLiteral("!loc>"), QStringLiteral("!end")},
         18},
        {"marker position not a number",
         mapSettings() + QStringList{QStringLiteral("!<loc"), QStringLiteral("1:left:1"), QStringLiteral("!end")}, 17},
        {"marker with too few fields",
         mapSettings() + QStringList{QStringLiteral("!<loc"), QStringLiteral("1:1"), QStringLiteral("!end")}, 17},
    };
    for (const Case& c : cases) {
        TempProgramFolder folder;
        // A good base with two markers is loaded first, so that after each failure the test can
        // check nothing moved.
        writeBase(folder, QStringLiteral("good"), mapSettings(QStringLiteral("Good")) + markers(2) +
                                                      QStringList{QStringLiteral("!end")});
        writeBase(folder, QStringLiteral("bad"), c.lines);
        map().LoadMap(QStringLiteral("good"));
        try {
            map().LoadMap(QStringLiteral("bad"));
            // ADD_FAILURE does not stop the test, so the checks on unchanged state below still run
            // for this case.
            ADD_FAILURE() << c.name << ": no error";
        } catch (const sw::DataError& e) {
            EXPECT_TRUE(e.file().endsWith(QStringLiteral("map.cfg"))) << c.name;
            EXPECT_EQ(e.line(), c.line) << c.name << ": " << e.what();
        }
        // The player's folder and base name, the map's system name and its two markers must all
        // still be the good base's.
        EXPECT_EQ(sw::playerState().MapFolder, QStringLiteral("good")) << c.name;
        EXPECT_EQ(sw::playerState().BaseName, QStringLiteral("Good")) << c.name;
        EXPECT_EQ(map().MapSysName, QStringLiteral("good")) << c.name;
        EXPECT_EQ(map().MapMarkers.size(), 2) << c.name;
    }
}

// A missing picture makes the load fail and names index.jpg. A folder with no map.cfg fails and
// names that file.
TEST(MapFile, MissingFilesAreErrors) {
    TempProgramFolder folder;
    writeBase(folder, QStringLiteral("nopic"), mapSettings() + QStringList{QStringLiteral("!end")});
    QFile::remove(folder.abs(QStringLiteral("Data/Maps/nopic/index.jpg")));
    folder.mkdir(QStringLiteral("Data/Maps/nofile"));
    try {
        map().LoadMap(QStringLiteral("nopic"));
        ADD_FAILURE();
    } catch (const sw::DataError& e) {
        EXPECT_TRUE(e.file().endsWith(QStringLiteral("index.jpg")));
    }
    try {
        map().LoadMap(QStringLiteral("nofile"));
        ADD_FAILURE();
    } catch (const sw::DataError& e) {
        EXPECT_TRUE(e.file().endsWith(QStringLiteral("map.cfg")));
    }
}

// A name counts as installed only if it matches a folder directly under Data/Maps, without regard
// to case, or if it is "home" in any case. A plain file, an empty name, "." or "..", relative or
// absolute escapes, backslashes and a drive prefix are all refused.
TEST(InstalledBase, OnlyFoldersUnderMapsOrHome) {
    TempProgramFolder folder;
    writeBase(folder, QStringLiteral("oka"), mapSettings() + QStringList{QStringLiteral("!end")});
    folder.write(QStringLiteral("Data/Maps/afile"), {QStringLiteral("x")});
    // A base file outside \Data\Maps\ that a crafted name could reach.
    writeBase(folder, QStringLiteral("../../Outside"), mapSettings() + QStringList{QStringLiteral("!end")});

    struct Case {
        const char* name;
        bool installed;
    };
    const Case cases[] = {{"oka", true},          {"OKA", true},          {"home", true},
                          {"Home", true},         {"volga", false},       {"afile", false},
                          {"", false},            {".", false},           {"..", false},
                          {"../../Outside", false}, {"oka/..", false},    {"/etc", false},
                          {"..\\..\\Outside", false}, {"c:oka", false}};
    for (const Case& c : cases)
        EXPECT_EQ(sw::isInstalledBase(QString::fromUtf8(c.name)), c.installed) << c.name;

    // A crafted name is refused before any file is opened; nothing changes.
    sw::playerState().MapFolder = QStringLiteral("home");
    EXPECT_THROW(map().LoadMap(QStringLiteral("../../Outside")), sw::DataError);
    // A well-formed name with no folder behind it is refused in the same way as a crafted one.
    EXPECT_THROW(map().LoadMap(QStringLiteral("volga")), sw::DataError);
    EXPECT_EQ(sw::playerState().MapFolder, QStringLiteral("home"));
}
