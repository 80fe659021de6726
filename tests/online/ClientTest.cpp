// The online client against a small server of the test's own on the loopback: the attempt and
// its time-out, the identification, presence, chat both ways, the ignore list, the server's
// time, the notices and the end of the connection. Every wait is on an event, with a bound.
#include <QFileInfo>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QThread>

#include "base/BarLogic.h"
#include "fishing/SceneInput.h"
#include "online/MdTCP.h"
#include "online/OnlineClient.h"
#include "online/OnlinePlayer.h"
#include "online/Protocol.h"
#include "platform/GameEvents.h"
#include "platform/GameTimers.h"
#include "platform/TextCodec.h"
#include "profiles/Profiles.h"
#include "profiles/SaveLoadGame.h"
#include "profiles/SaveRecords.h"
#include "profiles/SecretStore.h"
#include "state/AiState.h"
#include "state/BaseLifeState.h"
#include "state/ClockState.h"
#include "state/GameState.h"
#include "state/HubState.h"
#include "state/InventoryState.h"
#include "state/MapState.h"
#include "state/OnlineState.h"
#include "state/PlayerState.h"
#include "state/SceneControlState.h"
#include "state/SceneModelState.h"
#include "state/WorldState.h"
#include "support/FakeServer.h"
#include "support/MainRoadFixture.h"
#include "world/AI.h"

namespace {

using namespace Qt::StringLiterals;

constexpr int kClientWaitMs = 5000;

// What a message may change, to see that a refused one changed nothing.
struct Snapshot {
    QStringList players, list1, bar, black, console, cons;
    QString weekday, name;
    int hour, minute;
    static Snapshot take() {
        const auto& online = sw::onlineState();
        const auto& scene = sw::sceneModel();
        const auto& ai = sw::aiState();
        const auto& player = sw::playerState();
        const auto& sceneControl = sw::sceneControlState();
        Snapshot s{online.LocationPlayers, scene.LocationPeople, ai.BarPeople,    online.BlackList, {}, {},
                   player.WeekDayName,     player.PlayerName,    player.GameHour, player.GameMinute};
        for (std::size_t n = 1; n <= 7; ++n)
            s.console << sceneControl.OnlineConsole[n] + u'|' + sceneControl.OnlineConsoleColour[n];
        for (std::size_t n = 1; n <= 3; ++n) s.cons << scene.Cons[n];
        return s;
    }
    bool operator==(const Snapshot&) const = default;
};

class OnlineClientTest : public mainroad::MainRoadTest {
protected:
    OnlineClientTest() {
        online_test::setUpPlayer();
        sw::worldState().AiFisherCount = 20;
    }
    ~OnlineClientTest() override { Online::ResetConnection(); }

    // Connects through the form's steps and lets the server confirm.
    void goOnline(const QString& root = u"root@connect complete@Игроков: 5#Баз: 3#"_s) {
        sw::test::connectGame(server, root);
    }
    // Sends text, then a level answer, and waits until the client has shown that answer:
    // messages are handled in order, so everything before it was handled too.
    void serverSays(const QString& text) {
        const QString level = QString::number(++syncs_);
        server.send(text + u"givelevel@"_s + level + u'\n');
        const auto& online = sw::onlineState();
        const auto& baseLife = sw::baseLifeState();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return online.SceneLevelLine == u"Разряд: "_s + level || baseLife.BarLevelValue == level; },
            kClientWaitMs))
            << text.toStdString();
    }
    void atLocation() {
        sw::playerState().AtLocation = true;
        sw::clockState().InBar = false;
    }

    bool heard(const QString& file) {
        for (const QString& s : ui->sounds)
            if (s.endsWith(file, Qt::CaseInsensitive)) return true;
        return false;
    }

    sw::test::FakeServer server;

private:
    int syncs_ = 0;
};

TEST(OnlineServers, ChoiceSelectsItsPort) {
    struct Row { QString text; int port; };
    const Row rows[] = {{u"Kelvarro"_s, 3015},           {u"Kelvarro Tour"_s, 3017},
                        {u"  kelvarro reserved "_s, 3016}, {u"KELVARRO TOUR"_s, 3017},
                        {u"Другой"_s, 3015},                {u""_s, 3015}};
    for (const Row& r : rows) EXPECT_EQ(Online::PortForChoice(r.text), r.port) << r.text.toStdString();
}

