#pragma once
// A screen's QTimers for a table of game timers (platform/GameTimers.h): each bound QTimer
// runs while its entry is wanted, at the entry's period, and its timeout runs the entry's
// tick. The screen keeps no timing of its own. It resynchronises whenever a rule emits
// sw::events().timersChanged(), after each tick, and when the screen calls Sync().
#include <QObject>
#include <QStringView>
#include <QTimer>
#include <vector>

#include "platform/GameTimers.h"

namespace sw {

class TimerForwarder final : public QObject {
    Q_OBJECT
public:
    TimerForwarder(TimerTable table, QObject* parent);
    ~TimerForwarder() override;

    // Forwards `timer` to the entry called `name` (std::out_of_range when there is none).
    // The QTimer's type stays as the screen set it.
    void bind(QTimer& timer, QStringView name);
    // Starts and stops the bound QTimers as the entries ask; a running one whose period
    // changed restarts with the new one.
    void Sync();

    // Held time, for pictures of the windows (the screen tour): while held, no bound QTimer
    // runs in any forwarder, and ticks fall only as advanceHeld() moves one shared count of
    // milliseconds on, in the order of their due times. Two runs of the same code then draw the
    // same windows, however long each took to draw.
    static void hold(bool held);
    static void advanceHeld(std::int64_t ms);

signals:
    // After a forwarded tick ran (and the timers were resynchronised).
    void ticked();

private:
    struct Binding {
        QTimer* timer;
        const GameTimer* entry;
        std::uint64_t restarts = 0;
        // While time is held: whether it runs, its period and when it falls due.
        bool heldRuns = false;
        int heldPeriod = 0;
        std::int64_t heldDue = 0;
    };
    void fire(const GameTimer* entry);
    TimerTable table_;
    std::vector<Binding> bindings_;
};

}  // namespace sw
