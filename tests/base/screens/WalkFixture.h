#pragma once
// The real screens over the program folder the build made: the shipped files mirrored into a
// temporary program folder, the world loaded, and a profile "Рыбак" ready to enter.
#include "support/MainRoadFixture.h"

#include <QApplication>
#include <QCursor>
#include <QFileInfo>
#include <QHelpEvent>
#include <QListWidget>
#include <QToolTip>

#include "base/screens/Baza.h"
#include "base/screens/MainMenu.h"
#include "fishing/screens/Scene.h"
#include "fishing/screens/ScenePicture.h"
#include "profiles/Profiles.h"
#include "profiles/screens/PlayersList.h"
#include "startup/Loader.h"
#include "state/GameState.h"
#include "travel/screens/RegionForm.h"

namespace mainroad {

// What the fishing screen's clock shows under the pointer.
inline QString clockHint() {
    ScenePicture* picture = Scene::instance().picture();
    const QPoint at = ScenePicture::clockRect().center();
    QHelpEvent e(QEvent::ToolTip, at, picture->mapToGlobal(at));
    QApplication::sendEvent(picture, &e);
    return QToolTip::text();
}

class WalkTest : public MainRoadTest {
protected:
    void SetUp() override {
        // The pointer starts where no window lies. Qt's offscreen platform hands the pointer to
        // the window under its cursor whenever a window shows or hides, hidden windows as well:
        // left where it was, the cursor lies in whichever window an earlier test of the program
        // placed there, and a tooltip of that test closing when its time is up would move the
        // pointer into that window in the middle of this test, so that the control it left
        // never hears it go.
        QCursor::setPos(QPoint(-10000, -10000));
        QApplication::processEvents();
        const QString game = QStringLiteral(SW_GAME_DIR);
        if (!QFileInfo::exists(game + QStringLiteral("/config.cfg")))
            GTEST_SKIP() << "the program folder has not been built (target gamedata)";
        // The shipped data beside a profile folder of our own; what the game writes (records,
        // exports, mail) lands in the test's own copy.
        ASSERT_TRUE(sw::test::mirrorProgramFolder(game, folder.path(), {QStringLiteral("Users"), QStringLiteral("stillwater")}));
        sw::resetGameState();
        sw::setClockEffects(nullptr);  // the live clock, writing on the real screens
        LoadResurse::ScreenSteps steps;
        steps.startClock = [] { MainMenu::instance().StartClock(); };
        LoadResurse::LoadAllResources(steps);
        ASSERT_TRUE(Profiles::CreateProfile(QStringLiteral("Рыбак")));
    }
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
        MainMenu::instance().Timer1.stop();
    }

    void enterProfile() {
        PlayersList& list = PlayersList::instance();
        list.ScanPlayers();
        const auto found = list.List1->findItems(QStringLiteral("Рыбак"), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        list.List1->setCurrentItem(found.first());
        list.Label6Click();
    }

    // The profile entered, and the region window as the hub's «Карта регионов» opens it.
    RegionForm& openRegionWindow() {
        enterProfile();
        MainMenu::instance().Label11Click();
        Baza::instance().Image6Click();
        return RegionForm::instance();
    }
};

}  // namespace mainroad
