// The fishing screen's view model: where the panels, the echo sounder's faces, the landing net
// and the needs bars are painted for what the session means, and the panels' slides with
// their timers.
#include <gtest/gtest.h>

#include <QRect>
#include <vector>

#include "fishing/screens/SceneView.h"
#include "platform/GameTimers.h"
#include "state/GameState.h"

namespace {

// Resets the shared game state before and after each test, so the echo sounder and landing net
// fields set by one test cannot carry into the next.
class SceneViewTest : public ::testing::Test {
protected:
    void SetUp() override { sw::resetGameState(); }
    void TearDown() override { sw::resetGameState(); }
};

// Runs a panel's slide to its end; the names of the timers that ticked, in order.
QStringList slide(sw::Scheduler& s) {
    // Sync lines the scheduler up with the view's timers before any time passes. Forty periods
    // outlast every slide here (seven ticks at most), and a stopped timer adds no names, so the
    // list holds exactly the slide's ticks.
    QStringList ticked;
    s.Sync();
    for (int n = 0; n < 40; ++n) ticked += s.Advance(SceneView::SlidePeriod);
    return ticked;
}

TEST_F(SceneViewTest, TheCatchConsoleSlidesShutAndOpenWithItsTabAndLines) {
    SceneView view;
    sw::Scheduler s(view.timers());
    EXPECT_TRUE(view.consoleOpen());
    // The tab top is the console top plus 46, so it moves with the panel: 8 + 46 = 54 when open,
    // -44 + 46 = 2 when shut.
    EXPECT_EQ(view.consoleTop(), 8);
    EXPECT_EQ(view.consoleTabTop(), 54);
    // Line tops are the console top plus 4, then 13 apart: 8 + 4 = 12, 25, 38; when shut, -44 + 4
    // = -40 and -40 + 26 = -14.
    EXPECT_EQ((std::vector<int>{view.consoleLineTop(1), view.consoleLineTop(2), view.consoleLineTop(3)}),
              (std::vector<int>{12, 25, 38}));
    // Every line stands inside the panel, the third one too, wherever the panel is.
    const auto linesInside = [&view] {
        // Lines are 450 wide at x 10 inside a 470-wide panel at x 0, so only the vertical fit
        // depends on where the console stands.
        const QRect panel(0, view.consoleTop(), 470, SceneView::ConsoleHeight);
        for (int line = 1; line <= 3; ++line)
            if (!panel.contains(QRect(10, view.consoleLineTop(line), 450, SceneView::ConsoleLineHeight)))
                return false;
        return true;
    };
    EXPECT_TRUE(linesInside());

    view.toggleConsole();
    s.Sync();
    // The first tick comes only after 50, not 49, and it moves the console top from 8 to -2.
    EXPECT_TRUE(s.Advance(49).isEmpty());
    EXPECT_EQ(s.Advance(1), QStringList{QStringLiteral("consoleShutting")});
    EXPECT_EQ(view.consoleTop(), -2);
    view.toggleConsole();  // ignored while it slides
    QStringList ticked = slide(s);
    // That early tick and these five make six ticks for the 52 pixels from 8 to -44. No
    // consoleOpening appears, which is how the ignored toggle shows.
    EXPECT_EQ(ticked, QStringList(5, QStringLiteral("consoleShutting")));
    EXPECT_FALSE(view.consoleOpen());
    EXPECT_EQ(view.consoleTop(), -44);
    EXPECT_EQ(view.consoleTabTop(), 2);
    EXPECT_EQ(view.consoleLineTop(1), -40);
    EXPECT_EQ(view.consoleLineTop(3), -14);
    EXPECT_TRUE(linesInside());

    view.toggleConsole();
    ticked = slide(s);
    // Opening takes six ticks as well, from -44 back to 8.
    EXPECT_EQ(ticked, QStringList(6, QStringLiteral("consoleOpening")));
    EXPECT_EQ(view.consoleTop(), 8);
    EXPECT_EQ(view.consoleLineTop(2), 25);
}

TEST_F(SceneViewTest, ThePeopleListSlidesToTheEdgeAndBack) {
    SceneView view;
    sw::Scheduler s(view.timers());
    EXPECT_EQ(view.peopleLeft(), 480);
    // The list's left edge stays 32 to the right of the panel's: 480 + 32 = 512, and when shut 608
    // + 32 = 640.
    EXPECT_EQ(view.peopleListLeft(), 512);
    view.togglePeople();
    s.Sync();
    EXPECT_TRUE(s.Advance(49).isEmpty());
    EXPECT_EQ(s.Advance(1), QStringList{QStringLiteral("peopleShutting")});
    view.togglePeople();  // ignored while it slides
    // One early tick and six more give seven for the 128 pixels from 480 to 608; opening also
    // takes seven.
    EXPECT_EQ(slide(s), QStringList(6, QStringLiteral("peopleShutting")));
    EXPECT_EQ(view.peopleLeft(), 608);
    EXPECT_EQ(view.peopleListLeft(), 640);
    view.togglePeople();
    EXPECT_EQ(slide(s), QStringList(7, QStringLiteral("peopleOpening")));
    EXPECT_EQ(view.peopleLeft(), 480);
}

TEST_F(SceneViewTest, EachEchoSounderLayoutHasItsFace) {
    struct Case {
        sw::EchoLayout layout;
        QString face;
        QPoint at, depthAt;
        QRect box;
        bool sweep;
    };
    const std::vector<Case> cases{
        {sw::EchoLayout::DepthScan, "\\images\\interface\\ec1.gif", {224, 256}, {280, 336}, {}, false},
        {sw::EchoLayout::Waterscan, "\\images\\interface\\ec2.gif", {152, 224}, {184, 272}, {194, 310, 254, 81}, false},
        {sw::EchoLayout::Fishfinder, "\\images\\interface\\ec3.gif", {144, 168}, {392, 200}, {224, 336, 222, 80}, true},
    };
    auto& g = sw::echoState();
    for (const auto& c : cases) {
        g.EchoSounderLayout = c.layout;
        g.EchoSounderShown = false;
        // Shown is cleared on every pass, so the switched-off check runs for each layout and not
        // only the first.
        EXPECT_TRUE(SceneView::shownEchoFace().picture.isEmpty()) << "nothing while it is switched off";
        g.EchoSounderShown = true;
        const SceneView::EchoFace f = SceneView::shownEchoFace();
        EXPECT_EQ(f.picture, c.face);
        EXPECT_EQ(f.at, c.at);
        EXPECT_EQ(f.depthAt, c.depthAt);
        EXPECT_EQ(f.profileBox, c.box);
        // A profile picture comes exactly when the layout has a profile box; the depth scan has
        // neither.
        EXPECT_EQ(f.profilePicture.isEmpty(), c.box.isNull());
        EXPECT_EQ(f.sweep, c.sweep);
    }
}

TEST_F(SceneViewTest, TheProfileClickIsWrittenInTheBoxScale) {
    auto& g = sw::echoState();
    g.EchoSounderShown = true;
    g.EchoSounderLayout = sw::EchoLayout::Waterscan;  // a box of 254 x 81
    g.Profile.ScaleWidth = 254 * 2;
    g.Profile.ScaleHeight = 162;
    // The click is scaled by the profile's scale over the box size: 10 × 508 / 254 = 20 and 40 ×
    // 162 / 81 = 80.
    EXPECT_EQ(SceneView::profilePointText(QPoint(10, 40)), QStringLiteral("20 : 80"));
    g.Profile.ScaleWidth = 0;  // no profile drawn: the box's own pixels
    EXPECT_EQ(SceneView::profilePointText(QPoint(10, 40)), QStringLiteral("10 : 40"));
}

TEST_F(SceneViewTest, TheLandingNetReachesOutAndComesBackOverWhereItDipped) {
    auto& g = sw::sceneControlState();
    // Right after the reset the net stands at x 320 with top 480; every step below keeps the same
    // 60 by 130 size.
    EXPECT_EQ(SceneView::landingNetRect(), QRect(320, 480, 60, 130)) << "at rest beside the bar";
    g.LandingNetAt = 222;
    // From step 0 the top rises by 10, 10, 10, 20, 15 and 15 to reach 400 at step 6. It then falls
    // by 15, 10, 10, 15 and 30 back to 480 at step 11, while x stays at LandingNetAt.
    const std::vector<int> tops{480, 470, 460, 450, 430, 415, 400, 415, 425, 435, 450, 480};
    for (int step = 0; step <= 11; ++step) {
        g.LandingNetStep = step;
        EXPECT_EQ(SceneView::landingNetRect(), QRect(222, tops[static_cast<std::size_t>(step)], 60, 130)) << step;
    }
}

TEST_F(SceneViewTest, ANeedsBarIsOnePixelALevel) {
    EXPECT_EQ(SceneView::needsBarWidth(0), 0);
    EXPECT_EQ(SceneView::needsBarWidth(70), 70);
    EXPECT_EQ(SceneView::needsBarWidth(100), 100);
    // The width is the level clamped to 0..100: 130 gives 100 and -5 gives 0.
    EXPECT_EQ(SceneView::needsBarWidth(130), 100);
    EXPECT_EQ(SceneView::needsBarWidth(-5), 0);
}

}  // namespace