TEST_F(OnlineClientTest, ConnectingIdentifiesWithTheExactMessageAndShowsTheStatistics) {
    Online::OpenEntry();
    auto& online = sw::onlineState();
    auto& player = sw::playerState();
    auto& world = sw::worldState();
    EXPECT_TRUE(online.FrmTcpVisible);
    EXPECT_EQ(online.ServerChoice, u"Kelvarro"_s);
    EXPECT_EQ(online.ServerPort, 3015);
    online.ServerPort = server.port();
    Online::Connect();
    EXPECT_TRUE(online.Connecting);
    Online::Connect();  // a second click while the attempt runs does nothing
    ASSERT_TRUE(server.waitForPeer());
    server.send(u"root@connect complete@Игроков: 5#Баз: 3#\n"_s);
    ASSERT_TRUE(server.waitForLines(1));
    EXPECT_EQ(server.lines, QStringList{u"identification@Иван@Озеро@3@1.5.8.1@секрет"_s});
    EXPECT_TRUE(player.IsOnline);
    EXPECT_FALSE(online.Connecting);
    EXPECT_FALSE(online.FrmTcpVisible);
    EXPECT_EQ(world.AiFisherCount, 0);
    EXPECT_TRUE(online.ServerStatVisible);
    EXPECT_EQ(online.ServerStatTitle, u"Информация о сервере Kelvarro"_s);
    EXPECT_EQ(online.ServerStatLines, (QStringList{u"Игроков: 5"_s, u"Баз: 3"_s}));

    // The main menu's entry now asks for the statistics instead.
    online.ServerStatVisible = false;
    Online::OpenEntry();
    ASSERT_TRUE(server.waitForLines(2));
    EXPECT_EQ(server.lines[1], u"servstat@me"_s);
    serverSays(u"servstat@#\n"_s);
    EXPECT_TRUE(online.ServerStatVisible);
    EXPECT_TRUE(online.ServerStatLines.isEmpty());
}

TEST_F(OnlineClientTest, AnEmptyPasswordEndsTheIdentificationWithItsSeparator) {
    sw::onlineState().OnlinePassword.clear();
    Online::OpenEntry();
    sw::onlineState().ServerPort = server.port();
    Online::Connect();
    ASSERT_TRUE(server.waitForPeer());
    // A confirmation without statistics still completes, with an empty list.
    server.send(u"root@connect complete\n"_s);
    ASSERT_TRUE(server.waitForLines(1));
    EXPECT_EQ(server.lines[0], u"identification@Иван@Озеро@3@1.5.8.1@"_s);
    EXPECT_TRUE(sw::playerState().IsOnline);
    EXPECT_TRUE(sw::onlineState().ServerStatLines.isEmpty());
}

TEST_F(OnlineClientTest, ANameTheServerWouldRefuseNeverGoesOnline) {
    sw::playerState().PlayerName = u"Иван#2"_s;
    Online::OpenEntry();
    sw::onlineState().ServerPort = server.port();
    Online::Connect();
    ASSERT_TRUE(server.waitForPeer());
    server.send(u"root@connect complete@#\n"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ui->boxes.empty(); }, kClientWaitMs));
    EXPECT_FALSE(sw::playerState().IsOnline);
    EXPECT_FALSE(sw::onlineState().Connecting);
    EXPECT_TRUE(server.lines.isEmpty());
}

TEST_F(OnlineClientTest, NoAnswerGivesOneFailureBoxAfterFifteenSeconds) {
    // Nobody listens on the port: the refusal is left to the time-out.
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost, 0);
    const quint16 port = closed.serverPort();
    closed.close();
    sw::Scheduler timers(Online::Timers());
    Online::OpenEntry();
    sw::onlineState().ServerPort = port;
    Online::Connect();
    timers.Sync();
    QTest::qWait(50);  // let the refusal arrive: it must not end the attempt
    EXPECT_TRUE(sw::onlineState().Connecting);
    EXPECT_TRUE(timers.Advance(Online::kConnectTimeoutMs - 1).isEmpty());
    EXPECT_EQ(timers.Advance(1), QStringList{u"connectTimeout"_s});
    ASSERT_EQ(ui->boxes.size(), 1u);
    EXPECT_EQ(ui->boxes[0].text, u"Не удалось установить соединение!"_s);
    EXPECT_EQ(ui->boxes[0].title, u"Провал"_s);
    EXPECT_FALSE(sw::onlineState().Connecting);
    EXPECT_FALSE(sw::playerState().IsOnline);
    EXPECT_FALSE(sw::onlineState().FrmTcpVisible);
    EXPECT_TRUE(timers.Advance(60000).isEmpty());
    EXPECT_EQ(ui->boxes.size(), 1u);
}

