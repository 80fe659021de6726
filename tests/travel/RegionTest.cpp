// The region window: filling it with a region, the grid cell and the arrows, moving to a
// neighbour, the unofficial ticket, and the description panel.
#include "support/MainRoadFixture.h"

#include "state/RegionState.h"
#include "state/WorldState.h"
#include "travel/Region.h"

namespace mainroad {
namespace {

// The fixture builds a 3×3 world grid and seven regions. Only rostov, at index 7, has bases, and
// it has three.
class RegionTest : public MainRoadTest {
protected:
    RegionTest() {
        auto& g = sw::worldState();
        // piter  ural     krasnoyarsk
        // moskva none     tomsk
        // kuban  rostov   nowhere
        setGrid({{{"piter", "ural", "krasnoyarsk"}, {"moskva", "none", "tomsk"}, {"kuban", "rostov", "nowhere"}}});
        // Slot 0 is a placeholder so that region indices count from 1. RegionCount leaves it out:
        // 8 entries, count 7.
        g.Regions = std::vector<sw::RegionEntry>(1);
        for (const char* name : {"piter", "ural", "krasnoyarsk", "moskva", "tomsk", "kuban", "rostov"}) {
            sw::RegionEntry r;
            r.SysName = QString::fromLatin1(name);
            r.Name = QStringLiteral("Область ") + r.SysName;
            g.Regions.push_back(r);
        }
        g.RegionCount = static_cast<std::int32_t>(g.Regions.size()) - 1;
        sw::RegionEntry& rostov = g.Regions[7];
        rostov.Maps.push_back({QStringLiteral("Домашний пруд"), QStringLiteral("home"), 20, 4800, 3900,
                               QStringLiteral("Пруд за домом"), 5});
        rostov.Maps.push_back({QStringLiteral("Станица"), QStringLiteral("veshenskaya"), 130, 2400, 5400,
                               QStringLiteral("Тихий Дон"), 330});
        rostov.Maps.push_back({QStringLiteral("Глубокая"), QStringLiteral("glubokaya"), 70, 6600, 5100,
                               QStringLiteral("Ямы"), 150});
        rostov.MapCount = 3;
    }
    // Grid cells count from 1 with row 1 on top, while the arrays count from 0, hence the −1.
    void setGrid(const std::array<std::array<const char*, 3>, 3>& cells) {  // rows top to bottom
        for (int r = 1; r <= 3; ++r)
            for (int c = 1; c <= 3; ++c)
                sw::worldState().WorldGrid[r][c] = QString::fromLatin1(cells[r - 1][c - 1]);
    }
    // The letters come in the fixed order U, D, L, R, so one string compares all four arrows at
    // once.
    static QString arrows() {
        const auto& g = sw::regionState();
        QString s;
        if (g.ArrUpVisible) s += u'U';
        if (g.ArrDownVisible) s += u'D';
        if (g.ArrLeftVisible) s += u'L';
        if (g.ArrRightVisible) s += u'R';
        return s;
    }
    // ShowRegion loads the region. ScanWorldMass then finds its grid cell and sets WorldRow,
    // WorldCol and the arrows.
    static void show(const char* region) {
        GameFunc::ShowRegion(QString::fromLatin1(region));
        RegionLogic::ScanWorldMass();
    }
};

TEST_F(RegionTest, ShowRegionLoadsPictureAndOneButtonPerBase) {
    // Buttons count from 1. Each takes its position from its base's Left and Top fields and its
    // caption from the base name.
    GameFunc::ShowRegion(QStringLiteral("rostov"));
    const auto& g = sw::regionState();
    EXPECT_EQ(g.TripRegionIndex, 7);
    EXPECT_EQ(g.RegionPicture, QStringLiteral("\\data\\regions\\rostov.jpg"));
    ASSERT_EQ(g.RegionButtonCount, 3);
    EXPECT_EQ(g.RegionButtons[1].Left, 4800);
    EXPECT_EQ(g.RegionButtons[1].Top, 3900);
    EXPECT_EQ(g.RegionButtons[3].Caption, QStringLiteral("Глубокая"));
    EXPECT_EQ(RegionLogic::Caption(), QStringLiteral("Область rostov"));

    // The comparison is exact: another spelling is no region, and the buttons go.
    GameFunc::ShowRegion(QStringLiteral("Rostov"));
    // Only the buttons are cleared; the index and picture of the region shown before stay.
    EXPECT_EQ(g.TripRegionIndex, 7);
    EXPECT_EQ(g.RegionPicture, QStringLiteral("\\data\\regions\\rostov.jpg"));
    EXPECT_EQ(g.RegionButtonCount, 0);
}

TEST_F(RegionTest, ArrowsLeadOnlyToCellsThatAreNotNone) {
    struct Case {
        const char* region;
        int row, col;
        const char* arrows;
    };
    // There is an arrow to every neighbour on the grid except a "none" cell. A cell that names no
    // region still gets one.
    const Case cases[] = {
        {"piter", 1, 1, "DR"},       // corner: two at most
        {"ural", 1, 2, "LR"},        // the cell below is "none"
        {"tomsk", 2, 3, "UD"},       // "nowhere" below names no region, still an arrow; "none" left
        {"rostov", 3, 2, "LR"},      // "none" above
        {"moskva", 2, 1, "UD"},      // "none" to the right
        {"krasnoyarsk", 1, 3, "DL"},
    };
    for (const auto& c : cases) {
        show(c.region);
        EXPECT_EQ(sw::regionState().WorldRow, c.row) << c.region;
        EXPECT_EQ(sw::regionState().WorldCol, c.col) << c.region;
        EXPECT_EQ(arrows(), QString::fromLatin1(c.arrows)) << c.region;
    }
}

TEST_F(RegionTest, TheLaterOfTwoCellsWins) {
    // rostov appears at (1,1) and at (3,2). The scan keeps the later match, whose only neighbour
    // that is not "none" is kuban to the left.
    setGrid({{{"rostov", "ural", "none"}, {"moskva", "none", "tomsk"}, {"kuban", "rostov", "none"}}});
    show("rostov");
    EXPECT_EQ(sw::regionState().WorldRow, 3);
    EXPECT_EQ(sw::regionState().WorldCol, 2);
    EXPECT_EQ(arrows(), QStringLiteral("L"));
}

TEST_F(RegionTest, MovingFollowsTheGridAndANamelessCellKeepsTheRegion) {
    auto& g = sw::regionState();
    show("rostov");
    // kuban has no bases, so its window shows no buttons.
    ASSERT_TRUE(RegionLogic::Move(RegionLogic::Direction::Left));
    RegionLogic::ScanWorldMass();
    EXPECT_EQ(RegionLogic::Caption(), QStringLiteral("Область kuban"));
    EXPECT_EQ(g.RegionButtonCount, 0);

    show("tomsk");
    // Move reports true here, but with no region of that name the window keeps tomsk's picture,
    // caption and arrows.
    ASSERT_TRUE(RegionLogic::Move(RegionLogic::Direction::Down));  // "nowhere"
    RegionLogic::ScanWorldMass();
    EXPECT_EQ(g.RegionPicture, QStringLiteral("\\data\\regions\\tomsk.jpg"));
    EXPECT_EQ(RegionLogic::Caption(), QStringLiteral("Область tomsk"));
    EXPECT_EQ(arrows(), QStringLiteral("UD"));

    show("piter");
    // There is no row above row 1, so Move reports false and the window is unchanged.
    EXPECT_FALSE(RegionLogic::Move(RegionLogic::Direction::Up));  // off the grid
    EXPECT_EQ(RegionLogic::Caption(), QStringLiteral("Область piter"));
}

TEST_F(RegionTest, AnUnofficialTicketBindsToTheRegionUntilTheWayBack) {
    auto& g = sw::regionState();
    show("rostov");
    g.HasUnofficialTicket = true;
    // The ticket ties the player to the region. BackToBase drops it, and moving works again.
    EXPECT_FALSE(RegionLogic::Move(RegionLogic::Direction::Right));
    EXPECT_EQ(RegionLogic::Caption(), QStringLiteral("Область rostov"));
    RegionLogic::BackToBase();
    EXPECT_FALSE(g.HasUnofficialTicket);
    EXPECT_TRUE(RegionLogic::Move(RegionLogic::Direction::Right));
}

TEST_F(RegionTest, BaseButtonsRememberTheChoice) {
    show("rostov");
    // The click stores the button's index, here 2, which is veshenskaya.
    RegionLogic::BaseButtonClick(2);
    EXPECT_EQ(sw::regionState().TripMapIndex, 2);
}

TEST_F(RegionTest, DescriptionPanelGoesToTheHalfAwayFromALowButton) {
    auto& g = sw::regionState();
    show("rostov");
    g.RegionButtons[1].Top = 5000;  // not low: the panel stays where it was
    EXPECT_EQ(RegionLogic::DescPanelLeft(1, 777, 9615), 777);
    // Buttons 2 and 3 are low. Button 2 is on the left (Left 2400), so the panel goes right to
    // 5560; button 3 is on the right (Left 6600), so it goes left to 360.
    EXPECT_EQ(RegionLogic::DescPanelLeft(2, 777, 9615), 5560);  // left half, top 5400
    EXPECT_EQ(RegionLogic::DescPanelLeft(3, 777, 9615), 360);   // right half, top 5100
    EXPECT_EQ(RegionLogic::DescPanelLeft(9, 777, 9615), 777);   // no such button
}

TEST_F(RegionTest, DescriptionPanelSlidesInStepsOf130) {
    bool done = false;
    int top = 7217;
    int steps = 0;
    while (!done && steps < 100) {
        top = RegionLogic::DescUpStep(top, done);
        ++steps;
    }
    EXPECT_EQ(top, RegionLogic::kDescShownTop);
    EXPECT_EQ(steps, 13);  // 12 moves of 130 pass 5760, the 13th step settles on it
    steps = 0;
    done = false;
    // On the way down from 5760, twelve moves of 130 reach 7320, past 7217, so again the 13th call
    // settles on 7217.
    while (!done && steps < 100) {
        top = RegionLogic::DescDownStep(top, 7217, done);
        ++steps;
    }
    EXPECT_EQ(top, 7217);
    EXPECT_EQ(steps, 13);
}

}  // namespace
}  // namespace mainroad
