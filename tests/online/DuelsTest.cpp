// Catch duels against the real server, on a test clock: the game as accepter and as challenger
// to the end of the 400 seconds, the catches counted meanwhile, the way off the water shut
// while the countdown runs, the same winner on both sides when the stay runs out meanwhile,
// an opponent who leaves the server; and every duel message taken only from the right player
// in the right role, once.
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
    // A duel with Пётр (the second line of the people list), the game as challenger or as
    // accepter, running on both sides.
    void startDuel(sw::test::RawClient& petr, bool challenger) {
        auto& duel = sw::duelState();
        if (challenger) {
            sw::onlineState().PeopleRow = 1;
            Duels::Challenge();
            ASSERT_TRUE(petr.waitFor(u"duelreq"_s));
            ASSERT_TRUE(petr.send({u"duelaccept"_s, {u"Иван"_s}}));
        } else {
            ASSERT_TRUE(petr.send({u"duelreq"_s, {u"Иван"_s}}));
            ASSERT_TRUE(QTest::qWaitFor([&] { return duel.DuelOfferOpen; }, kWaitMs));
            Duels::Accept();
            ASSERT_TRUE(petr.waitFor(u"duelaccept"_s));
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return duel.DuelTimerOn; }, kWaitMs));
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
    startDuel(*petr, true);
    if (HasFatalFailure()) return;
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

