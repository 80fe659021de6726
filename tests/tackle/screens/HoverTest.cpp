// The backpack's commands turn bold under the pointer and back when it moves on to the window.
#include "tackle/ShopFixture.h"

#include <QApplication>
#include <QMouseEvent>

#include "platform/screens/Look.h"
#include "tackle/screens/Inventar.h"

namespace shop_test {

namespace {
// The pointer moving over `w`, sent through the application so that a move the widget leaves
// alone goes on to the window beneath, as it does on screen.
void moveOver(QWidget* w, QPoint at) {
    QMouseEvent e(QEvent::MouseMove, QPointF(at), QPointF(w->mapToGlobal(at)), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}
}  // namespace

TEST_F(ShopTest, BackpackCommandStaysBoldWhileThePointerIsOverIt) {
    Inventar& inv = Inventar::instance();
    inv.Open(false);
    // The close command in the bottom right corner.
    auto* close = qobject_cast<sw::HotSpot*>(inv.childAt(sw::twRect(7800, 5640, 1100, 300).center()));
    ASSERT_NE(close, nullptr);

    // The window puts its commands back to normal weight on a move over its background: the
    // move over the command itself must not reach it, or the bold would be undone at once.
    moveOver(close, close->rect().center());
    EXPECT_TRUE(close->font().bold());

    moveOver(&inv, QPoint(2, 2));
    EXPECT_FALSE(close->font().bold());
    inv.hide();
}

}  // namespace shop_test
