// Saving and loading the fifteen files of a profile: the round trip, the empty forms, the
// skip rules, the load-time checks, the doubled fields and the refusals of the writer.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <limits>

#include "data/GameFunc.h"
#include "data/Security.h"
#include "profiles/SaveFormat.h"
#include "profiles/SaveLoadGame.h"
#include "profiles/SaveRecords.h"
#include "state/GameState.h"
#include "support/SaveFixture.h"

using namespace saves;
using SaveLoadGame::LoadResult;

namespace {

// Gives an empty array when the file cannot be opened, so a missing file and an empty file compare
// equal.
QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class SaveLoad : public SaveTest {
protected:
    // Saves the rich state and leaves the state as the profile list leaves it before a load.
    SavedPart saveRich() {
        sw::resetGameState();
        FillRichState(sw::gs());
        EXPECT_TRUE(SaveLoadGame::SaveGame());
        SavedPart saved = Capture(sw::gs());
        sw::resetGameState();
        enterProfile();
        return saved;
    }
    LoadResult load() {
        // The save must already be visible as a saved game before loading, or a load could pass
        // against a profile that reads as new.
        EXPECT_TRUE(SaveLoadGame::HasSavedGame());
        return SaveLoadGame::LoadGame();
    }
};

// Three load/save rounds show that a save of a loaded state writes back the same values, so
// repeated saving does not drift.
TEST_F(SaveLoad, RichStateComesBackFieldByFieldAfterRepeatedSaves) {
    const SavedPart saved = saveRich();
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        ASSERT_EQ(load(), LoadResult::Loaded);
        ExpectSameSave(saved, Capture(sw::gs()));
        ASSERT_TRUE(SaveLoadGame::SaveGame());
        sw::resetGameState();
        enterProfile();
    }
    // A clean round trip raises no dialog, no message box and no end of the program.
    EXPECT_TRUE(ui->dialogs.empty());
    EXPECT_TRUE(ui->boxes.empty());
    EXPECT_EQ(programEnds, 0);
}

TEST_F(SaveLoad, ThePasswordIsKeptOutsideTheProfile) {
    saveRich();
    const QString password = QStringLiteral("s3cret:pw with spaces");
    // id.sav stays in the profile but empty. Neither that file nor any save file before IdSav
    // holds the password text.
    EXPECT_EQ(fileBytes(profilePath(QStringLiteral("id.sav"))), QByteArray());
    for (int i = 0; i < SaveLoadGame::IdSav; ++i)
        EXPECT_FALSE(readText(SaveLoadGame::SaveFileName(i)).contains(password)) << i;
    ASSERT_EQ(secrets->secrets.size(), 1);
    // The store holds exactly one entry, and it is the password.
    EXPECT_EQ(secrets->secrets.begin().value(), password);

    // An empty password leaves nothing behind in the store.
    ASSERT_EQ(load(), LoadResult::Loaded);
    sw::onlineState().OnlinePassword.clear();
    ASSERT_TRUE(SaveLoadGame::SaveGame());
    // Clearing the password and saving removes the entry rather than storing an empty one.
    EXPECT_TRUE(secrets->secrets.isEmpty());
}

TEST_F(SaveLoad, AnOlderSavesClearPasswordIsReadOnceAndMovedIntoTheStore) {
    saveRich();
    secrets->secrets.clear();
    // Writes an older id.sav holding the password in clear text, with a second line after CR LF.
    folder.writeBytes(QStringLiteral("Users/") + kProfile + QStringLiteral("/id.sav"), "first line\r\nsecond");
    ASSERT_EQ(load(), LoadResult::Loaded);
    // Only the first line is taken as the password.
    EXPECT_EQ(sw::onlineState().OnlinePassword, QStringLiteral("first line"));
    ASSERT_TRUE(SaveLoadGame::SaveGame());
    // After the next save, id.sav is emptied and the password lives only in the store.
    EXPECT_EQ(fileBytes(profilePath(QStringLiteral("id.sav"))), QByteArray());
    EXPECT_EQ(secrets->secrets.begin().value(), QStringLiteral("first line"));
}

