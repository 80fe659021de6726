// The weekly base tournament: the announcement with its prize tables and base, the start with
// its participants, the anglers' minute catches, the results with places, scaling, experience
// and prizes, and a whole week of the running game.
#include <QFileInfo>
#include <QSignalSpy>
#include <set>

#include "WorldFixture.h"
#include "base/BazaLogic.h"
#include "base/MainMenuLogic.h"
#include "catch/Progress.h"
#include "data/MapsFixture.h"
#include "fishing/SceneInput.h"
#include "fishing/SceneTimers.h"
#include "platform/GameEvents.h"
#include "platform/GameTimers.h"
#include "platform/Paths.h"
#include "startup/Loader.h"
#include "state/GameState.h"
#include "support/MoneyWatch.h"
#include "world/AI.h"
#include "world/GameClock.h"
#include "world/Tournament.h"

using namespace worldtest;

namespace {

// Base fixture for the announcement tests. The sponsor table starts with only its unused slot 0.
class TournamentTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        auto& g = sw::worldState();
        // Keeps slot 0, so sponsor tables added later sit at 1 and up, matching
        // TournamentTableCount.
        g.TournamentTable.resize(1);
        g.TournamentTableCount = 0;
    }
    // Appends a sponsor tournament whose three prize lines fill Prizes[1] to Prizes[3].
    static void sponsor(const QString& name, const QStringList& lines) {
        auto& g = sw::worldState();
        sw::SponsorTournament t;
        t.Name = name;
        // QStringList is 0-based and Prizes is 1-based, hence k - 1.
        for (std::size_t k = 1; k <= 3; ++k) t.Prizes[k] = lines[static_cast<int>(k) - 1];
        g.TournamentTable.push_back(t);
        ++g.TournamentTableCount;
    }
    // Returns a copy, so read it again after each announcement.
    static sw::TournamentPrize prize(int place) {
        return sw::tournamentState().TournamentPrizes[static_cast<std::size_t>(place)];
    }
};

}  // namespace

// ---- announcement ----

TEST_F(TournamentTest, ASmallTournamentPaysMoneyOnlyFromItsTable) {
    // Пруд is level 1 and Озеро level 4. Only Озеро falls in the 3-to-6 range of a small
    // tournament.
    addRegion(QStringLiteral("А"), {{QStringLiteral("Пруд"), 1}, {QStringLiteral("Озеро"), 4}});
    auto& tournament = sw::tournamentState();
    auto& clock = sw::clockState();
    // These two members are set by hand to show that a small announcement leaves them alone.
    tournament.TournamentPrizes[1].ItemType = QStringLiteral("катушка");
    tournament.TournamentPrizes[1].ItemValue = 7;
    struct Case { double kind, money; int first, second, third; };
    // Both draws give a small tournament. A money draw of 0 gives 300/200/100, and 0.99 gives
    // 400/300/200.
    for (const Case c : {Case{0.34, 0.0, 300, 200, 100}, Case{0.99, 0.99, 400, 300, 200}}) {
        // Filled again on each case, so the check that it ends up empty proves the announcement
        // clears it.
        tournament.TournamentPrizes[1].ItemName = QStringLiteral("uragan5000");
        // script queues the random values the announcement consumes in order: the kind, the money
        // value three times, then two zeros.
        script({c.kind, c.money, c.money, c.money, 0.0, 0.0});
        // Counter before the announcement. A successful announcement adds one.
        const int count = tournament.TournamentCount;
        GameFunc::AnnounceTournament();
        EXPECT_EQ(tournament.TournamentName, QStringLiteral("T255"));
        EXPECT_EQ(prize(1).PrizeMoney, c.first);
        EXPECT_EQ(prize(2).PrizeMoney, c.second);
        EXPECT_EQ(prize(3).PrizeMoney, c.third);
        for (int p = 1; p <= 3; ++p) EXPECT_TRUE(prize(p).ItemName.isEmpty()) << p;
        // The other members keep last week's values.
        EXPECT_EQ(prize(1).ItemType, QStringLiteral("катушка"));
        EXPECT_EQ(prize(1).ItemValue, 7);
        // Levels 3 to 6: the only such base of the region.
        EXPECT_EQ(tournament.TournamentBase, QStringLiteral("Озеро"));
        EXPECT_EQ(tournament.TournamentCount, count + 1);
        // A successful announcement also sets the clock's announced flag.
        EXPECT_TRUE(clock.TournamentAnnounced);
    }
}

// A big tournament takes its name and prize lines from a sponsor table and picks a base of levels
// 7 to 10.
TEST_F(TournamentTest, ABigTournamentTakesASponsorsPrizeLines) {
    // Волга (8) and Енисей (9) are the two bases in 7 to 10. Пруд (2) is outside it.
    addRegion(QStringLiteral("А"), {{QStringLiteral("Пруд"), 2}, {QStringLiteral("Волга"), 8}, {QStringLiteral("Енисей"), 9}});
    // Fields are separated by ':'. The third line's extra trailing field is ignored.
    sponsor(QStringLiteral("Кубок"), {QStringLiteral("1 место:деньги:3000:приз:sp:cardiff66:1"),
                                     QStringLiteral("2 место:деньги:2000:приз:None:нет:0"),
                                     QStringLiteral("3 место:деньги:1000:приз:SP:strela4000:5:лишнее")});
    auto& g = sw::tournamentState();
    // Order of members: ItemName, ItemName2, PrizeMoney, ItemType, ItemValue. Filled so the second
    // place can show which members a money-only line keeps.
    g.TournamentPrizes[2] = {QStringLiteral("старое"), QStringLiteral("старое"), 1, QStringLiteral("леска"), 9};
    // The last value, 0.99, picks the second of the two bases in range.
    script({0.0, 0.0, 0.0, 0.99});
    GameFunc::AnnounceTournament();
    EXPECT_EQ(g.TournamentName, QStringLiteral("Кубок"));
    EXPECT_EQ(prize(1).PrizeMoney, 3000);
    // The item name from the line fills both ItemName and ItemName2.
    EXPECT_EQ(prize(1).ItemName, QStringLiteral("cardiff66"));
    EXPECT_EQ(prize(1).ItemName2, QStringLiteral("cardiff66"));
    // The lower-case code sp becomes its word.
    EXPECT_EQ(prize(1).ItemType, QStringLiteral("спининг"));
    EXPECT_EQ(prize(1).ItemValue, 1);
    // "None" in any case: money only; the other members stay.
    EXPECT_EQ(prize(2).PrizeMoney, 2000);
    EXPECT_TRUE(prize(2).ItemName.isEmpty());
    EXPECT_EQ(prize(2).ItemName2, QStringLiteral("старое"));
    EXPECT_EQ(prize(2).ItemType, QStringLiteral("леска"));
    EXPECT_EQ(prize(2).ItemValue, 9);
    // A code in upper case is not replaced.
    EXPECT_EQ(prize(3).ItemType, QStringLiteral("SP"));
    EXPECT_EQ(prize(3).ItemValue, 5);
    // Levels 7 to 10, the second of the two.
    EXPECT_EQ(g.TournamentBase, QStringLiteral("Енисей"));
}

