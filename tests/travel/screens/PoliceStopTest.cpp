// A drunk driver stopped on the real screens: the fine stands over the travel map, which stays
// behind it, keeps the notice in front when it is clicked, and goes on with the journey however
// the notice is closed.
#include "base/screens/WalkFixture.h"

#include <QLabel>
#include <QTest>
#include <functional>

#include "platform/Random.h"
#include "platform/screens/Look.h"
#include "state/ClockState.h"
#include "state/PlayerState.h"
#include "state/RegionState.h"
#include "state/TravelState.h"
#include "travel/Trip.h"
#include "travel/screens/RegionForm.h"
#include "travel/screens/TripScreens.h"

namespace mainroad {
namespace {

using namespace Qt::StringLiterals;

using PoliceStopTest = WalkTest;

TEST_F(PoliceStopTest, TheFineStandsOverTheJourneyWhichGoesOnAfterIt) {
    auto& travel = sw::travelState();
    auto& clock = sw::clockState();
    auto& player = sw::playerState();
    RegionForm& region = openRegionWindow();
    ASSERT_TRUE(region.isVisible());
    ASSERT_GE(region.But_Base.size(), 3u);

    // By car to another base of the region.
    travel.CarClass = u"bad"_s;
    sw::setMoney(100000);
    const auto& buttons = sw::regionState().RegionButtons;
    const int target = buttons[1].Caption == player.BaseName ? 2 : 1;
    region.BaseButtonClick(target);
    TripSelect::instance().TransportClick(u"car"_s);
    ASSERT_TRUE(region.Frame1->isVisible());
    emit region.VoucherLabel[1]->clicked();
    MoveToBase& map = MoveToBase::instance();
    ASSERT_TRUE(clock.IsTravelling);
    ASSERT_TRUE(map.isVisible());

    Gibdd& police = Gibdd::instance();
    const struct {
        const char* way;
        std::function<void()> close;
    } ways[] = {
        {"a click on the notice", [&] { QTest::mouseClick(&police, Qt::LeftButton, {}, QPoint(40, 40)); }},
        {"the window's close", [&] { static_cast<QWidget&>(police).close(); }},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        player.Alcohol = 40;
        sw::setRandomSource(std::make_unique<sw::ScriptedRandom>(std::vector<double>{0.99}));
        ASSERT_EQ(Trip::JourneyTick(), Trip::Tick::PoliceStopped);
        const int top = travel.MarkerTop;

        // The fine over the map, which stays where it was.
        EXPECT_TRUE(map.isVisible());
        ASSERT_TRUE(police.isVisible());
        EXPECT_TRUE(QTest::qWaitForWindowActive(&police));
        EXPECT_EQ(police.Label2->text(), u"500\u00a0y.e."_s);
        // A click on the map behind gives the notice the focus back.
        map.activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([&] { return police.isActiveWindow(); }, 2000));
        EXPECT_TRUE(police.isVisible());
        EXPECT_FALSE(travel.JourneyTimerEnabled);

        w.close();
        EXPECT_FALSE(police.isVisible());
        EXPECT_TRUE(map.isVisible());
        EXPECT_TRUE(clock.IsTravelling && clock.ClockEnabled && travel.JourneyTimerEnabled);
        sw::setRandomSource(std::make_unique<sw::ScriptedRandom>(std::vector<double>{0.0, 0.0}));
        EXPECT_EQ(Trip::JourneyTick(), Trip::Tick::Moving);
        EXPECT_LT(travel.MarkerTop, top);
    }
}

}  // namespace
}  // namespace mainroad
