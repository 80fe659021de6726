// The online tournament on the real screens and the real server: the hub opens the lobby and
// gets the player back on every way out; the start leads to the base map; the results frame
// shows on the fishing screen and folds away.
#include "base/screens/WalkFixture.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "base/screens/Baza.h"
#include "fishing/screens/Scene.h"
#include "online/OnlineClient.h"
#include "online/OnlineTour.h"
#include "online/screens/OnlineTurnir.h"
#include "online/screens/TurResultFrame.h"
#include "platform/screens/Look.h"
#include "platform/screens/PictureButton.h"
#include "server/Relay.h"
#include "state/ClockState.h"
#include "state/OnlineState.h"
#include "state/OnlineTourState.h"
#include "state/PlayerState.h"
#include "support/ServerFixture.h"
#include "travel/screens/MapLarge.h"

namespace mainroad {
namespace {

using namespace Qt::StringLiterals;
constexpr int kWaitMs = 5000;

class LobbyScreenTest : public WalkTest {
protected:
    void SetUp() override {
        WalkTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        enterProfile();
        MainMenu::instance().Label11Click();
        ASSERT_TRUE(Baza::instance().isVisible());
        server = std::make_unique<sw::test::LocalServer>();
        ASSERT_TRUE(sw::test::connectTheGame(*server));
    }
    void TearDown() override {
        Online::ResetConnection();
        WalkTest::TearDown();
    }
    // Another player in the lobby of the player's base.
    std::unique_ptr<sw::test::RawClient> player(const QString& name) {
        const QString base = sw::playerState().BaseName;
        auto p = std::make_unique<sw::test::RawClient>(server->port());
        EXPECT_TRUE(p->identify(name, base));
        EXPECT_TRUE(p->send({u"location"_s, {base, u"777"_s}}));
        EXPECT_TRUE(p->sync());
        return p;
    }
    static bool until(const std::function<bool()>& done) { return QTest::qWaitFor(done, kWaitMs); }