TEST_F(SaveLoad, MoneyWithFractionsSurvivesEverySave) {
    // EXPECT_EQ compares the doubles exactly, so every bit must survive: a denormal-free tiny
    // value, a negative value, 1e15+0.5 (near the last fractional bit) and a sum with rounding
    // noise. Each value starts from freshly saved files.
    for (const double money : {0.1, 1e-7, 150.0, 123456789.123, -5.5, 1e15 + 0.5, 0.30000000000000004}) {
        SCOPED_TRACE(money);
        saveRich();
        ASSERT_EQ(load(), LoadResult::Loaded);
        sw::setMoney(money);
        ASSERT_TRUE(SaveLoadGame::SaveGame());
        sw::resetGameState();
        enterProfile();
        ASSERT_EQ(load(), LoadResult::Loaded);
        EXPECT_EQ(sw::playerState().Money, money);
    }
}

TEST_F(SaveLoad, ANewProfileWritesTheEmptyFormsAndReadsThemBack) {
    enterProfile();
    EXPECT_FALSE(SaveLoadGame::HasSavedGame());
    sw::playerState().MapFolder = QStringLiteral("home");
    sw::setMoney(150);
    ASSERT_TRUE(SaveLoadGame::SaveGame());

    // The keepnet and echo-sounder files carry one more part than the others (count, reserved or
    // last name, trailer), so their empty forms have "@@".
    const std::vector<std::pair<QString, QString>> forms = {
        {"fsh.sav", "0@@Version 1.5.8"}, {"spn.sav", "0@Version 1.5.8"}, {"hoo.sav", "0@Version 1.5.8"},
        {"lsk.sav", "0@Version 1.5.8"},  {"prf.sav", "0@Version 1.5.8"}, {"aks.sav", "0@Version 1.5.8"},
        {"alc.sav", "0@Version 1.5.8"},  {"ndv.sav", "0@Version 1.5.8"}, {"eat.sav", "0@Version 1.5.8"},
        {"prk.sav", "0@Version 1.5.8"},  {"aro.sav", "0@Version 1.5.8"}, {"rpr.sav", "0@Version 1.5.8"},
        {"ech.sav", "0@@Version 1.5.8"}};
    for (const auto& [file, text] : forms) EXPECT_EQ(readText(file), text) << file.toStdString();
    EXPECT_TRUE(QFileInfo::exists(profilePath(QStringLiteral("id.sav"))));

    const QStringList f = readText(QStringLiteral("var.sav")).split(u'#');
    // The '#' fields are 0-based here, so f[15] is field 16 and f[70] is field 71.
    ASSERT_EQ(f.size(), 71);
    // Level 1 is stored as 1 × LevelScale, and its check (the next line) as 1 × LevelCheckFactor.
    EXPECT_EQ(f[15], QString::number(SaveLoadGame::LevelScale));  // level 1
    EXPECT_EQ(f[16], QString::number(sw::LevelCheckFactor));
    EXPECT_EQ(f[17], QStringLiteral("0"));
    EXPECT_EQ(f[18], QStringLiteral("0"));
    EXPECT_EQ(f[19], QStringLiteral("1000"));
    EXPECT_EQ(f[39], QStringLiteral("false"));
    EXPECT_EQ(f[40], QStringLiteral("0"));
    EXPECT_EQ(f[41], QStringLiteral("1.5"));
    EXPECT_EQ(f[67], QStringLiteral("Version 1.5.8"));
    EXPECT_EQ(f[70], kProfile);

    // Lists that held entries before the load come back empty: the empty form is not skipped.
    sw::resetGameState();
    enterProfile();
    // Plants a hook before the load. The load must clear it, which proves the empty form is read
    // rather than skipped.
    sw::tackleState().HookCount = 1;
    sw::tackleState().Hooks.resize(2);
    ASSERT_EQ(load(), LoadResult::Loaded);
    EXPECT_EQ(sw::tackleState().HookCount, 0);
    EXPECT_EQ(sw::tackleState().Hooks.size(), 1u);
    EXPECT_EQ(sw::playerState().Money, 150);
    EXPECT_EQ(sw::playerState().Level, 1);
    EXPECT_EQ(sw::playerState().NextLevelExperience, 1000);
    // No rod is selected after loading an empty rod list.
    EXPECT_EQ(sw::tackleState().CurSpin, 0);
}

