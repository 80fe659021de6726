/*
 * Tests of player profiles against a temporary program folder: which names are accepted, what
 * creating and deleting a profile leaves on disk and in the secret store, and how starting a
 * profile resets progress. It also covers the single-instance file lock, the dial box's greeting
 * sound, and the players list screen driven through its click handlers. Each test builds its own
 * `test::TempProgramFolder` and checks files through `f.abs`. The screen tests use
 * `test::ScopedRecordingUi`, which records the dialogs, boxes and sounds the code produces and
 * supplies queued answers to its questions.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include "data/Semafor.h"
#include "profiles/Profiles.h"
#include "profiles/SaveLoadGame.h"
#include "profiles/SecretStore.h"
#include "profiles/screens/DialBox.h"
#include "profiles/screens/PlayersList.h"
#include "state/PlayerState.h"
#include "support/TestSupport.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace sw;

TEST(ProfileNames, RefusedAndAccepted) {
    using NC = Profiles::NameCheck;
    // Each row pairs a name with the verdict it must get. A run of 33 characters is `TooLong`, so
    // the limit is at most 32. Any leading dot gives `DotName`, not only "." and "..".
    struct Case { QString name; NC expected; } cases[] = {
        {QStringLiteral("Иван"), NC::Ok},
        {QStringLiteral("fisher_77"), NC::Ok},
        {QString(), NC::Empty},
        {QStringLiteral("two words"), NC::RefusedCharacter},
        {QStringLiteral("a=b"), NC::RefusedCharacter},
        {QStringLiteral("a\\b"), NC::RefusedCharacter},
        {QStringLiteral("a/b"), NC::RefusedCharacter},
        {QStringLiteral("a@b"), NC::RefusedCharacter},
        {QStringLiteral("a#b"), NC::RefusedCharacter},
        {QStringLiteral("a`b"), NC::RefusedCharacter},
        {QStringLiteral("tab\tname"), NC::RefusedCharacter},
        {QStringLiteral("."), NC::DotName},
        {QStringLiteral(".."), NC::DotName},
        {QStringLiteral(".hidden"), NC::DotName},  // made but never listed: no way in
        {QString(33, u'x'), NC::TooLong},
        {QStringLiteral("魚"), NC::NotRepresentable},
    };
    // The streamed name tells which row failed.
    for (const auto& c : cases)
        EXPECT_EQ(Profiles::CheckProfileName(c.name), c.expected) << c.name.toStdString();
}

TEST(Profiles, CreateMakesFoldersAndMailEvenWithoutUsersFolder) {
    test::TempProgramFolder f;
    f.writeBytes(QStringLiteral("mail/blanks/от разработчика.html"), "<html>hi</html>");
    f.writeBytes(QStringLiteral("mail/blanks/fon1.jpg"), "jpg");
    // The name is given with spaces around it, yet the folders appear as "Петя", so surrounding
    // spaces are trimmed before the folders are named.
    ASSERT_TRUE(Profiles::CreateProfile(QStringLiteral("  Петя  ")));
    EXPECT_TRUE(QFile::exists(f.abs(QStringLiteral("Users/Петя/fishlog.txt"))));
    // The fish log is created empty, with size 0.
    EXPECT_EQ(QFile(f.abs(QStringLiteral("Users/Петя/fishlog.txt"))).size(), 0);
    EXPECT_TRUE(QFile::exists(f.abs(QStringLiteral("mail/Users/Петя/adresbook.txt"))));
    EXPECT_TRUE(QFile::exists(f.abs(QStringLiteral("mail/Users/Петя/Messages/fon1.jpg"))));
    EXPECT_TRUE(QFile::exists(f.abs(QStringLiteral("mail/Users/Петя/Messages/от разработчика.html"))));
    EXPECT_EQ(Profiles::ScanPlayers(), QStringList{QStringLiteral("Петя")});

    // The same name again, or in another letter case, is refused and changes nothing.
    EXPECT_FALSE(Profiles::CreateProfile(QStringLiteral("Петя")));
    // A name that differs only in letter case counts as a duplicate.
    EXPECT_FALSE(Profiles::CreateProfile(QStringLiteral("пЕТЯ")));
    EXPECT_FALSE(Profiles::CreateProfile(QStringLiteral("two words")));
    // After three refusals there is still only the one profile.
    EXPECT_EQ(Profiles::ScanPlayers().size(), 1);
}

// Only one of the two mail blanks exists here; the missing `fon1.jpg` is skipped and creation
// still succeeds.
TEST(Profiles, MissingMailBlankStillCreatesTheProfile) {
    test::TempProgramFolder f;
    f.writeBytes(QStringLiteral("mail/blanks/от разработчика.html"), "<html/>");
    ASSERT_TRUE(Profiles::CreateProfile(QStringLiteral("Oleg")));
    EXPECT_TRUE(QFile::exists(f.abs(QStringLiteral("mail/Users/Oleg/Messages/от разработчика.html"))));
    EXPECT_FALSE(QFile::exists(f.abs(QStringLiteral("mail/Users/Oleg/Messages/fon1.jpg"))));
    EXPECT_EQ(Profiles::ScanPlayers(), QStringList{QStringLiteral("Oleg")});
}

TEST(Profiles, DeleteRemovesOnlyARealProfileFolder) {
    test::TempProgramFolder f;
    ASSERT_TRUE(Profiles::CreateProfile(QStringLiteral("Anna")));
    ASSERT_TRUE(Profiles::CreateProfile(QStringLiteral("Boris")));
    // A link under Users pointing elsewhere must not lead the deletion out of the folder.
    QTemporaryDir outside;
    QFile(outside.path() + QStringLiteral("/keep.txt")).open(QIODevice::WriteOnly);
    // `Users/Link` is a symbolic link to a folder outside the program folder, so `ScanPlayers` or
    // `DeleteProfile` could reach outside through it.
    ASSERT_TRUE(QFile::link(outside.path(), f.abs(QStringLiteral("Users/Link"))));
    f.writeBytes(QStringLiteral("Users/Boris/precious.txt"), "x");
    // A link inside Boris's folder points at the outside file; deleting Boris must remove the
    // link, not its target.
    ASSERT_TRUE(QFile::link(outside.path() + QStringLiteral("/keep.txt"),
                            f.abs(QStringLiteral("Users/Boris/linked.txt"))));

    // An empty name, "..", and a name that is a link are all refused, and the outside file stays.
    EXPECT_FALSE(Profiles::DeleteProfile(QString()));
    EXPECT_FALSE(Profiles::DeleteProfile(QStringLiteral("..")));
    EXPECT_FALSE(Profiles::DeleteProfile(QStringLiteral("Link")));
    EXPECT_TRUE(QFile::exists(outside.path() + QStringLiteral("/keep.txt")));

    EXPECT_TRUE(Profiles::DeleteProfile(QStringLiteral("Boris")));
    EXPECT_FALSE(QFileInfo::exists(f.abs(QStringLiteral("Users/Boris"))));
    EXPECT_FALSE(QFileInfo::exists(f.abs(QStringLiteral("Mail/Users/Boris"))));
    EXPECT_TRUE(QFile::exists(outside.path() + QStringLiteral("/keep.txt")));
    EXPECT_TRUE(QFileInfo::exists(f.abs(QStringLiteral("Users/Anna/fishlog.txt"))));
    // Deleting the profiles leaves the Users folder itself in place.
    EXPECT_TRUE(QFileInfo::exists(f.abs(QStringLiteral("Users"))));
}

TEST(Profiles, DeleteForgetsTheStoredOnlinePassword) {
    test::TempProgramFolder f;
    // `setSecretStore` hands back the previous store; it is put back at the end so other tests see
    // the original.
    auto old = setSecretStore(std::make_unique<MemorySecretStore>());
    ASSERT_TRUE(Profiles::CreateProfile(QStringLiteral("Anna")));
    ASSERT_TRUE(Profiles::CreateProfile(QStringLiteral("Boris")));
    secretStore().write(SaveLoadGame::PasswordKeyFor(QStringLiteral("Anna")), QStringLiteral("a-secret"));
    secretStore().write(SaveLoadGame::PasswordKeyFor(QStringLiteral("Boris")), QStringLiteral("b-secret"));
    ASSERT_TRUE(Profiles::DeleteProfile(QStringLiteral("Anna")));
    EXPECT_FALSE(secretStore().read(SaveLoadGame::PasswordKeyFor(QStringLiteral("Anna"))).has_value());
    // Only the deleted profile's password key is removed; Boris's entry is untouched.
    EXPECT_EQ(secretStore().read(SaveLoadGame::PasswordKeyFor(QStringLiteral("Boris"))), QStringLiteral("b-secret"));
    setSecretStore(std::move(old));
}

TEST(Profiles, BeginProfileStartsProgressAfresh) {
    test::TempProgramFolder f;
    // Stale progress from before makes the reset visible: Level 9 must become 1 and 77 must become
    // 1000.
    playerState().Level = 9;
    playerState().NextLevelExperience = 77;
    Profiles::BeginProfile(QStringLiteral("Ivan"));
    EXPECT_EQ(playerState().PlayerName, QStringLiteral("Ivan"));
    EXPECT_EQ(playerState().ProfileName, QStringLiteral("Ivan"));
    EXPECT_EQ(playerState().Level, 1);
    EXPECT_EQ(playerState().LevelCheck, LevelCheckFactor);
    EXPECT_EQ(playerState().ExperienceCheck, QStringLiteral("0"));
    EXPECT_EQ(playerState().NextLevelExperience, 1000);
}

TEST(SingleInstance, SecondHolderIsRefusedUntilReleased) {
    QTemporaryDir dir;
    // The lock file `Vade_Zuzu.lock` is made in this folder, and the test opens it directly.
    Semafor::SetLockFolder(dir.path());
    ASSERT_TRUE(Semafor::CheckSingleInstance());
    // A repeated call from the holder returns true instead of refusing itself.
    EXPECT_TRUE(Semafor::CheckSingleInstance());  // the holder asking again keeps it
    // Another copy of the game opens the same file and asks for the same lock: refused while
    // this one holds it, granted once it is given back.
    const QByteArray path = QFile::encodeName(dir.path() + QStringLiteral("/Vade_Zuzu.lock"));
    // A second `open` gives a separate open file description, so `flock` on it conflicts with the
    // game's lock even inside the same process.
    const int other = ::open(path.constData(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(other, 0);
    EXPECT_NE(::flock(other, LOCK_EX | LOCK_NB), 0);
    Semafor::ReleaseInstance();
    EXPECT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    // Now the game itself is the second copy.
    EXPECT_FALSE(Semafor::CheckSingleInstance());
    ::close(other);
    // Closing `other` drops its lock, so the game can take it again.
    EXPECT_TRUE(Semafor::CheckSingleInstance());
    Semafor::ReleaseInstance();
    // The empty folder restores the default lock location for later tests.
    Semafor::SetLockFolder(QString());
}

TEST(DialBoxScreen, ItsSoundGreetsTheBoxWhenItBecomesActiveNotAtEveryRefill) {
    test::TempProgramFolder f;
    test::ScopedRecordingUi ui;
    // Counts the recorded sounds whose path mentions `dialog.wav`.
    const auto greetings = [&] { return ui->sounds.filter(QStringLiteral("dialog.wav")).size(); };
    auto& box = DialBox::instance();
    box.hide();
    box.showDialog(QStringLiteral("Заголовок"), QStringLiteral("Первое"), false);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    EXPECT_EQ(greetings(), 1);
    // A second message into the box in front: no second sound.
    box.showDialog(QStringLiteral("Заголовок"), QStringLiteral("Второе"), false);
    // The 50 ms wait lets a queued second sound arrive, if one were played, before counting.
    QTest::qWait(50);
    EXPECT_EQ(greetings(), 1);

    // Another window of the game takes the front: the box steps aside, and greets when it is
    // shown again.
    QWidget other;
    other.show();
    other.activateWindow();
    // Activating another window hides the box. The wait allows up to 2000 ms for that.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !box.isVisible(); }, 2000));
    box.showDialog(QStringLiteral("Заголовок"), QStringLiteral("Третье"), false);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    EXPECT_EQ(greetings(), 2);
    box.hide();
}

TEST(PlayersListScreen, CreateEnterAndDeleteThroughTheScreen) {
    test::TempProgramFolder f;
    test::ScopedRecordingUi ui;
    f.write(QStringLiteral("Data/Languages/r.txt"), test::languageLines());
    // With numbered texts, the captions show as keys such as T11, T12 and T13, so the checks below
    // compare text numbers.
    test::useNumberedTexts(458);

    auto& list = PlayersList::instance();
    list.ScanPlayers();
    EXPECT_EQ(list.List1->count(), 0);

    // Create opens the game dialog with the input row.
    list.Label3Click();
    ASSERT_EQ(ui->dialogs.size(), 1u);
    EXPECT_EQ(ui->dialogs[0].title, QStringLiteral("T11"));
    EXPECT_EQ(ui->dialogs[0].text, QStringLiteral("T13"));
    EXPECT_TRUE(ui->dialogs[0].withInput);

    auto& box = DialBox::instance();
    box.Text1->setText(QStringLiteral("bad name"));
    // "bad name" contains a space, so it is refused with the T12 box and no profile is added.
    box.Command1Click();
    ASSERT_EQ(ui->boxes.size(), 1u);
    EXPECT_EQ(ui->boxes[0].text, QStringLiteral("T12"));
    box.Text1->setText(QStringLiteral("Рыбак"));
    box.Command1Click();
    ASSERT_EQ(list.List1->count(), 1);

    // Enter with nothing selected does nothing.
    list.List1->clearSelection();
    list.List1->setCurrentItem(nullptr);
    // `Label6Click` enters the selected profile; with no current item it leaves `PlayerName`
    // empty.
    list.Label6Click();
    EXPECT_TRUE(playerState().PlayerName.isEmpty());

    list.List1->setCurrentRow(0);
    playerState().HasNewspaper = true;
    // Entering sets the player and clears `HasNewspaper`.
    list.Label6Click();
    EXPECT_EQ(playerState().PlayerName, QStringLiteral("Рыбак"));
    EXPECT_FALSE(playerState().HasNewspaper);

    // Delete answered No keeps the profile; Yes removes it.
    list.List1->setCurrentRow(0);
    // Answers are queued in advance: No keeps the profile, then Yes deletes it, and the following
    // box names it.
    ui->answers.push_back(MsgAnswer::No);
    list.Label4Click();
    EXPECT_EQ(list.List1->count(), 1);
    list.List1->setCurrentRow(0);
    ui->answers.push_back(MsgAnswer::Yes);
    list.Label4Click();
    EXPECT_TRUE(ui->boxes.back().text.contains(QStringLiteral("Рыбак")));
    EXPECT_EQ(list.List1->count(), 0);
    list.hide();
    box.hide();
}