    std::unique_ptr<sw::test::LocalServer> server;
};

TEST_F(LobbyScreenTest, TheHubComesBackByTheExitAndByTheCancel) {
    Baza& hub = Baza::instance();
    OnlineTurnir& lobby = OnlineTurnir::instance();
    hub.Image16Click();
    ASSERT_TRUE(lobby.isVisible());
    EXPECT_FALSE(hub.isVisible());
    EXPECT_TRUE(lobby.lstTurnirs->isVisible());
    EXPECT_FALSE(lobby.Label16->isVisible());
    emit lobby.Label7->clicked();
    EXPECT_FALSE(lobby.isVisible());
    EXPECT_TRUE(hub.isVisible());

    // The owner's ways out: "Выход" is not one; the window's frame cancels, and the fee comes back.
    const double money = sw::playerState().Money;
    hub.Image16Click();
    emit lobby.Label6->clicked();
    ASSERT_TRUE(lobby.Frame1->isVisible());
    EXPECT_FALSE(lobby.lstTurnirs->isVisible());
    lobby.txtNazv->setText(u"Кубок"_s);
    emit lobby.txtNazv->textEdited(u"Кубок"_s);
    emit lobby.Label9->clicked();
    EXPECT_EQ(sw::playerState().Money, money - 100);
    EXPECT_FALSE(lobby.Frame1->isVisible());
    EXPECT_TRUE(lobby.Label16->isVisible() && lobby.Label15->isVisible());
    EXPECT_FALSE(lobby.Label7->isVisible());
    EXPECT_TRUE(until([&] { return lobby.List1->count() == 1; }));
    lobby.close();
    ASSERT_TRUE(until([&] { return !lobby.isVisible(); }));
    EXPECT_TRUE(hub.isVisible());
    EXPECT_EQ(sw::playerState().Money, money);
}

// The lobby says how a tournament is joined: under the list while it is shown, and on its
// console when «>» is clicked by a player who has joined none (the «>» then moves nobody).
TEST_F(LobbyScreenTest, TheLobbySaysHowATournamentIsJoined) {
    auto& onlineTour = sw::onlineTourState();
    auto petr = player(u"Пётр"_s);
    ASSERT_TRUE(
        petr->send({u"createtur"_s, {sw::playerState().BaseName, u"Чаша"_s, u"10"_s, u"Общий вес"_s, u""_s}}));
    ASSERT_TRUE(petr->sync());
    Baza::instance().Image16Click();
    OnlineTurnir& lobby = OnlineTurnir::instance();
    ASSERT_TRUE(until([&] { return lobby.lstTurnirs->count() == 1; }));
    EXPECT_TRUE(lobby.JoinHint->isVisible());
    EXPECT_EQ(lobby.JoinHint->text(), u"Двойной щелчок по турниру — вступить"_s);
    // Under the list, above its commands.
    EXPECT_GT(lobby.JoinHint->y(), lobby.lstTurnirs->geometry().bottom());
    EXPECT_LT(lobby.JoinHint->geometry().bottom(), lobby.Label14->y());

    // «>» before joining, with nothing chosen and with the tournament chosen.
    const QString told = u"<Сначала вступите в турнир: двойной щелчок по его названию в списке>"_s;
    QTest::mouseClick(lobby.Command2, Qt::LeftButton);
    EXPECT_EQ(lobby.MultiInfo[1]->text(), told);
    emit lobby.lstTurnirs->itemClicked(lobby.lstTurnirs->item(0));
    ASSERT_TRUE(until([&] { return lobby.lblVznos->text() == u"10"_s; }));
    QTest::mouseClick(lobby.Command1, Qt::LeftButton);
    EXPECT_EQ(lobby.MultiInfo[1]->text(), told);
    EXPECT_EQ(lobby.MultiInfo[2]->text(), told);
    EXPECT_FALSE(onlineTour.OnlineTournamentJoined);
    ASSERT_TRUE(petr->sync());
    EXPECT_EQ(onlineTour.LobbyTeam1, QStringList{u"Пётр"_s});
    EXPECT_TRUE(onlineTour.LobbyTeam2.isEmpty());

    // Joined, the line has nothing more to say, and «>» moves the player.
    emit lobby.lstTurnirs->itemDoubleClicked(lobby.lstTurnirs->item(0));
    ASSERT_TRUE(onlineTour.OnlineTournamentJoined);
    EXPECT_FALSE(lobby.JoinHint->isVisible());
    QTest::mouseClick(lobby.Command2, Qt::LeftButton);
    ASSERT_TRUE(until([&] { return lobby.List2->count() == 1; }));
    EXPECT_NE(lobby.MultiInfo[3]->text(), told);
}

TEST_F(LobbyScreenTest, TheStartLeadsToTheBaseMapAndTheResultsShowOnTheFishingScreen) {
    auto& playerState = sw::playerState();
    auto& onlineTour = sw::onlineTourState();
    auto& clock = sw::clockState();
    auto petr = player(u"Пётр"_s);
    ASSERT_TRUE(
        petr->send({u"createtur"_s, {playerState.BaseName, u"Чаша"_s, u"10"_s, u"Общий вес"_s, u""_s}}));
    ASSERT_TRUE(petr->sync());
    Baza::instance().Image16Click();
    OnlineTurnir& lobby = OnlineTurnir::instance();
    ASSERT_TRUE(until([&] { return lobby.lstTurnirs->count() == 1; }));
    emit lobby.lstTurnirs->itemClicked(lobby.lstTurnirs->item(0));
    ASSERT_TRUE(until([&] { return lobby.lblVznos->text() == u"10"_s; }));
    emit lobby.lstTurnirs->itemDoubleClicked(lobby.lstTurnirs->item(0));
    ASSERT_TRUE(onlineTour.OnlineTournamentJoined);
    emit lobby.Command2->clicked();
    ASSERT_TRUE(until([&] { return lobby.List2->count() == 1; }));

    ASSERT_TRUE(petr->send({u"turprestart"_s, {u"Чаша"_s}}));
    ASSERT_TRUE(until([&] { return lobby.Frame2->isVisible(); }));
    EXPECT_EQ(lobby.Label18->text(), u"5"_s);
    EXPECT_TRUE(lobby.Timer2.isActive());
    EXPECT_EQ(lobby.Timer2.interval(), 1000);
    ASSERT_TRUE(petr->send({u"turstart"_s, {u"Чаша"_s}}));
    ASSERT_TRUE(until([&] { return !lobby.isVisible(); }));
    EXPECT_TRUE(MapLarge::instance().isVisible());
    EXPECT_FALSE(Baza::instance().isVisible());
    EXPECT_TRUE(clock.InOnlineTournament);

    Scene& scene = Scene::instance();
    server->relay().tournaments().finish(u"Чаша"_s);
    ASSERT_TRUE(until([&] { return onlineTour.OnlineResults.Visible; }));
    TurResultFrame* frame = TurResultFrame::existing();
    ASSERT_TRUE(frame);
    EXPECT_TRUE(frame->isVisibleTo(&scene));
    EXPECT_TRUE(frame->lblWin3->isVisibleTo(frame));  // nobody caught anything: a draw
    emit frame->Label19->clicked();
    EXPECT_FALSE(frame->isVisibleTo(&scene));
}

}  // namespace
}  // namespace mainroad