TEST_F(SaveLoad, ListFilesHoldingZeroOrNothingAreSkippedButTheKeepnetAndRodsNeverAre) {
    saveRich();
    // Three ways of skipping a list file: a bare "0", a missing file, and an empty file.
    writeText(QStringLiteral("hoo.sav"), QStringLiteral("0"));
    QFile::remove(profilePath(QStringLiteral("aks.sav")));
    writeText(QStringLiteral("ech.sav"), QString());
    // Skipped lists keep their start-up state, so the rods may not point into them.
    editField(QStringLiteral("spn.sav"), 1, 1, QStringLiteral("0"));
    editField(QStringLiteral("spn.sav"), 1, 2, QStringLiteral("0"));
    editField(QStringLiteral("spn.sav"), 2, 1, QStringLiteral("0"));
    editField(QStringLiteral("spn.sav"), 2, 2, QStringLiteral("0"));
    // Field index 8 of var.sav is its ninth field, the current echo sounder.
    editField(QStringLiteral("var.sav"), 0, 8, QStringLiteral("0"));  // CurEchoSounder
    sw::resetGameState();
    enterProfile();
    ASSERT_EQ(load(), LoadResult::Loaded);
    EXPECT_EQ(sw::tackleState().HookCount, 0);
    EXPECT_EQ(sw::tackleState().ReelCount, 0);
    EXPECT_EQ(sw::tackleState().EchoSounderCount, 0);
    // The lines file was left as saved, so its two lines are read normally.
    EXPECT_EQ(sw::tackleState().LineCount, 2);

    for (const char* file : {"fsh.sav", "spn.sav"}) {
        SCOPED_TRACE(file);
        saveRich();
        writeText(QString::fromLatin1(file), QStringLiteral("0"));
        // A keepnet or rod file holding "0" ends the program instead of being skipped.
        EXPECT_EQ(load(), LoadResult::EndProgram);
    }
}

// ---------------------------------------------------------------------------------------
// The checks of the player record.

struct CheckCase {
    const char* name;
    // Counted from 1, so the case table can match the file's field numbers directly.
    int field;  // 1-based field of var.sav
    const char* value;
    LoadResult result;
    // Optional check of the state the load left behind. A null value skips it.
    std::function<void(const sw::GameState&)> verify;
};

void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

// Runs the fixture's load helpers once for each row of the case table.
class PlayerChecks : public SaveLoad, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(PlayerChecks, FailAsTheirKindRequires) {
    const CheckCase& c = GetParam();
    saveRich();
    const QByteArray before = fileBytes(profilePath(QStringLiteral("var.sav")));
    QStringList f = readText(QStringLiteral("var.sav")).split(u'#');
    f[c.field - 1] = QString::fromUtf8(c.value);
    writeText(QStringLiteral("var.sav"), f.join(u'#'));
    const QByteArray damaged = fileBytes(profilePath(QStringLiteral("var.sav")));
    // Ensures the value really differs from what was saved, so a case cannot pass without testing
    // anything.
    ASSERT_NE(before, damaged);

    EXPECT_EQ(load(), c.result);
    // Loaded cases show no message box. Every failing kind shows exactly one.
    ASSERT_EQ(ui->boxes.size(), c.result == LoadResult::Loaded ? 0u : 1u);
    if (c.result != LoadResult::Loaded) {
        EXPECT_EQ(ui->boxes[0].text, QStringLiteral("Error. Bad SaveFile"));
    }
    if (c.verify) c.verify(sw::gs());

    // Whatever the kind of failure, the half-loaded state never replaces the files.
    if (c.result != LoadResult::Loaded) {
        EXPECT_FALSE(SaveLoadGame::SaveGame());
        EXPECT_FALSE(ui->dialogs.empty());
        // var.sav still holds the damaged bytes, so the refused save wrote nothing.
        EXPECT_EQ(fileBytes(profilePath(QStringLiteral("var.sav"))), damaged);
    }
}