// Each lower-case type code in a sponsor line becomes the matching type word.
TEST_F(TournamentTest, EveryTypeCodeBecomesItsWord) {
    addRegion(QStringLiteral("А"), {{QStringLiteral("Волга"), 8}});
    auto& g = sw::worldState();
    // box has no word of its own and comes through unchanged.
    const std::pair<const char*, const char*> codes[] = {
        {"sp", "спининг"}, {"ls", "леска"}, {"prof", "приманка"}, {"kat", "катушка"}, {"ech", "эхолот"}, {"box", "box"}};
    for (const auto& [code, word] : codes) {
        // The sponsor table is emptied on every pass, so the only table that can be drawn is this
        // pass's.
        g.TournamentTable.resize(1);
        g.TournamentTableCount = 0;
        // A line of seven fields: place, money label, the amount 100, prize label, the code, an
        // item name and a value.
        const QString line = QStringLiteral("м:д:100:п:%1:вещь:1").arg(QLatin1String(code));
        sponsor(QStringLiteral("К"), {line, line, line});
        script({0.0, 0.0, 0.0, 0.0});
        GameFunc::AnnounceTournament();
        EXPECT_EQ(prize(1).ItemType, QString::fromUtf8(word)) << code;
    }
}

// An announcement that cannot finish must leave last week's name, base, counter, flag and prizes
// untouched.
TEST_F(TournamentTest, AFailedAnnouncementLeavesLastWeekWhole) {
    addRegion(QStringLiteral("А"), {{QStringLiteral("Волга"), 8}});
    auto& tournament = sw::tournamentState();
    auto& clock = sw::clockState();
    tournament.TournamentName = QStringLiteral("Прошлый");
    tournament.TournamentBase = QStringLiteral("Пруд");
    tournament.TournamentPrizes[1] = {QStringLiteral("cardiff66"), QStringLiteral("cardiff66"), 3000,
                                      QStringLiteral("спининг"), 1};
    tournament.TournamentCount = 4;
    clock.TournamentAnnounced = false;
    // A copy of the prizes, to compare against after the failed attempt.
    const auto before = tournament.TournamentPrizes;
    // No sponsor tournament to draw; then one whose third line has no number for its money.
    for (bool withTable : {false, true}) {
        // On the second pass a table exists, but its third line has no number where its money
        // belongs.
        if (withTable)
            sponsor(QStringLiteral("Новый"), {QStringLiteral("1:д:5000:п:kat:uragan5000:1"),
                                             QStringLiteral("2:д:4000:п:none:нет:0"),
                                             QStringLiteral("3:д:много:п:none:нет:0")});
        script({0.0, 0.0, 0.0, 0.0});
        GameFunc::AnnounceTournament();
        // The name did not change, so nothing from the failed attempt was kept.
        EXPECT_EQ(tournament.TournamentName, QStringLiteral("Прошлый")) << withTable;
        EXPECT_EQ(tournament.TournamentBase, QStringLiteral("Пруд"));
        EXPECT_EQ(tournament.TournamentCount, 4);
        // The announced flag stays false, as it was before the attempt.
        EXPECT_FALSE(clock.TournamentAnnounced);
        for (std::size_t p = 1; p <= 3; ++p) {
            EXPECT_EQ(tournament.TournamentPrizes[p].ItemName, before[p].ItemName) << p;
            EXPECT_EQ(tournament.TournamentPrizes[p].PrizeMoney, before[p].PrizeMoney) << p;
        }
    }
}

// PickMapByRating returns a base's 1-based position in its region. With no base in range it
// returns 1, the region's first base.
TEST_F(TournamentTest, TheBaseIsChosenByLevelWithTheRegionsFirstAsFallback) {
    // Region А has levels 1, 5, 3 and 9 at positions 1 to 4. Б has 2 and 1. В has no bases.
    addRegion(QStringLiteral("А"), {{QStringLiteral("А1"), 1}, {QStringLiteral("А2"), 5}, {QStringLiteral("А3"), 3},
                                    {QStringLiteral("А4"), 9}});
    addRegion(QStringLiteral("Б"), {{QStringLiteral("Б1"), 2}, {QStringLiteral("Б2"), 1}});
    addRegion(QStringLiteral("В"), {});
    struct Case { int low, high, region; double r; int map; };
    // In А, levels 3 to 6 hold positions 2 and 3, so a draw of 0.0 gives 2 and 0.99 gives 3.
    // Levels 7 to 10 hold only position 4. In Б nothing is in range, so position 1.
    for (const Case c : {Case{3, 6, 1, 0.0, 2}, Case{3, 6, 1, 0.99, 3}, Case{7, 10, 1, 0.5, 4}, Case{3, 6, 2, 0.5, 1},
                         Case{7, 10, 2, 0.0, 1}}) {
        script({c.r});
        EXPECT_EQ(GameFunc::PickMapByRating(c.low, c.high, c.region), c.map) << c.low << ".." << c.high << " " << c.region;
    }
    // The region is drawn first; a region without bases gives no base.
    script({0.5, 0.0});
    // 0.5 draws Б, the second of three regions. None of Б's levels fits, so its first base, Б1, is
    // returned.
    EXPECT_EQ(GameFunc::PickTournamentBase(6, 3), QStringLiteral("Б1"));
    // 0.99 draws В, which has no bases, so the result is an empty name.
    script({0.99});
    EXPECT_EQ(GameFunc::PickTournamentBase(6, 3), QString());
    // After the reset there are no regions at all, and the result is empty again.
    sw::resetGameState();
    EXPECT_EQ(GameFunc::PickTournamentBase(6, 3), QString());
}

// ---- start and the anglers' catches ----

