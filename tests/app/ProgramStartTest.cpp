// The program's own start-up: the real `stillwater`, started offscreen from a copy of the
// program folder, sets its application up as a player meets it. Nothing here stands in for
// the program's steps: a step its entry leaves out is missing here too.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "support/TestSupport.h"

namespace {

// The copy of the program folder, its own program copied in: a program started through a link
// would take the link's target folder, the build's own, for its program folder and write there.
bool copyProgramFolder(const QString& to) {
    const QString game = QStringLiteral(SW_GAME_DIR);
    const QString program = QStringLiteral("stillwater");
    if (!sw::test::mirrorProgramFolder(game, to, {QStringLiteral("Users"), program})) return false;
    const QString copied = to + u'/' + program;
    return QFile::copy(game + u'/' + program, copied) &&
           QFile::setPermissions(copied, QFileInfo(game + u'/' + program).permissions());
}

// The start-up's test report (main.cpp, STILLWATER_STARTUP_PROBE "set-up:<profile>"): Qt's
// texts of a field's menu, and the windows on screen once the profile is entered and the base
// map, then the last window shown, is closed.
TEST(ProgramStart, TheProgramSpeaksRussianAndClosingItsLastWindowBringsTheMainMenuBack) {
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString game = scratch.filePath(QStringLiteral("game"));
    ASSERT_TRUE(copyProgramFolder(game));
    // A profile with no saved game yet: entering it starts a new game at home.
    const QString profile = QStringLiteral("Рыбак");
    ASSERT_TRUE(QDir().mkpath(game + QStringLiteral("/Users/") + profile));
    // The single-instance lock and the player's own files stay out of the user's folders.
    ASSERT_TRUE(QDir().mkpath(scratch.filePath(QStringLiteral("runtime"))));
    ASSERT_TRUE(QFile::setPermissions(scratch.filePath(QStringLiteral("runtime")),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), scratch.filePath(QStringLiteral("runtime")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), scratch.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("STILLWATER_STARTUP_PROBE"), QStringLiteral("set-up:") + profile);
    QProcess program;
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(game + QStringLiteral("/stillwater"), {});
    ASSERT_TRUE(program.waitForStarted(10000));
    const bool ended = program.waitForFinished(180000);
    if (!ended) {
        program.kill();
        program.waitForFinished();
    }
    ASSERT_TRUE(ended) << "the program did not end";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);

    const QStringList told = QString::fromUtf8(program.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    const QStringList expected = {
        // Qt's own texts, from its Russian translation.
        QStringLiteral("field menu: Отменить действие, Повторить действие, Вырезать, Копировать, Вставить, "
                       "Удалить, Выделить всё"),
        // The program goes on: the main menu is back, and alone.
        QStringLiteral("on screen: MainMenu"),
    };
    EXPECT_EQ(told, expected);
}

}  // namespace