// Stopped keeps what was read before the failing check. EndProgram ends at once. Loaded shows the
// field is unused or taken leniently.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerChecks,
    ::testing::Values(
        CheckCase{"MoneyCheckStoresNothing", 2, "100", LoadResult::Stopped,
                  [](const sw::GameState& g) {
                      // A failed money check stores nothing, not even the fields read before it.
                      EXPECT_EQ(g.Money, 0);
                      EXPECT_EQ(g.GameHour, 0);
                      EXPECT_EQ(g.Level, 1);
                  }},
        CheckCase{"LevelCheckKeepsFieldsOneToFifteen", 16, "26", LoadResult::Stopped,
                  [](const sw::GameState& g) {
                      EXPECT_EQ(g.Money, 1234.75);
                      EXPECT_EQ(g.GameHour, 17);
                      EXPECT_EQ(g.TournamentBase, QStringLiteral("Ока"));
                      // The stored check keeps the saved level times the factor, while Level
                      // itself stays at its start-up value.
                      EXPECT_EQ(g.LevelCheck, 7 * sw::LevelCheckFactor);
                      EXPECT_EQ(g.Level, 1);
                      // The lists were never read, so the positions into them stay empty.
                      EXPECT_EQ(g.CurEchoSounder, 0);
                      EXPECT_EQ(g.SpinCount, 0);
                  }},
        CheckCase{"ExperienceCheckKeepsLevelAndShadow", 18, "2746", LoadResult::Stopped,
                  [](const sw::GameState& g) {
                      EXPECT_EQ(g.Level, 7);
                      // The level and the experience check are kept, but the experience and every
                      // later field are not.
                      EXPECT_EQ(g.ExperienceCheck, QStringLiteral("5472"));
                      EXPECT_EQ(g.Experience, 0);
                      EXPECT_EQ(g.Satiety, 0);
                  }},
        CheckCase{"VersionCheckEnds", 68, "Version 1.5.9", LoadResult::EndProgram, nullptr},
        CheckCase{"FirstCheckValueEnds", 69, "1", LoadResult::EndProgram, nullptr},
        CheckCase{"SecondCheckValueEnds", 70, "99999", LoadResult::EndProgram, nullptr},
        CheckCase{"NameInOtherCaseEnds", 71, "рыбак", LoadResult::EndProgram, nullptr},
        CheckCase{"MissingBaseEnds", 7, "volga", LoadResult::EndProgram, nullptr},
        CheckCase{"BaseAsPathEnds", 7, "../oka", LoadResult::EndProgram, nullptr},
        CheckCase{"FlagThatIsNoWordEnds", 6, "yes", LoadResult::EndProgram, nullptr},
        CheckCase{"MoneyThatIsNoNumberEnds", 1, "12x", LoadResult::EndProgram, nullptr},
        CheckCase{"EchoSounderPastItsListEnds", 9, "21", LoadResult::EndProgram, nullptr},
        CheckCase{"MixPastItsListEnds", 8, "-7", LoadResult::EndProgram, nullptr},
        CheckCase{"UnusedFieldsChangeNothing", 21, "17", LoadResult::Loaded,
                  [](const sw::GameState& g) { EXPECT_EQ(g.NextLevelExperience, 3842); }},
        CheckCase{"ReservedFlagChangesNothing", 40, "true", LoadResult::Loaded, nullptr},
        CheckCase{"ProgramVersionChangesNothing", 42, "9.9", LoadResult::Loaded, nullptr},
        CheckCase{"LenientFieldTakesItsLeadingNumber", 45, "70abc", LoadResult::Loaded,
                  [](const sw::GameState& g) { EXPECT_EQ(g.Satiety, 10); }}),
    [](const ::testing::TestParamInfo<CheckCase>& i) { return std::string(i.param.name); });

TEST_F(SaveLoad, TooFewOrTooManyFieldsInThePlayerRecordEnd) {
    for (const int delta : {-1, +1}) {
        saveRich();
        QStringList f = readText(QStringLiteral("var.sav")).split(u'#');
        // Drops the last field or appends one, giving 70 or 72 fields.
        if (delta < 0) f.removeLast(); else f << QStringLiteral("x");
        writeText(QStringLiteral("var.sav"), f.join(u'#'));
        EXPECT_EQ(load(), LoadResult::EndProgram) << delta;
    }
}

