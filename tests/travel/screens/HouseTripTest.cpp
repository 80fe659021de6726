// A trip to the player's house on the real screens: the transport chooser closed without a
// choice, whichever way, drops the free house trip, and the region window then tells the
// truth: its caption, its buttons and where they lead are one region's.
#include "base/screens/WalkFixture.h"

#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <functional>

#include "platform/screens/PictureButton.h"
#include "state/ClockState.h"
#include "state/RegionState.h"
#include "state/TravelState.h"
#include "state/WorldState.h"
#include "travel/Trip.h"
#include "travel/screens/PropertyScreens.h"
#include "travel/screens/RegionForm.h"
#include "travel/screens/TripScreens.h"

namespace mainroad {
namespace {

using namespace Qt::StringLiterals;

using HouseTripTest = WalkTest;

TEST_F(HouseTripTest, TheChooserClosedAnyWayDropsTheTripAndTheRegionWindowStaysOneRegion) {
    auto& regionState = sw::regionState();
    auto& world = sw::worldState();
    auto& travel = sw::travelState();
    auto& clock = sw::clockState();
    RegionForm& region = openRegionWindow();
    ASSERT_TRUE(region.isVisible());
    const int home = regionState.TripRegionIndex;

    // A house at a paid base of another region.
    int houseRegion = 0, houseMap = 0;
    for (int r = 1; r <= world.RegionCount && houseRegion == 0; ++r) {
        const sw::RegionEntry& e = world.Regions[static_cast<std::size_t>(r)];
        for (int j = 1; r != home && j <= e.MapCount && houseMap == 0; ++j)
            if (const QString& f = e.Maps[static_cast<std::size_t>(j)].MapFolder; f != u"home" && f != u"kashirka")
                houseRegion = r, houseMap = j;
    }
    ASSERT_GT(houseRegion, 0);
    const sw::RegionEntry& there = world.Regions[static_cast<std::size_t>(houseRegion)];
    const sw::RegionMap& houseBase = there.Maps[static_cast<std::size_t>(houseMap)];
    travel.Houses.push_back({houseBase.MapFolder, 60000, houseBase.Name});
    travel.HouseCount = 1;

    TripSelect& chooser = TripSelect::instance();
    QWidget elsewhere;
    const struct {
        const char* way;
        std::function<void()> close;
    } ways[] = {
        {"«Закрыть»", [&] { emit chooser.Label4->clicked(); }},
        {"the window's frame", [&] { static_cast<QWidget&>(chooser).close(); }},
        {"another window taking the focus",
         [&] {
             elsewhere.show();
             elsewhere.activateWindow();
             EXPECT_TRUE(QTest::qWaitFor([&] { return !chooser.isVisible(); }, 2000));
             elsewhere.hide();
         }},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        MyNedvizh& houses = MyNedvizh::instance();
        houses.Open();
        ASSERT_EQ(houses.List1->count(), 1);
        emit houses.Label2->clicked();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&chooser));
        EXPECT_TRUE(travel.TripToOwnHouse);
        w.close();
        EXPECT_FALSE(chooser.isVisible());
        EXPECT_FALSE(travel.TripToOwnHouse);

        // The window shows the house's region: its caption, and buttons that name its bases.
        EXPECT_EQ(region.windowTitle(), there.Name);
        ASSERT_EQ(static_cast<int>(region.But_Base.size()) - 1, there.MapCount);
        for (int j = 1; j <= there.MapCount; ++j) {
            region.BaseButtonMouseMove(j);
            EXPECT_EQ(region.LRegName->text(), there.Maps[static_cast<std::size_t>(j)].Name);
        }
        // A button leads to the base it names, at that base's price, and is paid for again.
        region.BaseButtonClick(houseMap);
        ASSERT_TRUE(chooser.isVisible());
        chooser.TransportClick(u"plane"_s);
        ASSERT_TRUE(region.Frame1->isVisible());
        ASSERT_NE(Trip::Destination(), nullptr);
        EXPECT_EQ(Trip::Destination()->Name, houseBase.Name);
        EXPECT_EQ(region.VoucherLabel[1]->text(), u"%1\u00a0y.e."_s.arg(houseBase.Price));
        emit region.Label7->clicked();
        EXPECT_FALSE(clock.IsTravelling);
    }
}

}  // namespace
}  // namespace mainroad