TEST_F(OnlineClientTest, PeopleComeAndGoInTheRoomTheyAreIn) {
    goOnline();
    auto& scene = sw::sceneModel();
    auto& online = sw::onlineState();
    auto& player = sw::playerState();
    auto& clock = sw::clockState();
    atLocation();
    serverSays(u"listplayers@Пётр@Мария@Пётр\n"_s);
    EXPECT_EQ(scene.LocationPeople, (QStringList{u"Рыбаки рядом:"_s, u"Пётр"_s, u"Мария"_s, u"Пётр"_s}));
    // Someone already there changes nothing.
    QSignalSpy presence(&sw::events(), &sw::GameEvents::presenceChanged);
    serverSays(u"newplayerinloc@Мария\n"_s);
    EXPECT_EQ(presence.count(), 0);
    // Both entries of a name leave; the last entry takes the place of one that leaves.
    serverSays(u"newplayerinloc@Олег\noutplayerinloc@Пётр\n"_s);
    EXPECT_EQ(online.LocationPlayers, (QStringList{u"Олег"_s, u"Мария"_s}));
    EXPECT_EQ(scene.LocationPeople, (QStringList{u"Рыбаки рядом:"_s, u"Олег"_s, u"Мария"_s}));
    serverSays(u"listplayers\n"_s);
    EXPECT_EQ(scene.LocationPeople, QStringList{u"Рыбаки рядом:"_s});

    // In the bar the bar's list is the one that changes.
    player.AtLocation = false;
    clock.InBar = true;
    serverSays(u"listplayers@Пётр\nnewplayerinloc@Мария\n"_s);
    EXPECT_EQ(BarLogic::PeopleRows(), (QStringList{u"Рыбаки рядом:"_s, u"Пётр"_s, u"Мария"_s}));
}

// The computer anglers drawn at the last offline visits to the bar and to a location leave
// with the connection: every count is 0, and the room's players stand alone under the header
// of either list (no angler's name before them, none to click).
TEST_F(OnlineClientTest, GoingOnlineSendsTheComputerAnglersAwayFromEveryList) {
    auto& map = sw::mapState();
    auto& ai = sw::aiState();
    auto& world = sw::worldState();
    auto& scene = sw::sceneModel();
    auto& player = sw::playerState();
    auto& clock = sw::clockState();
    map.CurrentMap.MapName = u"Озеро"_s;
    ai.AiFishers.assign(1, sw::AiFisher{});
    for (int i = 1; i <= 12; ++i) {
        sw::AiFisher f;
        f.Name = u"Аи %1"_s.arg(i);
        f.MapName = map.CurrentMap.MapName;
        f.WaterPropensity = f.BarPropensity = 9;
        ai.AiFishers.push_back(f);
    }
    world.AiFisherCount = 12;
    AI::ListMapFishers();
    ASSERT_EQ(ai.AiMapFisherCount, 12);
    // Each visit draws many tries, and its first angler stays (9 of 9 against 1 of 10).
    const auto visit = [](void (*show)()) {
        sw::setRandomSource(std::make_unique<sw::ScriptedRandom>(std::vector<double>{0.99, 0.0, 0.99, 0.0}));
        show();
    };
    visit(AI::ShowBarFishers);
    visit(AI::ShowLocationFishers);
    ASSERT_GE(ai.AiInBarCount, 1);
    ASSERT_GE(ai.AiAtLocationCount, 1);
    ASSERT_TRUE(ai.BarPeople.contains(u"Аи 1"_s));
    ASSERT_TRUE(scene.LocationPeople.contains(u"Аи 1"_s));

    goOnline();
    EXPECT_EQ(world.AiFisherCount, 0);
    EXPECT_EQ(ai.AiMapFisherCount, 0);
    EXPECT_EQ(ai.AiInBarCount, 0);
    EXPECT_EQ(ai.AiAtLocationCount, 0);
    EXPECT_EQ(scene.LocationPeople, QStringList{u"Рыбаки рядом:"_s});
    EXPECT_EQ(ai.BarPeople, QStringList{u"T163:"_s});
    // Nothing draws them again.
    AI::ShowLocationFishers();
    AI::ShowBarFishers();
    EXPECT_EQ(ai.AiAtLocationCount + ai.AiInBarCount, 0);

    atLocation();
    serverSays(u"newplayerinloc@Борис\n"_s);
    EXPECT_EQ(scene.LocationPeople, (QStringList{u"Рыбаки рядом:"_s, u"Борис"_s}));
    player.AtLocation = false;
    clock.InBar = true;
    serverSays(u"outplayerinloc@Борис\nnewplayerinloc@Вера\n"_s);
    EXPECT_EQ(BarLogic::PeopleRows(), (QStringList{u"Рыбаки рядом:"_s, u"Вера"_s}));
}

TEST_F(OnlineClientTest, ABurstOfMessagesRedrawsThePeopleListOnce) {
    goOnline();
    atLocation();
    QString burst;
    for (int i = 0; i < 200; ++i) burst += u"newplayerinloc@Рыбак %1\n"_s.arg(i);
    QSignalSpy presence(&sw::events(), &sw::GameEvents::presenceChanged);
    serverSays(burst);
    EXPECT_EQ(sw::onlineState().LocationPlayers.size(), 200);
    EXPECT_LE(presence.count(), 5);
}