// The stay running out during a duel sends the player home, off the water: the duel goes on.
// Its countdown runs on unseen, and its end tells both players the same winner, counted on
// what each landed. Пётр plays the other side as the game would: as challenger he decides by
// weight (equal weights go to the accepter) and tells the outcome, as accepter he reports his
// catch at his end.
TEST_F(DuelsTest, SentHomeDuringADuelBothPlayersAreToldTheSameWinner) {
    auto petr = withPetr();
    auto& duel = sw::duelState();
    auto& player = sw::playerState();
    player.WebFeedOn = false;
    struct Row {
        const char* name;
        bool challenger;  // the game's role
        std::int64_t mine, theirs;  // grams landed (one fish when any)
        const char16_t* winner;
    };
    const Row rows[] = {
        {"as accepter, both caught nothing", false, 0, 0, u"Иван"},
        {"as accepter, ahead", false, 1200, 800, u"Иван"},
        {"as accepter, behind", false, 800, 1200, u"Пётр"},
        {"as accepter, equal", false, 900, 900, u"Иван"},
        {"as challenger, both caught nothing", true, 0, 0, u"Пётр"},
        {"as challenger, ahead", true, 1200, 800, u"Иван"},
        {"as challenger, behind", true, 800, 1200, u"Пётр"},
        {"as challenger, equal", true, 900, 900, u"Пётр"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        atLocation();
        ASSERT_TRUE(waitForList({u"Рыбаки рядом:"_s, u"Пётр"_s}));
        ui->dialogs.clear();
        startDuel(*petr, r.challenger);
        if (HasFatalFailure()) return;
        sw::Scheduler countdown(Duels::Timers());
        countdown.Advance(10'000);
        if (r.mine > 0) land(static_cast<std::int32_t>(r.mine));

        StayExpiry::CancelButtonClick();
        EXPECT_FALSE(player.AtLocation);
        EXPECT_TRUE(duel.DuelTimerOn);  // running on, unseen
        EXPECT_FALSE(duel.DuelCountdownShown);
        const std::int64_t theirCount = r.theirs > 0 ? 1 : 0;
        if (r.challenger) {
            // Пётр's countdown ends first: his result waits at the server.
            ASSERT_TRUE(petr->send({u"duelresult"_s, {u"Иван"_s, QString::number(theirCount), QString::number(r.theirs)}}));
        }
        server->advanceClock(400'000);
        countdown.Advance(390'000);
        EXPECT_FALSE(duel.DuelTimerOn);

        QString petrSees;
        if (r.challenger) {
            const auto outcome = petr->waitFor(u"duelitog"_s);
            ASSERT_TRUE(outcome);
            petrSees = Duels::OutcomeText(outcome->field(1), outcome->whole(2), outcome->whole(3));
        } else {
            const auto result = petr->waitFor(u"duelresult"_s);
            ASSERT_TRUE(result);
            const bool his = result->whole(3) < r.theirs;
            const QString winner = his ? u"Пётр"_s : result->field(1);
            const std::int64_t count = his ? theirCount : result->whole(2);
            const std::int64_t weight = his ? r.theirs : result->whole(3);
            ASSERT_TRUE(petr->send({u"duelitog"_s, {u"Иван"_s, winner, QString::number(count), QString::number(weight)}}));
            petrSees = Duels::OutcomeText(winner, count, weight);
        }
        const QString winner = QString::fromUtf16(r.winner);
        const bool mine = winner == u"Иван"_s;
        const QString expected = Duels::OutcomeText(winner, (mine ? r.mine : r.theirs) > 0 ? 1 : 0, mine ? r.mine : r.theirs);
        EXPECT_EQ(petrSees, expected);
        ASSERT_TRUE(dialogShows(u"Результаты дуэли"_s, expected));
        EXPECT_EQ(results(), 1u);
        ASSERT_TRUE(petr->sync());
        petr->drain(0);
    }
}

// An opponent who leaves the server ends the duel without a result: the one who stays is told
// so in one line, at the end of his countdown or at once when it is over and he waits, and
// nothing else is shown or sent.
TEST_F(DuelsTest, AnOpponentWhoLeavesTheServerLeavesNobodyWaiting) {
    auto& duel = sw::duelState();
    const QString goneLine = u"Пётр ушёл с сервера — дуэль не засчитана."_s;
    const auto toldGone = [&] {
        std::size_t n = 0;
        for (const auto& d : ui->dialogs) n += d.title == u"Дуэль"_s && d.text == goneLine;
        return n;
    };
    struct Row {
        const char* name;
        bool challenger;
        bool countdownOver;  // he leaves after the game's countdown has run out
    };
    const Row rows[] = {
        {"the challenger leaves during the accepter's countdown", false, false},
        {"the challenger leaves while the accepter waits for the outcome", false, true},
        {"the accepter leaves during the challenger's countdown", true, false},
        {"the accepter leaves while the challenger waits for the result", true, true},
    };
    goOnline();
    atLocation();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        auto petr = neighbour(u"Пётр"_s);
        ASSERT_TRUE(waitForList({u"Рыбаки рядом:"_s, u"Пётр"_s}));
        ui->dialogs.clear();
        startDuel(*petr, r.challenger);
        if (HasFatalFailure()) return;
        land(700);
        sw::Scheduler countdown(Duels::Timers());
        if (r.countdownOver) {
            server->advanceClock(400'000);
            countdown.Advance(400'000);
            EXPECT_FALSE(duel.DuelTimerOn);
            EXPECT_EQ(toldGone(), 0u);
        } else {
            countdown.Advance(100'000);
        }
        petr.reset();  // gone from the server
        if (r.countdownOver) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return toldGone() == 1; }, kWaitMs));
        } else {
            ASSERT_TRUE(QTest::qWaitFor([&] { return duel.DuelOpponentGone; }, kWaitMs));
            EXPECT_EQ(toldGone(), 0u);  // he fishes on until his countdown's end
            countdown.Advance(300'000);
            EXPECT_FALSE(duel.DuelTimerOn);
            EXPECT_EQ(toldGone(), 1u);
        }
        EXPECT_EQ(results(), 0u);
        ASSERT_TRUE(QTest::qWaitFor([&] { return server->relay().playerCount() == 1; }, kWaitMs));
        // A second word of it changes nothing.
        line(u"duelgone@Пётр"_s);
        EXPECT_EQ(toldGone(), 1u);
    }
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
