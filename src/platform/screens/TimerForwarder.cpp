#include "platform/screens/TimerForwarder.h"

#include "platform/GameEvents.h"

namespace sw {

TimerForwarder::TimerForwarder(TimerTable table, QObject* parent) : QObject(parent), table_(std::move(table)) {
    connect(&events(), &GameEvents::timersChanged, this, &TimerForwarder::Sync);
}

void TimerForwarder::bind(QTimer& timer, QStringView name) {
    const GameTimer* entry = &timerNamed(table_, name);
    bindings_.push_back({&timer, entry, entry->restartCount()});
    connect(&timer, &QTimer::timeout, this, [this, entry] {
        entry->tick();
        Sync();
        emit ticked();
    });
    Sync();
}

void TimerForwarder::Sync() {
    for (auto& b : bindings_) {
        if (!b.entry->wanted()) {
            if (b.timer->isActive()) b.timer->stop();
            continue;
        }
        const int ms = b.entry->period();
        const std::uint64_t restarts = b.entry->restartCount();
        if (!b.timer->isActive() || b.timer->interval() != ms || restarts != b.restarts) b.timer->start(ms);
        b.restarts = restarts;
    }
}

}  // namespace sw
