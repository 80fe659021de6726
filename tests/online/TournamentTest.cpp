// The online tournament: the game's lobby and run against the real game server on the
// loopback, with the other players speaking the protocol through raw sockets exactly as the
// game would; and the results, refunds and starts the game must refuse, fed to its dispatcher.
#include <QFile>
#include <QTest>
#include <map>
#include <memory>

#include "catch/Keepnet.h"
#include "data/GameFunc.h"
#include "data/MapsFixture.h"
#include "data/Security.h"
#include "online/MdTCP.h"
#include "online/OnlineClient.h"
#include "online/OnlineTour.h"
#include "platform/GameTimers.h"
#include "platform/TextCodec.h"
#include "profiles/Profiles.h"
#include "records/HookedFish.h"
#include "server/Relay.h"
#include "state/ClockState.h"
#include "state/ConfigState.h"
#include "state/MapState.h"
#include "state/OnlineState.h"
#include "state/OnlineTourState.h"
#include "state/PlayerState.h"
#include "support/Builders.h"
#include "support/MainRoadFixture.h"
#include "support/MoneyWatch.h"
#include "support/ServerFixture.h"

namespace {

using namespace Qt::StringLiterals;
using sw::proto::Message;

// Every wait on the loopback server or the game's dispatcher gives up after 5 seconds, so a
// message that never arrives fails the test instead of hanging it.
constexpr int kTourWaitMs = 5000;
const QString kLake = u"Озеро"_s;
// The lobby location as the raw clients send it; the relay's room key {kLake, 777} is the same
// room in numeric form.
const QString kLobby = u"777"_s;

// Each test starts as player Иван at base kLake, level 3, with 500 money, a profile of his name
// and a base "home" with two markers. Texts 23, 75 and 430 are set because the dialogs compared
// below begin with them.
class OnlineTourTest : public mainroad::MainRoadTest {
protected:
    OnlineTourTest() {
        auto& playerState = sw::playerState();
        auto& config = sw::configState();
        playerState.PlayerName = u"Иван"_s;
        playerState.BaseName = kLake;
        playerState.Level = 3;
        sw::setMoney(500);
        config.Texts[23] = u"Не хватает денег"_s;
        config.Texts[75] = u"Сообщение"_s;
        config.Texts[430] = u"Турнир начался! Он закончится в"_s;
        EXPECT_TRUE(Profiles::CreateProfile(u"Иван"_s));
        playerState.ProfileName = u"Иван"_s;
        maps_test::writeBase(folder, u"home"_s, maps_test::mapSettings() + maps_test::markers(2) + QStringList{u"!end"_s});
    }
    // The destructor body runs before the member server is destroyed, so the game drops its
    // connection while the server still exists.
    ~OnlineTourTest() override { Online::ResetConnection(); }

    // An ASSERT inside a void helper returns only from the helper, so a failed connection is
    // recorded but the calling test keeps running.
    void goOnline() {
        server = std::make_unique<sw::test::LocalServer>();
        ASSERT_TRUE(sw::test::connectTheGame(*server));
    }
    // Another player in the base's lobby.
    std::unique_ptr<sw::test::RawClient> player(const QString& name) {
        // sync waits until everything this client sent has been answered. The inbox is then
        // cleared, so later waitFor calls see only messages that came after the player entered the
        // lobby.
        auto p = std::make_unique<sw::test::RawClient>(server->port());
        EXPECT_TRUE(p->identify(name, kLake));
        EXPECT_TRUE(p->send({u"location"_s, {kLake, kLobby}}));
        EXPECT_TRUE(p->sync());
        p->inbox.clear();
        return p;
    }
    // The relay must list Иван in the room before the test goes on, or the other players' messages
    // could reach the room before he is in it.
    void openLobby() {
        ASSERT_TRUE(OnlineTour::OpenLobby());
        ASSERT_TRUE(QTest::qWaitFor([&] { return server->relay().roomNames({kLake, 777}).contains(u"Иван"_s); }, kTourWaitMs));
    }
    // Returns false on timeout; qWaitFor keeps the event loop running, which is what lets the game
    // handle server messages while the test waits.
    static bool until(const std::function<bool()>& done) { return QTest::qWaitFor(done, kTourWaitMs); }
    // What the server knows of a tournament.
    const sw::server::Tournaments::Tournament* tour(const QString& name) {
        return server->relay().tournaments().find(name);
    }
    // The create panel is opened first because opening it fills in a default name. The goal goes
    // through ChooseGoal, not a plain field, so the species box is shown or hidden as the game
    // would do it.
    static void fill(const QString& name, const QString& fee, const QString& goal) {
        auto& g = sw::onlineTourState();
        OnlineTour::ShowCreatePanel();
        g.LobbyNewName = name;
        g.LobbyNewFee = fee;
        OnlineTour::ChooseGoal(goal);
    }
    // The game's sends reached the server and its answers the game.
    void settle() {
        const auto sent = Online::MessagesSent();
        // Messages on the one connection are answered in order, so once the answer to givetime
        // refills the cleared WeekDayName, everything the game sent earlier has been handled.
        ASSERT_TRUE(Online::Send(u"givetime"_s, {u"me"_s}));
        sw::playerState().WeekDayName.clear();
        ASSERT_TRUE(until([&] { return !sw::playerState().WeekDayName.isEmpty(); }));
        (void)sent;
    }

