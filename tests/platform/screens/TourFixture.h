#pragma once
// The screen tour's world for a test suite: the shipped program folder copied into a scratch
// folder and loaded as start-up does, the player set up (tools/screentour/ScreenTour.h). The
// folder is copied once for the test program; each suite loads the world and sets the player
// up again, since the suites between them leave a state of their own. At a suite's end every
// window is hidden and the held time the tour took is let go, so a test after it finds the
// timers running as in the game.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "ScreenTour.h"
#include "platform/screens/TimerForwarder.h"

namespace sw::test {

class TourTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // A later suite's copy finds every file in place and copies nothing. The profiles and
        // their mail are all the suites write; they are made anew, since a game a suite saved
        // there would be loaded in place of the set-up.
        const QString game = folder();
        for (const char* written : {"Users", "mail/Users"})
            QDir(game + u'/' + QLatin1String(written)).removeRecursively();
        sw::tour::setUpWorld(QStringLiteral(SW_GAME_DIR), game);
    }
    static void TearDownTestSuite() {
        sw::tour::hideAll();
        sw::TimerForwarder::hold(false);
    }

private:
    static QString folder() {
        static QTemporaryDir scratch;  // removed when the program ends
        return scratch.path() + QStringLiteral("/game");
    }
};

}  // namespace sw::test
