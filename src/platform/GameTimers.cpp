/*
 * Implements the timer entries' run test, the lookup by name, and the Scheduler that replays timer
 * tables in game time. Advance loops until nothing is due. Each pass, Sync refreshes every entry's
 * Run from the state, and the earliest due tick inside the window is picked. Time jumps to that
 * tick, its due time moves on by one period, and the tick runs. Because Sync runs before every
 * pick, a tick that starts, stops or re-times timers takes effect within the same Advance.
 */
#include "platform/GameTimers.h"

#include <stdexcept>

namespace sw {

std::uint64_t GameTimer::restartCount() const { return restarts ? restarts() : 0; }

bool GameTimer::wanted() const {
    // An interval of 0 means the timer never fires, not that it fires all the time.
    return period() > 0 && enabled();
}

const GameTimer& timerNamed(const TimerTable& table, QStringView name) {
    for (const auto& t : table)
        if (t.name == name) return t;
    throw std::out_of_range("no game timer " + name.toString().toStdString());
}

Scheduler::Scheduler(TimerTable table) { add(table); }

void Scheduler::add(const TimerTable& table) {
    for (const auto& t : table) {
        for (const auto& held : table_)
            if (held.name == t.name)
                throw std::invalid_argument("game timer " + t.name.toStdString() + " named twice");
        table_.push_back(t);
    }
    runs_.resize(table_.size());
    Sync();
}

void Scheduler::Sync() {
    for (std::size_t i = 0; i < table_.size(); ++i) {
        Run& r = runs_[i];
        const bool want = table_[i].wanted();
        if (!want) {
            r.on = false;
            continue;
        }
        const std::int32_t period = table_[i].period();
        const std::uint64_t restarts = table_[i].restartCount();
        // A run keeps its due time only while its period and restart count stay unchanged. For
        // example, a period of 500 re-timed to 300 at now 1200 is next due at 1500.
        if (!r.on || r.period != period || r.restarts != restarts) r = Run{true, period, now_ + period, restarts};
    }
}

QStringList Scheduler::Advance(std::int64_t ms) {
    QStringList ticked;
    const std::int64_t end = now_ + ms;
    for (;;) {
        Sync();
        std::size_t next = table_.size();
        for (std::size_t i = 0; i < table_.size(); ++i)
            if (runs_[i].on && runs_[i].due <= end && (next == table_.size() || runs_[i].due < runs_[next].due))
                next = i;
        if (next == table_.size()) break;
        now_ = runs_[next].due;
        runs_[next].due += runs_[next].period;
        ticked << table_[next].name;
        table_[next].tick();
    }
    // Time ends at the window's end even when the last tick came earlier, so the next Advance
    // counts on from there.
    now_ = end;
    return ticked;
}

}  // namespace sw
