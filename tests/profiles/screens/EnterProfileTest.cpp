// Entering a profile from the profile list loads its save, ends the program on a save that is
// not sound, and goes on after a failed money, level or experience check.
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "data/Security.h"
#include "platform/GameEvents.h"
#include "profiles/ProgramEnd.h"
#include "profiles/SaveLoadGame.h"
#include "profiles/screens/PlayersList.h"
#include "state/GameState.h"
#include "support/SaveFixture.h"

using namespace saves;

namespace {

class EnterProfile : public SaveTest {
protected:
    EnterProfile() {
        FillRichState(sw::gs());
        EXPECT_TRUE(SaveLoadGame::SaveGame());
        sw::resetGameState();
    }
    ~EnterProfile() override { PlayersList::instance().hide(); }
    void enter() {
        auto& list = PlayersList::instance();
        list.ScanPlayers();
        ASSERT_EQ(list.List1->count(), 1);
        list.List1->setCurrentRow(0);
        list.Label6Click();
    }
    void setVarField(int field, const QString& value) {
        QStringList f = readText(QStringLiteral("var.sav")).split(u'#');
        f[field - 1] = value;
        writeText(QStringLiteral("var.sav"), f.join(u'#'));
    }
    QSignalSpy entered{&sw::events(), &sw::GameEvents::profileEntered};
};

TEST_F(EnterProfile, ASoundSaveIsLoadedAndTheNewspaperFlagCleared) {
    enter();
    EXPECT_EQ(entered.count(), 1);
    EXPECT_EQ(programEnds, 0);
    EXPECT_EQ(sw::playerState().Money, 1234.75);
    EXPECT_EQ(sw::tackleState().SpinCount, 2);
    EXPECT_EQ(sw::playerState().Level, 7);
    EXPECT_FALSE(sw::playerState().HasNewspaper);
    EXPECT_TRUE(ui->boxes.empty());
}

TEST_F(EnterProfile, ASaveOfAnotherVersionEndsTheProgramBeforeTheMenu) {
    setVarField(68, QStringLiteral("Version 1.0.0"));
    enter();
    EXPECT_EQ(programEnds, 1);
    EXPECT_TRUE(sw::ProgramEndRequested());
    EXPECT_EQ(entered.count(), 0);
    ASSERT_EQ(ui->boxes.size(), 1u);
    EXPECT_EQ(ui->boxes[0].text, QStringLiteral("Error. Bad SaveFile"));
}

TEST_F(EnterProfile, AFailedMoneyCheckShowsTheBoxAndTheGameGoesOnWithoutSaving) {
    setVarField(2, QStringLiteral("1"));
    const QString before = readText(QStringLiteral("var.sav"));
    enter();
    EXPECT_EQ(programEnds, 0);
    EXPECT_EQ(entered.count(), 1);
    ASSERT_EQ(ui->boxes.size(), 1u);
    EXPECT_FALSE(SaveLoadGame::SaveGame());
    EXPECT_EQ(readText(QStringLiteral("var.sav")), before);
}

TEST_F(EnterProfile, AProfileFolderRenamedOutsideTheGameFailsTheNameCheckAndKeepsItsFiles) {
    ASSERT_TRUE(QDir(folder.abs(QStringLiteral("Users"))).rename(kProfile, QStringLiteral("Рыбак2")));
    const QString renamed = folder.abs(QStringLiteral("Users/Рыбак2/var.sav"));
    QFile before(renamed);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray bytes = before.readAll();
    enter();
    EXPECT_EQ(programEnds, 1);
    EXPECT_EQ(entered.count(), 0);
    ASSERT_EQ(ui->boxes.size(), 1u);
    EXPECT_FALSE(SaveLoadGame::SaveGame());
    QFile after(renamed);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), bytes);
}

TEST_F(EnterProfile, AProfileWithoutASaveStartsFromTheStartUpValues) {
    folder.mkdir(QStringLiteral("Users/Новичок"));
    auto& list = PlayersList::instance();
    list.ScanPlayers();
    const auto items = list.List1->findItems(QStringLiteral("Новичок"), Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1);
    list.List1->setCurrentItem(items[0]);
    list.Label6Click();
    EXPECT_EQ(entered.count(), 1);
    EXPECT_EQ(sw::playerState().ProfileName, QStringLiteral("Новичок"));
    EXPECT_EQ(sw::playerState().Level, 1);
    EXPECT_EQ(sw::playerState().NextLevelExperience, 1000);
    EXPECT_EQ(sw::tackleState().SpinCount, 0);
    EXPECT_TRUE(ui->boxes.empty());
}

TEST_F(EnterProfile, AProfileFolderThatIsALinkIsNeitherListedNorSavedIntoNorDeleted) {
    // Another player's whole profile lies outside the program folder; Users only links to it.
    QTemporaryDir outside;
    const QString elsewhere = outside.path() + QStringLiteral("/Чужой");
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    QFile(elsewhere + QStringLiteral("/keep.txt")).open(QIODevice::WriteOnly);
    ASSERT_TRUE(QFile::link(elsewhere, folder.abs(QStringLiteral("Users/Чужой"))));
    auto& list = PlayersList::instance();
    list.ScanPlayers();
    ASSERT_EQ(list.List1->count(), 1);
    EXPECT_EQ(list.List1->item(0)->text(), kProfile);

    // Entered all the same (by a folder that turned into a link after the listing): the save
    // refuses it and says why, and nothing is written through the link.
    sw::resetGameState();
    enterProfile(QStringLiteral("Чужой"));
    EXPECT_FALSE(SaveLoadGame::HasSavedGame());
    EXPECT_FALSE(SaveLoadGame::SaveGame());
    ASSERT_EQ(ui->dialogs.size(), 1u);
    EXPECT_TRUE(ui->dialogs[0].text.contains(QStringLiteral("ссылка на другую папку"))) << ui->dialogs[0].text.toStdString();
    EXPECT_EQ(QDir(elsewhere).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("keep.txt")});

    // The same for deleting: the listed profile becomes a link before the player deletes it.
    list.List1->setCurrentRow(0);
    const QString real = folder.abs(QStringLiteral("Users/") + kProfile);
    ASSERT_TRUE(QDir(folder.abs(QStringLiteral("Users"))).rename(kProfile, QStringLiteral("moved")));
    ASSERT_TRUE(QFile::link(elsewhere, real));
    ui->answers.push_back(sw::MsgAnswer::Yes);
    list.Label4Click();
    ASSERT_EQ(ui->boxes.size(), 2u);  // "Really?", then why nothing was deleted
    EXPECT_TRUE(ui->boxes[1].text.contains(QStringLiteral("ссылка на другую папку")));
    EXPECT_TRUE(QFile::exists(elsewhere + QStringLiteral("/keep.txt")));
    EXPECT_EQ(list.List1->count(), 1);  // only the folder "moved" is a profile now
}

}  // namespace