TEST_F(SaveLoad, AListFileThatIsNotSoundEndsBeforeAnythingIsStored) {
    struct Damage {
        const char* file;
        std::function<QString(QString)> change;
    };
    // Damage covers a changed trailer, an extra part, a count larger than the entries, a count
    // smaller than the entries, an extra empty field, a record split by '@', non-digits in number
    // fields, a flag that is no word, a rod index past the hooks and a negative count.
    const std::vector<Damage> cases = {
        {"hoo.sav", [](QString t) { return t.replace(QStringLiteral("Version 1.5.8"), QStringLiteral("Version 1.5.7")); }},
        {"ech.sav", [](QString t) { return t.replace(QStringLiteral("@Version"), QStringLiteral("@x@Version")); }},
        {"lsk.sav", [](QString t) { return QStringLiteral("21") + t.mid(t.indexOf(u'@')); }},
        {"fsh.sav", [](QString t) { return QStringLiteral("1") + t.mid(t.indexOf(u'@')); }},
        {"aks.sav", [](QString t) { return t.replace(QStringLiteral("Невская#"), QStringLiteral("Невская##")); }},
        {"prf.sav", [](QString t) { return t.replace(QStringLiteral("#cherv#"), QStringLiteral("@cherv#")); }},
        {"eat.sav", [](QString t) { return t.replace(u'1', u'x'); }},
        {"spn.sav", [](QString t) { return t.replace(QStringLiteral("True"), QStringLiteral("Yes")); }},
        {"spn.sav", [](QString t) {  // a rod pointing past the hooks
             QStringList parts = t.split(u'@');
             QStringList f = parts[1].split(u'#');
             // Field 2 of a rod is its hook position. 21 lies past the rich state's hooks.
             f[1] = QStringLiteral("21");
             parts[1] = f.join(u'#');
             return parts.join(u'@');
         }},
        {"spn.sav", [](QString t) { return QStringLiteral("-7") + t.mid(t.indexOf(u'@')); }},
    };
    for (const Damage& d : cases) {
        SCOPED_TRACE(d.file);
        saveRich();
        const QString file = QString::fromLatin1(d.file);
        const QString damaged = d.change(readText(file));
        // Makes sure the damage matched something in the file. A replace that finds nothing would
        // leave the text as it was.
        ASSERT_NE(damaged, readText(file));
        writeText(file, damaged);
        // Clears the boxes left from the previous case so the count below covers this load only.
        ui->boxes.clear();
        EXPECT_EQ(load(), LoadResult::EndProgram);
        ASSERT_EQ(ui->boxes.size(), 1u);
        EXPECT_EQ(ui->boxes[0].text, QStringLiteral("Error. Bad SaveFile"));
        // No rod and no money in memory means neither the lists nor the player record were stored,
        // and the save that follows is refused.
        EXPECT_EQ(sw::tackleState().SpinCount, 0);
        EXPECT_EQ(sw::playerState().Money, 0);
        EXPECT_FALSE(SaveLoadGame::SaveGame());
    }
}

TEST_F(SaveLoad, ABrokenSaveNamesItsFileAndCauseInTheLogWhileTheBoxStaysShort) {
    struct Damage {
        const char* file;
        std::function<QString(QString)> change;
        const char* step;
    };
    const std::vector<Damage> cases = {
        {"var.sav", [](QString t) { return t + QStringLiteral("#x"); }, "the player's record"},
        {"hoo.sav",
         [](QString t) {
             return t.replace(QStringLiteral("Version 1.5.8"), QStringLiteral("Version 1.5.7"));
         },
         "its lists"},
    };
    for (const Damage& d : cases) {
        SCOPED_TRACE(d.file);
        saveRich();
        const QString file = QString::fromLatin1(d.file);
        writeText(file, d.change(readText(file)));
        ui->boxes.clear();
        sw::test::LogCapture log;
        EXPECT_EQ(load(), LoadResult::EndProgram);
        ASSERT_EQ(ui->boxes.size(), 1u);
        EXPECT_EQ(ui->boxes[0].text, QStringLiteral("Error. Bad SaveFile"));
        // Exactly one line in the profiles category. It names the step and the file, while the box
        // keeps the short general text.
        const QStringList lines = log.texts(QStringLiteral("stillwater.profiles"));
        ASSERT_EQ(lines.size(), 1) << lines.join(u'\n').toStdString();
        EXPECT_TRUE(
            lines[0].startsWith(QStringLiteral("loading the saved game, ") + QLatin1String(d.step) + u':'))
            << lines[0].toStdString();
        EXPECT_TRUE(lines[0].contains(file)) << lines[0].toStdString();
    }
}

