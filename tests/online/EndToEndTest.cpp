// The online client against the real game server on the loopback, with a second player speaking
// the protocol through a raw socket: what one player does reaches the other as the server
// relays it. Every wait is on an event, with a bound.
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "base/BarLogic.h"
#include "fishing/SceneInput.h"
#include "online/EndToEndFixture.h"
#include "online/MdTCP.h"
#include "online/OnlineClient.h"
#include "online/Protocol.h"
#include "platform/GameEvents.h"
#include "platform/GameTimers.h"
#include "profiles/Profiles.h"
#include "profiles/SaveLoadGame.h"
#include "server/Relay.h"
#include "state/ClockState.h"
#include "state/InventoryState.h"
#include "state/MapState.h"
#include "state/OnlineState.h"
#include "state/PlayerState.h"
#include "state/SceneControlState.h"
#include "state/SceneModelState.h"
#include "world/GameClock.h"

namespace {

using namespace Qt::StringLiterals;
using e2e::EndToEndTest;
using e2e::kWaitMs;

TEST_F(EndToEndTest, ThePlayerIsHeldUnderHisNameAndSeesTheStatistics) {
    goOnline();
    const auto players = server->relay().players();
    ASSERT_EQ(players.size(), 1u);
    EXPECT_TRUE(players[0].identified);
    EXPECT_EQ(players[0].name, u"Иван"_s);
    EXPECT_EQ(players[0].base, u"Озеро"_s);
    EXPECT_EQ(players[0].level, 3);
    const auto& g = sw::onlineState();
    EXPECT_TRUE(g.ServerStatVisible);
    EXPECT_FALSE(g.ServerStatLines.isEmpty());
    EXPECT_TRUE(ui->boxes.empty());
}

TEST_F(EndToEndTest, NeighboursComeTalkAndGo) {
    goOnline();
    atLocation();
    auto petr = neighbour(u"Пётр"_s);
    ASSERT_TRUE(waitForList({u"Рыбаки рядом:"_s, u"Пётр"_s}));

    // His words reach the console under the name the server knows him by.
    ASSERT_TRUE(petr->send({u"publicmessage"_s, {u"Озеро"_s, u"2"_s, u"здорово"_s}}));
    EXPECT_TRUE(consoleShows(u"Пётр: здорово"_s));

    // Ours reach him, with our name set by the server.
    auto& sceneControl = sw::sceneControlState();
    auto& inventory = sw::inventoryState();
    sceneControl.ChatLineOpen = true;
    sceneControl.ChatLineText = u"клюёт"_s;
    SceneLogic::KeyPress(13);
    auto heard = petr->waitFor(u"publicmessage"_s);
    ASSERT_TRUE(heard);
    EXPECT_EQ(heard->fields, (QStringList{u"Иван"_s, u"клюёт"_s}));

    // A private message through the send panel, and his answer.
    inventory.ExchangeEnabled = true;
    MdTCP::ListDoubleClick(1);
    MdTCP::SendPrivateMessage(u"как улов?"_s);
    auto privately = petr->waitFor(u"privatemessage"_s);
    ASSERT_TRUE(privately);
    EXPECT_EQ(privately->fields, (QStringList{u"как улов?"_s, u"Иван"_s}));
    ASSERT_TRUE(petr->send({u"privatemessage"_s, {u"Иван"_s, u"пусто"_s}}));
    EXPECT_TRUE(consoleShows(u"Пётр: пусто"_s));
    EXPECT_EQ(sceneControl.OnlineConsoleColour[1], u"255"_s);

    // He leaves: the list loses him.
    petr.reset();
    EXPECT_TRUE(waitForList({u"Рыбаки рядом:"_s}));
}

TEST_F(EndToEndTest, AnIgnoredNeighbourIsToldAndNotHeard) {
    goOnline();
    atLocation();
    auto petr = neighbour(u"Пётр"_s);
    ASSERT_TRUE(waitForList({u"Рыбаки рядом:"_s, u"Пётр"_s}));
    auto& scene = sw::sceneModel();
    auto& map = sw::mapState();
    auto& sceneControl = sw::sceneControlState();
    MdTCP::IgnoreKey(189, scene.LocationPeople, 1, map.LocationIndex);
    auto told = petr->waitFor(u"publicmessage"_s);
    ASSERT_TRUE(told);
    EXPECT_EQ(told->fields, (QStringList{u"Иван"_s, u"Игнорирую сообщения от игрока Пётр"_s}));
    EXPECT_EQ(scene.LocationPeople[1], u"*Пётр"_s);

    // Olga's line comes after his: once it shows, his was handled and left out.
    auto olga = neighbour(u"Ольга"_s);
    ASSERT_TRUE(petr->send({u"publicmessage"_s, {u"Озеро"_s, u"2"_s, u"эй"_s}}));
    ASSERT_TRUE(petr->sync());
    ASSERT_TRUE(olga->send({u"publicmessage"_s, {u"Озеро"_s, u"2"_s, u"тихо"_s}}));
    ASSERT_TRUE(consoleShows(u"Ольга: тихо"_s));
    for (std::size_t n = 1; n <= 7; ++n) EXPECT_FALSE(sceneControl.OnlineConsole[n].contains(u"эй"_s)) << n;
}

TEST_F(EndToEndTest, TheClockTakesTheServersTimeFromTheFirstMomentAndWhenAsked) {
    // The saved game's own clock says Sunday evening; the server's, Monday 01:30.
    constexpr qint64 kWeek = 7 * 24 * 6 * 15;
    const QDateTime monday = QDateTime::fromSecsSinceEpoch(100'000 * kWeek + (4 * 24 + 1) * 6 * 15 + 3 * 15, Qt::UTC);
    server->setWallClock(monday);
    auto& g = sw::playerState();
    g.GameHour = 21;
    g.GameMinute = 10;
    goOnline();
    auto shown = [&] { return QStringList{g.WeekDayName, QString::number(g.GameHour), QString::number(g.GameMinute)}; };
    EXPECT_EQ(shown(), (QStringList{u"Понедельник"_s, u"1"_s, u"30"_s}));

    server->setWallClock(monday.addSecs(15 * 6 * 3));
    g.WeekDayName.clear();
    ASSERT_TRUE(Online::Send(u"givetime"_s, {u"me"_s}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !g.WeekDayName.isEmpty(); }, kWaitMs));
    EXPECT_EQ(shown(), (QStringList{u"Понедельник"_s, u"4"_s, u"30"_s}));
}

// Games told the time on either side of the server's step, each with its own clock's step due
// at its own moment, show the server's time at every second after: one clock online. The
// game's clock timer is driven by hand (the scheduler's milliseconds are the wall clock's),
// and the server looks at what is due once a second, as it does on its own.
TEST_F(EndToEndTest, GamesToldTheTimeOnEitherSideOfAStepStepWithTheServer) {
    // The server's step that begins at second 0 is Monday 20:00.
    constexpr qint64 kWeek = 7 * 24 * 6 * 15;
    const QDateTime step = QDateTime::fromSecsSinceEpoch(100'000 * kWeek + (4 * 24 + 20) * 6 * 15, Qt::UTC);
    auto text = [](int hour, int minute) { return u"%1:%2"_s.arg(hour).arg(minute, 2, 10, QChar(u'0')); };
    // 20:00 and ten minutes for every whole fifteen seconds since second 0 (19:50 before it).
    auto serverTime = [&](int second) {
        const int steps = second >= 0 ? second / 15 : -((14 - second) / 15);
        const int minutes = 20 * 60 + 10 * steps;
        return text(minutes / 60, minutes % 60);
    };
    const struct {
        const char* what;
        int toldAt;     // the second at which the game asks and is told
        int ownStepAt;  // the second at which its own clock's next step was due
    } games[] = {
        {"told just before the step, its own step due before the server's", -2, -1},
        {"told just before the step, its own step due after the server's", -2, 5},
        {"told just after the step, its own step due soon after", 2, 3},
    };
    goOnline();
    auto& g = sw::playerState();
    auto& clock = sw::clockState();
    for (const auto& game : games) {
        SCOPED_TRACE(game.what);
        // Its own clock says something else, and runs at its normal pace.
        g.WeekDayName = u"Воскресенье"_s;
        g.GameHour = 12;
        g.GameMinute = 0;
        clock.ClockEnabled = true;
        clock.ClockInterval = GameClock::kNormalInterval;
        sw::Scheduler timer(GameClock::Timers());  // its first step comes 15 s on, at ownStepAt
        const int origin = game.ownStepAt - 15;
        ASSERT_TRUE(timer.Advance((game.toldAt - origin) * 1000).isEmpty());

        QSignalSpy told(&sw::events(), &sw::GameEvents::weekdayChanged);
        server->setWallClock(step.addSecs(game.toldAt));
        ASSERT_TRUE(Online::Send(u"givetime"_s, {u"me"_s}));
        ASSERT_TRUE(QTest::qWaitFor([&] { return told.count() == 1; }, kWaitMs));
        // The server's step after the moment it told the time.
        const int nextStep = game.toldAt < 0 ? 0 : 15;
        QStringList shown, expected;
        for (int second = game.toldAt; second <= game.toldAt + 45; ++second) {
            if (second > game.toldAt) {
                timer.Advance(1000);
                server->setWallClock(step.addSecs(second));
                server->advanceClock(0);
                if (second == nextStep) (void)QTest::qWaitFor([&] { return told.count() == 2; }, 2000);
            }
            shown << text(g.GameHour, g.GameMinute);
            expected << serverTime(second);
        }
        EXPECT_EQ(shown.join(u' ').toStdString(), expected.join(u' ').toStdString());
        EXPECT_EQ(g.WeekDayName, u"Понедельник"_s);
    }
}

class ServerGoneTest : public EndToEndTest {
protected:
    void expectSavedAndEnded() {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !ends.empty(); }, kWaitMs));
        EXPECT_FALSE(sw::playerState().IsOnline);
        EXPECT_TRUE(SaveLoadGame::HasSavedGame());
        ASSERT_EQ(ui->boxes.size(), 1u);
        EXPECT_EQ(ui->boxes[0].text, u"Произошло отключение от сервера! Игра будет завершена с сохранением данных."_s);
    }
};