TEST_F(OnlineClientTest, TheRoomsListHoldsAsManyAsOneListNamesAndTakesNamesAgainAsOthersLeave) {
    goOnline();
    auto& onlineState = sw::onlineState();
    auto& sceneModel = sw::sceneModel();
    atLocation();
    QString burst;
    for (qsizetype i = 0; i < MdTCP::kMaxPeople + 50; ++i) burst += u"newplayerinloc@Рыбак %1\n"_s.arg(i);
    burst += u"newplayerinloc@Рыбак 7\n"_s;  // listed already
    serverSays(burst);
    ASSERT_EQ(onlineState.LocationPlayers.size(), MdTCP::kMaxPeople);
    EXPECT_EQ(sceneModel.LocationPeople.size(), MdTCP::kMaxPeople + 1);
    EXPECT_EQ(sceneModel.LocationPeople.last(), u"Рыбак %1"_s.arg(MdTCP::kMaxPeople - 1));
    EXPECT_EQ(onlineState.LocationPlayers.count(u"Рыбак 7"_s), 1);

    // One leaves: the last takes his place, one newcomer is listed, the next is not.
    serverSays(u"outplayerinloc@Рыбак 0\nnewplayerinloc@Новый\nnewplayerinloc@Ещё один\n"_s);
    ASSERT_EQ(onlineState.LocationPlayers.size(), MdTCP::kMaxPeople);
    EXPECT_EQ(onlineState.LocationPlayers.first(), u"Рыбак %1"_s.arg(MdTCP::kMaxPeople - 1));
    EXPECT_EQ(onlineState.LocationPlayers.last(), u"Новый"_s);
    EXPECT_FALSE(onlineState.LocationPlayers.contains(u"Ещё один"_s));
    EXPECT_EQ(sceneModel.LocationPeople.mid(1), onlineState.LocationPlayers);

    // A new list starts afresh, and the names of the old one are no more known.
    serverSays(u"listplayers@Пётр@Пётр\nnewplayerinloc@Рыбак 1\noutplayerinloc@Пётр\n"_s);
    EXPECT_EQ(onlineState.LocationPlayers, QStringList{u"Рыбак 1"_s});
    EXPECT_EQ(sceneModel.LocationPeople, (QStringList{u"Рыбаки рядом:"_s, u"Рыбак 1"_s}));
}