namespace {

// Fixture for the tournament day. Пруд is the tournament base, and a map folder for it is written
// to disk. Пруд holds perch from 100 to 500, Река pike from 1000 to 5000 with weight filter 3.
class TournamentDay : public TournamentTest {
protected:
    void SetUp() override {
        TournamentTest::SetUp();
        // Writes a map folder named pond with Пруд's settings and one marker into the temporary
        // program folder.
        maps_test::writeBase(folder_, QStringLiteral("pond"), maps_test::mapSettings(QStringLiteral("Пруд")) + maps_test::markers(1) +
                                                             QStringList{QStringLiteral("!end")});
        auto& playerState = sw::playerState();
        auto& tournament = sw::tournamentState();
        playerState.MapFolder = QStringLiteral("pond");
        addRegion(QStringLiteral("А"), {{QStringLiteral("Пруд"), 4}, {QStringLiteral("Река"), 4}});
        // Region 1, base 1, Пруд: perch weighing 100 to 500.
        addFish(1, 1, QStringLiteral("окунь"), 100, 500);
        // Region 1, base 2, Река: pike weighing 1000 to 5000, with filter 3 in the table.
        addFish(1, 2, QStringLiteral("щука"), 1000, 5000, 3);
        tournament.TournamentBase = QStringLiteral("Пруд");
        // Counter 1 matters to the tests that follow.
        tournament.TournamentCount = 1;
    }
    // Puts one fish of each given weight into the keepnet and keeps UlovCount in step.
    static void keepnet(std::initializer_list<int> grams) {
        auto& g = sw::keepnetState();
        for (int w : grams) {
            HookedFish f;
            f.Weight = w;
            g.UlovFish.push_back(f);
            ++g.UlovCount;
        }
    }

    // Temporary program folder holding the pond map written in SetUp.
    sw::test::TempProgramFolder folder_;
    // Records the message boxes shown and replies with the queued answers.
    sw::test::ScopedRecordingUi ui_;
};

}  // namespace

// Start draws the participants, resets their catch counts, empties the keepnet and switches the
// catch timers on.
TEST_F(TournamentDay, TheStartDrawsAQuarterOfAllAnglersAndEmptiesCatchesAndKeepnet) {
    auto& aiState = sw::aiState();
    auto& clock = sw::clockState();
    auto& keepnetState = sw::keepnetState();
    auto& scene = sw::sceneModel();
    auto& playerState = sw::playerState();
    // i % 2 + 1 gives odd anglers home 2 (Река) and even ones home 1 (Пруд). The draw alone must
    // decide who takes part.
    for (int i = 1; i <= 6; ++i) addFisher(QStringLiteral("Рыбак %1").arg(i), 10, 1, i % 2 + 1);
    // Angler 2 brings a catch from before. Start must reset his count.
    aiState.AiFishers[2].Catches.push_back({QStringLiteral("окунь"), 300});
    aiState.AiFishers[2].CatchCount = 1;
    // Only a draw of 4 (0.75 and above) takes part, wherever the angler lives.
    script({0.75, 0.74, 0.0, 0.99, 0.5, 0.8});
    ASSERT_TRUE(Tournament::Register());
    ASSERT_TRUE(Tournament::Start()) << (ui_->boxes.empty() ? std::string() : ui_->boxes[0].text.toStdString());
    EXPECT_TRUE(clock.InTournament);
    EXPECT_EQ(aiState.AiMapFisherCount, 3);
    // The draws 0.75, 0.74, 0.0, 0.99, 0.5 and 0.8 go to anglers 1 to 6. Only 0.75, 0.99 and 0.8
    // reach 0.75, so the participants are 1, 4 and 6.
    EXPECT_EQ(std::vector<std::int32_t>(aiState.AiMapFishers.begin() + 1, aiState.AiMapFishers.end()),
              (std::vector<std::int32_t>{1, 4, 6}));
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(aiState.AiFishers[static_cast<std::size_t>(i)].CatchCount, 0) << i;
    // Only the count is reset. The old entry stays in the Catches vector.
    EXPECT_EQ(aiState.AiFishers[2].Catches.size(), 1u);
    EXPECT_EQ(keepnetState.UlovCount, 0);
    EXPECT_TRUE(scene.AiTimerInTurEnabled);
    EXPECT_TRUE(scene.TimerAiEnabled);
    // Start moves the player's base name to the tournament base.
    EXPECT_EQ(playerState.BaseName, QStringLiteral("Пруд"));
    EXPECT_TRUE(ui_->boxes.empty()) << "an empty keepnet needs no warning";
}

// With fish in the keepnet, Start asks first. On no it withdraws the registration and keeps the
// fish.
TEST_F(TournamentDay, FishInTheKeepnetAreAskedAboutBeforeTheStartEmptiesIt) {
    auto& keepnetState = sw::keepnetState();
    auto& clock = sw::clockState();
    auto& scene = sw::sceneModel();
    keepnet({500, 700});
    ASSERT_TRUE(Tournament::Register());
    // The single queued answer declines the question.
    ui_->answers = {sw::MsgAnswer::No};
    EXPECT_FALSE(Tournament::Start());
    ASSERT_EQ(ui_->boxes.size(), 1u);
    // The question names the fish count, 2 шт. with a non-breaking space.
    EXPECT_TRUE(ui_->boxes[0].text.contains(QStringLiteral("2\u00a0шт.")));
    EXPECT_EQ(ui_->boxes[0].buttons, sw::MsgButtons::YesNo);
    EXPECT_EQ(keepnetState.UlovCount, 2) << "declined: the fish stay";
    EXPECT_FALSE(clock.InTournament) << "declined: the registration is withdrawn";
    EXPECT_FALSE(scene.AiTimerInTurEnabled);

    // Registering again is possible after a decline, and this time the start empties the keepnet.
    ASSERT_TRUE(Tournament::Register());
    EXPECT_TRUE(Tournament::Start());
    EXPECT_EQ(keepnetState.UlovCount, 0);
    EXPECT_TRUE(clock.InTournament);
}

