// The bottom under a rod and the score of the groundbait lying there.
#include <tuple>

#include "BiteFixture.h"
#include "state/MapState.h"

namespace bites {
namespace {

using BottomTypeTest = BiteFixture;

// Depths of a location, row 1 first; the rod's own depth is what the caller passes.
void setRows(const std::vector<std::vector<int>>& rows) {
    // Needs at least one row, because the width is read from rows[0]. The grid is 1-based, so
    // section (r, c) takes rows[r - 1][c - 1].
    auto& g = sw::mapState();
    const int h = static_cast<int>(rows.size());
    const int w = static_cast<int>(rows[0].size());
    g.CurrentMap.LocDimensionY = h;
    g.CurrentMap.LocDimensionX = w;
    g.DepthGrid.reset(h, w);
    for (int r = 1; r <= h; ++r)
        for (int c = 1; c <= w; ++c) g.DepthGrid.at(r, c).Depth = rows[r - 1][c - 1];
}

// x is the column and y the row of the rod's section. depth is the rod's own depth. bottom is the
// expected result: empty, "yama" or "perepad".
struct BottomCase {
    const char* what;
    std::vector<std::vector<int>> rows;
    std::int32_t x, y, depth;
    const char* bottom;
};

// The cases show the following rules. A pit is a section deeper than both neighbours in its row,
// or deeper than both neighbours in its column. An edge column has only one neighbour in its row
// and so cannot form a pit across. A drop-off needs the two sections in one direction to both
// differ from the rod's depth by at least 50 cm. Column 2 has no second section to its left. When
// both a pit and a drop-off apply, the pit wins.
TEST_F(BottomTypeTest, PitsAndDropOffs) {
    // A 5 x 7 location `base` cm deep with some sections (row, column, depth) set apart.
    auto grid = [](int base, std::initializer_list<std::tuple<int, int, int>> cells) {
        std::vector<std::vector<int>> rows(5, std::vector<int>(7, base));
        for (auto [r, c, d] : cells) rows[r - 1][c - 1] = d;
        return rows;
    };
    const std::vector<BottomCase> cases = {
        {"flat bottom", grid(100, {}), 4, 3, 100, ""},
        {"deeper than both neighbours across", grid(100, {}), 4, 3, 101, "yama"},
        {"pit along the column", grid(100, {{3, 3, 300}, {3, 5, 300}}), 4, 3, 150, "yama"},
        {"first column has no pit across", grid(150, {{3, 2, 100}}), 1, 3, 150, ""},
        {"last column has no pit across", grid(150, {{3, 6, 100}}), 7, 3, 150, ""},
        {"pit and drop-off: the pit wins", grid(100, {}), 3, 3, 150, "yama"},
        {"shelf differing by exactly 50 cm", grid(150, {{1, 1, 100}, {1, 2, 100}}), 3, 1, 150,
         "perepad"},
        {"shelf differing by 49 cm", grid(149, {{1, 1, 100}, {1, 2, 100}}), 3, 1, 149, ""},
        {"shelf of two sections 1 cm apart", grid(500, {{1, 1, 100}, {1, 2, 101}}), 3, 1, 500, ""},
        {"second column cannot look two to the left", grid(300, {{1, 1, 0}}), 2, 1, 300, ""},
        {"drop-off to the right", grid(100, {{2, 5, 30}, {2, 6, 30}}), 4, 2, 100, "perepad"},
        {"drop-off downward", grid(250, {{2, 4, 300}, {3, 4, 300}}), 4, 1, 250, "perepad"},
        {"drop-off upward", grid(100, {{1, 4, 30}, {2, 4, 30}}), 4, 3, 100, "perepad"},
        {"section outside the grid", grid(100, {}), 9, 3, 100, ""},
    };
    // setRows replaces the whole grid, so each case starts from its own depths.
    for (const BottomCase& c : cases) {
        setRows(c.rows);
        rod().SpCurSecX = c.x;
        rod().SpCurSecY = c.y;
        EXPECT_EQ(rod().AdvancedScanDepht(c.depth), QString::fromLatin1(c.bottom)) << c.what;
    }
}

// Adding up the cases gives these parts. A liked base is +3 and an unlisted one -1. A listed aroma
// is +17 for each listing, -15 otherwise. A listed additive at 100 % is +3, at 89 % +2, and an
// unlisted one adds 0. "none" and the empty string add 0 for aroma and additive.
TEST_F(BottomTypeTest, GroundbaitScore) {
    auto& p = prefs();
    p.NasadkaList[1] = {QStringLiteral("опарыш"), 100, QStringLiteral("bio")};
    struct Case {
        const char* what;
        QString aromat, korm, osnova;
        std::int32_t score;
    };
    // Matching against the lists ignores letter case, but only the exact lower-case "none" means
    // no aroma. That is why "None" costs the full -15 penalty.
    const std::vector<Case> cases = {
        {"liked base, nothing else", "none", "none", "гречка", 3},
        {"empty additive and aroma count as none", "", "", "гречка", 3},
        {"base and aroma the species does not list", "ваниль", "none", "манка", -16},
        {"liked base, aroma and additive at 100 %", "анис", "опарыш", "гречка", 8},
        {"letter case does not matter", "АНИС", "Опарыш", "ГРЕЧКА", 8},
        {"None is an aroma name like any other", "None", "none", "гречка", -12},
        {"unlisted additive adds nothing", "none", "мотыль", "манка", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rod().CheckPlusMinusPrikormka(1, c.aromat, c.korm, c.osnova), c.score) << c.what;

    // A second listing of the same aroma, in other letter case, adds 17 again.
    p.AromatList << QStringLiteral("Анис");
    p.AromatListCount = 2;
    EXPECT_EQ(rod().CheckPlusMinusPrikormka(1, QStringLiteral("анис"), QStringLiteral("none"),
                                            QStringLiteral("гречка")),
              3 + 34 - 15)
        << "an aroma listed twice counts twice";

    p.NasadkaList[1].NasadkaPercent = 89;
    EXPECT_EQ(rod().CheckPlusMinusPrikormka(1, QStringLiteral("none"), QStringLiteral("опарыш"),
                                            QStringLiteral("гречка")),
              3 + 2);

    // Species 6 has no table, so the score is 0.
    EXPECT_EQ(rod().CheckPlusMinusPrikormka(6, QStringLiteral("анис"), QStringLiteral("none"),
                                            QStringLiteral("гречка")),
              0)
        << "no such species";
    p.OsnovaListCount = 4;  // a count beyond its list is a fault: the partial score is dropped
    EXPECT_EQ(rod().CheckPlusMinusPrikormka(1, QStringLiteral("анис"), QStringLiteral("none"),
                                            QStringLiteral("гречка")),
              0);
}

// ScanGlubina takes (x, y) and reads DepthGrid.at(y, x). Column 6 lies past the 5 columns of the
// fixture grid and throws.
TEST_F(BottomTypeTest, SectionDepth) {
    sw::mapState().DepthGrid.at(2, 4).Depth = 333;
    EXPECT_EQ(rod().ScanGlubina(4, 2), 333);
    EXPECT_THROW(rod().ScanGlubina(6, 2), std::out_of_range);
}

}  // namespace
}  // namespace bites