TEST_F(OnlineClientTest, AFloodWhileABoxIsOpenWaitsInTheSocketAndIsHandledInOrderAfter) {
    goOnline();
    atLocation();
    constexpr int kLines = 8'000;  // about 250 KiB
    std::int64_t most = 0;
    ui->whileBoxOpen = [&] {
        QByteArray flood;
        for (int i = 0; i < kLines; ++i) flood += sw::cp1251::encode(u"actionmessage@Пётр@строка %1\n"_s.arg(i));
        server.sendRaw(flood);
        // The player reads the box for a while; the server goes on sending.
        (void)QTest::qWaitFor(
            [&] {
                most = std::max(most, Online::BytesHeld());
                return false;
            },
            1000);
    };
    ui->sounds.clear();
    serverSays(u"telluser@Клюёт!@Сервер\n"_s);
    // What the game held meanwhile: what its socket may hold and one read.
    EXPECT_GT(most, 0);
    EXPECT_LE(most, 2 * 64 * 1024 + sw::proto::kMaxMessageBytes);
    // Once the box is closed every line is handled (each one rings), in order. (A sanitizer
    // build on a busy machine takes its time over them.)
    const auto& g = sw::sceneControlState();
    ASSERT_TRUE(QTest::qWaitFor([&] { return g.OnlineConsole[1] == u"строка %1"_s.arg(kLines - 1); }, 60'000));
    EXPECT_EQ(std::count_if(ui->sounds.cbegin(), ui->sounds.cend(),
                            [](const QString& s) { return s.endsWith(u"mess.wav"_s, Qt::CaseInsensitive); }),
              kLines);
    for (std::size_t n = 1; n <= 7; ++n)
        EXPECT_EQ(g.OnlineConsole[n], u"строка %1"_s.arg(kLines - static_cast<int>(n)));
}

TEST_F(OnlineClientTest, TheBarsConversationKeepsItsNewestLines) {
    goOnline();
    auto& playerState = sw::playerState();
    auto& clockState = sw::clockState();
    auto& baseLifeState = sw::baseLifeState();
    playerState.AtLocation = false;
    clockState.InBar = true;
    QString burst;
    for (int i = 0; i < BarLogic::kConversationLines + 100; ++i) burst += u"publicmessage@Пётр@%1\n"_s.arg(i);
    serverSays(burst);
    ASSERT_EQ(baseLifeState.BarConversation.size(), BarLogic::kConversationLines);
    EXPECT_EQ(baseLifeState.BarConversation.first(), u"Пётр: 100"_s);
    EXPECT_EQ(baseLifeState.BarConversation.last(), u"Пётр: %1"_s.arg(BarLogic::kConversationLines + 99));
}

TEST_F(OnlineClientTest, MessagesAreFoundWhateverTheChunks) {
    goOnline();
    atLocation();
    server.sendRaw(sw::cp1251::encode(u"newplayerinloc@Анна\nnewplayerinloc@Бо"_s));
    QTest::qWait(20);
    serverSays(u"рис\n"_s);
    EXPECT_EQ(sw::onlineState().LocationPlayers, (QStringList{u"Анна"_s, u"Борис"_s}));
}

TEST_F(OnlineClientTest, RefusedMessagesChangeNothing) {
    goOnline();
    atLocation();
    serverSays(u"listplayers@Пётр\ntime@Среда@7@30\n"_s);
    const QStringList damaged = {
        u"newplayerinloc@Пё#тр"_s,  u"newplayerinloc"_s,        u"outplayerinloc@Пётр@Мария"_s,
        u"listplayers@Пётр@"_s,     u"time@Среда@x@30"_s,       u"time@Среда@25@0"_s,
        u"time@Someday@7@30"_s,     u"time@Среда@7"_s,          u"publicmessage@Пётр"_s,
        u"publicmessage@@привет"_s, u"privatemessage@текст"_s,  u"sosedulov@Пётр@Лещ@-1"_s,
        u"sosedulov@Пётр@Лещ@1e3"_s, u"rename@"_s,              u"rename@Очень-очень-длинное-имя-рыбака-с-озера"_s,
        u"actionmessage@Пётр"_s,    u"speencrash"_s,            u"Publicmessage@Пётр@привет"_s,
        u"marker@-5@5"_s,           u"givelevel@много"_s,       u"kolplayerinbase@1@2"_s,
    };
    for (const QString& m : damaged) {
        const Snapshot before = Snapshot::take();
        serverSays(m + u'\n');
        EXPECT_EQ(Snapshot::take(), before) << m.toStdString();
    }
}

TEST_F(OnlineClientTest, ChatGoesBothWaysAndASeparatorTypedBecomesABlank) {
    goOnline();
    atLocation();
    auto& sceneControl = sw::sceneControlState();
    auto& inventory = sw::inventoryState();
    auto& player = sw::playerState();
    auto& clock = sw::clockState();
    auto& baseLife = sw::baseLifeState();
    sceneControl.ChatLineOpen = true;
    sceneControl.ChatLineText = u"клюёт@на #червя"_s;
    SceneLogic::KeyPress(13);
    ASSERT_TRUE(server.waitForLines(1));
    EXPECT_EQ(server.lines[0], u"publicmessage@Озеро@2@клюёт на  червя"_s);
    EXPECT_EQ(sceneControl.OnlineConsole[1], u"Иван: клюёт на  червя"_s);
    EXPECT_FALSE(sceneControl.ChatLineOpen);

    serverSays(u"publicmessage@Пётр@здорово\nprivatemessage@секрет@Мария\nactionmessage@Олег@Олег оборвал леску\n"_s);
    EXPECT_EQ(sceneControl.OnlineConsole[3], u"Пётр: здорово"_s);
    EXPECT_EQ(sceneControl.OnlineConsoleColour[3], u"0"_s);
    EXPECT_EQ(sceneControl.OnlineConsole[2], u"Мария: секрет"_s);
    EXPECT_EQ(sceneControl.OnlineConsoleColour[2], u"255"_s);
    EXPECT_EQ(sceneControl.OnlineConsole[1], u"Олег оборвал леску"_s);
    EXPECT_EQ(sceneControl.OnlineConsoleColour[1], u"32768"_s);
    EXPECT_TRUE(heard(u"mess.wav"_s));

    // A private message to the selected player of the list.
    serverSays(u"listplayers@Пётр\n"_s);
    inventory.ExchangeEnabled = true;
    MdTCP::ListDoubleClick(1);
    EXPECT_TRUE(sceneControl.SendPanelOpen);
    MdTCP::SendPrivateMessage(u"привет"_s);
    ASSERT_TRUE(server.waitForLines(3));
    EXPECT_EQ(server.lines[1], u"givelevel@Пётр"_s);
    EXPECT_EQ(server.lines[2], u"privatemessage@Пётр@привет"_s);
    EXPECT_FALSE(sceneControl.SendPanelOpen);

    // In the bar: the line goes to room 555 and the answer into the conversation.
    player.AtLocation = false;
    clock.InBar = true;
    BarLogic::SendChat(u"всем привет"_s);
    ASSERT_TRUE(server.waitForLines(4));
    EXPECT_EQ(server.lines[3], u"publicmessage@Озеро@555@всем привет"_s);
    serverSays(u"publicmessage@Пётр@и тебе\n"_s);
    EXPECT_EQ(baseLife.BarConversation.last(), u"Пётр: и тебе"_s);
}

TEST_F(OnlineClientTest, AnIgnoredPlayerIsMarkedAndNotHeard) {
    goOnline();
    atLocation();
    auto& scene = sw::sceneModel();
    auto& map = sw::mapState();
    auto& online = sw::onlineState();
    auto& sceneControl = sw::sceneControlState();
    auto& inventory = sw::inventoryState();
    serverSays(u"listplayers@Пётр@Мария\n"_s);
    MdTCP::IgnoreKey(189, scene.LocationPeople, 0, map.LocationIndex);  // the header: nothing
    MdTCP::IgnoreKey(189, scene.LocationPeople, 1, map.LocationIndex);
    MdTCP::IgnoreKey(109, scene.LocationPeople, 1, map.LocationIndex);  // twice: added once
    ASSERT_TRUE(server.waitForLines(1));
    EXPECT_EQ(server.lines, QStringList{u"publicmessage@Озеро@2@Игнорирую сообщения от игрока Пётр"_s});
    EXPECT_EQ(online.BlackList, QStringList{u"Пётр"_s});
    EXPECT_EQ(scene.LocationPeople[1], u"*Пётр"_s);

    serverSays(u"publicmessage@Пётр@эй\nprivatemessage@эй@Пётр\nnewplayerinloc@Олег\n"_s);
    for (std::size_t n = 1; n <= 7; ++n) EXPECT_FALSE(sceneControl.OnlineConsole[n].contains(u"эй"_s));
    EXPECT_EQ(scene.LocationPeople, (QStringList{u"Рыбаки рядом:"_s, u"*Пётр"_s, u"Мария"_s, u"Олег"_s}));

    // The ignored player gets nothing from the send panel.
    inventory.ExchangeEnabled = true;
    MdTCP::ListDoubleClick(1);
    EXPECT_FALSE(sceneControl.SendPanelOpen);
    ASSERT_FALSE(ui->dialogs.empty());
    EXPECT_EQ(ui->dialogs.back().text, u"Вы не можете ничего посылать игнорированному вами игроку."_s);

    MdTCP::IgnoreKey(187, scene.LocationPeople, 1, map.LocationIndex);
    EXPECT_TRUE(online.BlackList.isEmpty());
    EXPECT_EQ(scene.LocationPeople[1], u"Пётр"_s);
    serverSays(u"publicmessage@Пётр@снова\n"_s);
    EXPECT_EQ(sceneControl.OnlineConsole[1], u"Пётр: снова"_s);
}

TEST_F(OnlineClientTest, TheClockAndTheBoardFollowTheServer) {
    goOnline();
    atLocation();
    auto& player = sw::playerState();
    auto& scene = sw::sceneModel();
    auto& hub = sw::hubState();
    serverSays(u"time@Среда@7@30\nsosedulov@Пётр@Лещ@999\nsosedulov@Мария@Щука@1000\nrename@Иван Грозный\n"_s);
    EXPECT_EQ(player.WeekDayName, u"Среда"_s);
    EXPECT_EQ(player.GameHour, 7);
    EXPECT_EQ(player.GameMinute, 30);
    EXPECT_EQ(scene.Cons[2], u"Пётр поймал Лещ 999\u00a0г"_s);
    EXPECT_EQ(scene.Cons[1], u"Мария поймал Щука 1\u00a0кг"_s);
    EXPECT_EQ(player.PlayerName, u"Иван Грозный"_s);
    serverSays(u"kolplayerinbase@12\n"_s);
    EXPECT_EQ(hub.BazaHeader.Anglers, u"Рыбаков на базе: 12"_s);
}

TEST_F(OnlineClientTest, EachDisconnectReasonHasItsBox) {
    goOnline();
    struct Row { QString reason, text; };
    const Row rows[] = {
        {u"ban"_s, u"Вам отказано в доступе к онлайн серверам!"_s},
        {u"badfish"_s, u"Вы отключены от сервера из-за несовместимости версий игры, пожалуйста обновите Вашу игру."_s},
        {u"version"_s, u"Версия Вашей игры несовместима с версией сервера, пожалуйста установите новую версию игры."_s},
        {u"punish"_s, u"За недостойное поведение Вы были исключены из числа рыбаков Kelvarro!"_s},
    };
    for (const Row& r : rows) {
        ui->boxes.clear();
        serverSays(u"disconnect@"_s + r.reason + u'\n');
        ASSERT_EQ(ui->boxes.size(), 1u) << r.reason.toStdString();
        EXPECT_EQ(ui->boxes[0].text, r.text);
        EXPECT_EQ(ui->boxes[0].title, u"Тихая заводь"_s);
    }
    ui->boxes.clear();
    serverSays(u"disconnect@other\n"_s);
    EXPECT_TRUE(ui->boxes.empty());
    EXPECT_TRUE(sw::playerState().IsOnline);
}

class OnlineEndTest : public OnlineClientTest {
protected:
    OnlineEndTest() {
        EXPECT_TRUE(Profiles::CreateProfile(u"Иван"_s));
        sw::playerState().ProfileName = u"Иван"_s;
    }
    // The files of a saved game not (yet) in the profile folder.
    static QStringList missingSaveFiles() {
        QStringList missing;
        for (int f = 0; f < SaveLoadGame::SaveFileCount; ++f) {
            const QString name = SaveLoadGame::SaveFileName(f);
            if (!QFileInfo(SaveLoadGame::ProfileFolder() + u'/' + name).isFile()) missing << name;
        }
        return missing;
    }
};

TEST_F(OnlineEndTest, AServerThatClosesSavesTheGameAndSaysSo) {
    goOnline();
    ASSERT_FALSE(SaveLoadGame::HasSavedGame());
    // The box may stand for long: the game must be on disk while it does.
    QStringList missingAtTheBox{u"no box"_s};
    ui->whileBoxOpen = [&] { missingAtTheBox = missingSaveFiles(); };
    server.closePeer();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ends.empty(); }, kClientWaitMs));
    EXPECT_EQ(missingAtTheBox, QStringList{});
    EXPECT_EQ(ends, std::vector<int>{0});
    EXPECT_FALSE(sw::playerState().IsOnline);
    EXPECT_TRUE(SaveLoadGame::HasSavedGame());
    ASSERT_EQ(ui->boxes.size(), 1u);
    EXPECT_EQ(ui->boxes[0].text, u"Произошло отключение от сервера! Игра будет завершена с сохранением данных."_s);
    EXPECT_EQ(ui->boxes[0].title, u"Kelvarro"_s);
}