// ---------------------------------------------------------------------------------------
// Doubled fields: which copy the reader keeps.

TEST_F(SaveLoad, DoubledFieldsKeepTheCopyTheirFileNames) {
    // Field numbers in the edits are 0-based, so each comment names field n+1.
    saveRich();
    editField("hoo.sav", 1, 5, "12345678");       // SerialNumber copy, read leniently
    editField("hoo.sav", 2, 5, "x9");             // a damaged lenient copy gives 0
    editField("lsk.sav", 1, 4, "700");            // the strength's copy is not read
    editField("prf.sav", 1, 10, "vobler");        // the second ProfitType stays
    editField("aks.sav", 1, 8, "777abc");         // Resource copy, lenient, scaled
    editField("alc.sav", 1, 5, "35");             // portions copy
    editField("ndv.sav", 1, 3, "volga");          // system name copy
    editField("eat.sav", 1, 6, "x");              // further value copy, damaged
    editField("prk.sav", 1, 3, "manka");
    editField("aro.sav", 1, 3, "mint");
    editField("rpr.sav", 1, 5, "psheno");
    editField("spn.sav", 1, 6, "True");           // field 7: overwritten by field 9
    editField("spn.sav", 1, 16, "9999");          // field 17: overwritten by field 18
    editField("spn.sav", 2, 18, "not read");      // field 19
    editField("fsh.sav", 2, 2, "Щука");           // first SpeciesName copy
    editField("fsh.sav", 2, 18, "Карп");          // the third copy stays
    writeText("ech.sav", readText("ech.sav").replace(QStringLiteral("@fishfinder@"), QStringLiteral("@fishfinder#x@")));
    ASSERT_EQ(load(), LoadResult::Loaded);
    const auto& tackle = sw::tackleState();
    const auto& provisions = sw::provisionsState();
    const auto& travel = sw::travelState();
    const auto& groundbait = sw::groundbaitState();
    const auto& keepnet = sw::keepnetState();
    EXPECT_EQ(tackle.Hooks[1].SerialNumber, 12345678);
    // "x9" has no leading number, so the lenient copy gives 0.
    EXPECT_EQ(tackle.Hooks[2].SerialNumber, 0);
    EXPECT_EQ(tackle.Lines[1].Strength, 3);
    EXPECT_EQ(tackle.Profits[1].ProfitType, QStringLiteral("vobler"));
    // The lenient copy gives 777 from "777abc"; unscaling by 7 gives 111.
    EXPECT_EQ(tackle.Reels[1].Resource, 111);
    EXPECT_EQ(provisions.DrinkStock[1].Portions, 5);
    EXPECT_EQ(travel.Houses[1].SysName, QStringLiteral("volga"));
    EXPECT_EQ(provisions.FoodStock[1].ExtraValue, 0);
    EXPECT_EQ(tackle.PrikormkaBases[1].SysName, QStringLiteral("manka"));
    EXPECT_EQ(tackle.Aromats[1].Picture, QStringLiteral("mint"));
    EXPECT_EQ(groundbait.PrikormkaMixes[1].Osnova, QStringLiteral("psheno"));
    EXPECT_FALSE(tackle.Spins[1].SpeenBroken);
    // The value written into field 17 is ignored, because field 18 overwrites it.
    EXPECT_EQ(tackle.Spins[1].SpWeight, 20);
    EXPECT_EQ(tackle.Spins[2].SpWeight, 40);
    EXPECT_EQ(keepnet.UlovFish[1].SpeciesName, QStringLiteral("Карп"));
    // The extra '#' field after the name is ignored, and the second echo sounder is still read.
    EXPECT_EQ(tackle.EchoSounders[2], QStringLiteral("fishfinder"));
}