// TournamentCatchTick gives every participant one roll per call. Each catch comes from the
// angler's home water.
TEST_F(TournamentDay, AStrongAnglerCatchesEveryMinuteAWeakOneAboutOneInTen) {
    auto& aiState = sw::aiState();
    auto& playerState = sw::playerState();
    // The strong angler lives on base 2 (pike), the weak one on base 1 (perch).
    const int strong = addFisher(QStringLiteral("Мастер"), 90, 1, 2);
    const int weak = addFisher(QStringLiteral("Новичок"), 1, 1, 1);
    // AiMapFishers is 1-based, so slot 0 is a filler.
    aiState.AiMapFishers = {0, strong, weak};
    aiState.AiMapFisherCount = 2;
    // At dawn the weight roll narrows less; the table's own value must not follow.
    playerState.GameHour = 6;
    const int ticks = 1000;
    for (int t = 0; t < ticks; ++t) AI::TournamentCatchTick();
    const sw::AiFisher& s = aiState.AiFishers[static_cast<std::size_t>(strong)];
    const sw::AiFisher& w = aiState.AiFishers[static_cast<std::size_t>(weak)];
    // Skill 90 catches on each of the 1000 ticks.
    EXPECT_EQ(s.CatchCount, ticks);
    // 10 in 99 of 1000 ticks is about 101, and the bounds leave room for the draw.
    EXPECT_GT(w.CatchCount, 65);   // 10 in 99
    EXPECT_LT(w.CatchCount, 140);
    // Catches holds an unused slot 0 plus one entry per catch.
    ASSERT_EQ(static_cast<int>(s.Catches.size()), s.CatchCount + 1);
    // Each from its own home water, within the fish's weights; the table's fish stays as it was.
    for (int c = 1; c <= s.CatchCount; ++c) {
        EXPECT_EQ(s.Catches[static_cast<std::size_t>(c)].FishName, QStringLiteral("щука"));
        // Each pike weighs at least the table minimum of 1000.
        EXPECT_GE(s.Catches[static_cast<std::size_t>(c)].Weight, 1000);
    }
    for (int c = 1; c <= w.CatchCount; ++c)
        EXPECT_EQ(w.Catches[static_cast<std::size_t>(c)].FishName, QStringLiteral("окунь"));
    // The table keeps its filter of 3, even though dawn changes how far the roll narrows.
    EXPECT_EQ(aiState.WorldTable[1].Maps[2].Fish[1].WeightFilter, 3);
}

// A participant without a home base, or with a base that has no fish, gets no catch, and the loop
// goes on to the next participant.
TEST_F(TournamentDay, AnAnglerWhoseHomeHasNoFishCatchesNothingAndTheOthersFishOn) {
    auto& aiState = sw::aiState();
    auto& world = sw::worldState();
    addRegion(QStringLiteral("Б"), {{QStringLiteral("Пустошь"), 1}});
    // Region 0 and base 0 name no base of the world table.
    const int homeless = addFisher(QStringLiteral("Бездомный"), 100, 0, 0);
    // Region 2, base 1 is Пустошь, which has no fish added.
    const int dry = addFisher(QStringLiteral("Сухарь"), 100, 2, 1);
    const int fine = addFisher(QStringLiteral("Удачник"), 100, 1, 1);
    aiState.AiMapFishers = {0, homeless, dry, fine};
    aiState.AiMapFisherCount = 3;
    AI::TournamentCatchTick();
    EXPECT_EQ(aiState.AiFishers[static_cast<std::size_t>(homeless)].CatchCount, 0);
    EXPECT_EQ(aiState.AiFishers[static_cast<std::size_t>(dry)].CatchCount, 0);
    EXPECT_EQ(aiState.AiFishers[static_cast<std::size_t>(fine)].CatchCount, 1);
    // Without anglers (or online) nothing happens.
    world.AiFisherCount = 0;
    AI::TournamentCatchTick();
    EXPECT_EQ(aiState.AiFishers[static_cast<std::size_t>(fine)].CatchCount, 1);
}

// The minute timer starts with Start, survives leaving a location and stops with FinishTournament.
TEST_F(TournamentDay, TheMinuteCatchRunsFromTheStartToTheResultsWhereverThePlayerIs) {
    auto& aiState = sw::aiState();
    auto& playerState = sw::playerState();
    auto& scene = sw::sceneModel();
    addFisher(QStringLiteral("Мастер"), 95, 1, 1);
    sw::Scheduler s(SceneLogic::Timers());
    // 0.99 reaches the 0.75 threshold, so Мастер takes part.
    script({0.99});
    ASSERT_TRUE(Tournament::Register());
    ASSERT_TRUE(Tournament::Start());
    s.Sync();
    // One unit short of the period, no round fires.
    EXPECT_FALSE(s.Advance(SceneLogic::kTournamentCatchPeriod - 1).contains(u"tournamentCatch"));
    EXPECT_TRUE(s.Advance(1).contains(u"tournamentCatch"));
    EXPECT_EQ(aiState.AiFishers[1].CatchCount, 1);
    // Leaving a location stops the location's catches, not the tournament's.
    playerState.AtLocation = true;
    SceneLogic::LeaveLocation();
    s.Sync();
    EXPECT_FALSE(scene.TimerAiEnabled);
    // The tournament round still fires after leaving, now that the location timer is off.
    EXPECT_TRUE(s.Advance(SceneLogic::kTournamentCatchPeriod).contains(u"tournamentCatch"));
    // kanal gives a factor of 1 for the results.
    playerState.MapFolder = QStringLiteral("kanal");
    GameFunc::FinishTournament();
    s.Sync();
    EXPECT_FALSE(s.Advance(10 * SceneLogic::kTournamentCatchPeriod).contains(u"tournamentCatch"));
    // Two rounds in all: one before leaving and one after. Nothing fires once the tournament is
    // finished.
    EXPECT_EQ(aiState.AiFishers[1].CatchCount, 2);
}

// ---- results ----

