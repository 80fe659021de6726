// Escape closes every window of the game that has a close control, exactly as a click on that
// control does (its own steps: leaving the bar, putting the keepnet away, the hub coming back),
// and does nothing in a window without one. The fishing screen keeps the player on the water.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <iostream>

#include "Keyboard.h"
#include "ScreenTour.h"
#include "TourFixture.h"
#include "platform/screens/Look.h"
#include "profiles/ProgramEnd.h"
#include "state/BaseLifeState.h"
#include "state/ClockState.h"
#include "state/KeepnetState.h"
#include "state/OnlineState.h"
#include "state/OnlineTourState.h"
#include "state/PlayerState.h"
#include "state/RegionState.h"
#include "support/TestSupport.h"

namespace {

// What a close leaves behind: the windows on screen and what the closes of the game change.
QStringList stateAfter() {
    QStringList s;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) s << QString::fromLatin1(w->metaObject()->className()) + u'/' + w->objectName();
    s.sort();
    const auto& player = sw::playerState();
    s << QStringLiteral("money %1, in bar %2, at location %3")
             .arg(player.Money)
             .arg(sw::clockState().InBar)
             .arg(player.AtLocation);
    s << QStringLiteral("keepnet %1").arg(sw::keepnetState().UlovCount);
    s << QStringLiteral("voucher panel %1").arg(sw::regionState().VoucherPanelVisible);
    s << QStringLiteral("server statistics %1").arg(sw::onlineState().ServerStatVisible);
    s << QStringLiteral("lobby %1").arg(sw::onlineTourState().LobbyVisible);
    s << QStringLiteral("notepad %1").arg(sw::baseLifeState().NotepadText);
    return s;
}

void pressEscape(QWidget* w) {
    w->raise();
    w->activateWindow();
    QApplication::processEvents();
    sw::test::Keyboard board(w->windowHandle());
    for (const sw::test::KeyCap& k : sw::test::Keyboard::keys())
        if (k.latinKey == Qt::Key_Escape) board.stroke(k);
    sw::tour::settle();
}

class EscapeTest : public sw::test::TourTest {
protected:
    EscapeTest() { previousEnd_ = sw::SetProgramEndHandler([](int) {}); }
    ~EscapeTest() override {
        sw::SetProgramEndHandler(std::move(previousEnd_));
        sw::ClearProgramEndRequest();
    }
    sw::test::ScopedRecordingUi ui_;

private:
    sw::ProgramEndHandler previousEnd_;
};

TEST_F(EscapeTest, EscapeDoesWhatTheCloseControlDoesAndNothingWhereThereIsNone) {
    QStringList closing, staying;
    for (const sw::tour::Stop& stop : sw::tour::stops()) {
        SCOPED_TRACE(stop.name.toStdString());
        QWidget* w = stop.open();
        ASSERT_NE(w, nullptr);
        QWidget* control = sw::escapeControl(w);
        if (control && control->isVisibleTo(w)) {
            const QStringList before = stateAfter();
            pressEscape(w);
            const QStringList byEscape = stateAfter();
            EXPECT_NE(before.join(u'\n').toStdString(), byEscape.join(u'\n').toStdString()) << "Escape closed nothing";
            sw::tour::hideAll();
            w = stop.open();
            control = sw::escapeControl(w);
            ASSERT_NE(control, nullptr);
            QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, control->rect().center());
            sw::tour::settle();
            EXPECT_EQ(byEscape.join(u'\n').toStdString(), stateAfter().join(u'\n').toStdString());
            closing << stop.screen;
        } else {
            const QStringList before = stateAfter();
            pressEscape(w);
            EXPECT_EQ(before.join(u'\n').toStdString(), stateAfter().join(u'\n').toStdString())
                << "Escape did something in a window without a close control";
            staying << stop.screen;
        }
        sw::tour::hideAll();
    }
    closing.removeDuplicates();
    staying.removeDuplicates();
    std::cout << "closed by Escape: " << closing.join(QStringLiteral(", ")).toStdString() << "\n"
              << "without a close control: " << staying.join(QStringLiteral(", ")).toStdString() << "\n";
    // The fishing screen is never left by Escape, pressed by accident while playing a fish.
    EXPECT_TRUE(staying.contains(QStringLiteral("Scene")));
    EXPECT_FALSE(closing.contains(QStringLiteral("Scene")));
}

}  // namespace

// The hunger reminder never takes a key: with it beside the window in use or over it, Escape
// from the keyboard does what it does in that window, and the reminder stays.
#include <QScopeGuard>

#include "profiles/screens/DialBox.h"
#include "startup/screens/QtUiPort.h"
#include "state/ConfigState.h"
#include "world/GameClock.h"

namespace {

class EscapeWithTheReminder : public sw::test::TourTest {};

TEST_F(EscapeWithTheReminder, EscapeIsForTheWindowInUse) {
    auto previous = sw::setUiPort(std::make_unique<sw::QtUiPort>());
    const auto restore = qScopeGuard([&] {
        DialBox::instance().hide();
        sw::setUiPort(std::move(previous));
    });
    sw::playerState().Satiety = 4;
    DialBox& box = DialBox::instance();
    for (const sw::tour::Stop& stop : sw::tour::stops()) {
        if (stop.name != u"Садок" && stop.name != u"База" && stop.name != u"Рюкзак: bles") continue;
        SCOPED_TRACE(stop.name.toStdString());
        QWidget* w = stop.open();
        ASSERT_NE(w, nullptr);
        sw::clockEffects().dialog(sw::Text(75), sw::Text(357));  // the clock's hunger step
        sw::tour::settle();
        ASSERT_TRUE(box.showsReminder());
        ASSERT_TRUE(w->isVisible()) << "the window in use stepped aside for the reminder";
        ASSERT_NE(QApplication::activeWindow(), &box) << "the reminder took the keyboard";
        sw::test::Keyboard board;  // to the window that has the keyboard, as the player's keys go
        for (const sw::test::KeyCap& k : sw::test::Keyboard::keys())
            if (k.latinKey == Qt::Key_Escape) board.stroke(k);
        sw::tour::settle();
        EXPECT_FALSE(w->isVisible()) << "Escape did not close the window in use";
        EXPECT_TRUE(box.showsReminder()) << "Escape went to the reminder";
        box.hide();
        sw::tour::hideAll();
    }
}

}  // namespace
