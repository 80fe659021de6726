// The start form's own path: a start-up that fails reports the file and stops; one that
// succeeds shows the profile list.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include "data/Semafor.h"

#include "profiles/screens/PlayersList.h"
#include "startup/screens/StartForm.h"
#include "state/ConfigState.h"
#include "state/SceneModelState.h"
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
    EXPECT_EQ(sceneModel().Popl[1].Height, 13);
}

TEST(StartFormScreen, TheLoaderRunsWhileTheSplashIsUpAndItsFaultWaitsForTheTimer) {
    test::TempProgramFolder f;
    test::ScopedRecordingUi ui;
    QTemporaryDir locks;
    Semafor::SetLockFolder(locks.path());
    f.mkdir(QStringLiteral("Data/Maps"));
    f.write(QStringLiteral("Data/Languages/russian.txt"), test::languageLines());
    f.write(QStringLiteral("config.cfg"), {"russian", "0"});
    auto& start = StartForm::instance();
    ASSERT_TRUE(start.FormLoad());
    EXPECT_TRUE(start.Timer1.isActive());
    // The test plays the timer itself, however slow the build it runs in.
    start.Timer1.stop();
    // A few turns of the event loop, well before the timer: the texts are read, the missing
    // interface pictures stopped the loading, and nobody has been told yet.
    QElapsedTimer waited;
    waited.start();
    while (configState().TextCount == 0 && waited.elapsed() < 1000) QCoreApplication::processEvents();
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    EXPECT_GE(configState().TextCount, 458);
    EXPECT_TRUE(ui->boxes.empty());

    // The timer reports the fault of the step that failed, and no profile list is shown.
    EXPECT_FALSE(start.Timer1Timer());
    EXPECT_FALSE(start.Timer1.isActive());
    ASSERT_EQ(ui->boxes.size(), 1u);
    EXPECT_TRUE(ui->boxes[0].text.contains(QStringLiteral("images"))) << ui->boxes[0].text.toStdString();
    EXPECT_FALSE(PlayersList::instance().isVisible());
    Semafor::ReleaseInstance();
    Semafor::SetLockFolder(QString());
}
