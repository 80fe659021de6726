// The bar on the real screens with other players: online its people list is the room's, drawn
// in the window as the server's messages come and go, with the ignore mark and the level of
// the player picked; and a journey on the unofficial ticket bought in the bar leaves the bar
// (its chatter, its fast clock for a drunk, its room on the server) before the road.
#include "WalkFixture.h"

#include <QListWidget>
#include <QTest>
#include <memory>

#include "base/screens/Bar.h"
#include "base/screens/BarTraders.h"
#include "base/screens/Baza.h"
#include "online/OnlineClient.h"
#include "platform/GameEvents.h"
#include "platform/screens/PictureButton.h"
#include "state/AiState.h"
#include "state/BaseLifeState.h"
#include "state/ClockState.h"
#include "state/ConfigState.h"
#include "state/OnlineState.h"
#include "state/PlayerState.h"
#include "state/RegionState.h"
#include "state/TravelState.h"
#include "state/WorldState.h"
#include "support/ServerFixture.h"
#include "travel/Trip.h"
#include "travel/screens/MapLarge.h"
#include "travel/screens/RegionForm.h"
#include "travel/screens/TripScreens.h"
#include "world/GameClock.h"

namespace mainroad {
namespace {

using namespace Qt::StringLiterals;

constexpr int kWaitMs = 5000;

class BarOnlineTest : public WalkTest {
protected:
    void TearDown() override {
        Online::ResetConnection();
        WalkTest::TearDown();
    }

    void goOnline() { ASSERT_TRUE(sw::test::connectTheGame(server)); }
    // Another player of the game's base, sitting in its bar.
    std::unique_ptr<sw::test::RawClient> inTheBar(const QString& name, int level) {
        auto peer = std::make_unique<sw::test::RawClient>(server.port());
        EXPECT_TRUE(peer->identify(name, sw::playerState().BaseName, level));
        EXPECT_TRUE(peer->send({u"location"_s, {sw::playerState().BaseName, u"555"_s}}));
        EXPECT_TRUE(peer->sync());
        return peer;
    }
    void enterTheBar() {
        MainMenu::instance().Label11Click();
        emit Baza::instance().Image[4]->clicked();
        ASSERT_TRUE(Bar::instance().isVisible());
    }
    // The rows of the bar window's people list.
    static QStringList rows() {
        QStringList r;
        const QListWidget* list = Bar::instance().List1;
        for (int i = 0; i < list->count(); ++i) r << list->item(i)->text();
        return r;
    }
    bool barShows(const QStringList& want) { return QTest::qWaitFor([&] { return rows() == want; }, kWaitMs); }

    // Buys the unofficial ticket from Петля, sitting in the bar, and takes the day's voucher to
    // the first base of the region that is neither home nor a house: the journey starts.
    void travelOnTheTicket() {
        auto& ai = sw::aiState();
        auto& regionState = sw::regionState();
        auto& world = sw::worldState();
        auto& clock = sw::clockState();
        Bar& bar = Bar::instance();
        ai.BarPeople << u"Петля"_s;
        emit sw::events().barChanged();
        bar.List1->setCurrentRow(static_cast<int>(ai.BarPeople.size()) - 1);
        bar.List1DblClick();
        BuyPutevka& petlya = BuyPutevka::instance();
        ASSERT_TRUE(petlya.isVisible());
        emit petlya.Label1->clicked();
        ASSERT_TRUE(regionState.HasUnofficialTicket);
        RegionForm& region = RegionForm::instance();
        ASSERT_TRUE(region.isVisible());
        ASSERT_TRUE(bar.isVisible());
        const auto& shown = world.Regions[static_cast<std::size_t>(regionState.TripRegionIndex)];
        int target = 0;
        for (int j = 1; j <= shown.MapCount && target == 0; ++j)
            if (const QString& f = shown.Maps[static_cast<std::size_t>(j)].MapFolder; f != u"home" && f != u"kashirka")
                target = j;
        ASSERT_GT(target, 0);
        region.BaseButtonClick(target);
        TripSelect::instance().TransportClick(u"plane"_s);
        ASSERT_TRUE(region.Frame1->isVisible());
        region.VoucherClick(1);
        ASSERT_TRUE(clock.IsTravelling);
    }

