#pragma once
// A temporary program folder with one profile, an in-memory secret store, a recording UI and
// a recorded program end; a rich game state in which every saved list holds entries and the
// rods carry mounted tackle; and field-by-field comparison of everything a save keeps.
#include <gtest/gtest.h>

#include <QString>
#include <memory>

#include "profiles/ProgramEnd.h"
#include "profiles/SecretStore.h"
#include "state/GameState.h"
#include "support/TestSupport.h"

namespace saves {

inline const QString kProfile = QStringLiteral("Рыбак");

class SaveTest : public ::testing::Test {
protected:
    SaveTest();
    ~SaveTest() override;

    // Starts a profile as the profile list does: identity and fresh progress values.
    void enterProfile(const QString& name = kProfile);
    // The plain text of a container file of the profile ("hoo.sav").
    QString readText(const QString& file) const;
    void writeText(const QString& file, const QString& text) const;
    // Replaces field `field` (0-based) of part `part` (0-based, split at "@") of a file.
    void editField(const QString& file, int part, int field, const QString& value) const;
    QString profilePath(const QString& file = QString()) const;

    sw::test::TempProgramFolder folder;
    sw::test::ScopedRecordingUi ui;
    sw::MemorySecretStore* secrets = nullptr;
    int programEnds = 0;

private:
    std::unique_ptr<sw::SecretStore> previousStore_;
    sw::ProgramEndHandler previousEnd_;
};

// Fills every value a save keeps with something other than its default.
void FillRichState(sw::GameState& g);

// Everything a save keeps, copied out of the state.
struct SavedPart {
    sw::PlayerState player;
    sw::TackleState tackle;
    sw::KeepnetState keepnet;
    sw::ProvisionsState provisions;
    sw::TravelState travel;
    sw::TournamentState tournament;
    std::vector<sw::PrikormkaMix> mixes;
    std::int32_t mixCount = 0;
    std::int32_t curMix = 0;
    sw::SaveState save;
    QString password;
};
SavedPart Capture(const sw::GameState& g);

// Field-by-field comparison of what a load must give back (the aroma's price is not kept).
void ExpectSameSave(const SavedPart& expected, const SavedPart& actual);

}  // namespace saves