TEST_F(OnlineEndTest, AfterANoticeTheEndSavesWithoutASecondBox) {
    goOnline();
    serverSays(u"disconnect@ban\n"_s);
    server.closePeer();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ends.empty(); }, kClientWaitMs));
    EXPECT_EQ(ui->boxes.size(), 1u);
    EXPECT_TRUE(heard(u"click.wav"_s));
    EXPECT_TRUE(SaveLoadGame::HasSavedGame());
    // Nothing is sent once the connection ended.
    EXPECT_FALSE(Online::Send(u"level"_s, {u"4"_s}));
}

// A save that fails at the end of the connection, with or without a notice before it.
struct FailedSaveCase {
    const char* name;
    bool notice;
    QStringList boxes;
};

// The save is refused before anything is written: the profile's load failed a check.
const QString kNotSaved =
    u"Игра не сохранена: сохранённая игра профиля не прочиталась целиком, и её файлы не перезаписываются. "
    u"Прежнее сохранение не изменено."_s;

void PrintTo(const FailedSaveCase& c, std::ostream* os) { *os << c.name; }

class OnlineEndFailedSaveTest : public OnlineEndTest, public ::testing::WithParamInterface<FailedSaveCase> {};

TEST_P(OnlineEndFailedSaveTest, IsToldInTheBoxOfTheEndAndLogged) {
    const FailedSaveCase& c = GetParam();
    goOnline();
    if (c.notice) serverSays(u"disconnect@ban\n"_s);
    sw::gs().SaveBlocked = true;
    sw::test::LogCapture log;
    server.closePeer();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ends.empty(); }, kClientWaitMs));
    EXPECT_EQ(ends, std::vector<int>{0});
    QStringList boxes;
    for (const auto& b : ui->boxes) boxes << b.text;
    EXPECT_EQ(boxes, c.boxes);
    EXPECT_EQ(ui->boxes.back().title, u"Kelvarro"_s);
    // Said once, in the box: no game dialog behind it for the end to sweep away.
    EXPECT_TRUE(ui->dialogs.empty());
    EXPECT_FALSE(SaveLoadGame::HasSavedGame());
    EXPECT_EQ(log.texts(u"stillwater.profiles"_s), QStringList{u"the game was not saved: "_s + kNotSaved});
}