TEST_F(ServerGoneTest, AServerThatIsGoneSavesTheGameAndSaysSo) {
    goOnline();
    ASSERT_FALSE(SaveLoadGame::HasSavedGame());
    server.reset();
    expectSavedAndEnded();
}

TEST_F(ServerGoneTest, AServerThatStopsCleanlySavesTheGameAndSaysSo) {
    goOnline();
    ASSERT_FALSE(SaveLoadGame::HasSavedGame());
    QSignalSpy stopped(&server->server(), &sw::server::GameServer::stopped);
    server->server().stop();
    expectSavedAndEnded();
    EXPECT_TRUE(stopped.wait(kWaitMs) || !stopped.isEmpty());
}

class FloodTest : public EndToEndTest {
protected:
    static sw::server::Limits strict() {
        sw::server::Limits l;
        l.messagesPerSecond = 1;
        l.messageBurst = 5;
        return l;
    }
    FloodTest() : EndToEndTest(strict()) {}
};

TEST_F(FloodTest, AFloodIsPunishedWithItsOwnBoxAndTheGameSaved) {
    goOnline();
    for (int i = 0; i < 20 && sw::playerState().IsOnline; ++i) Online::Send(u"level"_s, {u"4"_s});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ends.empty(); }, kWaitMs));
    ASSERT_EQ(ui->boxes.size(), 1u);
    EXPECT_EQ(ui->boxes[0].text, u"За недостойное поведение Вы были исключены из числа рыбаков Kelvarro!"_s);
    EXPECT_TRUE(SaveLoadGame::HasSavedGame());
    EXPECT_EQ(server->relay().playerCount(), 0);
}

}  // namespace
