/*
 * Holds the game's one replaceable clock: a system clock until setClock swaps in another and hands
 * back the previous one.
 */
#include "platform/Clock.h"

namespace sw {
namespace {
std::unique_ptr<Clock>& current() {
    static std::unique_ptr<Clock> c = std::make_unique<SystemClock>();
    return c;
}
}  // namespace

double Clock::secondsSinceMidnight() const {
    const QTime t = now().time();
    // For example, 13:00:00.250 is 46800250 ms, giving 46800.25.
    return t.msecsSinceStartOfDay() / 1000.0;
}

std::unique_ptr<Clock> setClock(std::unique_ptr<Clock> c) {
    std::swap(current(), c);
    return c;
}

const Clock& clock() { return *current(); }

}  // namespace sw
