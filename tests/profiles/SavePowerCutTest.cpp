// A power cut at any moment of a save leaves on the disk the save that was there or the new
// one, each whole: what was not yet flushed to the disk is lost as a real disk loses it, and
// the game's own load (with its finishing of an interrupted save) reads what is left.
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <optional>

#include "profiles/SaveFiles.h"
#include "profiles/SaveLoadGame.h"
#include "profiles/SaveRecords.h"
#include "state/GameState.h"
#include "support/PowerCut.h"
#include "support/SaveFixture.h"

using namespace saves;
using SaveLoadGame::LoadResult;

namespace {

// The second save: the rich state with other money, another hour, a shorter keepnet, one
// drink fewer and no house.
void changeForTheSecondSave(sw::GameState& g) {
    sw::setMoney(980.25);
    g.GameHour = 6;
    g.UlovFish.resize(2);
    g.UlovCount = 1;
    g.DrinkStock.resize(2);
    g.DrinkStockCount = 1;
    g.Houses.resize(1);
    g.HouseCount = 0;
}

// What the game made of a profile folder: whether it found a save, what the load read, and
// the save's files as the load left them (after finishing an interrupted save).
struct LoadedSave {
    bool found = false;
    LoadResult result = LoadResult::EndProgram;
    std::array<QString, 14> texts;  // the state read, as a save would write it
    std::array<std::optional<QByteArray>, SaveLoadGame::SaveFileCount> files;
    bool stagingLeft = false;
};

// "no save", "old", "new", or what is wrong beside the two saves.
QString verdict(const LoadedSave& l, const LoadedSave& older, const LoadedSave& newer) {
    const bool nothing = !l.found && !l.stagingLeft &&
                         std::all_of(l.files.begin(), l.files.end(), [](const auto& f) { return !f; });
    if (nothing) return QStringLiteral("no save");
    const bool loaded = l.found && l.result == LoadResult::Loaded && !l.stagingLeft;
    if (loaded && older.found && l.texts == older.texts && l.files == older.files) return QStringLiteral("old");
    if (loaded && l.texts == newer.texts && l.files == newer.files) return QStringLiteral("new");
    QString why = !l.found                          ? QStringLiteral("no save found")
                  : l.result == LoadResult::Loaded  ? QStringLiteral("loaded")
                  : l.result == LoadResult::Stopped ? QStringLiteral("load stopped")
                                                    : QStringLiteral("load refused");
    if (l.found && l.result == LoadResult::Loaded)
        why += older.found && l.texts == older.texts ? QStringLiteral(" the old game")
               : l.texts == newer.texts              ? QStringLiteral(" the new game")
                                                     : QStringLiteral(" a game of neither save");
    if (l.stagingLeft) why += QStringLiteral(", staging folder left");
    why += QStringLiteral("; files:");
    for (std::size_t i = 0; i < l.files.size(); ++i) {
        const auto& f = l.files[i];
        const QString of = !f                    ? QStringLiteral("missing")
                           : f == older.files[i] ? QStringLiteral("old")
                           : f == newer.files[i] ? QStringLiteral("new")
                           : f->isEmpty()        ? QStringLiteral("empty")
                                                 : QStringLiteral("of neither (%1 bytes)").arg(f->size());
        why += u' ' + SaveLoadGame::SaveFileName(static_cast<int>(i)) + u'=' + of;
    }
    return why;
}

struct PowerCutCase {
    const char* name;
    bool overAnEarlierSave;
    QStringList allowed;  // the verdicts a cut may leave
};

void PrintTo(const PowerCutCase& c, std::ostream* os) { *os << c.name; }

class PowerCutTest : public SaveTest {
protected:
    ~PowerCutTest() override { SaveLoadGame::SetSaveStepHook(nullptr); }

    // Writes `tree` as the profile folder and lets the game find and load its save.
    LoadedSave loadProfile(const sw::test::Tree& tree) {
        sw::test::writeTree(profilePath(), tree);
        sw::resetGameState();
        enterProfile();
        ui->boxes.clear();
        LoadedSave l;
        l.found = SaveLoadGame::HasSavedGame();
        if (l.found) l.result = SaveLoadGame::LoadGame();
        if (l.found && l.result == LoadResult::Loaded) l.texts = SaveLoadGame::BuildSaveTexts(sw::gs());
        const sw::test::Tree left = sw::test::readTree(profilePath());
        for (int i = 0; i < SaveLoadGame::SaveFileCount; ++i)
            if (const auto f = left.find(SaveLoadGame::SaveFileName(i)); f != left.end() && !f->second.folder)
                l.files[static_cast<std::size_t>(i)] = f->second.bytes;
        l.stagingLeft = left.count(QStringLiteral(".save-new")) > 0;
        return l;
    }

