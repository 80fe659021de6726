// Catch duels against the real server, on a test clock: the game as accepter and as challenger
// to the end of the 400 seconds, the catches counted meanwhile, the way off the water shut
// while the countdown runs; and every duel message taken only from the right player in the
// right role, once.
#include <QTest>
#include <algorithm>
#include <memory>

#include "catch/Keepnet.h"
#include "fishing/SceneInput.h"
#include "online/Duels.h"
#include "online/EndToEndFixture.h"
#include "online/MdTCP.h"
#include "platform/GameTimers.h"
#include "platform/TextCodec.h"
#include "records/HookedFish.h"
#include "state/ClockState.h"
#include "state/ConfigState.h"
#include "state/DuelState.h"
#include "state/MapState.h"
#include "state/OnlineState.h"
#include "state/PlayerState.h"
#include "state/SceneControlState.h"
#include "support/Builders.h"
#include "travel/StayExpiry.h"

namespace {

using namespace Qt::StringLiterals;
using e2e::kWaitMs;

class DuelsTest : public e2e::EndToEndTest {
protected:
    DuelsTest() {
        auto& config = sw::configState();
        auto& player = sw::playerState();
        auto& map = sw::mapState();
        config.Texts[95] = u"г"_s;
        config.Texts[32] = u"кг"_s;
        player.ExperienceCheck = u"0"_s;
        map.LocationKey = u"home:loc2"_s;
    }
    std::unique_ptr<sw::test::RawClient> withPetr() {
        goOnline();
        atLocation();
        auto petr = neighbour(u"Пётр"_s);
        EXPECT_TRUE(waitForList({u"Рыбаки рядом:"_s, u"Пётр"_s}));
        sw::onlineState().PeopleRow = 1;
        return petr;
    }
    // A fish landed on slot 1 and registered as the game does.
    void land(std::int32_t grams) {
        sw::test::hookFish(1, u"Лещ"_s, u"leshch"_s, grams);
        ASSERT_TRUE(GameFunc::RegisterCatch(1));
    }
    void line(const QString& text) { MdTCP::HandleLine(sw::cp1251::encode(text)); }
    bool dialogShows(const QString& title, const QString& text) {
        return QTest::qWaitFor(
            [&] { return !ui->dialogs.empty() && ui->dialogs.back().title == title && ui->dialogs.back().text == text; },
            kWaitMs);
    }
    std::size_t results() {
        std::size_t n = 0;
        for (const auto& d : ui->dialogs) n += d.title == u"Результаты дуэли"_s;
        return n;
    }
};

TEST_F(DuelsTest, AsAccepterTheCatchOfFourHundredSecondsGoesToTheChallenger) {
    auto petr = withPetr();
    auto& duel = sw::duelState();
    auto& player = sw::playerState();
    ASSERT_TRUE(petr->send({u"duelreq"_s, {u"Иван"_s}}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return duel.DuelOfferOpen; }, kWaitMs));
    EXPECT_EQ(duel.DuelChallenger, u"Пётр"_s);

    Duels::Accept();
    auto accepted = petr->waitFor(u"duelaccept"_s);
    ASSERT_TRUE(accepted);
    EXPECT_EQ(accepted->fields, QStringList{u"Иван"_s});
    EXPECT_FALSE(duel.DuelOfferOpen);
    EXPECT_TRUE(duel.DuelCountdownShown);
    EXPECT_EQ(duel.DuelRole, u"sec"_s);
    EXPECT_EQ(duel.DuelSecondsLeft, 400);
    ASSERT_TRUE(dialogShows(u"Дуэль"_s, u"Дуэль началась!"_s));

    sw::Scheduler clock(Duels::Timers());
    EXPECT_TRUE(clock.Advance(999).isEmpty());
    EXPECT_EQ(clock.Advance(1), QStringList{u"duelCountdown"_s});
    EXPECT_EQ(duel.DuelSecondsLeft, 399);
    for (const std::int32_t grams : {500, 700, 1200}) land(grams);
    EXPECT_EQ(duel.DuelFishCount, 3);
    EXPECT_EQ(duel.DuelWeight, 2400);
    // The way off the water is shut while the countdown runs.
    EXPECT_FALSE(SceneLogic::LeaveLocation());
    EXPECT_TRUE(player.AtLocation);

