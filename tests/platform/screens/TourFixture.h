#pragma once
// The screen tour's world for a test suite: the shipped program folder copied into a scratch
// folder and loaded as start-up does, the player set up (tools/screentour/ScreenTour.h). Made
// once for the suite; every window is hidden at its end.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>

#include "ScreenTour.h"

namespace sw::test {

class TourTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        scratch() = std::make_unique<QTemporaryDir>();
        sw::tour::setUpWorld(QStringLiteral(SW_GAME_DIR), scratch()->path() + QStringLiteral("/game"));
    }
    static void TearDownTestSuite() {
        sw::tour::hideAll();
        scratch().reset();
    }

private:
    static std::unique_ptr<QTemporaryDir>& scratch() {
        static std::unique_ptr<QTemporaryDir> folder;
        return folder;
    }
};

}  // namespace sw::test
