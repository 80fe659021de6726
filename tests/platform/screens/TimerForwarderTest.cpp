// The timer forwarder in held time: no QTimer runs, and ticks fall in due order across
// forwarders only as held time moves on; released, the QTimers run again.
#include <gtest/gtest.h>

#include <QTimer>

#include "platform/screens/TimerForwarder.h"

namespace {

struct HeldTime : ::testing::Test {
    void TearDown() override { sw::TimerForwarder::hold(false); }
};

TEST_F(HeldTime, TicksFallInDueOrderAcrossForwardersAndOnlyAsHeldTimeMoves) {
    QStringList ticked;
    bool slowOn = true;
    QObject owner;
    auto entry = [&ticked](const char* name, int ms, bool* on = nullptr) {
        return sw::GameTimer{QString::fromLatin1(name), [on] { return !on || *on; }, [ms] { return ms; },
                             [&ticked, name] { ticked << QString::fromLatin1(name); }, {}};
    };
    sw::TimerForwarder fast({entry("fast", 30)}, &owner);
    sw::TimerForwarder slow({entry("slow", 50, &slowOn)}, &owner);
    QTimer fastTimer, slowTimer;
    fast.bind(fastTimer, u"fast");
    slow.bind(slowTimer, u"slow");
    ASSERT_TRUE(fastTimer.isActive());

    sw::TimerForwarder::hold(true);
    EXPECT_FALSE(fastTimer.isActive());
    EXPECT_FALSE(slowTimer.isActive());
    sw::TimerForwarder::advanceHeld(29);
    EXPECT_TRUE(ticked.isEmpty());
    sw::TimerForwarder::advanceHeld(121);  // 150 ms in all; at 150 both fall due, in forwarder order
    EXPECT_EQ(ticked.join(u' '), QStringLiteral("fast slow fast fast slow fast fast slow"));

    // A timer its rule stops falls silent; started again, it counts its period afresh.
    ticked.clear();
    slowOn = false;
    slow.Sync();
    sw::TimerForwarder::advanceHeld(60);
    EXPECT_EQ(ticked.join(u' '), QStringLiteral("fast fast"));
    ticked.clear();
    slowOn = true;
    slow.Sync();
    sw::TimerForwarder::advanceHeld(49);
    EXPECT_EQ(ticked.join(u' '), QStringLiteral("fast"));

    sw::TimerForwarder::hold(false);
    EXPECT_TRUE(fastTimer.isActive());
    EXPECT_TRUE(slowTimer.isActive());
}

}  // namespace
