// Every window of the game, opened in its wordiest state by the screen tour, keeps its texts
// inside their boxes and its controls apart (the rule is in tools/screentour/LayoutCheck.h),
// also while the pointer rests on each of its hot spots, and carries a title of its own; the
// bar's open chat line leaves the conversation in view.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QListWidget>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QSet>

#include "Keyboard.h"
#include "LayoutCheck.h"
#include "ScreenTour.h"
#include "TourFixture.h"
#include "TourStops.h"
#include "base/BarLogic.h"
#include "base/screens/Bar.h"
#include "platform/GameEvents.h"
#include "platform/screens/Look.h"

namespace {

class TextFitTest : public sw::test::TourTest {
};

// A point of the window's own ground, where no child lies; a null point when children cover it.
QPoint groundPoint(const QWidget* w) {
    for (int y = 2; y < w->height(); y += 4)
        for (int x = 2; x < w->width(); x += 4)
            if (!w->childAt(x, y)) return {x, y};
    return {};
}

// The faults of the window as it opens, with the pointer on each of its hot spots in turn
// (hints and hover captions are texts too), and with the pointer back on the window's ground,
// where some windows write an offer or a hint of their own.
QStringList faultsWithHovers(QWidget* w) {
    QStringList faults = sw::tour::layoutFaults(w);
    for (sw::HotSpot* spot : w->findChildren<sw::HotSpot*>()) {
        if (!spot->isVisibleTo(w)) continue;
        emit spot->hovered();
        sw::tour::settleUntilStill(w);
        if (!w->isVisible()) break;
        for (const QString& f : sw::tour::layoutFaults(w))
            if (!faults.contains(f)) faults << f + QStringLiteral(" (pointer on %1)").arg(spot->objectName().isEmpty() ? spot->text() : spot->objectName());
    }
    if (const QPoint at = groundPoint(w); w->isVisible() && !at.isNull()) {
        QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(w->mapToGlobal(at)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(w, &move);
        sw::tour::settleUntilStill(w);
        for (const QString& f : sw::tour::layoutFaults(w))
            if (!faults.contains(f)) faults << f + QStringLiteral(" (pointer on the window's ground)");
    }
    return faults;
}

TEST_F(TextFitTest, EveryWindowKeepsItsTextsInsideTheirBoxes) {
    QStringList all;
    for (const sw::tour::Stop& stop : sw::tour::stops()) {
        QWidget* w = stop.open();
        ASSERT_NE(w, nullptr) << stop.name.toStdString();
        EXPECT_TRUE(w->isVisible()) << stop.name.toStdString();
        for (const QString& f : faultsWithHovers(w)) all << stop.name + QStringLiteral(" — ") + f;
        sw::tour::hideAll();
    }
    EXPECT_TRUE(all.isEmpty()) << all.join(u'\n').toStdString();
}

TEST_F(TextFitTest, EveryWindowIsTitledInRussian) {
    static const QRegularExpression latin(QStringLiteral("[A-Za-z]{3,}"));
    for (const sw::tour::Stop& stop : sw::tour::stops()) {
        QWidget* w = stop.open();
        const QString title = w->windowTitle();
        EXPECT_FALSE(title.trimmed().isEmpty()) << stop.name.toStdString();
        EXPECT_FALSE(latin.match(title).hasMatch()) << stop.name.toStdString() << ": " << title.toStdString();
        sw::tour::hideAll();
    }
}

// The bar's chat line opens over the foot of the conversation: with it open, the conversation
// ends above it and its newest line is wholly in view, and closed, the conversation has its
// whole box again. The line opened and sent as the keyboard does it.
TEST_F(TextFitTest, TheBarsOpenChatLineLeavesTheConversationInView) {
    QWidget* window = sw::test::openStop(QStringLiteral("Бар"));
    ASSERT_NE(window, nullptr);
    Bar& bar = Bar::instance();
    for (int i = 1; i <= 30; ++i) BarLogic::Say(QStringLiteral("Пётр: клюёт ли у кого %1").arg(i));
    emit sw::events().barChanged();
    auto lastRow = [&bar] {
        QListWidget* list = bar.List2;
        QApplication::processEvents();
        list->doItemsLayout();
        const QRect row = list->visualItemRect(list->item(list->count() - 1));
        return QRect(list->viewport()->mapTo(&bar, row.topLeft()), row.size());
    };
    auto viewport = [&bar] {
        return QRect(bar.List2->viewport()->mapTo(&bar, QPoint(0, 0)), bar.List2->viewport()->size());
    };
    // The conversation's box, closed.
    const QRect whole(212, 180, 364, 137);
    EXPECT_EQ(bar.List2->geometry(), whole);

    window->raise();
    window->activateWindow();
    sw::tour::settle();
    sw::test::Keyboard board;
    board.type(QStringLiteral("q"));
    sw::tour::settle();
    ASSERT_TRUE(bar.Frame5->isVisible());
    const QRect line = bar.Frame5->geometry();
    EXPECT_TRUE(viewport().contains(lastRow())) << "the newest line is not wholly in view";
    EXPECT_FALSE(viewport().intersects(line)) << "the chat line lies over the conversation";
    const QStringList faults = sw::tour::layoutFaults(&bar);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();

    board.stroke(sw::test::Keyboard::key(Qt::Key_Return));
    sw::tour::settle();
    ASSERT_FALSE(bar.Frame5->isVisible());
    EXPECT_EQ(bar.List2->geometry(), whole);
    EXPECT_TRUE(viewport().contains(lastRow())) << "the newest line is not wholly in view";
}

// A new window is checked as soon as the tour opens it: this names the window classes of the
// sources that no stop opens.
TEST(ScreenTourTest, EveryWindowOfTheSourcesIsOnTheTour) {
    QSet<QString> toured;
    for (const sw::tour::Stop& stop : sw::tour::stops()) toured << stop.screen;
    static const QRegularExpression window(QStringLiteral("static\\s+(\\w+)&\\s+instance\\(\\)"));
    QStringList missing;
    QDirIterator it(QStringLiteral(SW_SOURCE_DIR "/src"), {QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!path.contains(QStringLiteral("/screens/"))) continue;
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString source = QString::fromUtf8(f.readAll());
        for (auto m = window.globalMatch(source); m.hasNext();) {
            const QString name = m.next().captured(1);
            if (!toured.contains(name)) missing << name;
        }
    }
    EXPECT_TRUE(missing.isEmpty()) << "not on the screen tour (tools/screentour/ScreenTour.cpp): "
                                   << missing.join(QStringLiteral(", ")).toStdString();
}

}  // namespace