    // The server's clock runs the duel's time too: at the end the result goes on at once.
    server->advanceClock(400'000);
    clock.Advance(398'000);
    EXPECT_EQ(duel.DuelSecondsLeft, 1);
    EXPECT_TRUE(duel.DuelCountdownShown);
    clock.Advance(1000);
    EXPECT_FALSE(duel.DuelTimerOn);
    EXPECT_FALSE(duel.DuelCountdownShown);
    auto result = petr->waitFor(u"duelresult"_s);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->fields, (QStringList{u"Иван"_s, u"3"_s, u"2400"_s}));
    // A fish after the end counts no more.
    land(300);
    EXPECT_EQ(duel.DuelFishCount, 3);

    // The challenger decides and tells the outcome, once.
    ASSERT_TRUE(petr->send({u"duelitog"_s, {u"Иван"_s, u"Пётр"_s, u"4"_s, u"3000"_s}}));
    ASSERT_TRUE(dialogShows(u"Результаты дуэли"_s, u"Победил Пётр, поймав 4 рыб общим весом 3\u00a0кг"_s));
    ASSERT_TRUE(petr->send({u"duelitog"_s, {u"Иван"_s, u"Пётр"_s, u"9"_s, u"9000"_s}}));
    ASSERT_TRUE(petr->sync());
    line(u"duelitog@Пётр@9@9000"_s);  // even were the server to let it through
    EXPECT_EQ(results(), 1u);
    EXPECT_TRUE(SceneLogic::LeaveLocation());
}

TEST_F(DuelsTest, AsChallengerTheGameDecidesByWeightAndTellsTheAccepter) {
    auto petr = withPetr();
    auto& sceneControl = sw::sceneControlState();
    auto& duel = sw::duelState();
    auto& online = sw::onlineState();
    sceneControl.SendPanelOpen = true;
    Duels::Challenge();
    EXPECT_FALSE(sceneControl.SendPanelOpen);
    auto challenge = petr->waitFor(u"duelreq"_s);
    ASSERT_TRUE(challenge);
    EXPECT_EQ(challenge->fields, QStringList{u"Иван"_s});
    EXPECT_FALSE(duel.DuelTimerOn);  // nothing runs until he accepts

    ASSERT_TRUE(petr->send({u"duelaccept"_s, {u"Иван"_s}}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return duel.DuelTimerOn; }, kWaitMs));
    EXPECT_EQ(duel.DuelRole, u"prim"_s);
    EXPECT_EQ(duel.DuelOpponent, u"Пётр"_s);
    sw::Scheduler clock(Duels::Timers());
    clock.Advance(10'000);
    land(1000);
    clock.Advance(390'000);
    EXPECT_FALSE(duel.DuelTimerOn);
    // The challenger's side sends nothing at its end.
    for (const auto& m : petr->drain()) EXPECT_NE(m.keyword, u"duelresult"_s);

    // Equal weights go to the accepter. His result reaches the game once the server's clock
    // has run the duel's time.
    ASSERT_TRUE(petr->send({u"duelresult"_s, {u"Иван"_s, u"2"_s, u"1000"_s}}));
    ASSERT_TRUE(petr->sync());
    EXPECT_EQ(results(), 0u);
    server->advanceClock(400'000);
    ASSERT_TRUE(dialogShows(u"Результаты дуэли"_s, u"Победил Пётр, поймав 2 рыб общим весом 1\u00a0кг"_s));
    auto outcome = petr->waitFor(u"duelitog"_s);
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->fields, (QStringList{u"Пётр"_s, u"2"_s, u"1000"_s}));
    line(u"duelresult@Пётр@0@0"_s);
    EXPECT_EQ(results(), 1u);

    // A second duel: his lighter catch loses. His result comes before the game's own countdown
    // has run out: the game decides only then, on everything it landed until then.
    online.PeopleRow = 1;
    Duels::Challenge();
    ASSERT_TRUE(petr->waitFor(u"duelreq"_s));
    ASSERT_TRUE(petr->send({u"duelaccept"_s, {u"Иван"_s}}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return duel.DuelTimerOn; }, kWaitMs));
    EXPECT_EQ(duel.DuelFishCount, 0);
    land(1500);
    ASSERT_TRUE(petr->send({u"duelresult"_s, {u"Иван"_s, u"1"_s, u"1600"_s}}));
    ASSERT_TRUE(petr->sync());
    server->advanceClock(400'000);
    ASSERT_TRUE(QTest::qWaitFor([&] { return duel.DuelResultHeld; }, kWaitMs));
    EXPECT_EQ(results(), 1u);
    land(200);
    clock.Advance(400'000);
    EXPECT_FALSE(duel.DuelTimerOn);
    ASSERT_TRUE(dialogShows(u"Результаты дуэли"_s, u"Победил Иван, поймав 2 рыб общим весом 1,7\u00a0кг"_s));
    outcome = petr->waitFor(u"duelitog"_s);
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->fields, (QStringList{u"Иван"_s, u"2"_s, u"1700"_s}));
}

// The stay running out during a duel sends the player home: the duel ends there, lost. As
// accepter his result goes at once with nothing counted, and an outcome naming him is not
// believed; as challenger the accepter's result names the accepter the winner, whatever it
// weighs.
TEST_F(DuelsTest, TheStayRunningOutDuringADuelLosesItInEitherRole) {
    auto petr = withPetr();
    auto& player = sw::playerState();
    auto& duel = sw::duelState();
    auto& online = sw::onlineState();
    player.WebFeedOn = false;
    const auto toldLost = [&] {
        std::size_t n = 0;
        for (const auto& d : ui->dialogs)
            n += d.title == u"Дуэль"_s && d.text == u"Вы ушли с водоёма, дуэль проиграна."_s;
        return n;
    };

    ASSERT_TRUE(petr->send({u"duelreq"_s, {u"Иван"_s}}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return duel.DuelOfferOpen; }, kWaitMs));
    Duels::Accept();
    ASSERT_TRUE(petr->waitFor(u"duelaccept"_s));
    land(1200);
    StayExpiry::CancelButtonClick();
    EXPECT_FALSE(duel.DuelTimerOn);
    EXPECT_FALSE(duel.DuelCountdownShown);
    EXPECT_FALSE(player.AtLocation);
    EXPECT_EQ(toldLost(), 1u);
    server->advanceClock(400'000);  // the server passes it on when the duel's time is up
    auto result = petr->waitFor(u"duelresult"_s);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->fields, (QStringList{u"Иван"_s, u"0"_s, u"0"_s}));
    line(u"duelitog@Иван@0@0"_s);  // a challenger who caught nothing too
    EXPECT_EQ(results(), 0u);
    line(u"duelitog@Пётр@2@900"_s);
    EXPECT_EQ(results(), 1u);
    EXPECT_EQ(ui->dialogs.back().text, u"Победил Пётр, поймав 2 рыб общим весом 900\u00a0г"_s);

    // As challenger, back at the water.
    atLocation();
    ASSERT_TRUE(waitForList({u"Рыбаки рядом:"_s, u"Пётр"_s}));
    online.PeopleRow = 1;
    Duels::Challenge();
    ASSERT_TRUE(petr->waitFor(u"duelreq"_s));
    ASSERT_TRUE(petr->send({u"duelaccept"_s, {u"Иван"_s}}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return duel.DuelTimerOn; }, kWaitMs));
    EXPECT_FALSE(duel.DuelForfeited);
    land(1500);
    // His result came before the countdown's end: held, and decided when the duel is given up.
    ASSERT_TRUE(petr->send({u"duelresult"_s, {u"Иван"_s, u"1"_s, u"999"_s}}));
    ASSERT_TRUE(petr->sync());
    server->advanceClock(400'000);
    ASSERT_TRUE(QTest::qWaitFor([&] { return duel.DuelResultHeld; }, kWaitMs));
    EXPECT_EQ(results(), 1u);
    StayExpiry::CancelButtonClick();
    EXPECT_FALSE(duel.DuelTimerOn);
    EXPECT_FALSE(player.AtLocation);
    EXPECT_EQ(toldLost(), 2u);
    ASSERT_EQ(results(), 2u);
    const auto decided = std::find_if(ui->dialogs.rbegin(), ui->dialogs.rend(),
                                      [](const auto& d) { return d.title == u"Результаты дуэли"_s; });
    EXPECT_EQ(decided->text, u"Победил Пётр, поймав 1 рыб общим весом 999\u00a0г"_s);
    const auto outcome = petr->waitFor(u"duelitog"_s);
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->fields, (QStringList{u"Пётр"_s, u"1"_s, u"999"_s}));
}