namespace {

// Result of one run: the three result rows and the player's place.
struct Outcome {
    QStringList rows;  // the three rows
    int place = 0;     // the player's, 0 for none
};

// Results fixture: the player is named Игрок, starts with zero experience, and the money prizes
// are 400, 300 and 200.
class Results : public TournamentDay {
protected:
    void SetUp() override {
        TournamentDay::SetUp();
        auto& playerState = sw::playerState();
        auto& tournament = sw::tournamentState();
        playerState.PlayerName = QStringLiteral("Игрок");
        playerState.MapFolder = QStringLiteral("kanal");  // factor 1
        GameFunc::SetExperience(0);
        // Kept far out of reach, so a level threshold plays no part in the experience checks.
        playerState.NextLevelExperience = 1000000000;
        tournament.TournamentPrizes[1].PrizeMoney = 400;
        tournament.TournamentPrizes[2].PrizeMoney = 300;
        tournament.TournamentPrizes[3].PrizeMoney = 200;
    }
    // Participants with these totals (one fish each; 0: nothing caught) against the player's.
    Outcome run(const std::vector<int>& totals, int player) {
        auto& aiState = sw::aiState();
        auto& keepnetState = sw::keepnetState();
        auto& clock = sw::clockState();
        auto& tournament = sw::tournamentState();
        auto& playerState = sw::playerState();
        // Starts the participant list over with only slot 0.
        aiState.AiMapFishers.assign(1, 0);
        aiState.AiMapFisherCount = 0;
        // Each total becomes one angler. Only a positive total gets a catch, so 0 means an empty
        // catch list.
        for (std::size_t i = 0; i < totals.size(); ++i) {
            const int k = addFisher(QStringLiteral("Рыбак %1").arg(i + 1), 10, 1, 1);
            if (totals[i] > 0) {
                aiState.AiFishers[static_cast<std::size_t>(k)].Catches.push_back(
                    {QStringLiteral("окунь"), totals[i]});
                aiState.AiFishers[static_cast<std::size_t>(k)].CatchCount = 1;
            }
            aiState.AiMapFishers.push_back(k);
            ++aiState.AiMapFisherCount;
        }
        keepnetState.UlovFish.assign(1, HookedFish{});
        keepnetState.UlovCount = 0;
        // The player's total is split into two fish. For 950 that is 475 + 475, for 701 it is 350
        // + 351.
        if (player > 0) keepnet({player / 2, player - player / 2});
        // FinishTournament pays only while the player is registered, so the flag is set for every
        // run.
        clock.InTournament = true;
        // Cleared so the day marker left by an earlier run cannot block this one. After a finish
        // it holds the new tournament count as text.
        tournament.TournamentDay.clear();
        const double money = playerState.Money;
        // Records each money announcement made during the finish.
        const sw::test::MoneyWatch watch;
        GameFunc::FinishTournament();
        Outcome o;
        for (std::size_t p = 1; p <= 3; ++p) o.rows << tournament.TournamentResults.Rows[p];
        for (int p = 1; p <= 3; ++p)
            if (o.rows[p - 1].contains(QStringLiteral("Игрок"))) o.place = p;
        // The money gained equals the prize of the place, and nothing without a place.
        EXPECT_EQ(playerState.Money - money,
                  o.place ? tournament.TournamentPrizes[static_cast<std::size_t>(o.place)].PrizeMoney : 0);
        // A prize is announced with the sum it leaves; no prize, nothing.
        EXPECT_EQ(watch.seen, o.place ? std::vector<double>{playerState.Money} : std::vector<double>{});
        return o;
    }
    // The text before the first ". ", minus its first three characters. "1) Рыбак 1. …" gives
    // "Рыбак 1".
    static QString holder(const QString& row) { return row.section(QStringLiteral(". "), 0, 0).mid(3); }
    // From "1) Рыбак 1. T275: 900T95. …", the text after ": " is cut at the first 'T', giving
    // "900".
    static QString total(const QString& row) { return row.section(QStringLiteral(": "), 1, 1).section(u'T', 0, 0); }
};

}  // namespace

// Ranks anglers and player by total. A tie goes to the player, and among tied anglers to the
// earlier one.
TEST_F(Results, PlacesWithTiesAndThePlayersOnePlace) {
    struct Case {
        const char* name;
        std::vector<int> ai;
        int player;
        int place;
        std::array<const char*, 3> holders;
        std::array<int, 3> totals;
    };
    const Case cases[] = {
        {"nobody caught anything", {0, 0}, 0, 1, {"Игрок", "—", "—"}, {0, 0, 0}},
        {"a tie with the best goes to the player", {700, 500}, 700, 1, {"Игрок", "Рыбак 2", "—"}, {700, 500, 0}},
        {"tied best anglers: the earlier one; the other in no row", {500, 500, 300}, 100, 3,
         {"Рыбак 1", "Рыбак 3", "Игрок"}, {500, 300, 100}},
        {"first place hides the best angler", {900, 700, 500}, 950, 1, {"Игрок", "Рыбак 2", "Рыбак 3"}, {950, 700, 500}},
        {"below third place", {900, 700, 500}, 100, 0, {"Рыбак 1", "Рыбак 2", "Рыбак 3"}, {900, 700, 500}},
        {"one angler caught: second with an empty keepnet", {0, 800}, 0, 2, {"Рыбак 2", "Игрок", "—"}, {800, 0, 0}},
        {"second place hides the angler it beat", {900, 700, 500}, 800, 2, {"Рыбак 1", "Игрок", "Рыбак 3"},
         {900, 800, 500}},
    };
    for (const Case& c : cases) {
        // Drops the anglers of the previous case, so the new ones take indices from 1 again.
        sw::aiState().AiFishers.resize(1);
        const Outcome o = run(c.ai, c.player);
        EXPECT_EQ(o.place, c.place) << c.name;
        for (int p = 0; p < 3; ++p) {
            EXPECT_EQ(holder(o.rows[p]), QString::fromUtf8(c.holders[static_cast<std::size_t>(p)])) << c.name << " " << p;
            EXPECT_EQ(total(o.rows[p]), QString::number(c.totals[static_cast<std::size_t>(p)])) << c.name << " " << p;
        }
    }
}

// Row and heading texts as filled in for the results form.
TEST_F(Results, TheRowsAndHeadingReadAsTheFormShowsThem) {
    auto& g = sw::tournamentState();
    g.TournamentName = QStringLiteral("Кубок");
    g.TournamentPrizes[2].ItemName = QStringLiteral("cardiff66");
    g.TournamentPrizes[2].ItemType = QStringLiteral("спининг");
    const Outcome o = run({900, 700}, 800);
    EXPECT_EQ(o.rows[0], QStringLiteral("1) Рыбак 1. T275: 900T95. t274: 400$"));
    // The item prize follows the money: its type word, then the item name.
    EXPECT_EQ(o.rows[1], QStringLiteral("2) Игрок. T275: 800T95. t274: 300$ + спининг cardiff66"));
    EXPECT_EQ(g.TournamentResults.Heading, QStringLiteral("T266"));
    EXPECT_EQ(g.TournamentResults.Title, QStringLiteral("T267. T268: Кубок"));
    EXPECT_EQ(g.TournamentResults.PrizePlaces, QStringLiteral("T269"));
    // Each of these names leaves the title without a tournament name.
    for (const char* none : {"none", "Нет", ""}) {
        g.TournamentName = QString::fromUtf8(none);
        run({}, 0);
        EXPECT_EQ(g.TournamentResults.Title, QStringLiteral("T267")) << none;
    }
}