    std::unique_ptr<sw::test::LocalServer> server;
};

TEST_F(OnlineTourTest, OfflineTheLobbyStaysShutWithItsRefusal) {
    EXPECT_FALSE(OnlineTour::OpenLobby());
    EXPECT_FALSE(sw::onlineTourState().LobbyVisible);
    ASSERT_EQ(ui->dialogs.size(), 1u);
    // Text 429 is not set by the fixture, and the refusal's dialog text comes out as "T429".
    EXPECT_EQ(ui->dialogs[0].text, u"T429"_s);
}

TEST_F(OnlineTourTest, TheOwnerCreatesPlayersJoinAndSwitchAndTheCountdownStartsTheRun) {
    goOnline();
    openLobby();
    auto& onlineTour = sw::onlineTourState();
    auto& playerState = sw::playerState();
    auto& clock = sw::clockState();
    auto& config = sw::configState();
    // The tag is "true" while only browsing, becomes the tournament's name for a joined member and
    // "false" once out or started.
    EXPECT_EQ(onlineTour.OnlineTurnirTag, u"true"_s);
    EXPECT_TRUE(onlineTour.LobbyBrowsing);

    OnlineTour::ShowCreatePanel();
    // The proposed name is the player's name plus " Tur".
    EXPECT_EQ(onlineTour.LobbyNewName, u"Иван Tur"_s);
    fill(u"Кубок"_s, u"100"_s, u"Общий вес"_s);
    OnlineTour::Create();
    // The fee is taken as soon as the tournament is created: 500 - 100 = 400.
    EXPECT_EQ(playerState.Money, 400);
    EXPECT_TRUE(onlineTour.OnlineTournamentJoined);
    EXPECT_TRUE(onlineTour.OnlineTournamentOwner);
    EXPECT_TRUE(onlineTour.LobbyStartShown && onlineTour.LobbyCancelShown);
    EXPECT_FALSE(onlineTour.LobbyExitShown || onlineTour.LobbyBrowsing);
    ASSERT_TRUE(until([&] {
        return onlineTour.LobbyTeam1 == QStringList{u"Иван"_s} && onlineTour.LobbyInfoFor == u"Кубок"_s;
    }));
    EXPECT_EQ(onlineTour.LobbyFund, u"100"_s);
    EXPECT_EQ(onlineTour.LobbyGoal, u"Общий вес"_s);

    // Пётр looks, joins team 1 and moves to team 2: the owner's lists follow.
    auto petr = player(u"Пётр"_s);
    petr->send({u"listtur"_s, {kLake}});
    // Field 1 of the answer is the list of tournaments, each name followed by '#'.
    EXPECT_EQ(petr->waitFor(u"listtur"_s)->field(1), u"Кубок#"_s);
    petr->send({u"entertur"_s, {u"Кубок"_s, u"1"_s}});
    ASSERT_TRUE(until([&] { return onlineTour.LobbyTeam1 == QStringList{u"Иван"_s, u"Пётр"_s}; }));
    // Both in one team: the start is not asked for.
    OnlineTour::Start();
    petr->send({u"entertur"_s, {u"Кубок"_s, u"2"_s}});
    ASSERT_TRUE(until([&] { return onlineTour.LobbyTeam2 == QStringList{u"Пётр"_s}; }));
    // Two fees of 100 make a fund of 200; moving between teams does not charge again.
    EXPECT_EQ(tour(u"Кубок"_s)->fund, 200);
    // The owner changes sides too, free of charge, and back.
    OnlineTour::ChooseTeam(2);
    ASSERT_TRUE(until([&] { return onlineTour.LobbyTeam1.isEmpty(); }));
    OnlineTour::ChooseTeam(1);
    ASSERT_TRUE(until([&] { return onlineTour.LobbyTeam1 == QStringList{u"Иван"_s}; }));
    EXPECT_EQ(playerState.Money, 400);

    // "Старт": the server counts down on every member's lobby.
    sw::Scheduler timers(OnlineTour::Timers());
    OnlineTour::Start();
    ASSERT_TRUE(until([&] { return onlineTour.LobbyCountdownRunning; }));
    EXPECT_TRUE(petr->waitFor(u"turprestart"_s));
    EXPECT_TRUE(onlineTour.LobbyCountdownShown);
    EXPECT_FALSE(onlineTour.LobbyStartShown || onlineTour.LobbyCancelShown || onlineTour.LobbyExitShown);
    timers.Sync();
    EXPECT_TRUE(timers.Advance(999).isEmpty());
    EXPECT_EQ(timers.Advance(1), QStringList{u"lobbyCountdown"_s});
    EXPECT_EQ(onlineTour.LobbyCountdown, 4);
    timers.Advance(3000);
    EXPECT_EQ(onlineTour.LobbyCountdown, 1);
    EXPECT_EQ(tour(u"Кубок"_s)->stage, sw::server::Tournaments::Stage::Countdown);
    // At 0 the owner gives the start; the server starts every member.
    timers.Advance(1000);
    // After the start the countdown timer no longer runs, which is why advancing a further 5000 ms
    // below fires nothing.
    EXPECT_FALSE(onlineTour.LobbyCountdownRunning);
    const auto started = petr->waitFor(u"turstart"_s);
    ASSERT_TRUE(started);
    ASSERT_TRUE(until([&] { return clock.InOnlineTournament; }));
    EXPECT_TRUE(clock.InTournament);
    EXPECT_FALSE(onlineTour.LobbyVisible);
    EXPECT_TRUE(onlineTour.LobbyToBaseMap);
    EXPECT_EQ(onlineTour.OnlineTournamentName, u"Кубок"_s);
    EXPECT_EQ(onlineTour.OnlineTurnirTag, u"false"_s);
    ASSERT_FALSE(ui->dialogs.empty());
    // The dialog is text 430, a space, field 1 of turstart as the hour, and ":00".
    EXPECT_EQ(ui->dialogs.back().text, u"Турнир начался! Он закончится в "_s + started->field(1) + u":00"_s);
    EXPECT_EQ(timers.Advance(5000), QStringList{});

    // A fish the keepnet takes goes to the tournament; a result comes to each member once.
    config.Texts[32] = u"кг"_s;
    config.Texts[95] = u"г"_s;
    playerState.ExperienceCheck = u"0"_s;
    folder.write(u"Data/TabRecords.cfg"_s, {u"Лещ:0:none"_s});
    // A 1200 g bream is put in the keepnet during the run; RegisterCatch also reports it to the
    // tournament, while Пётр reports a 900 g pike through the protocol.
    HookedFish& f = sw::test::hookFish(1, u"Лещ"_s, u"lesh"_s, 1200);
    f.Serial = 12345678;
    f.Status = 2;
    f.ExpPoints = 7;
    f.ExpRate = 50;
    f.PlaceCode = u"901256"_s;
    ASSERT_TRUE(GameFunc::RegisterCatch(1));
    petr->send({u"turaddfish"_s, {u"Кубок"_s, u"Щука"_s, u"900"_s}});
    ASSERT_TRUE(petr->sync());
    // Without settling, the game's report of the bream might not have reached the server when the
    // totals are read.
    settle();
    const auto* t = tour(u"Кубок"_s);
    ASSERT_TRUE(t);
    // Members are kept in join order, so the owner Иван is member 0.
    EXPECT_EQ(t->members[0].total, 1200);
    EXPECT_EQ(t->members[1].total, 900);

    // The server ends the tournament itself and sends the result to both members.
    server->relay().tournaments().finish(u"Кубок"_s);
    ASSERT_TRUE(until([&] { return onlineTour.OnlineResults.Visible; }));
    EXPECT_EQ(playerState.Money, 600);  // the fund of 200 to the one winner
    EXPECT_TRUE(onlineTour.OnlineResults.Win1);
    EXPECT_FALSE(clock.InOnlineTournament || clock.InTournament || onlineTour.OnlineTournamentJoined);
    ASSERT_TRUE(petr->waitFor(u"turresult"_s));
    // The result file follows and is kept as it came.
    ASSERT_TRUE(until([&] { return QFile::exists(folder.abs(u"Export/LastTour.sav"_s)); }));
    EXPECT_TRUE(Security::ReadDigitFile(u"\\Export\\LastTour.sav"_s).contains(u"Кубок"_s));
}

TEST_F(OnlineTourTest, JoiningTakesTheKnownFeeOnlyFromEnoughMoneyAndACancelGivesItBack) {
    goOnline();
    auto petr = player(u"Пётр"_s);
    // Пётр creates "Чаша" with a fee of 150, goal "Кол-во рыбы" and an empty detail field.
    petr->send({u"createtur"_s, {kLake, u"Чаша"_s, u"150"_s, u"Кол-во рыбы"_s, u""_s}});
    ASSERT_TRUE(petr->sync());
    openLobby();
    auto& onlineTour = sw::onlineTourState();
    auto& playerState = sw::playerState();
    ASSERT_TRUE(until([&] { return onlineTour.LobbyTours == QStringList{u"Чаша"_s}; }));

    // Before its fee is known nothing is paid.
    OnlineTour::JoinTour(0);
    EXPECT_FALSE(onlineTour.OnlineTournamentJoined);
    // Clicking a tournament asks for its information; only then does the lobby know its fee and
    // goal.
    OnlineTour::ClickTour(0);
    ASSERT_TRUE(until([&] { return onlineTour.LobbyInfoFor == u"Чаша"_s; }));
    EXPECT_EQ(onlineTour.LobbyFee, u"150"_s);
    EXPECT_EQ(onlineTour.LobbyGoal, u"Кол-во рыбы"_s);
    ASSERT_TRUE(until([&] { return onlineTour.LobbyTeam1 == QStringList{u"Пётр"_s}; }));

    // 149.5 is half a unit short of the fee, so the join is refused and the money stays as it was;
    // exactly 150 joins and leaves 0.
    sw::setMoney(149.5);
    OnlineTour::JoinTour(0);
    EXPECT_FALSE(onlineTour.OnlineTournamentJoined);
    EXPECT_EQ(playerState.Money, 149.5);
    sw::setMoney(150);
    // The watch records every money value set after this point: one payment to 0 and one refund to
    // 150 make the whole list.
    const sw::test::MoneyWatch money;
    OnlineTour::JoinTour(0);
    EXPECT_TRUE(onlineTour.OnlineTournamentJoined);
    EXPECT_EQ(playerState.Money, 0);
    EXPECT_EQ(onlineTour.OnlineTurnirTag, u"Чаша"_s);
    EXPECT_TRUE(onlineTour.LobbyExitShown);
    EXPECT_FALSE(onlineTour.LobbyBrowsing || onlineTour.LobbyStartShown);
    // The joining player is added to team 1 after the owner; the fund is 150 + 150 = 300.
    ASSERT_TRUE(until([&] { return onlineTour.LobbyTeam1 == QStringList{u"Пётр"_s, u"Иван"_s}; }));
    EXPECT_EQ(tour(u"Чаша"_s)->fund, 300);

    // The owner cancels: the fee comes back and the hub is shown.
    petr->send({u"turcancel"_s, {u"Чаша"_s}});
    ASSERT_TRUE(until([&] { return !onlineTour.LobbyVisible; }));
    EXPECT_EQ(playerState.Money, 150);
    EXPECT_EQ(money.seen, (std::vector<double>{0, 150}));
    EXPECT_FALSE(onlineTour.LobbyToBaseMap);
    // The lobby is left as every way out of it leaves it: the server hears he went.
    EXPECT_TRUE(until([&] { return !server->relay().roomNames({kLake, 777}).contains(u"Иван"_s); }));
    EXPECT_FALSE(onlineTour.OnlineTournamentJoined);
    EXPECT_EQ(onlineTour.OnlineTurnirTag, u"false"_s);
}

TEST_F(OnlineTourTest, EveryMemberTheOwnerIncludedSeesTheOneFundAfterEachJoinAndLeave) {
    goOnline();
    openLobby();
    auto& onlineTour = sw::onlineTourState();
    fill(u"Кубок"_s, u"10"_s, u"Общий вес"_s);
    OnlineTour::Create();
    ASSERT_TRUE(until([&] { return onlineTour.LobbyInfoFor == u"Кубок"_s; }));
    EXPECT_EQ(onlineTour.LobbyFund, u"10"_s);
    EXPECT_EQ(onlineTour.LobbyGoal, u"Общий вес"_s);  // no detail, no dash

    // The others join as the game joins: the entry, then the teams and the information asked.
    auto join = [&](sw::test::RawClient& p) {
        p.send({u"entertur"_s, {u"Кубок"_s, u"1"_s}});
        p.send({u"listplayersintur"_s, {u"Кубок"_s}});
        p.send({u"turinfo"_s, {u"Кубок"_s}});
    };
    // The fund each raw member was told last, once everything sent so far is answered.
    auto lastFund = [](sw::test::RawClient& p) {
        EXPECT_TRUE(p.sync());
        QString fund;
        // Only the last turinfo counts, since each join can bring several. Clearing the inbox
        // means the next call sees only newer answers.
        for (const Message& m : p.inbox)
            if (m.keyword == u"turinfo") fund = m.field(1);
        p.inbox.clear();
        return fund;
    };
    // The owner's lobby is updated asynchronously, so it is waited on rather than read once.
    auto ownerSees = [&](const QString& fund) { return until([&] { return onlineTour.LobbyFund == fund; }); };

    auto petr = player(u"Пётр"_s);
    join(*petr);
    // Two fees of 10 make 20; after Мария joins, both raw members and the owner see 30.
    EXPECT_EQ(lastFund(*petr), u"20"_s);
    EXPECT_TRUE(ownerSees(u"20"_s)) << onlineTour.LobbyFund.toStdString();

    auto maria = player(u"Мария"_s);
    join(*maria);
    EXPECT_EQ(lastFund(*maria), u"30"_s);
    EXPECT_EQ(lastFund(*petr), u"30"_s);
    EXPECT_TRUE(ownerSees(u"30"_s)) << onlineTour.LobbyFund.toStdString();

    // A member who leaves before the start leaves his fee in the fund; the others are told so
    // with the teams.
    maria->send({u"outtour"_s, {u"Кубок"_s}});
    // With Мария gone the team is back to two, but the fund stays at 30 for the game, for Пётр and
    // on the server.
    ASSERT_TRUE(until([&] { return onlineTour.LobbyTeam1 == QStringList{u"Иван"_s, u"Пётр"_s}; }));
    EXPECT_EQ(lastFund(*petr), u"30"_s);
    EXPECT_EQ(onlineTour.LobbyFund, u"30"_s);
    EXPECT_EQ(tour(u"Кубок"_s)->fund, 30);

    // A goal with a detail keeps it after the dash.
    MdTCP::HandleMessage(u"turinfo@300@100@Конкретный вид@Лещ"_s);
    EXPECT_EQ(onlineTour.LobbyGoal, u"Конкретный вид - Лещ"_s);
}

TEST_F(OnlineTourTest, CreatingTestsNameFeeGoalAndMoneyBeforeAnythingIsSentOrPaid) {
    goOnline();
    openLobby();
    auto& onlineTour = sw::onlineTourState();
    auto& playerState = sw::playerState();
    struct Case {
        const char* why;
        QString name, fee, goal;
        QString dialog;  // empty: nothing shown
    };
    // Bad names that are too short, bad fees and a goal outside the list are refused silently. The
    // characters @, # and $, which split fields, lists and sub-fields in the protocol, get the
    // name dialog. A fee above the 500 held gets text 23.
    const Case refused[] = {
        {"one character", u"К"_s, u"100"_s, u"Общий вес"_s, {}},
        {"fee 0", u"Кубок"_s, u"0"_s, u"Общий вес"_s, {}},
        {"fee in letters", u"Кубок"_s, u"сто"_s, u"Общий вес"_s, {}},
        {"fee with letters after it", u"Кубок"_s, u"100abc"_s, u"Общий вес"_s, {}},
        {"another goal", u"Кубок"_s, u"100"_s, u"Самый длинный"_s, {}},
        {"an at sign", u"Ку@бок"_s, u"100"_s, u"Общий вес"_s, u"Название турнира"_s},
        {"a list separator", u"Ку#бок"_s, u"100"_s, u"Общий вес"_s, u"Название турнира"_s},
        {"a sub-separator", u"Ку$бок"_s, u"100"_s, u"Общий вес"_s, u"Название турнира"_s},
        {"more than the money", u"Кубок"_s, u"501"_s, u"Общий вес"_s, u"Не хватает денег"_s},
    };
    for (const Case& c : refused) {
        // Dialogs are cleared for each case, so exactly one dialog or none belongs to that case.
        ui->dialogs.clear();
        fill(c.name, c.fee, c.goal);
        OnlineTour::Create();
        EXPECT_FALSE(onlineTour.OnlineTournamentJoined) << c.why;
        EXPECT_EQ(playerState.Money, 500) << c.why;
        if (c.dialog.isEmpty()) {
            EXPECT_TRUE(ui->dialogs.empty()) << c.why;
        } else {
            ASSERT_EQ(ui->dialogs.size(), 1u) << c.why;
            EXPECT_TRUE(ui->dialogs[0].text.startsWith(c.dialog)) << c.why;
        }
    }
    // After settling, the server holds no tournament, so no refused case sent anything.
    settle();
    EXPECT_EQ(server->relay().tournaments().count(), 0);

    // The goal in mixed case is a goal; it goes as typed. All the money may go.
    fill(u"Кубок"_s, u"500"_s, u"общий ВЕС"_s);
    OnlineTour::Create();
    // A fee equal to all the money is accepted: 500 - 500 = 0.
    EXPECT_EQ(playerState.Money, 0);
    settle();
    ASSERT_TRUE(tour(u"Кубок"_s));
    EXPECT_EQ(tour(u"Кубок"_s)->goal, u"общий ВЕС"_s);
}

TEST_F(OnlineTourTest, ANameTakenOnTheServerGivesTheFeeBackAndTheHub) {
    goOnline();
    auto petr = player(u"Пётр"_s);
    petr->send({u"createtur"_s, {kLake, u"Кубок"_s, u"10"_s, u"Общий вес"_s, u""_s}});
    ASSERT_TRUE(petr->sync());
    openLobby();
    auto& playerState = sw::playerState();
    auto& onlineTour = sw::onlineTourState();
    fill(u"Кубок"_s, u"100"_s, u"Общий вес"_s);
    OnlineTour::Create();
    // The fee is paid before the server answers; the refusal of the taken name brings it back to
    // 500 and closes the lobby to the hub.
    EXPECT_EQ(playerState.Money, 400);
    ASSERT_TRUE(until([&] { return !onlineTour.LobbyVisible; }));
    EXPECT_EQ(playerState.Money, 500);
    EXPECT_FALSE(onlineTour.LobbyToBaseMap);
    // And he is not in Пётр's tournament for nothing.
    settle();
    // Only Пётр is a member, so the refused create did not join Иван to the existing tournament.
    ASSERT_EQ(tour(u"Кубок"_s)->members.size(), 1u);
}

TEST_F(OnlineTourTest, EveryWayOutShowsTheHubAndOnlyTheOwnersCancelRefunds) {
    goOnline();
    auto petr = player(u"Пётр"_s);
    petr->send({u"createtur"_s, {kLake, u"Чаша"_s, u"50"_s, u"Общий вес"_s, u""_s}});
    ASSERT_TRUE(petr->sync());
    auto& onlineTour = sw::onlineTourState();
    auto& playerState = sw::playerState();

    // Browsing: "Выход" says "true".
    openLobby();
    // Leaving while only browsing closes the lobby to the hub, sets the tag to "false" and tells
    // the server he left the room.
    OnlineTour::Exit();
    EXPECT_FALSE(onlineTour.LobbyVisible);
    EXPECT_FALSE(onlineTour.LobbyToBaseMap);
    EXPECT_EQ(onlineTour.OnlineTurnirTag, u"false"_s);
    ASSERT_TRUE(until([&] { return !server->relay().roomNames({kLake, 777}).contains(u"Иван"_s); }));

    // A member leaves by the window's frame: out of the tournament, the fee gone.
    openLobby();
    ASSERT_TRUE(until([&] { return onlineTour.LobbyTours == QStringList{u"Чаша"_s}; }));
    OnlineTour::ClickTour(0);
    ASSERT_TRUE(until([&] { return onlineTour.LobbyInfoFor == u"Чаша"_s; }));
    OnlineTour::JoinTour(0);
    ASSERT_TRUE(until([&] { return tour(u"Чаша"_s)->members.size() == 2; }));
    // Closing the window as a plain member leaves the tournament without a refund: 500 - 50 = 450.
    OnlineTour::CloseWindow();
    EXPECT_FALSE(onlineTour.LobbyVisible);
    EXPECT_EQ(playerState.Money, 450);
    ASSERT_TRUE(until([&] { return tour(u"Чаша"_s)->members.size() == 1; }));
    // A late refund for it is not taken.
    MdTCP::HandleMessage(u"turcancel@50"_s);
    EXPECT_EQ(playerState.Money, 450);

    // The owner's frame is his cancel: everything back, the hub again.
    petr->send({u"turcancel"_s, {u"Чаша"_s}});
    ASSERT_TRUE(petr->sync());
    openLobby();
    fill(u"Кубок"_s, u"100"_s, u"Общий вес"_s);
    OnlineTour::Create();
    EXPECT_EQ(playerState.Money, 350);
    OnlineTour::Exit();  // not his way out
    EXPECT_TRUE(onlineTour.LobbyVisible);
    // The owner's close is his cancel: the 100 comes back to 450 and the hub is shown.
    OnlineTour::CloseWindow();
    ASSERT_TRUE(until([&] { return !onlineTour.LobbyVisible; }));
    EXPECT_EQ(playerState.Money, 450);
    EXPECT_FALSE(onlineTour.LobbyToBaseMap);
}

TEST_F(OnlineTourTest, TheLobbyChatReachesTheRoomAndItsLinesTheConsole) {
    goOnline();
    auto petr = player(u"Пётр"_s);
    openLobby();
    auto& g = sw::onlineTourState();
    OnlineTour::KeyPress(233);  // "й"
    ASSERT_TRUE(g.LobbyChatShown);
    g.LobbyChatLine = u"кто со мной?"_s;
    // Key 13 sends the line and closes the chat box.
    OnlineTour::KeyPress(13);
    EXPECT_FALSE(g.LobbyChatShown);
    EXPECT_EQ(g.LobbyConsole[1], u"Иван: кто со мной?"_s);
    const auto heard = petr->waitFor(u"publicmessage"_s);
    ASSERT_TRUE(heard);
    // Other players get the sender's name and the text, without the location.
    EXPECT_EQ(heard->fields, (QStringList{u"Иван"_s, u"кто со мной?"_s}));
    petr->send({u"publicmessage"_s, {kLake, kLobby, u"я"_s}});
    ASSERT_TRUE(until([&] { return g.LobbyConsole[1] == u"Пётр: я"_s; }));
    EXPECT_EQ(g.LobbyConsole[2], u"Иван: кто со мной?"_s);
}

// The game's side alone: what its dispatcher must refuse whatever a server sends.
class TourMessages : public OnlineTourTest {
protected:
    // Joined to "Кубок" for 100 and started, as the lobby leaves it.
    void running() {
        auto& onlineTour = sw::onlineTourState();
        auto& clock = sw::clockState();
        onlineTour.OnlineTurnirTag = u"Кубок"_s;
        onlineTour.OnlineTournamentJoined = true;
        onlineTour.OnlineTournamentPaid = 100;
        onlineTour.LobbyVisible = true;
        MdTCP::HandleMessage(u"turstart@18"_s);
        ASSERT_TRUE(clock.InOnlineTournament);
    }
};

// With no tournament joined, none of these messages may pay, start a run, show results, write the
// result file or open a dialog.
TEST_F(TourMessages, StartsRefundsAndResultsNobodyAskedForChangeNothing) {
    auto& playerState = sw::playerState();
    auto& clock = sw::clockState();
    auto& onlineTour = sw::onlineTourState();
    for (const QString& m : {u"turprestart"_s, u"turstart@17"_s, u"turcancel@100"_s,
                             u"turresult@Иван$1$100$1#100$1$0$0#$Общий вес$1$900"_s, u"onlocktur"_s,
                             u"turstatinsite@подделка"_s})
        MdTCP::HandleMessage(m);
    EXPECT_EQ(playerState.Money, 500);
    EXPECT_FALSE(clock.InOnlineTournament || clock.InTournament || onlineTour.LobbyCountdownRunning ||
                 onlineTour.OnlineResults.Visible);
    EXPECT_FALSE(QFile::exists(folder.abs(u"Export/LastTour.sav"_s)));
    EXPECT_TRUE(ui->dialogs.empty());

    // Browsing the lobby is joining nothing either.
    onlineTour.OnlineTurnirTag = u"true"_s;
    onlineTour.LobbyVisible = true;
    MdTCP::HandleMessage(u"turprestart"_s);
    MdTCP::HandleMessage(u"turstart@17"_s);
    EXPECT_FALSE(onlineTour.LobbyCountdownRunning || clock.InOnlineTournament);
}

// A refund of 100000 gives back only the 100 paid, making 600; the second refund adds nothing.
TEST_F(TourMessages, ARefundIsNeverMoreThanThePaidFee) {
    auto& onlineTour = sw::onlineTourState();
    auto& playerState = sw::playerState();
    onlineTour.OnlineTurnirTag = u"Кубок"_s;
    onlineTour.OnlineTournamentJoined = true;
    onlineTour.OnlineTournamentPaid = 100;
    onlineTour.LobbyVisible = true;
    MdTCP::HandleMessage(u"turcancel@100000"_s);
    EXPECT_EQ(playerState.Money, 600);
    MdTCP::HandleMessage(u"turcancel@100"_s);
    EXPECT_EQ(playerState.Money, 600);
}

// After "turresult@", records are split by '#' and fields by '$'. Each player is
// name$count$weight$team; then team 1 weight, team 1 count, team 2 weight, team 2 count; last
// species$goal$winner$prize. Winner 1 or 2 names the team that won and 3 a draw.
TEST_F(TourMessages, TheResultsFillTheFrameAndPayTheWinnersOnce) {
    auto& config = sw::configState();
    auto& onlineTour = sw::onlineTourState();
    auto& playerState = sw::playerState();
    auto& clock = sw::clockState();
    config.Texts[166] = u"Поймал"_s;
    config.Texts[431] = u"шт.,"_s;
    config.Texts[432] = u"общий вес"_s;
    config.Texts[32] = u"кг"_s;
    config.Texts[95] = u"г"_s;
    running();
    const sw::test::MoneyWatch money;
    // Иван twice in team 1: paid once; three equal weights: the first of each team is best.
    MdTCP::HandleMessage(u"turresult@А$1$3000$1#Иван$2$3000$1#Иван$1$500$1#В$1$3000$2#9000$4$3000$1#$Общий вес$1$250"_s);
    const sw::OnlineResultsView& v = onlineTour.OnlineResults;
    EXPECT_TRUE(v.Visible);
    // Both of Иван's rows are in the winning team 1, yet the prize of 250 is paid once: 500 + 250
    // = 750.
    EXPECT_EQ(playerState.Money, 750);
    EXPECT_EQ(money.seen, std::vector<double>{750});
    EXPECT_EQ(v.Team1.size(), 3);
    // 3000 g is shown as 3 kg, with a non-breaking space before each unit.
    EXPECT_EQ(v.Team1[1], u"Иван поймал 2\u00a0шт., общий вес 3\u00a0кг"_s);
    EXPECT_EQ(v.Team2, QStringList{u"В поймал 1\u00a0шт., общий вес 3\u00a0кг"_s});
    // The labels use texts 433, 275, 434, 435 and 438, which the fixture does not set, so they
    // come out as "T" and the number.
    EXPECT_EQ(v.Count1, u"T433: 4"_s);
    EXPECT_EQ(v.Weight1, u"T275: 9\u00a0кг"_s);
    EXPECT_EQ(v.Best1, u"T434: А"_s);
    EXPECT_EQ(v.Best2, u"T434: В"_s);
    EXPECT_EQ(v.BestOfAll, u"T435: А"_s);
    EXPECT_EQ(v.Prize, u"T438: 250\u00a0у.е."_s);
    EXPECT_TRUE(v.Win1 && !v.Win2 && !v.Draw);
    // A shown result ends the run and the membership, which is why the repeat below pays nothing.
    EXPECT_FALSE(clock.InOnlineTournament || clock.InTournament || onlineTour.OnlineTournamentJoined);
    // The same result again pays nothing.
    MdTCP::HandleMessage(u"turresult@А$1$3000$1#Иван$2$3000$1#В$1$3000$2#9000$4$3000$1#$Общий вес$1$250"_s);
    EXPECT_EQ(playerState.Money, 750);
    // The file that follows is kept.
    MdTCP::HandleMessage(u"turstatinsite@Итоги"_s);
    EXPECT_EQ(Security::ReadDigitFile(u"\\Export\\LastTour.sav"_s), u"Итоги"_s);
}

TEST_F(TourMessages, WhoIsPaidByWinnerAndGoal) {
    struct Case {
        const char* why;
        QString result;
        double money;
        bool win1, win2, draw;
    };
    // Pay needs the winner to be the player's team: team 1 won with Иван in team 2 pays nothing. A
    // draw (3) sets only Draw, an unknown winner (7) sets no flag, and a goal outside the four
    // still pays the 300.
    const Case cases[] = {
        {"won, but Иван is in team 2", u"А$1$10$1#Иван$1$5$2#10$1$5$1#$Общий вес$1$300"_s, 500, true, false, false},
        {"team 2 won", u"А$1$10$1#Иван$1$50$2#10$1$50$1#$Максимальный вес$2$300"_s, 800, false, true, false},
        {"a draw pays nothing", u"А$1$10$1#Иван$1$10$1#10$1$10$1#$Кол-во рыбы$3$300"_s, 500, false, false, true},
        {"a goal outside the four still pays", u"Иван$1$10$1#10$1$0$0#$Самый длинный$1$300"_s, 800, true, false, false},
        {"an unknown winner pays nothing", u"Иван$1$10$1#10$1$0$0#$Общий вес$7$300"_s, 500, false, false, false},
    };
    for (const Case& c : cases) {
        auto& playerState = sw::playerState();
        auto& onlineTour = sw::onlineTourState();
        sw::setMoney(500);
        // Each case starts from 500 money, cleared results and a new run, so no case's payment or
        // flags carry into the next.
        onlineTour.OnlineResults = {};
        running();
        MdTCP::HandleMessage(u"turresult@"_s + c.result);
        EXPECT_TRUE(onlineTour.OnlineResults.Visible) << c.why;
        EXPECT_EQ(playerState.Money, c.money) << c.why;
        EXPECT_EQ(onlineTour.OnlineResults.Win1, c.win1) << c.why;
        EXPECT_EQ(onlineTour.OnlineResults.Win2, c.win2) << c.why;
        EXPECT_EQ(onlineTour.OnlineResults.Draw, c.draw) << c.why;
    }
    // The species layout, chosen in any case.
    auto& config = sw::configState();
    auto& onlineTour = sw::onlineTourState();
    config.Texts[166] = u"Поймал"_s;
    config.Texts[167] = u"Весом"_s;
    running();
    // The goal is matched without regard to case, so the upper-case form still gets the species
    // layout: one line of name, species and weight, and labels 437 and 436.
    MdTCP::HandleMessage(u"turresult@Иван$2$700$1#700$2$0$0#Лещ$КОНКРЕТНЫЙ ВИД$1$10"_s);
    EXPECT_EQ(onlineTour.OnlineResults.Team1,
              QStringList{u"Иван поймал Лещ весом "_s + GameFunc::FormatWeight(700)});
    EXPECT_EQ(onlineTour.OnlineResults.Count1, u"T437 Лещ: 2"_s);
    EXPECT_EQ(onlineTour.OnlineResults.Weight1, u"T436: "_s + GameFunc::FormatWeight(700));
}

TEST_F(TourMessages, TheHeaviestCatchesAndTheLargestFeesStillMakeAResultTheGameTakesAndPays) {
    // A server of the test's own: four players in the lobby, fees and catches as large as the
    // protocol carries.
    using sw::server::ConnectionId;
    std::map<ConnectionId, QList<QByteArray>> out;
    // Each line the relay writes to a connection is kept per connection id, with its trailing
    // newline cut off.
    const auto server = sw::test::handDrivenRelay([&](ConnectionId id, const QByteArray& b) { out[id] << b.chopped(1); });
    sw::server::Relay& relay = *server;
    // Lines are encoded as cp1251 and end with a newline, as the game sends them.
    auto say = [&](ConnectionId id, const QString& line) { relay.receive(id, sw::cp1251::encode(line + u'\n')); };
    const QString names[] = {u"Иван"_s, u"Пётр"_s, u"Ольга"_s, u"Анна"_s};
    for (ConnectionId id = 1; id <= 4; ++id) {
        relay.accept(id);
        say(id, u"identification@%1@Озеро@1@1.5.8.1@"_s.arg(names[id - 1]));
        say(id, u"location@Озеро@777"_s);
    }
    // Three fees of 300000000 make the fund of 900000000 that turinfo reports below.
    const QString fee = u"300000000"_s;
    say(1, u"createtur@Озеро@Кубок@%1@Общий вес@"_s.arg(fee));
    say(1, u"entertur@Кубок@1"_s);
    say(2, u"entertur@Кубок@2"_s);
    say(3, u"entertur@Кубок@2"_s);
    // A fourth fee would take the fund past what the game can be told: he gets it back.
    out.clear();
    say(4, u"entertur@Кубок@1"_s);
    // The refused fourth player is sent a turcancel carrying his full fee.
    EXPECT_EQ(out[4], QList<QByteArray>{"turcancel@" + fee.toLatin1()});
    say(4, u"turinfo@Кубок"_s);
    const auto info = sw::proto::parse(sw::proto::ToClient, out[4].last()).message;
    ASSERT_TRUE(info);
    // The fields are fund, fee, goal and an empty detail.
    EXPECT_EQ(info->fields, (QStringList{u"900000000"_s, fee, u"Общий вес"_s, QString()}));
    say(1, u"turprestart@Кубок"_s);
    say(1, u"turstart@Кубок"_s);
    // Иван reports the heaviest fish again and again, Пётр one small fish.
    for (int i = 0; i < 40; ++i) say(1, u"turaddfish@Кубок@Сом@%1"_s.arg(sw::proto::kMaxGrams));
    say(2, u"turaddfish@Кубок@Окунь@300"_s);
    out.clear();
    relay.tournaments().finish(u"Кубок"_s);
    ASSERT_FALSE(out[1].isEmpty());

    // The game takes the result whole and pays the winner the fund.
    auto& configState = sw::configState();
    auto& onlineTourState = sw::onlineTourState();
    auto& playerState = sw::playerState();
    configState.Texts[166] = u"Поймал"_s;
    configState.Texts[431] = u"шт.,"_s;
    configState.Texts[432] = u"общий вес"_s;
    running();
    // The first line sent to Иván's connection after finishing is the result, handed to the game
    // as raw bytes.
    MdTCP::HandleLine(out[1].first());
    EXPECT_TRUE(onlineTourState.OnlineResults.Visible) << out[1].first().toStdString();
    // The whole fund of 900000000 is paid on top of the 500.
    EXPECT_EQ(playerState.Money, 500 + 900'000'000);
    EXPECT_EQ(onlineTourState.OnlineResults.Weight1,
              u"T275: "_s + GameFunc::FormatWeight(static_cast<int>(sw::proto::kMaxGrams)));
    EXPECT_EQ(onlineTourState.OnlineResults.Count1, u"T433: 40"_s);
}

TEST_F(TourMessages, AResultThatDoesNotHoldTogetherShowsAndPaysNothing) {
    auto& playerState = sw::playerState();
    auto& onlineTour = sw::onlineTourState();
    auto& clock = sw::clockState();
    running();
    // The result is refused for a single record, a count that is not a number, a negative prize
    // and a prize of 9999999999, while the 900000000 prize above is taken.
    for (const QString& m : {u"turresult@Иван$1$10$1"_s, u"turresult@Иван$x$10$1#10$1$0$0#$Общий вес$1$300"_s,
                             u"turresult@Иван$1$10$1#10$1$0$0#$Общий вес$1$-3"_s,
                             u"turresult@Иван$1$10$1#10$1$0$0#$Общий вес$1$9999999999"_s})
        MdTCP::HandleMessage(m);
    EXPECT_EQ(playerState.Money, 500);
    EXPECT_FALSE(onlineTour.OnlineResults.Visible);
    EXPECT_TRUE(clock.InOnlineTournament);
    // The lock ends the run quietly, once.
    MdTCP::HandleMessage(u"onlocktur"_s);
    EXPECT_FALSE(clock.InOnlineTournament || clock.InTournament);
    MdTCP::HandleMessage(u"turresult@Иван$1$10$1#10$1$0$0#$Общий вес$1$300"_s);
    EXPECT_EQ(playerState.Money, 500);
}

TEST_F(TourMessages, TheSpeciesBoxListsEachSpeciesOfTheBaseOnce) {
    auto& map = sw::mapState();
    auto& onlineTour = sw::onlineTourState();
    // MapKolScenes makes the box read locations 1 to 3 of the base "home".
    map.CurrentMap.MapSysName = u"home"_s;
    map.CurrentMap.MapKolScenes = 3;
    maps_test::writeDigit(folder, u"Data/Maps/home/Loc1/Loc.cfg"_s,
                          {u"!<fish"_s, u"Лещ:10:100"_s, u"Окунь:5:100"_s, u"!fish>"_s, u"!<fish"_s, u"Сом:1:1"_s,
                           u"!fish>"_s, u"!end"_s});
    maps_test::writeDigit(folder, u"Data/Maps/home/Loc2/Loc.cfg"_s,
                          {u"!<fish"_s, u"Окунь:5:100"_s, u"Щука:3:100"_s, u"!fish>"_s, u"!end"_s});
    // Location 3 has no file: it adds nothing.
    OnlineTour::ChooseGoal(u"Конкретный вид"_s);
    EXPECT_TRUE(onlineTour.LobbySpeciesShown);
    // Species are listed in the order first seen, each once; Сом, in Loc1's second fish block,
    // does not appear.
    EXPECT_EQ(onlineTour.LobbySpecies, (QStringList{u"Лещ"_s, u"Окунь"_s, u"Щука"_s}));
    // The first species in the list is selected at once.
    EXPECT_EQ(onlineTour.LobbyNewSpecies, u"Лещ"_s);
    // Any other goal hides the species box again.
    OnlineTour::ChooseGoal(u"Общий вес"_s);
    EXPECT_FALSE(onlineTour.LobbySpeciesShown);
}

}  // namespace
