#include "platform/screens/TimerForwarder.h"

#include "platform/GameEvents.h"

namespace sw {

TimerForwarder::TimerForwarder(TimerTable table, QObject* parent) : QObject(parent), table_(std::move(table)) {
    connect(&events(), &GameEvents::timersChanged, this, &TimerForwarder::Sync);
}

void TimerForwarder::bind(QTimer& timer, QStringView name) {
    const GameTimer* entry = &timerNamed(table_, name);
    bindings_.push_back({&timer, entry});
    connect(&timer, &QTimer::timeout, this, [this, entry] {
        entry->tick();
        Sync();
        emit ticked();
    });
    Sync();
}

void TimerForwarder::Sync() {
    for (const auto& b : bindings_) {
        if (!b.entry->wanted()) {
            if (b.timer->isActive()) b.timer->stop();
            continue;
        }
        const int ms = b.entry->period();
        if (!b.timer->isActive() || b.timer->interval() != ms) b.timer->start(ms);
    }
}

}  // namespace sw