// Places 1 to 3 give 300000, 200000 and 100000 experience. Only the first counts as a win, and
// each placed finish adds a history entry.
TEST_F(Results, ExperienceWinsAndHistoryByPlace) {
    auto& tournament = sw::tournamentState();
    auto& aiState = sw::aiState();
    auto& playerState = sw::playerState();
    auto& clock = sw::clockState();
    tournament.TournamentBase = QStringLiteral("Пруд");
    struct Case { std::vector<int> ai; int player, place; std::int64_t experience; int wins; };
    // The player's 200 against the angler totals gives places 1, 2, 3 and then none.
    for (const Case& c : {Case{{100}, 200, 1, 300000, 1}, Case{{300}, 200, 2, 200000, 0},
                          Case{{300, 250}, 200, 3, 100000, 0}, Case{{300, 250, 220}, 200, 0, 0, 0}}) {
        GameFunc::SetExperience(0);
        tournament.TournamentWins = 0;
        tournament.TournamentHistory = QStringLiteral("старое");
        tournament.TournamentCount = 5;
        aiState.AiFishers.resize(1);
        const QSignalSpy finished(&sw::events(), &sw::GameEvents::tournamentFinished);
        EXPECT_EQ(run(c.ai, c.player).place, c.place);
        EXPECT_EQ(playerState.Experience, c.experience) << c.place;
        EXPECT_EQ(tournament.TournamentWins, c.wins) << c.place;
        // The entry is appended after the old text and carries the new count, 5 + 1 = 6, the base
        // and the place.
        EXPECT_EQ(
            tournament.TournamentHistory,
            c.place ? QStringLiteral("старое - T397 6 Пруд %1 t398").arg(c.place) : QStringLiteral("старое"));
        // The counter rises even without a place.
        EXPECT_EQ(tournament.TournamentCount, 6);
        EXPECT_FALSE(clock.InTournament);
        // Both flags are cleared after the finish, so a new announcement is needed.
        EXPECT_FALSE(clock.TournamentAnnounced);
        EXPECT_EQ(finished.count(), 1);
    }
}

// Angler totals are multiplied by a factor that depends on the player's map folder and a random
// value.
TEST_F(Results, TheAnglersTotalsAreScaledByTheBaseThePlayerIsAt) {
    struct Case { const char* folder; double r; double factor; };
    // kanal stays at 1 for any value. volga rises from 1.5 at 0.0 to 1.995 at 0.99, and the
    // surrounding spaces in " Volga " are ignored.
    for (const Case c : {Case{"kanal", 0.7, 1.0}, Case{" Volga ", 0.0, 1.5}, Case{"enisey", 0.99, 1.995},
                         Case{"rybhoz", 0.5, 1.5}, Case{"ucha", 0.0, 0.5}, Case{"home", 0.5, 1.25}, Case{"", 0.2, 1.1}})
        EXPECT_DOUBLE_EQ(Tournament::BaseFactor(QString::fromUtf8(c.folder), c.r), c.factor) << c.folder;
    // Whole grams, fractions dropped; the player's own total is not scaled.
    auto& g = sw::playerState();
    g.MapFolder = QStringLiteral("volga");
    script({0.5});  // factor 1.75
    // 999 × 1.75 = 1748.25, cut to 1748. The player's unscaled 1500 now comes second.
    const Outcome o = run({999}, 1500);
    EXPECT_EQ(o.rows[0], QStringLiteral("1) Рыбак 1. T275: 1748T95. t274: 400$"));
    EXPECT_EQ(o.place, 2);
}

// Results are paid only once per announced tournament. A second FinishTournament pays nothing
// until a new announcement.
TEST_F(Results, ATournamentIsPaidOnce) {
    auto& tournament = sw::tournamentState();
    auto& playerState = sw::playerState();
    auto& clock = sw::clockState();
    tournament.TournamentCount = 3;
    run({100}, 500);
    const double money = playerState.Money;
    const std::int64_t experience = playerState.Experience;
    // The count 3 became 4 with the finish, and the day marker now holds "4".
    EXPECT_EQ(tournament.TournamentDay, QStringLiteral("4"));
    // No new announcement since: the tournament cannot be entered, and results drawn for it
    // again (a registration kept over a save and a load) pay nothing.
    EXPECT_FALSE(Tournament::Open());
    EXPECT_FALSE(Tournament::Register());
    EXPECT_FALSE(clock.InTournament);
    // Restores the flag, as a registration kept over a save and load would.
    clock.InTournament = true;
    const QSignalSpy finished(&sw::events(), &sw::GameEvents::tournamentFinished);
    GameFunc::FinishTournament();
    EXPECT_EQ(playerState.Money, money);
    EXPECT_EQ(playerState.Experience, experience);
    EXPECT_EQ(finished.count(), 0);
    // The repeated finish still clears the flag.
    EXPECT_FALSE(clock.InTournament);
    // Next Monday's announcement opens the next one.
    addRegion(QStringLiteral("Б"), {{QStringLiteral("Ока"), 4}});
    // Values for the announcement. A new base in region Б gives it a base to choose.
    script({0.5, 0.0, 0.0, 0.0, 0.0, 0.0});
    GameFunc::AnnounceTournament();
    EXPECT_TRUE(Tournament::Open());
}

// ---- prizes ----

