// The sound output is a module beside the program, loaded when the game first looks for a
// sound device.
#include <gtest/gtest.h>

#include <QLibrary>

#include "platform/screens/SoundOut.h"

TEST(SoundModule, LiesBesideTheProgramAndOffersThePlayer) {
    QLibrary module(QStringLiteral(SW_GAME_DIR "/") + QString::fromLatin1(sw::kSoundModuleFile));
    ASSERT_TRUE(module.load()) << module.errorString().toStdString();
    EXPECT_NE(module.resolve(sw::kMakeSoundOutSymbol), nullptr);
}
