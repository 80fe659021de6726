// A save that stops at any moment (a crash, a full disk) leaves a profile that loads as the
// old save or as the new one, never a mix of both.
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/resource.h>

#include "data/Security.h"
#include "platform/Errors.h"
#include "platform/Paths.h"
#include "profiles/Profiles.h"
#include "profiles/SaveFiles.h"
#include "profiles/SaveLoadGame.h"
#include "profiles/SaveRecords.h"
#include "state/GameState.h"
#include "support/SaveFixture.h"

using namespace saves;
using SaveLoadGame::LoadResult;
using SaveLoadGame::SaveStep;

namespace {

// Thrown by the step hook: the process "dies" there, so nothing after it runs.
struct SimulatedCrash {};

// The number of steps of one save: fifteen staged files, the marker, fifteen replacements,
// the end.
constexpr int kSteps = 15 + 1 + 15 + 1;
constexpr int kMarkerStep = 16;

// The old save: the rich state. The new one differs in every list and in the money.
void makeNewState(sw::GameState& g) {
    sw::setMoney(99.5);
    g.UlovCount = 1;
    g.UlovFish.resize(2);
    g.HookCount = 1;
    g.Hooks.resize(2);
    g.Spins.resize(2);
    g.SpinCount = 1;
    g.Spins[1].IndexHook = 1;
    g.LineCount = 1;
    g.Lines.resize(2);
    g.ProfitCount = 1;
    g.Profits.resize(2);
    g.ReelCount = 1;
    g.Reels.resize(2);
    g.Spins[1].IndexLeska = g.Spins[1].IndexProfit = g.Spins[1].IndexKat = 1;
    g.DrinkStockCount = 0;
    g.DrinkStock.resize(1);
    g.HouseCount = 0;
    g.Houses.resize(1);
    g.FoodStockCount = 1;
    g.FoodStock.resize(2);
    g.PrikormkaBaseCount = 1;
    g.PrikormkaBases.resize(2);
    g.AromatCount = 1;
    g.Aromats.resize(2);
    g.PrikormkaMixCount = 1;
    g.PrikormkaMixes.resize(2);
    g.CurPrikormkaMix = 1;
    g.EchoSounderCount = 1;
    g.EchoSounders.resize(2);
    g.CurEchoSounder = 1;
    g.Aromats[1].Price = 0;
}

// A new state for a save that meets a full disk: the rich state with other money and a keepnet
// of twelve fish, so that the keepnet's file is the largest of the set.
void makeBigState(sw::GameState& g) {
    FillRichState(g);
    sw::setMoney(99.5);
    g.UlovFish.resize(13, g.UlovFish[1]);
    g.UlovCount = 12;
}

// A new state whose files all fit a write buffer, the hooks' the largest: a failed write of
// it shows only when the buffer goes to the disk.
void makeSmallState(sw::GameState& g) {
    Profiles::BeginProfile(kProfile);
    g.MapFolder = QStringLiteral("oka");
    sw::setMoney(10);
    g.Hooks.resize(1);
    for (int k = 1; k <= 7; ++k) g.Hooks.push_back({QStringLiteral("Крючок %1").arg(k), 12, 80, 9, 10000100 + k});
    g.HookCount = 7;
}

// In a process whose writes stop at a size limit: saves the state args[1] ("big" or "small")
// over the profile of the program folder args[0]. With args[2] "full-at-the-end" the disk
// fills only once every file of the set is staged, so that the last write of the save fails.
// Exit 0 when the save reported its failure and why, naming a .sav file or the save, never a
// file of the save's own; 1 when it claimed success; 2 when it failed without telling the
// player so.
int saveUnderALimit(const QStringList& args) {
    sw::setProgramFolder(args.value(0));
    sw::resetGameState();
    sw::test::ScopedRecordingUi ui;
    auto previous = sw::setSecretStore(std::make_unique<sw::MemorySecretStore>());
    if (args.value(1) == u"big")
        makeBigState(sw::gs());
    else
        makeSmallState(sw::gs());
    const bool fullAtTheEnd = args.value(2) == u"full-at-the-end";
    if (fullAtTheEnd)
        SaveLoadGame::SetSaveStepHook([](SaveStep step, int file) {
            if (step != SaveStep::FileStaged || file != SaveLoadGame::IdSav) return;
            rlimit limit{};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = 0;
            ::setrlimit(RLIMIT_FSIZE, &limit);
        });
    const bool saved = SaveLoadGame::SaveGame();
    SaveLoadGame::SetSaveStepHook(nullptr);
    sw::setSecretStore(std::move(previous));
    if (saved) return 1;
    if (ui->dialogs.size() != 1) return 2;
    // Which file or the save, why, and that the last save stands.
    const QString told = ui->dialogs[0].text;
    const QString what = fullAtTheEnd ? QStringLiteral("Игра не сохранена: файлы сохранения не записаны до конца (")
                                      : QStringLiteral(".sav не записан (");
    const bool ours = told.contains(QStringLiteral("complete")) || told.contains(QStringLiteral(".save-new"));
    return told.contains(what) && !ours && told.contains(QStringLiteral("Прежнее сохранение не изменено")) ? 0 : 2;
}
SW_CHILD_TASK(QStringLiteral("save-under-a-limit"), saveUnderALimit);

class SaveCrash : public SaveTest {
protected:
    ~SaveCrash() override { SaveLoadGame::SetSaveStepHook(nullptr); }