INSTANTIATE_TEST_SUITE_P(
    WithAndWithoutNotice, OnlineEndFailedSaveTest,
    ::testing::Values(
        FailedSaveCase{"NoNotice", false, {u"Произошло отключение от сервера! Игра будет завершена.\n"_s + kNotSaved}},
        FailedSaveCase{"AfterANotice", true,
                       {u"Вам отказано в доступе к онлайн серверам!"_s, u"Игра будет завершена.\n"_s + kNotSaved}}),
    [](const ::testing::TestParamInfo<FailedSaveCase>& info) { return std::string(info.param.name); });

TEST_F(OnlineEndTest, AnEndHeardInsideAWriteWaitsUntilTheWriteAndItsLoopAreDone) {
    goOnline();
    atLocation();
    auto& player = sw::playerState();
    server.closePeer();
    // A loop of the game that sends as it walks, the event loop not turning: a write fails once
    // the peer's end has reached the socket, and the socket hears the end inside that write.
    bool wrote = true;
    for (int i = 0; i < 100 && wrote; ++i) {
        wrote = Online::Send(u"level"_s, {u"4"_s});
        EXPECT_TRUE(ui->boxes.empty()) << i;
        EXPECT_TRUE(ends.empty()) << i;
        EXPECT_TRUE(player.AtLocation) << i;
        if (wrote) QThread::msleep(20);
    }
    ASSERT_FALSE(wrote) << "no write failed";
    EXPECT_FALSE(SaveLoadGame::HasSavedGame());
    // Its own turn of the event loop ends the game, once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ends.empty(); }, kClientWaitMs));
    QTest::qWait(50);
    EXPECT_EQ(ends, std::vector<int>{0});
    ASSERT_EQ(ui->boxes.size(), 1u);
    EXPECT_EQ(ui->boxes[0].text, u"Произошло отключение от сервера! Игра будет завершена с сохранением данных."_s);
    EXPECT_TRUE(SaveLoadGame::HasSavedGame());
    EXPECT_FALSE(player.AtLocation);
    // No second connection in a run whose connection ended.
    Online::Connect();
    EXPECT_FALSE(sw::onlineState().Connecting);
}