    // What a power cut at each of `calls`, replayed on `disk`, leaves: the verdict of the
    // game's load of each state the cut may leave; a failure for each not in `allowed`.
    int cutAtEveryCall(sw::test::SimulatedDisk& disk, const std::vector<sw::test::FileCall>& calls,
                       const LoadedSave& older, const LoadedSave& newer, const QStringList& allowed) {
        std::map<QByteArray, QString> verdicts;  // one load for each state found
        int wrong = 0;
        for (std::size_t k = 0; k <= calls.size(); ++k) {
            if (k > 0) disk.apply(calls[k - 1]);
            for (const auto& state :
                 disk.afterPowerCut([&](const QByteArray& key) { return verdicts.count(key) > 0; })) {
                auto [at, fresh] = verdicts.try_emplace(state.key);
                if (fresh) at->second = verdict(loadProfile(state.tree), older, newer);
                if (allowed.contains(at->second)) continue;
                if (++wrong <= 5)
                    ADD_FAILURE() << "power cut after call " << k << " of " << calls.size()
                                  << (k ? " (" + calls[k - 1].text().toStdString() + ")" : "") << ", "
                                  << state.how.toStdString() << ":\n  " << at->second.toStdString();
            }
        }
        return wrong;
    }
};

class SavePowerCut : public PowerCutTest, public ::testing::WithParamInterface<PowerCutCase> {};

TEST_P(SavePowerCut, ACutAtEveryCallLeavesTheSaveThatWasThereOrTheNewOneWhole) {
    const PowerCutCase& c = GetParam();
    sw::test::SimulatedDisk disk(profilePath());
    std::vector<sw::test::FileCall> calls;
    std::size_t cutsFrom = 0;  // the calls of the new save
    sw::test::Tree older, newer;
    {
        sw::test::ScopedFileRecording recording;
        FillRichState(sw::gs());
        if (c.overAnEarlierSave) {
            ASSERT_TRUE(SaveLoadGame::SaveGame());
            cutsFrom = recording.calls().size();
            older = sw::test::readTree(profilePath());
            changeForTheSecondSave(sw::gs());
        }
        ASSERT_TRUE(SaveLoadGame::SaveGame());
        calls = recording.calls();
        newer = sw::test::readTree(profilePath());
    }
    // A flush costs time and no cut falls while the states are loaded.
    const sw::test::ScopedNoFlush noFlush;
    const LoadedSave olderLoaded = c.overAnEarlierSave ? loadProfile(older) : LoadedSave{};
    const LoadedSave newerLoaded = loadProfile(newer);
    if (c.overAnEarlierSave) {
        ASSERT_EQ(olderLoaded.result, LoadResult::Loaded);
    }
    ASSERT_EQ(newerLoaded.result, LoadResult::Loaded);
    ASSERT_NE(olderLoaded.texts, newerLoaded.texts);

    for (std::size_t k = 0; k < cutsFrom; ++k) disk.apply(calls[k]);
    ASSERT_EQ(disk.now(), older) << "the model of the disk lost its way in the earlier save";
    const std::vector<sw::test::FileCall> ofTheNewSave(calls.begin() + static_cast<std::ptrdiff_t>(cutsFrom), calls.end());
    EXPECT_EQ(cutAtEveryCall(disk, ofTheNewSave, olderLoaded, newerLoaded, c.allowed), 0)
        << "power cuts that left neither save whole";
    EXPECT_EQ(disk.now(), newer) << "the model of the disk lost its way in the new save";
    EXPECT_TRUE(disk.outside().isEmpty()) << disk.outside().join(u' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Saves, SavePowerCut,
    ::testing::Values(PowerCutCase{"TheFirstOfAProfile", false, {QStringLiteral("no save"), QStringLiteral("new")}},
                      PowerCutCase{"OverAnEarlierSave", true, {QStringLiteral("old"), QStringLiteral("new")}}),
    [](const ::testing::TestParamInfo<PowerCutCase>& i) { return std::string(i.param.name); });

// A save the machine stopped after its marker, two of its files in place, is finished by the
// next load. A power cut at any call of that finishing leaves the new save, whole, for the
// load after it.
TEST_F(PowerCutTest, ALoadFinishingAnInterruptedSaveLeavesTheNewOneWholeAfterACutAtEveryCall) {
    struct MachineStopped {};
    FillRichState(sw::gs());
    ASSERT_TRUE(SaveLoadGame::SaveGame());
    changeForTheSecondSave(sw::gs());
    const std::array<QString, 14> newTexts = SaveLoadGame::BuildSaveTexts(sw::gs());
    auto swapped = std::make_shared<int>(0);
    SaveLoadGame::SetSaveStepHook([swapped](SaveStep step, int) {
        if (step == SaveStep::FileReplaced && ++*swapped == 2) throw MachineStopped{};
    });
    EXPECT_THROW(SaveLoadGame::SaveGame(), MachineStopped);
    SaveLoadGame::SetSaveStepHook(nullptr);
    const sw::test::Tree interrupted = sw::test::readTree(profilePath());
    ASSERT_EQ(interrupted.count(QStringLiteral(".save-new/complete")), 1u);

    std::vector<sw::test::FileCall> calls;
    sw::test::Tree afterTheLoad;
    {
        // Only the game's own calls are recorded: the test writes its folder with Qt's.
        sw::test::ScopedFileRecording recording;
        const LoadedSave finished = loadProfile(interrupted);
        ASSERT_EQ(finished.result, LoadResult::Loaded);
        calls = recording.calls();
        afterTheLoad = sw::test::readTree(profilePath());
    }
    ASSERT_FALSE(calls.empty()) << "the load finished the save without a call of the file layer";
    const sw::test::ScopedNoFlush noFlush;
    const LoadedSave newer = loadProfile(interrupted);
    ASSERT_EQ(newer.texts, newTexts);
    ASSERT_FALSE(newer.stagingLeft);

    sw::test::writeTree(profilePath(), interrupted);
    sw::test::SimulatedDisk disk(profilePath());
    EXPECT_EQ(cutAtEveryCall(disk, calls, LoadedSave{}, newer, {QStringLiteral("new")}), 0)
        << "power cuts that left the finished save broken";
    EXPECT_EQ(disk.now(), afterTheLoad) << "the model of the disk lost its way in the load";
    EXPECT_TRUE(disk.outside().isEmpty()) << disk.outside().join(u' ').toStdString();
}

}  // namespace
