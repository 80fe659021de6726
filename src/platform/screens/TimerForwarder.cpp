/*
 * Binds screen QTimers to entries of a game timer table and starts, stops and times them as the
 * entries ask. Every live forwarder sits in one shared list so the static hold and advanceHeld
 * reach all of them. While time is held, the QTimers stay stopped, and each binding keeps a due
 * time against one shared millisecond count that advanceHeld walks forward, earliest tick first.
 */
#include "platform/screens/TimerForwarder.h"

#include <algorithm>

#include "platform/GameEvents.h"

namespace sw {

namespace {
// Shared by all forwarders: whether time is held, and the held clock in milliseconds.
bool timeHeld = false;
std::int64_t heldNow = 0;
std::vector<TimerForwarder*>& forwarders() {
    static std::vector<TimerForwarder*> all;
    return all;
}
}  // namespace

TimerForwarder::TimerForwarder(TimerTable table, QObject* parent) : QObject(parent), table_(std::move(table)) {
    forwarders().push_back(this);
    connect(&events(), &GameEvents::timersChanged, this, &TimerForwarder::Sync);
}

TimerForwarder::~TimerForwarder() {
    auto& all = forwarders();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void TimerForwarder::hold(bool held) {
    timeHeld = held;
    for (TimerForwarder* f : forwarders()) f->Sync();
}

void TimerForwarder::advanceHeld(std::int64_t ms) {
    const std::int64_t until = heldNow + ms;
    for (;;) {
        // A tick may open a window (a new forwarder) or stop other timers: look afresh each time.
        TimerForwarder* next = nullptr;
        Binding* due = nullptr;
        for (TimerForwarder* f : forwarders())
            for (Binding& b : f->bindings_)
                if (b.heldRuns && b.heldDue <= until && (!due || b.heldDue < due->heldDue)) {
                    next = f;
                    due = &b;
                }
        if (!due) break;
        heldNow = due->heldDue;
        // The next due time counts from this one, not from until: with period 100 and
        // advanceHeld(250) from 0, it fires at 100 and 200 and then stands due at 300.
        due->heldDue = heldNow + due->heldPeriod;
        next->fire(due->entry);
    }
    heldNow = until;
}

void TimerForwarder::fire(const GameTimer* entry) {
    entry->tick();
    Sync();
    emit ticked();
}

void TimerForwarder::bind(QTimer& timer, QStringView name) {
    const GameTimer* entry = &timerNamed(table_, name);
    bindings_.push_back({&timer, entry, entry->restartCount()});
    connect(&timer, &QTimer::timeout, this, [this, entry] {
        if (!timeHeld) fire(entry);
    });
    Sync();
}

void TimerForwarder::Sync() {
    for (auto& b : bindings_) {
        if (!b.entry->wanted()) {
            if (b.timer->isActive()) b.timer->stop();
            b.heldRuns = false;
            continue;
        }
        const int ms = b.entry->period();
        const std::uint64_t restarts = b.entry->restartCount();
        if (timeHeld) {
            if (b.timer->isActive()) b.timer->stop();
            // The held due time is reset only when the binding starts running, its period changes
            // or its entry was restarted.
            if (!b.heldRuns || b.heldPeriod != ms || restarts != b.restarts) {
                b.heldRuns = true;
                b.heldPeriod = ms;
                b.heldDue = heldNow + ms;
            }
        } else {
            b.heldRuns = false;
            if (!b.timer->isActive() || b.timer->interval() != ms || restarts != b.restarts) b.timer->start(ms);
        }
        b.restarts = restarts;
    }
}

}  // namespace sw
