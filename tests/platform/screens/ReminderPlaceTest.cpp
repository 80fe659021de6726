// The hunger reminder on the screens players have: beside the window in use when there is room,
// else over none of that window's controls. Checked for the windows it was met over: the main
// menu, the hub, the base map, the fishing screen and the keepnet.
#include <gtest/gtest.h>

#include <QWidget>

#include "ScreenTour.h"
#include "TourFixture.h"
#include "platform/screens/Look.h"
#include "profiles/screens/DialBox.h"

namespace {

class ReminderPlaceTest : public sw::test::TourTest {
};

TEST_F(ReminderPlaceTest, NeverOverAControlOfTheWindowInUseOnAPlayersScreen) {
    const QSize box = DialBox::instance().size();
    const QSize screens[] = {{1024, 768}, {1280, 1024}, {1920, 1080}};
    const QStringList windows = {QStringLiteral("Главное меню"), QStringLiteral("База"), QStringLiteral("Карта базы"),
                                 QStringLiteral("Рыбалка"), QStringLiteral("Садок")};
    int checked = 0;
    for (const sw::tour::Stop& stop : sw::tour::stops()) {
        if (!windows.contains(stop.name)) continue;
        QWidget* w = stop.open();
        ASSERT_NE(w, nullptr);
        const QPoint origin = w->mapToGlobal(QPoint(0, 0));
        const QList<QRect> controls = sw::clickTargets(w);
        ASSERT_FALSE(controls.isEmpty()) << stop.name.toStdString();
        for (const QSize& size : screens) {
            SCOPED_TRACE(stop.name.toStdString() + " on " + std::to_string(size.width()) + "x" +
                         std::to_string(size.height()));
            // The window stands in the middle of the screen, as the game opens it.
            const QRect screen(QPoint(0, 0), size);
            const QRect window(QPoint((size.width() - w->width()) / 2, (size.height() - w->height()) / 2), w->size());
            ASSERT_TRUE(screen.contains(window));
            QList<QRect> there;
            for (const QRect& c : controls) there << c.translated(window.topLeft() - origin);
            const QRect at(sw::placeBeside(box, window, screen, there), box);
            EXPECT_TRUE(screen.contains(at));
            for (const QRect& c : there) EXPECT_FALSE(at.intersects(c)) << "over the control at " << c.x() << "," << c.y();
            ++checked;
        }
        sw::tour::hideAll();
    }
    EXPECT_EQ(checked, windows.size() * 3);
}

}  // namespace