TEST_F(Results, ItemPrizesLandInTheTackleWithNewSerialNumbers) {
    // Catalog rows start with an empty slot 0. Prize names are looked up without regard to case.
    auto& catalog = sw::catalogState();
    auto& mapState = sw::mapState();
    auto& tackle = sw::tackleState();
    // Rod rows give the name, then two numbers. The second becomes SpWeight, as the check of 66
    // shows.
    catalog.RodCatalog = {{}, {QStringLiteral("Cardiff66"), 900, 66}, {QStringLiteral("carp9000"), 500, 90}};
    catalog.RodCatalogCount = 2;
    // Reel row: the quality 80 and the resource 500 reach the awarded reel.
    catalog.ReelCatalog = {{}, {QStringLiteral("uragan5000"), 700, 80, 3, 4, 500}};
    catalog.ReelCatalogCount = 1;
    ClassProfit lure;
    lure.ProfitImya = QStringLiteral("Воблер Уокер");
    lure.ProfitSysName = QStringLiteral("walker");
    lure.ProfitKolvo = 1;
    lure.ProfitCena = 120;
    lure.ProfitQuality = 70;
    lure.ProfitType = QStringLiteral("vobler");
    lure.ProfitSubType = QStringLiteral("fish");
    catalog.ProfitCatalog = {ClassProfit{}, lure};
    catalog.ProfitCatalogCount = 1;
    mapState.CurrentMap.MapEQuality = 50;  // the shop's percentage does not apply to prizes

    // Awards a prize built from just a type word and an item name.
    auto award = [](const char* type, const char* name) {
        sw::TournamentPrize p;
        p.ItemType = QString::fromUtf8(type);
        p.ItemName = QString::fromUtf8(name);
        Tournament::AwardItem(p);
    };
    award("спининг", "cardiff66");
    award("катушка", "URAGAN5000");
    award("приманка", "воблер уокер");
    // A line prize is named by its strength text. 12.6 gives strength 13, price 50 and length 100.
    award("леска", "12.6");
    // Any name for an echo sounder type gives a waterscan.
    award("эхолот", "эхолот");
    award("эхолот", "fishfinder");
    // A name that matches no rod, and the upper-case code SP, add nothing. That is why exactly one
    // rod arrives.
    award("спининг", "нет такой");
    award("SP", "cardiff66");

    // Only the cardiff66 prize produced a rod. It comes without reel, line, hook or lure attached.
    ASSERT_EQ(tackle.SpinCount, 1);
    EXPECT_EQ(tackle.Spins[1].SpName, QStringLiteral("Cardiff66"));
    EXPECT_EQ(tackle.Spins[1].SpWeight, 66);
    EXPECT_EQ(tackle.Spins[1].SpKatushka, 0);
    EXPECT_EQ(tackle.Spins[1].SpLeska, 0);
    EXPECT_EQ(tackle.Spins[1].SpHook, 0);
    EXPECT_EQ(tackle.Spins[1].SpProfit, 0);
    ASSERT_EQ(tackle.ReelCount, 1);
    EXPECT_EQ(tackle.Reels[1].Name, QStringLiteral("uragan5000"));
    EXPECT_EQ(tackle.Reels[1].Quality, 80);
    EXPECT_EQ(tackle.Reels[1].Resource, 500);
    EXPECT_EQ(tackle.Reels[1].SpeedSetting, 0);
    ASSERT_EQ(tackle.ProfitCount, 1);
    EXPECT_EQ(tackle.Profits[1].ProfitImya, QStringLiteral("Воблер Уокер"));
    // The lure's name field is its type plus " S".
    EXPECT_EQ(tackle.Profits[1].ProfitFishName, QStringLiteral("vobler S"));
    EXPECT_EQ(tackle.Profits[1].ProfitSubType, QStringLiteral("fish"));
    ASSERT_EQ(tackle.LineCount, 1);
    EXPECT_EQ(tackle.Lines[1].Strength, 13);
    EXPECT_EQ(tackle.Lines[1].Price, 50);
    EXPECT_EQ(tackle.Lines[1].Length, 100);
    ASSERT_EQ(tackle.EchoSounderCount, 2);
    EXPECT_EQ(tackle.EchoSounders[1], QStringLiteral("waterscan"));
    EXPECT_EQ(tackle.EchoSounders[2], QStringLiteral("waterscan"));

    // The four serial numbers must all differ and be at least 10000000.
    const std::set<std::int32_t> serials{tackle.Spins[1].SpSN, tackle.Reels[1].SerialNumber,
                                         tackle.Profits[1].ProfitSN, tackle.Lines[1].SerialNumber};
    EXPECT_EQ(serials.size(), 4u);
    for (std::int32_t sn : serials) EXPECT_GE(sn, 10000000);
}

// An item prize is handed over with the place. A name matching no catalog row gives no item but
// still pays the money and experience.
TEST_F(Results, AnItemPrizeIsPaidWithThePlaceAndASmallOneHasNone) {
    auto& catalog = sw::catalogState();
    auto& tournament = sw::tournamentState();
    auto& tackle = sw::tackleState();
    auto& aiState = sw::aiState();
    auto& playerState = sw::playerState();
    catalog.ReelCatalog = {{}, {QStringLiteral("strela4000"), 400, 60, 1, 2, 300}};
    catalog.ReelCatalogCount = 1;
    // First place: 2000 money plus the reel strela4000.
    tournament.TournamentPrizes[1] = {QStringLiteral("strela4000"), QStringLiteral("strela4000"), 2000,
                                      QStringLiteral("катушка"), 1};
    // The player's 500 beats the angler's 100, so the reel is added.
    run({100}, 500);
    EXPECT_EQ(tackle.ReelCount, 1);
    // An item name that matches nothing: money, experience and history all the same.
    tournament.TournamentPrizes[1].ItemName = QStringLiteral("нет такой");
    GameFunc::SetExperience(0);
    // A fresh list of anglers for the second run.
    aiState.AiFishers.resize(1);
    const double money = playerState.Money;
    run({100}, 500);
    EXPECT_EQ(tackle.ReelCount, 1);
    EXPECT_EQ(playerState.Money, money + 2000);
    // First place still gives its 300000 experience.
    EXPECT_EQ(playerState.Experience, 300000);
}

// ---- a whole week ----

namespace {

// Finds a base's map folder by its name in the world table. Returns empty when the name is
// unknown.
QString folderOf(const QString& baseName) {
    for (const sw::RegionEntry& r : sw::worldState().Regions)
        for (const sw::RegionMap& m : r.Maps)
            if (m.Name == baseName) return m.MapFolder;
    return {};
}

}  // namespace

