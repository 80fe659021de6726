// A save that stops at any moment (a crash, a full disk) leaves a profile that loads as the
// old save or as the new one, never a mix of both.
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/Errors.h"
#include "profiles/SaveFiles.h"
#include "profiles/SaveLoadGame.h"
#include "saves/SaveFixture.h"

using namespace saves;
using SaveLoadGame::LoadResult;
using SaveLoadGame::SaveStep;

namespace {

// Thrown by the step hook: the process "dies" there, so nothing after it runs.
struct SimulatedCrash {};

// The number of steps of one save: fifteen staged files, the marker, fifteen replacements,
// the end.
constexpr int kSteps = 15 + 1 + 15 + 1;
// The hook runs after its step is done. A crash at step 16 therefore finds the marker already
// written, and that step and every later one load as the new save.
constexpr int kMarkerStep = 16;

// Each test runs a full save and interrupts a second one through the save-step hook.
class SaveCrash : public SaveTest {
protected:
    // Clears the hook so it cannot fire in later tests.
    ~SaveCrash() override { SaveLoadGame::SetSaveStepHook(nullptr); }

    // Stops the save at step `at` (1-based) with `thrower`.
    void stopAt(int at, std::function<void()> thrower) {
        // The shared counter survives the copies of the lambda, so every call to the hook advances
        // the same count.
        auto n = std::make_shared<int>(0);
        SaveLoadGame::SetSaveStepHook([n, at, thrower](SaveStep, int) {
            // The counter starts at 0 and is raised before comparing, so `at` counts steps from 1.
            if (++*n == at) thrower();
        });
    }

    // The old save: the rich state. The new one differs in every list and in the money.
    static void makeNewState(sw::GameState& g) {
        g.Money = 99.5;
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

    // Loads the profile from a reset state, the way a restart after the crash would, and captures
    // what was read.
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
        // The hook is cleared so the reload below runs without it.
        SaveLoadGame::SetSaveStepHook(nullptr);

        const SavedPart loaded = loadFresh();
        ExpectSameSave(at < kMarkerStep ? oldSave : newSave, loaded);
        // After the load, no staging folder is left over.
        EXPECT_FALSE(QFileInfo::exists(profilePath(QStringLiteral(".save-new"))));
        // The loop stops at the first failing step so one fault does not repeat 32 times.
        if (HasFailure()) break;
    }
}

TEST_F(SaveCrash, TheFirstSaveOfAProfileIsThereWholeOrNotAtAll) {
    for (const int at : {1, 8, kMarkerStep - 1, kMarkerStep, kMarkerStep + 1, kSteps - 1}) {
        SCOPED_TRACE(at);
        // Empties the profile folder so this save is the first one.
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
            // A crash before the marker leaves no `var.sav` at all, so nothing half-written can
            // load.
            EXPECT_FALSE(QFileInfo::exists(profilePath(QStringLiteral("var.sav"))));
        } else {
            ASSERT_TRUE(SaveLoadGame::HasSavedGame());
            ASSERT_EQ(SaveLoadGame::LoadGame(), LoadResult::Loaded);
            ExpectSameSave(newSave, Capture(sw::gs()));
        }
    }
}

TEST_F(SaveCrash, AWriteThatFailsIsReportedAndKeepsThePreviousSave) {
    // Steps 1, 7 and 15 are all before the marker, where a write error must leave the previous
    // save.
    for (const int at : {1, 7, 15}) {
        SCOPED_TRACE(at);
        sw::resetGameState();
        FillRichState(sw::gs());
        ASSERT_TRUE(SaveLoadGame::SaveGame());
        const SavedPart oldSave = Capture(sw::gs());
        makeNewState(sw::gs());

        // A `DataError` stands for a full disk. `SaveGame` returns false and shows a single dialog
        // carrying the error text, and the program does not end.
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

TEST_F(SaveCrash, AStagingFolderWithoutItsMarkerIsThrownAway) {
    FillRichState(sw::gs());
    ASSERT_TRUE(SaveLoadGame::SaveGame());
    const SavedPart saved = Capture(sw::gs());
    // Half a new save: a var.sav of someone else, and no marker.
    folder.mkdir(QStringLiteral("Users/") + kProfile + QStringLiteral("/.save-new"));
    // A staging folder with a `var.sav` but no marker is discarded on load, and the last complete
    // save is used.
    folder.writeBytes(QStringLiteral("Users/") + kProfile + QStringLiteral("/.save-new/var.sav"), "garbage");
    ExpectSameSave(saved, loadFresh());
    EXPECT_FALSE(QFileInfo::exists(profilePath(QStringLiteral(".save-new"))));
}

}  // namespace