    sw::test::LocalServer server;
};

TEST_F(BarOnlineTest, OnlineTheListIsTheRoomsAndFollowsEveryChange) {
    auto& player = sw::playerState();
    auto& online = sw::onlineState();
    enterProfile();
    // An offline visit first, late at night when the bar is full: whoever of the computer
    // anglers was drawn there stays out of the online bar.
    player.GameHour = 2;
    enterTheBar();
    Bar::instance().Label1Click();
    goOnline();
    const QString header = sw::Text(162) + u':';

    // He sits there already; the server's list comes after the window is filled.
    auto petr = inTheBar(u"Пётр"_s, 4);
    enterTheBar();
    Bar& bar = Bar::instance();
    ASSERT_TRUE(barShows({header, u"Пётр"_s}));
    auto olga = inTheBar(u"Ольга"_s, 7);
    ASSERT_TRUE(barShows({header, u"Пётр"_s, u"Ольга"_s}));

    // Picking her asks the server for her level, shown beside the list.
    bar.List1->setCurrentRow(2);
    bar.List1Click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar.Label3->text() == u"7"_s; }, kWaitMs));

    // Minus ignores her: the room is told, her row is marked, and she stays picked.
    QTest::keyClick(&bar, Qt::Key_Minus);
    const auto notice = petr->waitFor(u"publicmessage"_s);
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->fields, (QStringList{player.PlayerName, u"Игнорирую сообщения от игрока Ольга"_s}));
    EXPECT_EQ(rows(), (QStringList{header, u"Пётр"_s, u"*Ольга"_s}));
    EXPECT_EQ(bar.List1->currentRow(), 2);

    // He leaves: her row moves up, and the keys still act on her.
    ASSERT_TRUE(petr->send({u"outlocation"_s, {player.BaseName, u"555"_s}}));
    ASSERT_TRUE(barShows({header, u"*Ольга"_s}));
    EXPECT_EQ(bar.List1->currentRow(), 1);
    QTest::keyClick(&bar, Qt::Key_Plus);
    EXPECT_EQ(rows(), (QStringList{header, u"Ольга"_s}));
    EXPECT_TRUE(online.BlackList.isEmpty());
    // Minus on the header does nothing.
    bar.List1->setCurrentRow(0);
    QTest::keyClick(&bar, Qt::Key_Minus);
    EXPECT_EQ(rows(), (QStringList{header, u"Ольга"_s}));
    EXPECT_TRUE(online.BlackList.isEmpty());
    bar.Label1Click();
}

TEST_F(BarOnlineTest, AJourneyOnTheTicketLeavesTheBarAsItsOwnCloseDoes) {
    auto& player = sw::playerState();
    auto& clock = sw::clockState();
    auto& baseLife = sw::baseLifeState();
    auto& regionState = sw::regionState();
    auto& travel = sw::travelState();
    enterProfile();
    sw::setMoney(5000);
    enterTheBar();
    Bar& bar = Bar::instance();
    // A drunk player's clock runs fast in the bar.
    player.Alcohol = 80;
    GameFunc::ClockTick();
    const int barPace = clock.ClockInterval;
    ASSERT_LT(barPace, GameClock::kNormalInterval);

    travelOnTheTicket();
    EXPECT_FALSE(clock.InBar);
    EXPECT_FALSE(baseLife.BarChatterOn);
    EXPECT_FALSE(bar.Timer1.isActive());
    EXPECT_FALSE(bar.isVisible());
    EXPECT_FALSE(regionState.HasUnofficialTicket);
    EXPECT_EQ(travel.TicketStatus, u"black"_s);
    ASSERT_TRUE(MoveToBase::instance().isVisible());
    // On the road the hours pass at the road's pace, whatever the player drank.
    EXPECT_EQ(clock.ClockInterval, GameClock::kTravelInterval);
    GameFunc::ClockTick();
    EXPECT_EQ(clock.ClockInterval, GameClock::kTravelInterval);

    QTRY_VERIFY_WITH_TIMEOUT(!clock.IsTravelling, 20000);
    EXPECT_TRUE(MapLarge::instance().isVisible());
    EXPECT_FALSE(bar.isVisible());
    EXPECT_FALSE(clock.InBar);
    EXPECT_EQ(clock.ClockInterval, GameClock::kNormalInterval);
    GameFunc::ClockTick();
    EXPECT_EQ(clock.ClockInterval, GameClock::kNormalInterval);
}

TEST_F(BarOnlineTest, OnlineTheRoomSeesThePlayerLeaveTheBarForTheRoad) {
    auto& player = sw::playerState();
    auto& clock = sw::clockState();
    enterProfile();
    sw::setMoney(5000);
    goOnline();
    auto olga = inTheBar(u"Ольга"_s, 7);
    enterTheBar();
    ASSERT_TRUE(barShows({sw::Text(162) + u':', u"Ольга"_s}));
    const QString barBase = player.BaseName;
    ASSERT_TRUE(server.relay().roomNames({barBase, 555}).contains(player.PlayerName));

    travelOnTheTicket();
    EXPECT_FALSE(clock.InBar);
    const auto left = olga->waitFor(u"outplayerinloc"_s);
    ASSERT_TRUE(left);
    EXPECT_EQ(left->fields, QStringList{player.PlayerName});
    ASSERT_TRUE(olga->sync());
    EXPECT_FALSE(server.relay().roomNames({barBase, 555}).contains(player.PlayerName));
    EXPECT_TRUE(server.relay().roomNames({player.BaseName, 0}).contains(player.PlayerName));
    // Once: he left the bar, and the road's message found him in no room of it.
    for (const auto& m : olga->drain()) EXPECT_NE(m.keyword, u"outplayerinloc"_s);
}

}  // namespace
}  // namespace mainroad