// A full week on the built game data: the Monday announcement, the Saturday registration and
// start, the results on Sunday 5:00, and no second payment a day later.
TEST(TournamentWeek, AnnouncementRegistrationDayAndResultsInTheRunningGame) {
    const QString game = QStringLiteral(SW_GAME_DIR);
    // Skipped when the built game data is absent, since every step loads it.
    if (!QFileInfo::exists(game + QStringLiteral("/config.cfg")))
        GTEST_SKIP() << "the program folder has not been built (target gamedata)";
    // The folder, random source and clock are saved here and restored at the end, so later tests
    // see them unchanged.
    const QString previousFolder = sw::programFolder();
    sw::setProgramFolder(game);
    sw::resetGameState();
    auto previousRandom = sw::setRandomSource(std::make_unique<sw::SeededRandom>(2026));
    // A fixed clock and a seeded random source make the week repeat exactly.
    auto previousClock = sw::setClock(std::make_unique<sw::FixedClock>(QDateTime(QDate(2026, 12, 14), QTime(15, 0))));
    sw::test::ScopedRecordingUi ui;
    LoadResurse::ScreenSteps steps;
    // Loads the regions, the anglers and the rest from the program folder.
    LoadResurse::LoadAllResources(steps);
    auto& playerState = sw::playerState();
    auto& clock = sw::clockState();
    auto& world = sw::worldState();
    auto& tournament = sw::tournamentState();
    auto& mapState = sw::mapState();
    auto& travel = sw::travelState();
    auto& keepnetState = sw::keepnetState();
    auto& aiState = sw::aiState();
    auto& scene = sw::sceneModel();
    playerState.PlayerName = QStringLiteral("Игрок");
    GameFunc::SetExperience(0);
    // A low threshold, so the experience from a prize can take the player up a level.
    playerState.NextLevelExperience = 1000;
    clock.ClockEnabled = true;
    ASSERT_GT(world.AiFisherCount, 0);

    // The game clock's and the scene's timers run on one scheduler, so catch rounds and clock
    // steps interleave as in play.
    sw::Scheduler s(GameClock::Timers());
    s.add(SceneLogic::Timers());
    // One Advance by this interval is one clock step of ten game minutes, so a day takes 144
    // steps.
    const std::int64_t tick = GameClock::kNormalInterval;
    // Sunday 23:50 -> Monday 0:00: the announcement.
    playerState.WeekDayName = QStringLiteral("Воскресенье");
    playerState.GameHour = 23;
    playerState.GameMinute = 50;
    const QSignalSpy announced(&sw::events(), &sw::GameEvents::tournamentChanged);
    // One step from Sunday 23:50 reaches Monday 0:00 and triggers the announcement.
    s.Advance(tick);
    EXPECT_EQ(playerState.WeekDayName, QStringLiteral("Понедельник"));
    EXPECT_EQ(tournament.TournamentCount, 1);
    EXPECT_TRUE(clock.TournamentAnnounced);
    ASSERT_FALSE(tournament.TournamentBase.isEmpty());
    EXPECT_GE(announced.count(), 1);

    // The player travels to the base (the anglers there are listed) and waits for Saturday.
    playerState.MapFolder = folderOf(tournament.TournamentBase);
    ASSERT_FALSE(playerState.MapFolder.isEmpty()) << tournament.TournamentBase.toStdString();
    mapState.CurrentMap.LoadMap(playerState.MapFolder);
    // A long stay, so the week passes without the stay running out.
    travel.StayHoursLeft = 1000;
    AI::ListMapFishers();
    QString poster;
    EXPECT_TRUE(MainMenuLogic::PosterShown(&poster));
    // Registration is not open yet.
    EXPECT_EQ(BazaLogic::TournamentRegistration(), BazaLogic::Registration::Nothing) << "not on Monday";
    while (!(playerState.WeekDayName == u"Суббота" && playerState.GameHour == 5)) s.Advance(tick);

    // Saturday 5:00: registration and the start; the player agrees to lose the fish he had.
    HookedFish old;
    old.Weight = 9000;
    keepnetState.UlovFish.push_back(old);
    keepnetState.UlovCount = 1;
    // On Saturday at 5:00 registration is open.
    ASSERT_EQ(BazaLogic::TournamentRegistration(), BazaLogic::Registration::Open);
    ASSERT_TRUE(Tournament::Register());
    // The recorder answers the keepnet question so the start goes on, and the old fish are gone.
    ASSERT_TRUE(Tournament::Start());
    s.Sync();
    EXPECT_EQ(keepnetState.UlovCount, 0);
    const int participants = aiState.AiMapFisherCount;
    // Start takes roughly a quarter of all anglers, so the count must lie between an eighth and a
    // half.
    EXPECT_GT(participants, world.AiFisherCount / 8);
    EXPECT_LT(participants, world.AiFisherCount / 2);

    // The player lands one good fish during the day.
    HookedFish mine;
    mine.Weight = 2500;
    keepnetState.UlovFish.push_back(mine);
    keepnetState.UlovCount = 1;

    // Until Sunday 5:00, one clock step every 15 s and one catch round a minute.
    const QSignalSpy finished(&sw::events(), &sw::GameEvents::tournamentFinished);
    const double money = playerState.Money;
    int steps15 = 0;
    // Capped at 200 steps, so a finish that never comes ends the loop instead of hanging.
    while (clock.InTournament && steps15 < 200) {
        s.Advance(tick);
        ++steps15;
    }
    // Twenty-four hours of ten-minute steps: 24 × 6 = 144.
    EXPECT_EQ(steps15, 144) << "a game day of ten-minute steps";
    EXPECT_EQ(playerState.WeekDayName, QStringLiteral("Воскресенье"));
    EXPECT_EQ(playerState.GameHour, 5);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_FALSE(scene.AiTimerInTurEnabled);
    EXPECT_EQ(tournament.TournamentCount, 2);
    EXPECT_FALSE(clock.TournamentAnnounced);
    int caught = 0;
    for (int i = 1; i <= aiState.AiMapFisherCount; ++i)
        caught +=
            aiState.AiFishers[static_cast<std::size_t>(aiState.AiMapFishers[static_cast<std::size_t>(i)])]
                .CatchCount;
    EXPECT_GT(caught, participants) << "36 minute rounds for every participant";
    for (std::size_t p = 1; p <= 3; ++p) EXPECT_FALSE(tournament.TournamentResults.Rows[p].isEmpty()) << p;
    // A history entry is written only for a placed finish, so it tells whether money and
    // experience had to rise.
    const bool placed = !tournament.TournamentHistory.isEmpty();
    EXPECT_EQ(playerState.Money > money, placed);
    EXPECT_EQ(playerState.Experience > 0, placed);

    // A day later nothing more is drawn up or paid.
    const double after = playerState.Money;
    // One more game day passes without any payment or a second finished signal.
    for (int i = 0; i < 144; ++i) s.Advance(tick);
    EXPECT_EQ(playerState.Money, after);
    EXPECT_EQ(finished.count(), 1);

    // Restores what was replaced at the start.
    sw::setRandomSource(std::move(previousRandom));
    sw::setClock(std::move(previousClock));
    sw::setProgramFolder(previousFolder);
    sw::resetGameState();
}
