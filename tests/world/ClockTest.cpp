// The game clock: its interval rules, the needs, the hourly events, the day and week wrap with
// the order of the midnight events, the location picture by hour, and a step that always
// completes its time update.
#include "support/MainRoadFixture.h"

#include <QSignalSpy>

#include "platform/GameEvents.h"
#include "platform/GameTimers.h"
#include "state/CatchState.h"
#include "state/ClockState.h"
#include "state/ConfigState.h"
#include "state/MapState.h"
#include "state/PlayerState.h"
#include "state/SceneControlState.h"
#include "state/TravelState.h"
#include "world/GameClock.h"

namespace mainroad {
namespace {

using namespace Qt::StringLiterals;

using ClockTest = MainRoadTest;

// One row of the interval table: the flags and alcohol put into clock and player state, the
// ClockInterval set before a single ClockTick, and the interval expected after it.
struct IntervalCase {
    const char* name;
    bool inBar, online, travelling;
    int alcohol, before, after;
};

// Traced rows: outside the bar and off a journey, 120 goes back to 15000; on a journey 120 stays.
// In the bar offline, alcohol 60 turns 15000 into 7500 and 100 into 1500, while 59 brings 7500
// back to 15000. Online in the bar, the interval stays as it was, whatever the drink.
TEST_F(ClockTest, IntervalFollowsTheBarTheJourneyAndTheDrink) {
    const IntervalCase cases[] = {
        {"normal resets a journey's speed", false, false, false, 1, 120, 15000},
        {"travelling keeps its speed", false, false, true, 1, 120, 120},
        {"drunk 60 in the bar", true, false, false, 60, 15000, 7500},
        {"drunk 100 in the bar", true, false, false, 100, 15000, 1500},
        {"sobered to 59 in the bar", true, false, false, 59, 7500, 15000},
        {"59 in the bar from the start", true, false, false, 59, 15000, 15000},
        {"online in the bar keeps it", true, true, false, 100, 15000, 15000},
        {"online in the bar keeps a short one", true, true, false, 10, 7500, 7500},
    };
    for (const auto& c : cases) {
        // State is not reset between rows, so each row sets every input it varies before its tick.
        auto& clockState = sw::clockState();
        auto& player = sw::playerState();
        clockState.InBar = c.inBar;
        player.IsOnline = c.online;
        clockState.IsTravelling = c.travelling;
        player.Alcohol = c.alcohol;
        clockState.ClockInterval = c.before;
        // Minute 0 keeps each row's tick off a full hour, where later tests show the alcohol
        // dropping, so the drink stays at the row's value.
        player.GameMinute = 0;
        GameFunc::ClockTick();
        EXPECT_EQ(clockState.ClockInterval, c.after) << c.name;
    }
}

// Satiety 4 is below the warning line; the player's name appears in the feed text.
TEST_F(ClockTest, HungerWarnsAtEveryStepBelowFive) {
    auto& g = sw::playerState();
    g.PlayerName = QStringLiteral("Иван");
    g.Satiety = 4;
    g.WebFeedOn = true;
    ticks(3);
    // Three steps give three identical dialogs: the warning repeats at every step while satiety
    // stays below 5, not only once.
    EXPECT_EQ(fx().of(QStringLiteral("dialog")), QStringList(3, QStringLiteral("T75/T357")));
    EXPECT_EQ(fx().of(QStringLiteral("feed")), QStringList(3, QStringLiteral("Иван хочет есть")));

    fx().log.clear();
    // With the web feed off, the dialog still comes but nothing is posted to the feed.
    g.WebFeedOn = false;
    ticks(1);
    EXPECT_EQ(fx().count(QStringLiteral("dialog")), 1);
    EXPECT_EQ(fx().count(QStringLiteral("feed")), 0);

    fx().log.clear();
    g.Satiety = 5;
    // From minute 0 this step stays inside the hour, so Satiety is still exactly 5 throughout and
    // no warning is due.
    g.GameMinute = 0;
    ticks(1);
    EXPECT_EQ(fx().count(QStringLiteral("dialog")), 0);
    // The bars show the needs before the step's hourly drop, and first of all.
    EXPECT_EQ(fx().log.first(), QStringLiteral("bars|"));
}

// From the fixture's 12:50 the step reaches 13:00. Alcohol 3 loses its hourly drop and stops at 0,
// satiety goes 70 to 65, the stay 10 to 9, and each licence counter above zero loses one (2 to 1,
// 1 to 0) while a zero stays zero.
TEST_F(ClockTest, HourlyDropsStopAtZeroAndPauseOnAJourney) {
    auto& player = sw::playerState();
    auto& travel = sw::travelState();
    auto& clockState = sw::clockState();
    player.GameMinute = 50;
    player.Alcohol = 3;
    player.Satiety = 70;
    player.MapFolder = QStringLiteral("oka");
    travel.StayHoursLeft = 10;
    travel.LicenceHours = {0, 2, 0, 1};
    ticks(1);
    EXPECT_EQ(player.Alcohol, 0);
    EXPECT_EQ(player.Satiety, 65);
    EXPECT_EQ(travel.StayHoursLeft, 9);
    EXPECT_EQ(travel.LicenceHours[1], 1);
    EXPECT_EQ(travel.LicenceHours[2], 0);
    EXPECT_EQ(travel.LicenceHours[3], 0);
    EXPECT_EQ(player.GameHour, 13);
    EXPECT_EQ(player.GameMinute, 0);

    // Six more steps reach 14:00: alcohol already at 0 stays there, while satiety drops to 60 and
    // the stay to 8.
    ticks(6);
    EXPECT_EQ(player.Alcohol, 0);

    // Twelve steps on a journey cross 15:00 and 16:00: each full hour takes one from TravelHours
    // (5 to 3) and nothing from the alcohol, the satiety or the stay.
    clockState.IsTravelling = true;
    clockState.TravelHours = 5;
    player.Alcohol = 40;
    ticks(12);
    EXPECT_EQ(clockState.TravelHours, 3);
    EXPECT_EQ(player.Alcohol, 40);
    EXPECT_EQ(player.Satiety, 60);
    EXPECT_EQ(travel.StayHoursLeft, 8);
}

// At 13:00 alcohol 55 drops to 50 and no phrase follows, so 50 is not enough.
TEST_F(ClockTest, DrunkPhraseAtTheWaterAboveFifty) {
    auto& player = sw::playerState();
    auto& map = sw::mapState();
    player.AtLocation = true;
    player.BaseName = QStringLiteral("Река Ока");
    map.LocationIndex = 3;
    player.GameMinute = 50;
    player.Alcohol = 55;
    ticks(1);
    EXPECT_EQ(player.Alcohol, 50);
    EXPECT_EQ(fx().count(QStringLiteral("status")), 0);

    // The scripted value fixes the draw that picks the phrase, so the expected text is stable.
    sw::setRandomSource(std::make_unique<sw::ScriptedRandom>(std::vector<double>{0.5}));
    player.Alcohol = 56;
    player.IsOnline = true;
    // Six steps from 13:00 reach 14:00: 56 drops to 51 and exactly one phrase comes, shown locally
    // and sent as a public message with the base name and location index.
    ticks(6);
    EXPECT_EQ(player.Alcohol, 51);
    EXPECT_EQ(fx().of(QStringLiteral("status")), QStringList{QStringLiteral("phrase 15")});
    EXPECT_EQ(fx().of(QStringLiteral("send")), QStringList{QStringLiteral("publicmessage@Река Ока@3@phrase 15")});
    // The inspector comes at every full hour at the water.
    EXPECT_EQ(fx().count(QStringLiteral("inspector")), 2);
}

// Away from home (folder "oka"), each full hour takes one from StayHoursLeft: 1 to 0 at 13:00,
// then -1 at 14:00. Each hour at zero or below gives one "stay" effect, so the count keeps running
// below zero.
TEST_F(ClockTest, StayRunsDownAwayFromHomeOutsideTournaments) {
    auto& player = sw::playerState();
    auto& travel = sw::travelState();
    auto& clockState = sw::clockState();
    player.MapFolder = QStringLiteral("oka");
    travel.StayHoursLeft = 1;
    ticks(6);
    EXPECT_EQ(travel.StayHoursLeft, 0);
    EXPECT_EQ(fx().count(QStringLiteral("stay")), 1);
    ticks(6);
    EXPECT_EQ(travel.StayHoursLeft, -1);
    EXPECT_EQ(fx().count(QStringLiteral("stay")), 2);

    // During a tournament, and then at home, the stay neither counts down nor gives a "stay"
    // effect.
    clockState.InTournament = true;
    ticks(6);
    EXPECT_EQ(travel.StayHoursLeft, -1);
    clockState.InTournament = false;
    player.MapFolder = QStringLiteral("home");
    ticks(6);
    EXPECT_EQ(travel.StayHoursLeft, -1);
    EXPECT_EQ(fx().count(QStringLiteral("stay")), 2);
}

// Each block starts at 4:00 and six steps reach 5:00. The hour is reset each time because the
// steps leave it at 5. The fixture's day is Sunday, and the Saturday block shows that the day
// matters.
TEST_F(ClockTest, SundayFiveOClockEndsOnlyAnOfflineTournament) {
    auto& player = sw::playerState();
    auto& clockState = sw::clockState();
    player.GameHour = 4;
    clockState.InTournament = true;
    clockState.InOnlineTournament = true;
    ticks(6);
    EXPECT_EQ(fx().count(QStringLiteral("results")), 0);
    player.GameHour = 4;
    clockState.InOnlineTournament = false;
    ticks(6);
    EXPECT_EQ(fx().count(QStringLiteral("results")), 1);
    player.GameHour = 4;
    player.WeekDayName = QStringLiteral("Суббота");
    ticks(6);
    EXPECT_EQ(fx().count(QStringLiteral("results")), 1);
}

TEST_F(ClockTest, MidnightFromSundayRunsItsEventsInOrder) {
    auto& player = sw::playerState();
    auto& travel = sw::travelState();
    auto& map = sw::mapState();
    auto& catchState = sw::catchState();
    player.MapFolder = QStringLiteral("oka");
    // A large stay keeps the "stay" effect out of the logged order below.
    travel.StayHoursLeft = 100;
    map.LocationIndex = 2;
    player.GameHour = 23;
    player.GameMinute = 50;
    catchState.CookedToday = true;
    player.HasNewspaper = true;
    ticks(1);
    EXPECT_EQ(player.GameHour, 0);
    EXPECT_EQ(player.WeekDayName, QStringLiteral("Понедельник"));
    EXPECT_FALSE(catchState.CookedToday);
    EXPECT_FALSE(player.HasNewspaper);
    // The bars come first, then the weekday label, the tournament announcement and the offer, then
    // the night picture of location 2, and the clock text last.
    const QStringList expected{
        QStringLiteral("bars|"),
        QStringLiteral("weekday|Понедельник"),
        QStringLiteral("announce|"),
        QStringLiteral("offer|"),
        QStringLiteral("picture|\\Data\\Maps\\oka\\Loc2\\Scene5.jpg"),
        QStringLiteral("clock|00:00/Понедельник 00:00"),
    };
    EXPECT_EQ(fx().log, expected);
}

// A step is ten minutes, so 144 steps are 24 hours. From the fixture's Sunday noon this gives
// Monday noon and 144 clock texts, one per step.
TEST_F(ClockTest, ADayIs144StepsAndAWeekBringsTheSameDayBack) {
    auto& g = sw::playerState();
    ticks(144);
    EXPECT_EQ(g.GameHour, 12);
    EXPECT_EQ(g.GameMinute, 0);
    EXPECT_EQ(g.WeekDayName, QStringLiteral("Понедельник"));
    EXPECT_EQ(fx().count(QStringLiteral("clock")), 144);

    fx().log.clear();
    // 864 more steps are six days: one weekday label per midnight, Tuesday to Sunday, and no
    // announcement, because only the Sunday-to-Monday midnight brings one.
    ticks(1008 - 144);
    EXPECT_EQ(g.WeekDayName, QStringLiteral("Воскресенье"));
    EXPECT_EQ(fx().of(QStringLiteral("weekday")),
              (QStringList{QStringLiteral("Вторник"), QStringLiteral("Среда"), QStringLiteral("Четверг"),
                           QStringLiteral("Пятница"), QStringLiteral("Суббота"), QStringLiteral("Воскресенье")}));
    EXPECT_EQ(fx().count(QStringLiteral("announce")), 0);
    // The next midnight is Sunday to Monday: one announcement and one offer.
    ticks(144);
    EXPECT_EQ(fx().count(QStringLiteral("announce")), 1);
    EXPECT_EQ(fx().count(QStringLiteral("offer")), 1);
}

// The lowercase spelling does not match a known weekday name. The hour still wraps and the
// newspaper flag still goes, but the name stays and no weekday label or announcement is given.
TEST_F(ClockTest, AnUnknownWeekdayWrapsTheHourButKeepsTheDay) {
    auto& g = sw::playerState();
    g.WeekDayName = QStringLiteral("воскресенье");
    g.GameHour = 23;
    g.GameMinute = 50;
    g.HasNewspaper = true;
    ticks(1);
    EXPECT_EQ(g.GameHour, 0);
    EXPECT_FALSE(g.HasNewspaper);
    EXPECT_EQ(g.WeekDayName, QStringLiteral("воскресенье"));
    EXPECT_EQ(fx().count(QStringLiteral("weekday")), 0);
    EXPECT_EQ(fx().count(QStringLiteral("announce")), 0);
}

// From 20:00, 144 steps cover one full day. The picture changes eight times, darker into the night
// and back towards the plain scene at dawn, and is left alone at every other step.
TEST_F(ClockTest, LocationPictureChangesAtDuskNightAndDawnOnly) {
    auto& player = sw::playerState();
    auto& map = sw::mapState();
    player.MapFolder = QStringLiteral("oka");
    map.LocationIndex = 1;
    player.GameHour = 20;
    ticks(144);
    QStringList byHour;
    // section(u'\\', -1) keeps the text after the last backslash, the file name.
    for (const QString& f : fx().of(QStringLiteral("picture"))) byHour << f.section(u'\\', -1);
    EXPECT_EQ(byHour, (QStringList{"Scene2.jpg", "Scene3.jpg", "Scene4.jpg", "Scene5.jpg", "Scene4.jpg",
                                   "Scene3.jpg", "Scene2.jpg", "Scene.jpg"}));

    fx().log.clear();
    // Location index 0 gets no picture changes at any hour.
    map.LocationIndex = 0;
    ticks(144);
    EXPECT_EQ(fx().count(QStringLiteral("picture")), 0);
}

// 8:50 steps to "09:00", with the hour padded to two digits; a time set to 12:20 steps to "12:30".
// The second text puts the day name before the same time.
TEST_F(ClockTest, ClockTextsPadTheHourAndShowTheMinutes) {
    auto& g = sw::playerState();
    g.WeekDayName = QStringLiteral("Вторник");
    g.GameHour = 8;
    g.GameMinute = 50;
    ticks(1);
    g.GameMinute = 20;
    g.GameHour = 12;
    ticks(1);
    EXPECT_EQ(fx().of(QStringLiteral("clock")),
              (QStringList{QStringLiteral("09:00/Вторник 09:00"), QStringLiteral("12:30/Вторник 12:30")}));
}

// The last step before midnight on the water, online and drunk, with most outward effects failing.
void failEffectsBeforeMidnight(RecordingEffects& fx) {
    // Only the kinds listed in failing fail; "clock", "offer" and the rest still succeed, which
    // the next test relies on.
    auto& player = sw::playerState();
    auto& map = sw::mapState();
    fx.failing = QStringList{"bars", "status", "send", "picture", "inspector", "weekday", "announce"};
    player.AtLocation = true;
    player.IsOnline = true;
    player.Alcohol = 90;
    map.LocationIndex = 1;
    player.MapFolder = QStringLiteral("oka");
    player.GameHour = 23;
    player.GameMinute = 50;
}

// With seven effects failing, the step still wraps to Monday 00:00, still runs the offer and still
// shows the clock, and the following six steps reach 1:00.
TEST_F(ClockTest, FailingEffectsNeverCostAGameHour) {
    auto& g = sw::playerState();
    failEffectsBeforeMidnight(fx());
    ticks(1);
    EXPECT_EQ(g.GameMinute, 0);
    EXPECT_EQ(g.GameHour, 0);
    EXPECT_EQ(g.WeekDayName, QStringLiteral("Понедельник"));
    EXPECT_EQ(fx().count(QStringLiteral("offer")), 1);
    EXPECT_EQ(fx().of(QStringLiteral("clock")), QStringList{QStringLiteral("00:00/Понедельник 00:00")});
    ticks(6);
    EXPECT_EQ(g.GameHour, 1);
}

TEST_F(ClockTest, EachFailingEffectLeavesOneLineNamingIt) {
    failEffectsBeforeMidnight(fx());
    sw::test::LogCapture log;
    ticks(1);
    // In the order of the step; each effect's fault in its own words ("<kind>: failed").
    EXPECT_EQ(log.texts(QStringLiteral("stillwater.world")),
              (QStringList{QStringLiteral("clock step, needs bars: bars: failed"),
                           QStringLiteral("clock step, drunk phrase: status: failed"),
                           QStringLiteral("clock step, drunk phrase sent online: send: failed"),
                           QStringLiteral("clock step, inspector visit: inspector: failed"),
                           QStringLiteral("clock step, weekday label: weekday: failed"),
                           QStringLiteral("clock step, tournament announcement: announce: failed"),
                           QStringLiteral("clock step, location picture: picture: failed")}));
    // Exactly seven lines, one per failing kind, with no extra line for the step itself.
    EXPECT_EQ(log.lines().size(), 7u) << "nothing else is logged";
}

TEST_F(ClockTest, AMissingWeekdayTextKeepsTheDayAndTheStepGoesOn) {
    auto& config = sw::configState();
    auto& player = sw::playerState();
    // Keeping only the first 214 texts leaves the next weekday's name out of reach, as the logged
    // line shows.
    config.Texts = config.Texts.mid(0, 214);
    player.GameHour = 23;
    player.GameMinute = 50;
    sw::test::LogCapture log;
    ticks(1);
    // Exactly one line is logged, for the missing name; the hour and minute still wrap, the day
    // stays Sunday and the clock is still shown.
    ASSERT_EQ(log.texts(QStringLiteral("stillwater.world")).size(), 1);
    EXPECT_TRUE(log.texts(QStringLiteral("stillwater.world"))[0].startsWith(
        QStringLiteral("clock step, the next weekday's name: ")));
    EXPECT_EQ(player.GameHour, 0);
    EXPECT_EQ(player.GameMinute, 0);
    EXPECT_EQ(player.WeekDayName, QStringLiteral("Воскресенье"));
    EXPECT_EQ(fx().count(QStringLiteral("clock")), 1);
}

// ShowClock stores only the first text in ClockText and sends both texts, in order, with one
// clockShown signal.
TEST_F(ClockTest, ShowClockWritesTheFishingLabelAndAnnouncesBothTexts) {
    QSignalSpy shown(&sw::events(), &sw::GameEvents::clockShown);
    GameFunc::ShowClock(QStringLiteral("09:00"), QStringLiteral("Вторник 09:00"));
    EXPECT_EQ(sw::sceneControlState().ClockText, QStringLiteral("09:00"));
    ASSERT_EQ(shown.count(), 1);
    EXPECT_EQ(shown[0][0].toString(), QStringLiteral("09:00"));
    EXPECT_EQ(shown[0][1].toString(), QStringLiteral("Вторник 09:00"));
}

// Each call sends its own timersChanged signal (two in all) and writes its value into clock state,
// where the travel interval reads 120.
TEST_F(ClockTest, TimerChangesReachTheTimerOwner) {
    QSignalSpy applied(&sw::events(), &sw::GameEvents::timersChanged);
    GameClock::SetInterval(GameClock::kTravelInterval);
    GameClock::SetEnabled(false);
    EXPECT_EQ(applied.count(), 2);
    EXPECT_EQ(sw::clockState().ClockInterval, 120);
    EXPECT_FALSE(sw::clockState().ClockEnabled);
}

// The scheduler runs the clock's timers on simulated milliseconds and returns the names of the
// timers that fired.
TEST_F(ClockTest, TheClockStepsEveryFifteenSecondsAndFasterOnAJourney) {
    sw::Scheduler clock(GameClock::Timers());
    auto& player = sw::playerState();
    auto& clockState = sw::clockState();
    player.GameHour = 9;
    player.GameMinute = 0;
    // A fresh clock is disabled: a full minute passes without a step.
    EXPECT_TRUE(clock.Advance(60000).isEmpty()) << "stopped until the end of start-up";
    GameClock::SetEnabled(true);
    // After enabling and syncing, the 15000 ms count from here: 14999 fire nothing and the next
    // millisecond fires one step, 9:00 to 9:10.
    clock.Sync();
    EXPECT_TRUE(clock.Advance(14999).isEmpty());
    EXPECT_EQ(clock.Advance(1), QStringList{QStringLiteral("clock")});
    EXPECT_EQ(player.GameMinute, 10);
    // Travelling must be on first: the interval test shows that a tick off a journey puts 120 back
    // to 15000, which would stop the fast steps after the first.
    clockState.IsTravelling = true;
    GameClock::SetInterval(GameClock::kTravelInterval);
    // At 120 ms a step, 1200 ms give 10 steps, that is 100 minutes: 9:10 to 10:50.
    EXPECT_EQ(clock.Advance(1200).size(), 10);
    EXPECT_EQ(player.GameHour, 10);
    EXPECT_EQ(player.GameMinute, 50);
}

// The time the server tells online: its next step is taken as the clock's own tick would take
// it (the hour's and the day's events with it); any other time is only set, as is the next
// step while the clock is not at its normal pace.
TEST_F(ClockTest, TheServersTimeIsTheNextStepTakenOrATimeSet) {
    // One row: the clock's own day and time, its pace (travelling, or disabled when paused), the
    // time the server tells, the effects expected in order, and the satiety expected after the
    // call, starting from 70.
    const struct {
        const char* name;
        const char* ownDay;
        int ownHour, ownMinute;
        bool travelling, paused;
        const char* toldDay;
        int hour, minute;
        QStringList effects;
        int satiety;
    } cases[] = {
        {"the next step, a full hour: taken with the hour's drop", "Понедельник", 20, 50, false, false,
         "Понедельник", 21, 0, {u"bars|"_s, u"clock|21:00/Понедельник 21:00"_s}, 65},
        {"the next step, midnight from Sunday: the new week's events come", "Воскресенье", 23, 50, false, false,
         "Понедельник", 0, 0,
         {u"bars|"_s, u"weekday|Понедельник"_s, u"announce|"_s, u"offer|"_s, u"clock|00:00/Понедельник 00:00"_s}, 65},
        {"the next step within the hour", "Среда", 7, 20, false, false, "Среда", 7, 30,
         {u"bars|"_s, u"clock|07:30/Среда 07:30"_s}, 70},
        {"two steps ahead: set", "Понедельник", 20, 40, false, false, "Понедельник", 21, 0, {}, 70},
        {"the same step: set", "Понедельник", 21, 0, false, false, "Понедельник", 21, 0, {}, 70},
        {"a step behind: set back", "Понедельник", 21, 10, false, false, "Понедельник", 21, 0, {}, 70},
        {"another day at the same hour: set", "Вторник", 20, 50, false, false, "Понедельник", 21, 0, {}, 70},
        {"the next step on a journey: set", "Понедельник", 20, 50, true, false, "Понедельник", 21, 0, {}, 70},
        {"the next step while the police hold the clock: set", "Понедельник", 20, 50, false, true,
         "Понедельник", 21, 0, {}, 70},
    };
    // SCOPED_TRACE puts the row's name on every failure inside the loop.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& player = sw::playerState();
        auto& clockState = sw::clockState();
        player.WeekDayName = QString::fromUtf8(c.ownDay);
        player.GameHour = c.ownHour;
        player.GameMinute = c.ownMinute;
        player.Satiety = 70;
        clockState.IsTravelling = c.travelling;
        // The interval matches the row's pace, so only the travelling rows run at the travel
        // interval.
        clockState.ClockInterval = c.travelling ? GameClock::kTravelInterval : GameClock::kNormalInterval;
        // A paused row has the clock disabled.
        clockState.ClockEnabled = !c.paused;
        // The log is cleared so only this call's effects are compared.
        fx().log.clear();
        GameClock::TakeServerTime(QString::fromUtf8(c.toldDay), c.hour, c.minute);
        EXPECT_EQ(player.WeekDayName, QString::fromUtf8(c.toldDay));
        EXPECT_EQ(player.GameHour, c.hour);
        EXPECT_EQ(player.GameMinute, c.minute);
        EXPECT_EQ(fx().log, c.effects);
        // Satiety 65 appears only where a full hour is taken as a step, through its hourly drop;
        // every row that only sets the time leaves it at 70.
        EXPECT_EQ(player.Satiety, c.satiety);
    }
}

// Told the time, the clock counts its fifteen seconds from that moment, as the server counts
// its step from the moment it tells it.
TEST_F(ClockTest, TheServersTimeStartsTheIntervalAfresh) {
    // From the fixture's Sunday 12:00, Wednesday 7:30 is not the next step, so it is only set, yet
    // the interval still restarts.
    auto& player = sw::playerState();
    GameClock::SetEnabled(true);
    sw::Scheduler clock(GameClock::Timers());
    EXPECT_TRUE(clock.Advance(14000).isEmpty());
    // The spy is created after the first 14000 ms, so it counts only the change caused by the told
    // time.
    QSignalSpy applied(&sw::events(), &sw::GameEvents::timersChanged);
    GameClock::TakeServerTime(u"Среда"_s, 7, 30);
    EXPECT_EQ(applied.count(), 1);
    // Had the old count gone on, a step would fire 1000 ms after the told time; instead it comes
    // after a full 15000 ms and moves 7:30 to 7:40.
    EXPECT_TRUE(clock.Advance(14999).isEmpty());
    EXPECT_EQ(clock.Advance(1), QStringList{u"clock"_s});
    EXPECT_EQ(player.GameMinute, 40);
}

}  // namespace
}  // namespace mainroad
