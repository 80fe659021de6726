#pragma once
// The game's timers as a table in the rules. Each entry says when it runs (enabled, read from
// the state), how often (period in ms, 0 or less never fires) and what one tick does. The
// subsystem that owns the timers keeps their table beside its rules (SceneLogic::Timers(),
// GameClock::Timers()); a screen's QTimer only forwards its timeouts to the entry's tick
// (sw::TimerForwarder in platform/screens), and tests drive the same table with a Scheduler:
//
//     sw::Scheduler s(SceneLogic::Timers());
//     s.Advance(2000);   // runs every tick due in the next 2 s, in time order
//
// A rule that starts, stops or re-times a timer changes the state it reads and emits
// sw::events().timersChanged().
#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>
#include <functional>
#include <vector>

namespace sw {

struct GameTimer {
    QString name;                          // its job ("snag"), unique among the game's tables
    std::function<bool()> enabled;         // reads the state
    std::function<std::int32_t()> period;  // ms
    std::function<void()> tick;
    // Optional: a count the rules raise to start the period afresh while the timer runs (what
    // QTimer::start() does to a running timer).
    std::function<std::uint64_t()> restarts = {};

    // Whether it runs now: enabled and with a period that fires.
    bool wanted() const;
    std::uint64_t restartCount() const;
};
using TimerTable = std::vector<GameTimer>;

// The entry called `name`; std::out_of_range when the table has none.
const GameTimer& timerNamed(const TimerTable& table, QStringView name);

// Drives timer tables in game time without an event loop. A timer starts counting when it is
// first seen wanted; one whose period or restart count changes starts its period afresh; a
// stopped one forgets its count. Ticks that fall due together run in table
// order. Like a QTimer, a tick is due `period` after the previous one.
class Scheduler {
public:
    explicit Scheduler(TimerTable table);
    // Adds a table's timers. The names it returns are the only way to tell the ticks apart,
    // so a name it already holds (or one a table repeats) is refused: std::invalid_argument.
    void add(const TimerTable& table);

    // Runs every tick due within the next `ms` and returns the names of the entries that
    // ticked, in order.
    QStringList Advance(std::int64_t ms);
    // Looks at the table again, as a screen does after a rule changed the state.
    void Sync();
    std::int64_t now() const { return now_; }

private:
    struct Run {
        bool on = false;
        std::int32_t period = 0;
        std::int64_t due = 0;
        std::uint64_t restarts = 0;
    };
    TimerTable table_;
    std::vector<Run> runs_;
    std::int64_t now_ = 0;
};

}  // namespace sw
