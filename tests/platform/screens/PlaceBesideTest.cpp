// Where a window stands beside the window in use: on the first side with room, kept on the
// screen, and over as little of it as can be when no side has room.
#include <gtest/gtest.h>

#include "platform/screens/Look.h"

namespace {

TEST(PlaceBeside, TheFirstSideWithRoomTakesTheWindowElseTheOneThatCoversLeast) {
    const QSize box(349, 159);
    const QRect screen(0, 0, 1280, 900);
    struct Case {
        const char* what;
        QRect inUse;
        QPoint expected;
    };
    const Case cases[] = {
        {"room above", QRect(320, 200, 641, 500), QPoint(466, 41)},
        {"no room above, room below", QRect(320, 100, 641, 500), QPoint(466, 600)},
        {"above and below full, room on the right", QRect(100, 50, 641, 800), QPoint(741, 370)},
        {"only the left has room", QRect(500, 50, 700, 800), QPoint(151, 370)},
        // Kept on the screen: centred above a window at the left edge would start off it.
        {"kept on the screen", QRect(0, 300, 200, 300), QPoint(0, 141)},
        // A window that fills the screen: the box covers the least it can, its top row.
        {"no room anywhere", QRect(0, 0, 1280, 900), QPoint(465, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QPoint at = sw::placeBeside(box, c.inUse, screen);
        EXPECT_EQ(at, c.expected) << at.x() << "," << at.y();
        EXPECT_TRUE(screen.contains(QRect(at, box)));
    }
}

}  // namespace