// A keepnet row in the file keeps the plain blank between the weight and its unit; read back,
// it is drawn as a row caught in play (the two never parted by a wrapped line), and the file
// written again carries the same text.
TEST_F(SaveLoad, AKeepnetRowFromTheFileIsDrawnAsOneCaughtInPlayAndWrittenBackAsItWas) {
    const struct {
        const char* inFile;
        const char* shown;
    } rows[] = {
        {"Лещ 1,5 кг", "Лещ 1,5\u00a0кг"},
        {"Лещ 800 г", "Лещ 800\u00a0г"},
        {"Белый амур 12,345 кг", "Белый амур 12,345\u00a0кг"},
        {"Карп 2 850 г", "Карп 2 850\u00a0г"},
        // Bare grams (the unit texts were missing when it was caught), and no weight at all.
        {"Лещ 850", "Лещ 850"},
        {"Карп 2 850", "Карп 2 850"},
        {"Судак", "Судак"},
    };
    // Each row starts from freshly saved files and replaces the name field of the first fish (part
    // 2, field 4).
    for (const auto& row : rows) {
        SCOPED_TRACE(row.inFile);
        saveRich();
        editField("fsh.sav", 2, 3, QString::fromUtf8(row.inFile));
        // The container's digits differ at every write; what they carry is compared.
        const QString written = readText(QStringLiteral("fsh.sav"));
        ASSERT_EQ(load(), LoadResult::Loaded);
        // In memory a non-breaking space joins the weight to its unit. Rows without a unit come
        // back unchanged.
        EXPECT_EQ(sw::keepnetState().UlovFish[1].Name, QString::fromUtf8(row.shown));
        ASSERT_TRUE(SaveLoadGame::SaveGame());
        // Text is compared rather than bytes, and the row goes back to the file with its plain
        // blank.
        EXPECT_EQ(readText(QStringLiteral("fsh.sav")), written);
    }
}

TEST_F(SaveLoad, BooleanWordsAndFlagsAreReadInAnyCase) {
    saveRich();
    editField("spn.sav", 1, 10, "tRuE");
    // Field 6 of var.sav holds HasLandingNet.
    editField("var.sav", 0, 5, "FALSE");
    ASSERT_EQ(load(), LoadResult::Loaded);
    EXPECT_TRUE(sw::tackleState().Spins[1].SpInWater);
    EXPECT_FALSE(sw::tackleState().HasLandingNet);
}

// ---------------------------------------------------------------------------------------
// The writer refuses what it cannot store, before it touches a file.

TEST_F(SaveLoad, AValueThatCannotBeStoredFailsTheSaveBeforeAnyFileChanges) {
    struct Refusal {
        const char* name;
        std::function<void(sw::GameState&)> spoil;
    };
    // Each case breaks one rule of the writer: a product past 32 bits, a value that is not a
    // number, a separator inside a text, or a count larger than its list.
    const std::vector<Refusal> cases = {
        {"scaled product beyond 32 bits", [](sw::GameState& g) { g.Reels[2].Resource = 400000000; }},
        {"level beyond 32 bits", [](sw::GameState& g) { g.Level = std::numeric_limits<std::int32_t>::max() / 2; }},
        {"money not a number", [](sw::GameState&) { sw::setMoney(std::numeric_limits<double>::infinity()); }},
        {"text with #", [](sw::GameState& g) { g.PrikormkaMixes[1].Name = QStringLiteral("A#B"); }},
        {"text with @", [](sw::GameState& g) { g.CarClass = QStringLiteral("a@b"); }},
        {"count beyond its list", [](sw::GameState& g) { g.HookCount = 5; }},
        {"profile name with @", [](sw::GameState& g) { g.ProfileName = QStringLiteral("a@b"); }},
    };
    FillRichState(sw::gs());
    ASSERT_TRUE(SaveLoadGame::SaveGame());
    const QByteArray before = fileBytes(profilePath(QStringLiteral("var.sav")));
    const QByteArray hooksBefore = fileBytes(profilePath(QStringLiteral("hoo.sav")));
    for (const Refusal& r : cases) {
        SCOPED_TRACE(r.name);
        // Refills the rich state each time, so only this case's spoiled value is invalid.
        FillRichState(sw::gs());
        r.spoil(sw::gs());
        ui->dialogs.clear();
        EXPECT_FALSE(SaveLoadGame::SaveGame());
        ASSERT_EQ(ui->dialogs.size(), 1u);
        EXPECT_TRUE(ui->dialogs[0].text.startsWith(QStringLiteral("Игра не сохранена")));
        EXPECT_EQ(fileBytes(profilePath(QStringLiteral("var.sav"))), before);
        EXPECT_EQ(fileBytes(profilePath(QStringLiteral("hoo.sav"))), hooksBefore);
        // No staging folder remains, so the refusal happened before any file was staged.
        EXPECT_FALSE(QFileInfo::exists(profilePath(QStringLiteral(".save-new"))));
    }
    EXPECT_EQ(programEnds, 0);
}

