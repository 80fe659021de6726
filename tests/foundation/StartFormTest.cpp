// The start form's own path: a start-up that fails reports the file and stops; one that
// succeeds shows the profile list.
#include <gtest/gtest.h>


#include "data/screens/StartForm.h"
#include "profiles/screens/PlayersList.h"
#include "state/GameState.h"
#include "support/TestSupport.h"

using namespace sw;

TEST(StartFormScreen, AFailedStartUpNamesTheFileAndShowsNoProfileList) {
    test::TempProgramFolder f;
    test::ScopedRecordingUi ui;
    auto& start = StartForm::instance();
    f.mkdir(QStringLiteral("Data/Maps"));
    EXPECT_FALSE(start.Timer1Timer());
    ASSERT_EQ(ui->boxes.size(), 1u);
    EXPECT_TRUE(ui->boxes[0].text.contains(QStringLiteral("config.cfg"))) << ui->boxes[0].text.toStdString();
    EXPECT_TRUE(start.failure.contains(QStringLiteral("config.cfg")));
    EXPECT_FALSE(PlayersList::instance().isVisible());
    EXPECT_EQ(gs().Popl[1].Height, 13);
}
