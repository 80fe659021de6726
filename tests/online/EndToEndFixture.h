#pragma once
// The online client against the real game server on the loopback: the game is the first
// player (the client is one per process); others are raw protocol clients at the same
// location, speaking the protocol as the game would. Every wait is on an event, with a bound.
#include <QTest>
#include <memory>

#include "online/OnlineClient.h"
#include "online/OnlinePlayer.h"
#include "profiles/Profiles.h"
#include "state/ClockState.h"
#include "state/MapState.h"
#include "state/OnlineState.h"
#include "state/PlayerState.h"
#include "state/SceneControlState.h"
#include "state/SceneModelState.h"
#include "support/MainRoadFixture.h"
#include "support/ServerFixture.h"

namespace e2e {

using namespace Qt::StringLiterals;

constexpr int kWaitMs = 5000;

class EndToEndTest : public mainroad::MainRoadTest {
protected:
    explicit EndToEndTest(sw::server::Limits limits = {}) : server(std::make_unique<sw::test::LocalServer>(limits)) {
        online_test::setUpPlayer();
        EXPECT_TRUE(Profiles::CreateProfile(u"Иван"_s));
        sw::playerState().ProfileName = u"Иван"_s;
    }
    ~EndToEndTest() override { Online::ResetConnection(); }

    // Through the connection form's steps, until the server holds the player.
    void goOnline() { ASSERT_TRUE(sw::test::connectTheGame(*server)); }
    // The player stands at location 2 of the base, as the game announces it on entering.
    void atLocation() {
        auto& player = sw::playerState();
        auto& clock = sw::clockState();
        auto& map = sw::mapState();
        player.AtLocation = true;
        clock.InBar = false;
        ASSERT_TRUE(Online::Send(u"location"_s, {player.BaseName, QString::number(map.LocationIndex)}));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return server->relay().roomNames({player.BaseName, 2}).contains(u"Иван"_s);
            },
            kWaitMs));
    }
    // A second player at the same location.
    std::unique_ptr<sw::test::RawClient> neighbour(const QString& name) {
        auto peer = std::make_unique<sw::test::RawClient>(server->port());
        EXPECT_TRUE(peer->identify(name));
        EXPECT_TRUE(peer->send({u"location"_s, {u"Озеро"_s, u"2"_s}}));
        EXPECT_TRUE(peer->sync());
        return peer;
    }
    bool waitForList(const QStringList& rows) {
        return QTest::qWaitFor([&] { return sw::sceneModel().LocationPeople == rows; }, kWaitMs);
    }
    bool consoleShows(const QString& line) {
        return QTest::qWaitFor([&] { return sw::sceneControlState().OnlineConsole[1] == line; }, kWaitMs);
    }

    std::unique_ptr<sw::test::LocalServer> server;
};

}  // namespace e2e