TEST(SaveFieldWriter, ScaledFieldsStopAtThe32BitEdgeWhateverTheValue) {
    using SaveLoadGame::FieldWriter;
    using SaveLoadGame::SaveScale;
    // With SaveScale 7, 2147483647 / 7 = 306783378, and 306783378 × 7 = 2147483646 fits. One more
    // gives 2147483653, which does not.
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    // The division truncates toward zero: -306783378 × 7 = -2147483646 fits, and one less goes
    // past the minimum.
    constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
    const struct {
        std::int64_t value;
        bool stored;
    } cases[] = {
        {kMax / SaveScale, true},
        {kMax / SaveScale + 1, false},
        {kMin / SaveScale, true},
        {kMin / SaveScale - 1, false},
        {kMax, false},
        {std::numeric_limits<std::int64_t>::max(), false},
        {std::numeric_limits<std::int64_t>::min(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        FieldWriter w(QStringLiteral("x.sav"));
        if (c.stored) {
            w.scaled(c.value, "v");
            EXPECT_EQ(w.record(), QString::number(c.value * SaveScale));
        } else {
            EXPECT_THROW(w.scaled(c.value, "v"), SaveLoadGame::SaveWriteError);
            // A refused field adds nothing, not even a separator, to the record.
            EXPECT_EQ(w.record(), QString());
        }
    }
}

TEST_F(SaveLoad, StaleListPositionsInMemoryAreWrittenAsNothingMounted) {
    FillRichState(sw::gs());
    // Index 9 and echo sounder 5 lie past their lists in the rich state.
    sw::tackleState().Spins[1].IndexHook = 9;  // the pack it named is gone
    sw::tackleState().CurEchoSounder = 5;
    ASSERT_TRUE(SaveLoadGame::SaveGame());
    sw::resetGameState();
    enterProfile();
    ASSERT_EQ(load(), LoadResult::Loaded);
    EXPECT_EQ(sw::tackleState().Spins[1].IndexHook, 0);
    // Both stale positions are written as 0 and read back as 0.
    EXPECT_EQ(sw::tackleState().CurEchoSounder, 0);
}

}  // namespace

namespace {

// A secret store whose every call fails: it reads nothing, and writing or removing always reports
// failure.
class RefusingStore final : public sw::SecretStore {
public:
    std::optional<QString> read(const QString&) override { return std::nullopt; }
    bool write(const QString&, const QString&) override { return false; }
    bool remove(const QString&) override { return false; }
};

TEST_F(SaveLoad, APasswordThatCannotBeKeptIsReportedWhileTheGameIsSaved) {
    auto previous = sw::setSecretStore(std::make_unique<RefusingStore>());
    sw::resetGameState();
    FillRichState(sw::gs());
    // The save reports failure, and the single dialog shown names the password.
    EXPECT_FALSE(SaveLoadGame::SaveGame());
    ASSERT_EQ(ui->dialogs.size(), 1u);
    EXPECT_TRUE(ui->dialogs[0].text.contains(QStringLiteral("пароль")));
    // Restores the previous store before loading, so the load reads with a working store.
    sw::setSecretStore(std::move(previous));
    sw::resetGameState();
    enterProfile();
    ASSERT_EQ(load(), LoadResult::Loaded);
    // The game files were still written: the money saved with the refused password comes back,
    // while the password does not.
    EXPECT_EQ(sw::playerState().Money, 1234.75);
    EXPECT_TRUE(sw::onlineState().OnlinePassword.isEmpty());
}

}  // namespace