TEST_F(DuelsTest, DuelMessagesCountOnlyFromTheRightPlayerInTheRightRoleOnce) {
    auto petr = withPetr();
    auto olga = neighbour(u"Ольга"_s);
    auto& duel = sw::duelState();
    auto& online = sw::onlineState();
    auto& sceneControl = sw::sceneControlState();
    auto& clockState = sw::clockState();
    // What the server would never pass on is refused by the game too: each line below is
    // handed to the dispatcher as if the server had sent it.
    line(u"duelaccept@Пётр"_s);  // nobody was challenged
    line(u"duelresult@Пётр@1@100"_s);
    line(u"duelitog@Пётр@1@100"_s);
    EXPECT_FALSE(duel.DuelTimerOn);

    Duels::Challenge();
    ASSERT_TRUE(petr->waitFor(u"duelreq"_s));
    line(u"duelaccept@Ольга"_s);  // not the one challenged
    EXPECT_FALSE(duel.DuelTimerOn);
    line(u"duelaccept@Пётр"_s);
    ASSERT_TRUE(duel.DuelTimerOn);
    const auto starts = duel.DuelStarts;
    line(u"duelaccept@Пётр"_s);  // once per challenge
    EXPECT_EQ(duel.DuelStarts, starts);
    line(u"duelitog@Пётр@1@100"_s);    // the challenger is not told an outcome
    line(u"duelresult@Ольга@1@100"_s);  // not the opponent
    EXPECT_EQ(results(), 0u);
    line(u"duelresult@Пётр@1@100"_s);
    line(u"duelresult@Пётр@1@100"_s);
    // Decided once, and only when the own countdown has run out.
    EXPECT_EQ(results(), 0u);
    sw::Scheduler clock(Duels::Timers());
    clock.Advance(399'000);
    EXPECT_EQ(results(), 0u);
    clock.Advance(1'000);
    EXPECT_EQ(results(), 1u);
    line(u"duelresult@Пётр@1@100"_s);
    EXPECT_EQ(results(), 1u);

    // As accepter: the outcome only after the own result went out, naming one of the two,
    // and the own count when it names this player.
    line(u"duelreq@Ольга"_s);
    ASSERT_TRUE(duel.DuelOfferOpen);
    Duels::Accept();
    line(u"duelitog@Ольга@1@1"_s);
    clock.Advance(400'000);
    ASSERT_TRUE(duel.DuelResultSent);
    line(u"duelresult@Ольга@1@1"_s);  // the accepter decides nothing
    line(u"duelitog@Пётр@1@1"_s);
    line(u"duelitog@Иван@5@5000"_s);
    EXPECT_EQ(results(), 1u);
    line(u"duelitog@Иван@0@0"_s);
    line(u"duelitog@Ольга@3@3"_s);
    EXPECT_EQ(results(), 2u);
    EXPECT_EQ(ui->dialogs.back().text, u"Победил Иван, поймав 0 рыб общим весом 0\u00a0г"_s);

    // An ignored challenger is thanked in the room and noted on the console; no box.
    online.BlackList = {u"Ольга"_s};
    ASSERT_TRUE(olga->send({u"duelreq"_s, {u"Иван"_s}}));
    auto thanks = olga->waitFor(u"publicmessage"_s);
    ASSERT_TRUE(thanks);
    EXPECT_EQ(thanks->fields, (QStringList{u"Иван"_s, u"Спасибо, Ольга, мне сейчас не до дуэлей."_s}));
    EXPECT_EQ(sceneControl.OnlineConsole[1], u"<вызов на дуэль от игрока Ольга отклонен>"_s);
    EXPECT_EQ(sceneControl.OnlineConsoleColour[1], u"16711680"_s);
    EXPECT_FALSE(duel.DuelOfferOpen);

    // No challenge during an online tournament; the panel closes all the same.
    clockState.InOnlineTournament = true;
    sceneControl.SendPanelOpen = true;
    Duels::Challenge();
    EXPECT_FALSE(sceneControl.SendPanelOpen);
    ASSERT_TRUE(petr->sync());
    for (const auto& m : petr->drain()) EXPECT_NE(m.keyword, u"duelreq"_s);
    clockState.InOnlineTournament = false;
}

}  // namespace
