// The scheduler that drives the game's timer tables in tests: when a timer starts counting,
// what a stop, a restart and a new period do, and the order of ticks that fall due together.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/GameTimers.h"

namespace {

struct Timers {
    bool aOn = false, bOn = false;
    int aPeriod = 100, bPeriod = 100;
    int aTicks = 0, bTicks = 0;
    std::function<void()> onA;

    sw::TimerTable table() {
        return {{QStringLiteral("A"), [this] { return aOn; }, [this] { return aPeriod; },
                 [this] {
                     ++aTicks;
                     if (onA) onA();
                 }},
                {QStringLiteral("B"), [this] { return bOn; }, [this] { return bPeriod; }, [this] { ++bTicks; }}};
    }
};

TEST(Scheduler, ATimerTicksEveryPeriodFromItsStart) {
    Timers t;
    sw::Scheduler s(t.table());
    EXPECT_TRUE(s.Advance(1000).isEmpty()) << "nothing runs while disabled";
    t.aOn = true;
    s.Sync();
    EXPECT_TRUE(s.Advance(99).isEmpty());
    EXPECT_EQ(s.Advance(1), QStringList{QStringLiteral("A")});
    EXPECT_EQ(s.Advance(250), (QStringList{QStringLiteral("A"), QStringLiteral("A")}));
    EXPECT_EQ(t.aTicks, 3);
    EXPECT_EQ(s.now(), 1350);
}

TEST(Scheduler, APeriodOfZeroOrLessNeverFires) {
    for (int period : {0, -5}) {
        Timers t;
        t.aOn = true;
        t.aPeriod = period;
        sw::Scheduler s(t.table());
        EXPECT_TRUE(s.Advance(10000).isEmpty()) << period;
    }
}

TEST(Scheduler, AStopForgetsTheCountAndANewPeriodRestartsIt) {
    Timers t;
    t.aOn = true;
    sw::Scheduler s(t.table());
    s.Advance(60);
    t.aOn = false;
    s.Advance(60);
    t.aOn = true;
    s.Sync();
    EXPECT_TRUE(s.Advance(99).isEmpty()) << "counts from its new start";
    EXPECT_EQ(s.Advance(1).size(), 1);

    s.Advance(50);
    t.aPeriod = 30;
    s.Sync();
    EXPECT_TRUE(s.Advance(29).isEmpty()) << "a new period restarts the count";
    EXPECT_EQ(s.Advance(1).size(), 1);
}

TEST(Scheduler, ARaisedRestartCountStartsThePeriodAfresh) {
    Timers t;
    t.aOn = true;
    std::uint64_t starts = 0;
    sw::TimerTable table = t.table();
    table[0].restarts = [&] { return starts; };
    sw::Scheduler s(table);
    s.Advance(80);
    ++starts;
    EXPECT_TRUE(s.Advance(99).isEmpty());
    EXPECT_EQ(s.Advance(1).size(), 1);
    EXPECT_EQ(s.Advance(100).size(), 1) << "runs on at its period";
}

TEST(Scheduler, TicksDueTogetherRunInTableOrderAndSeeEachOthersChanges) {
    Timers t;
    t.aOn = t.bOn = true;
    t.bPeriod = 50;
    sw::Scheduler s(t.table());
    EXPECT_EQ(s.Advance(100), (QStringList{QStringLiteral("B"), QStringLiteral("A"), QStringLiteral("B")}));

    // A tick that stops another timer due at the same moment keeps it from ticking.
    t.onA = [&] { t.bOn = false; };
    EXPECT_EQ(s.Advance(100), (QStringList{QStringLiteral("B"), QStringLiteral("A")}));
    // A tick that starts a timer: it counts from that moment.
    t.onA = [&] { t.bOn = true; };
    EXPECT_EQ(s.Advance(100), QStringList{QStringLiteral("A")});
    EXPECT_EQ(s.Advance(50), QStringList{QStringLiteral("B")});
}

TEST(Scheduler, TablesAreLookedUpByName) {
    Timers t;
    const sw::TimerTable table = t.table();
    EXPECT_EQ(sw::timerNamed(table, u"B").name, QStringLiteral("B"));
    EXPECT_THROW(sw::timerNamed(table, u"C"), std::out_of_range);
}

// The names are all a test sees of the ticks: two timers of one name would let a test pass
// on the wrong timer's tick.
TEST(Scheduler, RefusesANameItAlreadyHolds) {
    Timers t;
    sw::Scheduler s(t.table());
    EXPECT_THROW(s.add(t.table()), std::invalid_argument) << "the same table twice";
    sw::TimerTable repeated = t.table();
    repeated[1].name = QStringLiteral("A");
    EXPECT_THROW(sw::Scheduler{repeated}, std::invalid_argument) << "a table that repeats a name";
}

}  // namespace
