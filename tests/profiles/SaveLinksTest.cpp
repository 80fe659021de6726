// A symbolic link planted among the names of a saved game (the staging folder, a save file,
// a staged file) is never followed: entering the profile, loading and saving refuse it in
// Russian, and what it points at stays exactly as it was.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "platform/FileAccess.h"
#include "profiles/SaveLoadGame.h"
#include "state/GameState.h"
#include "support/SaveFixture.h"

using namespace saves;
using SaveLoadGame::LoadResult;

namespace {

struct Plant {
    const char* name;
    const char* link;  // the link, relative to the profile folder
    // Puts the link in the profile folder; `outside` is another folder, `file` a file in it.
    std::function<void(const QString& profile, const QString& outside, const QString& file)> plant;
};

void replaceByLink(const QString& target, const QString& name) {
    QFile::remove(name);
    ASSERT_TRUE(QFile::link(target, name));
}

const Plant kPlants[] = {
    // The outside folder holds what an interrupted save would: its marker and its files.
    {"StagingFolder", ".save-new",
     [](const QString& p, const QString& outside, const QString&) {
         replaceByLink(outside, p + QStringLiteral("/.save-new"));
     }},
    {"PlayerRecord", "var.sav",
     [](const QString& p, const QString&, const QString& file) { replaceByLink(file, p + QStringLiteral("/var.sav")); }},
    {"ListFile", "hoo.sav",
     [](const QString& p, const QString&, const QString& file) { replaceByLink(file, p + QStringLiteral("/hoo.sav")); }},
    // A real staging folder, complete by its marker, whose staged player record is a link:
    // finishing that save would move the link into the place of var.sav.
    {"StagedFile", ".save-new/var.sav",
     [](const QString& p, const QString&, const QString& file) {
         const QString staging = p + QStringLiteral("/.save-new");
         ASSERT_TRUE(QDir().mkpath(staging));
         QFile marker(staging + QStringLiteral("/complete"));
         ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
         marker.write("Version 1.5.8");
         marker.close();
         replaceByLink(file, staging + QStringLiteral("/var.sav"));
     }},
};

class SaveLinks : public SaveTest, public ::testing::WithParamInterface<Plant> {};

void PrintTo(const Plant& p, std::ostream* os) { *os << p.name; }

TEST_P(SaveLinks, AreRefusedAndWhatTheyPointAtStaysAsItWas) {
    const Plant& plant = GetParam();
    FillRichState(sw::gs());
    ASSERT_TRUE(SaveLoadGame::SaveGame());

    // Another player's folder, shaped like a save that was interrupted after its marker.
    QTemporaryDir outside;
    const QString file = outside.path() + QStringLiteral("/var.sav");
    for (const char* name : {"complete", "var.sav", "hoo.sav", "keep.txt"}) {
        QFile f(outside.path() + u'/' + QString::fromLatin1(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("someone else's");
    }
    plant.plant(profilePath(), outside.path(), file);
    const auto before = sw::test::folderSnapshot(outside.path());

    // The save says which name is a link and writes nothing.
    sw::resetGameState();
    FillRichState(sw::gs());
    EXPECT_FALSE(SaveLoadGame::SaveGame());
    ASSERT_EQ(ui->dialogs.size(), 1u);
    const QString told = QStringLiteral("«%1» — ссылка").arg(QString::fromLatin1(plant.link).section(u'/', -1));
    EXPECT_TRUE(ui->dialogs[0].text.contains(told)) << ui->dialogs[0].text.toStdString();
    EXPECT_TRUE(ui->dialogs[0].text.contains(QStringLiteral("Прежнее сохранение не изменено")));

    // Entering the profile: the save is not read; the player is told why, and the program
    // ends without saving.
    sw::resetGameState();
    enterProfile();
    ASSERT_TRUE(SaveLoadGame::HasSavedGame());
    EXPECT_EQ(SaveLoadGame::LoadGame(), LoadResult::EndProgram);
    ASSERT_EQ(ui->boxes.size(), 1u);
    EXPECT_TRUE(ui->boxes[0].text.contains(told)) << ui->boxes[0].text.toStdString();
    EXPECT_TRUE(sw::saveState().SaveBlocked);

    EXPECT_TRUE(sw::test::snapshotChanges(before, sw::test::folderSnapshot(outside.path())).isEmpty());
    EXPECT_EQ(sw::entryKind(profilePath(QString::fromLatin1(plant.link))), sw::EntryKind::Link);
}

INSTANTIATE_TEST_SUITE_P(Planted, SaveLinks, ::testing::ValuesIn(kPlants),
                         [](const ::testing::TestParamInfo<Plant>& i) { return std::string(i.param.name); });

}  // namespace
