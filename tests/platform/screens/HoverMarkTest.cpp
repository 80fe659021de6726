// A hover mark (a caption turned bold, blue or red, larger, a pointer beside a row) leaves with
// the pointer on every window of the game: when the pointer leaves the control, and when the
// window hides under the pointer and shows again.
#include "TourFixture.h"

#include <QApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QLabel>
#include <QPointer>
#include <algorithm>
#include <tuple>

#include "platform/screens/Look.h"

namespace {

using HoverMarkTest = sw::test::TourTest;

// What a mark changes on the window's labels: the face, the look, the place of one shown, and
// a pointer sign written beside a row (a text of a sign or two; longer texts are hints, not
// marks). In the order of their places, which a raised label does not change.
using Look = std::tuple<int, int, QString, bool, int, QString, bool, QString>;
QList<Look> looks(QWidget* window) {
    // Controls a window made anew on showing replace the old ones once these are gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QList<Look> all;
    for (const QLabel* l : window->findChildren<QLabel*>()) {
        const QString sign = l->text().size() <= 2 ? l->text() : QString();
        const bool shown = l->isVisibleTo(window);
        const QPoint at = shown ? l->mapTo(window, QPoint(0, 0)) : QPoint();
        all.push_back({at.y(), at.x(), QString::fromLatin1(l->metaObject()->className()),
                       l->font().bold(), l->font().pixelSize(), l->styleSheet(), shown, sign});
    }
    std::sort(all.begin(), all.end());
    return all;
}

QString nameOf(const QWidget* w) {
    if (const auto* l = qobject_cast<const QLabel*>(w); l && !l->text().isEmpty()) return l->text().left(30);
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// The pointer comes over the control...
void enter(QWidget* w) {
    QCursor::setPos(w->mapToGlobal(w->rect().center()));
    const QPointF at = QPointF(w->rect().center());
    QEnterEvent e(at, w->mapToGlobal(at), w->mapToGlobal(at));
    QApplication::sendEvent(w, &e);
    if (auto* s = qobject_cast<sw::HotSpot*>(w)) emit s->hovered();
}

// ... and goes away from the window.
void leave(QWidget* w) {
    QCursor::setPos(w->window()->mapToGlobal(QPoint(-50, -50)));
    QEvent e(QEvent::Leave);
    QApplication::sendEvent(w, &e);
}

// Every hot spot, and every label that shows the pointing hand otherwise.
QList<QPointer<QLabel>> spotsOf(QWidget* window) {
    QList<QPointer<QLabel>> spots;
    for (QLabel* l : window->findChildren<QLabel*>())
        if (qobject_cast<sw::HotSpot*>(l) || l->cursor().shape() == Qt::PointingHandCursor) spots << l;
    return spots;
}

// The window with the pointer on none of its controls.
QList<Look> atRest(QWidget* window) {
    for (const QPointer<QLabel>& spot : spotsOf(window))
        if (spot) leave(spot);
    return looks(window);
}

TEST_F(HoverMarkTest, EveryMarkLeavesWithThePointerAndWithAWindowHiddenUnderIt) {
    QStringList stuck;
    for (const sw::tour::Stop& stop : sw::tour::stops()) {
        QWidget* window = stop.open();
        ASSERT_NE(window, nullptr) << stop.name.toStdString();
        for (const QPointer<QLabel>& spot : spotsOf(window)) {
            if (!spot || !spot->isVisibleTo(window) || !window->isVisible()) continue;
            const QList<Look> before = atRest(window);
            enter(spot);
            if (!window->isVisible()) break;  // a hover that closes its window has no mark to leave
            if (spot) leave(spot);
            if (looks(window) != before)
                stuck << stop.name + QStringLiteral(": «%1» after the pointer left").arg(nameOf(spot));

            // Hidden and shown again, the window may lay itself out anew: it is compared with
            // itself hidden and shown without the pointer on it.
            window->hide();
            window->show();
            const QList<Look> shownAgain = atRest(window);
            if (!spot || !spot->isVisibleTo(window)) continue;
            enter(spot);
            window->hide();
            QCursor::setPos(window->mapToGlobal(QPoint(-50, -50)));
            window->show();
            if (looks(window) != shownAgain)
                stuck << stop.name + QStringLiteral(": «%1» after its window hid under the pointer").arg(nameOf(spot));
        }
        sw::tour::hideAll();
    }
    EXPECT_TRUE(stuck.isEmpty()) << stuck.join(u'\n').toStdString();
}

}  // namespace
