// Every window of the game, opened in its wordiest state by the screen tour, keeps its texts
// inside their boxes and its controls apart (the rule is in tools/screentour/LayoutCheck.h),
// also while the pointer rests on each of its hot spots, and carries a title of its own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QSet>

#include "LayoutCheck.h"
#include "ScreenTour.h"
#include "TourFixture.h"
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