// A keyring that keeps the game waiting, as a real one may: the event loop turns meanwhile.
class SlowKeyring final : public sw::SecretStore {
public:
    std::function<void()> whileWriting;
    std::optional<QString> read(const QString& key) override { return store_.read(key); }
    bool write(const QString& key, const QString& secret) override {
        if (whileWriting) std::exchange(whileWriting, {})();
        return store_.write(key, secret);
    }
    bool remove(const QString& key) override { return store_.remove(key); }

private:
    sw::MemorySecretStore store_;
};

TEST_F(OnlineEndTest, AnEndDuringASaveWaitsForItThenSavesAgain) {
    goOnline();
    auto keyring = std::make_unique<SlowKeyring>();
    SlowKeyring& k = *keyring;
    sw::setSecretStore(std::move(keyring));
    int boxesDuringTheSave = -1;
    std::vector<int> endsDuringTheSave{-1};
    k.whileWriting = [&] {
        server.closePeer();
        // The socket has heard the end once nothing can be written; then the sequence is given
        // a few turns to try.
        EXPECT_TRUE(QTest::qWaitFor([] { return !Online::Send(u"level"_s, {u"4"_s}); }, kClientWaitMs));
        QTest::qWait(200);
        boxesDuringTheSave = static_cast<int>(ui->boxes.size());
        endsDuringTheSave = ends;
    };
    QStringList missingAtTheBox{u"no box"_s};
    ui->whileBoxOpen = [&] { missingAtTheBox = missingSaveFiles(); };
    // The player saves from the menu.
    EXPECT_TRUE(SaveLoadGame::SaveGame());
    EXPECT_EQ(boxesDuringTheSave, 0);
    EXPECT_EQ(endsDuringTheSave, std::vector<int>{});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ends.empty(); }, kClientWaitMs));
    EXPECT_EQ(ends, std::vector<int>{0});
    ASSERT_EQ(ui->boxes.size(), 1u);
    EXPECT_EQ(ui->boxes[0].text, u"Произошло отключение от сервера! Игра будет завершена с сохранением данных."_s);
    EXPECT_EQ(missingAtTheBox, QStringList{});
    EXPECT_TRUE(ui->dialogs.empty());
}

TEST_F(OnlineClientTest, NothingIsSentOfflineOrAgainstTheRules) {
    EXPECT_FALSE(Online::Send(u"level"_s, {u"4"_s}));
    goOnline();
    EXPECT_FALSE(Online::Send(u"level"_s, {u"четыре"_s}));
    EXPECT_FALSE(Online::Send(u"privatemessage"_s, {u"Пётр"_s, u"a@b"_s}));
    EXPECT_TRUE(Online::Send(u"level"_s, {u"4"_s}));
    ASSERT_TRUE(server.waitForLines(1));
    EXPECT_EQ(server.lines, QStringList{u"level@4"_s});
}

TEST_F(OnlineClientTest, APasswordTheProtocolCannotCarryIsRefused) {
    EXPECT_FALSE(Online::AcceptPassword(u"пароль@1"_s));
    EXPECT_EQ(sw::onlineState().OnlinePassword, u"секрет"_s);
    EXPECT_EQ(ui->boxes.size(), 1u);
    EXPECT_FALSE(Online::AcceptPassword(QString(65, u'x')));
    EXPECT_TRUE(Online::AcceptPassword(u"новый пароль"_s));
    EXPECT_EQ(sw::onlineState().OnlinePassword, u"новый пароль"_s);
}

}  // namespace