    // Stops the save at step `at` (1-based) with `thrower`.
    void stopAt(int at, std::function<void()> thrower) {
        auto n = std::make_shared<int>(0);
        SaveLoadGame::SetSaveStepHook([n, at, thrower](SaveStep, int) {
            if (++*n == at) thrower();
        });
    }

    SavedPart loadFresh() {
        sw::resetGameState();
        enterProfile();
        EXPECT_TRUE(SaveLoadGame::HasSavedGame());
        EXPECT_EQ(SaveLoadGame::LoadGame(), LoadResult::Loaded);
        return Capture(sw::gs());
    }
};

TEST_F(SaveCrash, ACrashAtEveryStepLeavesTheOldOrTheNewSave) {
    for (int at = 1; at <= kSteps; ++at) {
        SCOPED_TRACE(::testing::Message() << "crash at step " << at);
        sw::resetGameState();
        FillRichState(sw::gs());
        ASSERT_TRUE(SaveLoadGame::SaveGame());
        const SavedPart oldSave = Capture(sw::gs());
        makeNewState(sw::gs());
        const SavedPart newSave = Capture(sw::gs());

        stopAt(at, [] { throw SimulatedCrash{}; });
        EXPECT_THROW(SaveLoadGame::SaveGame(), SimulatedCrash);
        SaveLoadGame::SetSaveStepHook(nullptr);

        const SavedPart loaded = loadFresh();
        ExpectSameSave(at < kMarkerStep ? oldSave : newSave, loaded);
        EXPECT_FALSE(QFileInfo::exists(profilePath(QStringLiteral(".save-new"))));
        if (HasFailure()) break;
    }
}

TEST_F(SaveCrash, TheFirstSaveOfAProfileIsThereWholeOrNotAtAll) {
    for (const int at : {1, 8, kMarkerStep - 1, kMarkerStep, kMarkerStep + 1, kSteps - 1}) {
        SCOPED_TRACE(at);
        QDir(profilePath()).removeRecursively();
        folder.mkdir(QStringLiteral("Users/") + kProfile);
        sw::resetGameState();
        FillRichState(sw::gs());
        const SavedPart newSave = Capture(sw::gs());
        stopAt(at, [] { throw SimulatedCrash{}; });
        EXPECT_THROW(SaveLoadGame::SaveGame(), SimulatedCrash);
        SaveLoadGame::SetSaveStepHook(nullptr);

        sw::resetGameState();
        enterProfile();
        if (at < kMarkerStep) {
            EXPECT_FALSE(SaveLoadGame::HasSavedGame());
            EXPECT_FALSE(QFileInfo::exists(profilePath(QStringLiteral("var.sav"))));
        } else {
            ASSERT_TRUE(SaveLoadGame::HasSavedGame());
            ASSERT_EQ(SaveLoadGame::LoadGame(), LoadResult::Loaded);
            ExpectSameSave(newSave, Capture(sw::gs()));
        }
    }
}

TEST_F(SaveCrash, AWriteThatFailsIsReportedAndKeepsThePreviousSave) {
    for (const int at : {1, 7, 15}) {
        SCOPED_TRACE(at);
        sw::resetGameState();
        FillRichState(sw::gs());
        ASSERT_TRUE(SaveLoadGame::SaveGame());
        const SavedPart oldSave = Capture(sw::gs());
        makeNewState(sw::gs());

        stopAt(at, [] { throw sw::DataError(QStringLiteral("x.sav"), 0, QStringLiteral("No space left on device")); });
        ui->dialogs.clear();
        EXPECT_FALSE(SaveLoadGame::SaveGame());
        SaveLoadGame::SetSaveStepHook(nullptr);
        ASSERT_EQ(ui->dialogs.size(), 1u);
        EXPECT_TRUE(ui->dialogs[0].text.contains(QStringLiteral("No space left on device")));
        EXPECT_TRUE(ui->dialogs[0].text.contains(QStringLiteral("Прежнее сохранение не изменено")));
        EXPECT_FALSE(QFileInfo::exists(profilePath(QStringLiteral(".save-new"))));
        EXPECT_EQ(programEnds, 0);
        ExpectSameSave(oldSave, loadFresh());
    }
}

TEST_F(SaveCrash, AFullDiskFailsTheSaveAndTheLastSaveStillLoadsWhole) {
    // For each new state, the size of its first file and of its largest file.
    struct Kind {
        QString name;
        void (*make)(sw::GameState&);
        int largest;
    };
    for (const Kind& kind : {Kind{QStringLiteral("big"), makeBigState, SaveLoadGame::FshSav},
                             Kind{QStringLiteral("small"), makeSmallState, SaveLoadGame::HooSav}}) {
        SCOPED_TRACE(kind.name.toStdString());
        sw::resetGameState();
        kind.make(sw::gs());
        const auto texts = SaveLoadGame::BuildSaveTexts(sw::gs());
        const QString probe = folder.abs(QStringLiteral("probe"));
        const auto sizeOf = [&](int file) {
            Security::WriteDigitFile(texts[static_cast<std::size_t>(file)], probe);
            return QFileInfo(probe).size();
        };
        const qint64 first = sizeOf(SaveLoadGame::VarSav);
        const qint64 largest = sizeOf(kind.largest);
        for (std::size_t f = 0; f < texts.size(); ++f) ASSERT_LE(sizeOf(static_cast<int>(f)), largest) << f;
        ASSERT_GT(largest, first + 64);
        QFile::remove(probe);

        sw::resetGameState();
        FillRichState(sw::gs());
        ASSERT_TRUE(SaveLoadGame::SaveGame());
        const SavedPart oldSave = Capture(sw::gs());
        // Limits that stop the first file in its middle, and that let it through and stop the
        // largest.
        for (const qint64 limit : {qint64{0}, first / 2, first + 64, largest - 1}) {
            SCOPED_TRACE(limit);
            EXPECT_EQ(sw::test::runChildTask(QStringLiteral("save-under-a-limit"), {folder.path(), kind.name}, limit),
                      0);
            EXPECT_FALSE(QFileInfo::exists(profilePath(QStringLiteral(".save-new"))));
            ExpectSameSave(oldSave, loadFresh());
            EXPECT_TRUE(ui->boxes.empty());
        }
    }
}

// The disk fills at the save's last write, the one that marks the staged set complete: the
// player hears that the save failed, in words of the save, and the last save stands.
TEST_F(SaveCrash, AFullDiskAtTheLastWriteNamesTheSave) {
    FillRichState(sw::gs());
    ASSERT_TRUE(SaveLoadGame::SaveGame());
    const SavedPart oldSave = Capture(sw::gs());
    EXPECT_EQ(sw::test::runChildTask(QStringLiteral("save-under-a-limit"),
                                     {folder.path(), QStringLiteral("small"), QStringLiteral("full-at-the-end")},
                                     qint64{1} << 30),
              0);
    EXPECT_FALSE(QFileInfo::exists(profilePath(QStringLiteral(".save-new"))));
    ExpectSameSave(oldSave, loadFresh());
}

TEST_F(SaveCrash, AStagingFolderWithoutItsMarkerIsThrownAway) {
    FillRichState(sw::gs());
    ASSERT_TRUE(SaveLoadGame::SaveGame());
    const SavedPart saved = Capture(sw::gs());
    // Half a new save: a var.sav of someone else, and no marker.
    folder.mkdir(QStringLiteral("Users/") + kProfile + QStringLiteral("/.save-new"));
    folder.writeBytes(QStringLiteral("Users/") + kProfile + QStringLiteral("/.save-new/var.sav"), "garbage");
    ExpectSameSave(saved, loadFresh());
    EXPECT_FALSE(QFileInfo::exists(profilePath(QStringLiteral(".save-new"))));
}

}  // namespace
