// The layout of the records, field by field, as literal tables: a writer and a reader that
// swap two fields together still round-trip, so only a fixed table catches them. Each table
// is checked both ways: what the writer puts at every place, and where the reader takes
// every place from (the file is rewritten from the table before it is read).
#include <QStringList>

#include "catch/CatchCommon.h"
#include "data/Security.h"
#include "profiles/SaveLoadGame.h"
#include "state/GameState.h"
#include "support/SaveFixture.h"

using namespace saves;
using SaveLoadGame::LoadResult;

namespace {

// The rich state, with every value that two fields could swap made different from the other.
void FillLayoutState(sw::GameState& g) {
    FillRichState(g);
    g.Experience = 2746;
    g.ExperienceCheck = QStringLiteral("6472");
    g.CurEchoSounder = 1;
    g.HasNewspaper = false;
    g.HasShovel = false;
    g.TripOfferBase = QStringLiteral("don");
    g.ReservedSaveNumber = 4242;
    g.ClubLevel = 6;
    g.TournamentWins = 9;
    g.WebLevel = 8;
    g.LicenceHours = {0, 48, 72, 240};
    const char* const types[] = {"", "катушка", "леска", "крючок"};
    for (int place = 1; place <= 3; ++place) {
        auto& p = g.TournamentPrizes[static_cast<std::size_t>(place)];
        p.ItemName2 = QStringLiteral("Приз %1б").arg(place);
        p.ItemType = QString::fromUtf8(types[place]);
        p.ItemValue = 20 + place;
    }
    HookedFish& f = g.UlovFish[1];
    f.Spare = 5;
}

// var.sav of the layout state: position 1..71 -> text. SaveScale 7, MoneyScaleA 4, MoneyScaleB
// 32, LevelScale 13, LevelCheckFactor 7919; the check values come from "Рыбак" (codes 1142)
// and "6472" (211 + 4).
const QStringList kVarSav = {
    /* 1 */ "4939", "39512", "119", "280", "Среда", "true", "oka", "14", "7", "false",
    /* 11 */ "Вторник", "Суббота", "Кубок Оки", "4242", "Ока", "91", "55433", "2746", "6472", "3842",
    /* 21 */ "3842", "Приз 1", "катушка", "Приз 1б", "147", "7000", "Приз 2", "леска", "Приз 2б", "154",
    /* 31 */ "3500", "Приз 3", "крючок", "Приз 3б", "161", "2331", "true", "medium", "license", "true",
    /* 41 */ "0", "1.5", "false", "252", "385", "84", "true", "niva", "4900", "21",
    /* 51 */ "don", "train", "Поездка на Оку", "2247", "28", "1-3-2", "336", "504", "1680", "Рыболов",
    /* 61 */ "42", "35", "70", "105", "fisher", "63", "56", "Version 1.5.8", "39", "40",
    /* 71 */ "Рыбак"};

// The first fish of fsh.sav: 22 fields.
const QStringList kCatchRecord = {
    /* 1 */ "539", "6", "Лещ", "Лещ 800 г", "4", "100", "30", "1000", "5", "10000601",
    /* 11 */ "1", "leshch", "300", "800", "10400", "cherv", "Ока", "Лещ", "Лещ", "14.12.2026",
    /* 21 */ "Рыбак", "oka:loc2"};

// The first reel of aks.sav: 9 fields.
const QStringList kReelRecord = {"2100", "Невская", "630", "42", "10000301", "14", "28", "10500", "10500"};

class SaveLayout : public SaveTest {
protected:
    SavedPart saveLayoutState() {
        sw::resetGameState();
        FillLayoutState(sw::gs());
        EXPECT_TRUE(SaveLoadGame::SaveGame());
        return Capture(sw::gs());
    }
    void loadAndCompare(const SavedPart& expected) {
        sw::resetGameState();
        enterProfile();
        ASSERT_EQ(SaveLoadGame::LoadGame(), LoadResult::Loaded);
        ExpectSameSave(expected, Capture(sw::gs()));
        EXPECT_TRUE(ui->boxes.empty());
    }
    static void expectFields(const QStringList& expected, const QStringList& actual) {
        ASSERT_EQ(actual.size(), expected.size());
        for (qsizetype i = 0; i < expected.size(); ++i)
            EXPECT_EQ(actual[i], expected[i]) << "field " << i + 1;
    }
};

TEST_F(SaveLayout, ThePlayerRecordHoldsEveryFieldAtItsPlace) {
    const QStringList& expected = kVarSav;
    const SavedPart saved = saveLayoutState();
    expectFields(expected, readText(QStringLiteral("var.sav")).split(u'#'));

    writeText(QStringLiteral("var.sav"), expected.join(u'#'));
    loadAndCompare(saved);
}

TEST_F(SaveLayout, EachFlagOfThePlayerRecordHasItsOwnPlace) {
    // Two flags of one value could swap unseen: each is set alone in turn.
    const std::vector<std::pair<int, bool sw::GameState::*>> flags = {
        {6, &sw::GameState::HasLandingNet}, {10, &sw::GameState::HasNewspaper}, {37, &sw::GameState::HasExplosive},
        {43, &sw::GameState::HasShovel},    {47, &sw::GameState::HasSmokehouse}};
    for (const auto& [field, member] : flags) {
        SCOPED_TRACE(field);
        sw::resetGameState();
        FillLayoutState(sw::gs());
        for (const auto& other : flags) sw::gs().*other.second = false;
        sw::gs().*member = true;
        ASSERT_TRUE(SaveLoadGame::SaveGame());
        const QStringList f = readText(QStringLiteral("var.sav")).split(u'#');
        for (const auto& other : flags)
            EXPECT_EQ(f.value(other.first - 1), other.first == field ? u"true" : u"false") << other.first;

        sw::resetGameState();
        enterProfile();
        ASSERT_EQ(SaveLoadGame::LoadGame(), LoadResult::Loaded);
        for (const auto& other : flags) EXPECT_EQ(sw::gs().*other.second, other.first == field) << other.first;
    }
}

TEST_F(SaveLayout, TheCatchRecordHoldsEveryFieldAtItsPlace) {
    const SavedPart saved = saveLayoutState();
    const QStringList parts = readText(QStringLiteral("fsh.sav")).split(u'@');
    ASSERT_EQ(parts.size(), 5);  // count, reserved, two fish, trailer
    EXPECT_EQ(parts[0], QStringLiteral("2"));
    EXPECT_EQ(parts[1], QString());
    expectFields(kCatchRecord, parts[2].split(u'#'));

    QStringList rewritten = parts;
    rewritten[2] = kCatchRecord.join(u'#');
    writeText(QStringLiteral("fsh.sav"), rewritten.join(u'@'));
    loadAndCompare(saved);
}

// The keepnet's row joins the weight to its unit for the eye; the file keeps the blank of its
// format between them, which a reader splitting the row at blanks relies on.
TEST_F(SaveLayout, AKeepnetRowIsSavedWithThePlainBlanksOfItsFormat) {
    sw::resetGameState();
    FillLayoutState(sw::gs());
    sw::test::useNumberedTexts(100);
    sw::gs().Texts[32] = QStringLiteral("кг");
    sw::gs().Texts[95] = QStringLiteral("Г");
    sw::gs().UlovFish[1].Name = GameFunc::UlovCaption(QStringLiteral("Белый амур"), 1250);
    sw::gs().UlovFish[2].Name = GameFunc::UlovCaption(QStringLiteral("Лещ"), 999);
    ASSERT_TRUE(SaveLoadGame::SaveGame());

    const QString text = readText(QStringLiteral("fsh.sav"));
    EXPECT_FALSE(text.contains(QChar(0x00a0))) << text.toStdString();
    const QStringList parts = text.split(u'@');
    ASSERT_EQ(parts.size(), 5);
    EXPECT_EQ(parts[2].split(u'#').value(3), QStringLiteral("Белый амур 1,25 кг"));
    EXPECT_EQ(parts[3].split(u'#').value(3), QStringLiteral("Лещ 999 г"));

    sw::resetGameState();
    enterProfile();
    ASSERT_EQ(SaveLoadGame::LoadGame(), LoadResult::Loaded);
    // Read back, the row is joined again, as the catch built it.
    EXPECT_EQ(sw::gs().UlovFish[1].Name, QStringLiteral("Белый амур 1,25\u00a0кг"));
}

TEST_F(SaveLayout, TheReelRecordHoldsEveryFieldAtItsPlace) {
    const SavedPart saved = saveLayoutState();
    const QStringList parts = readText(QStringLiteral("aks.sav")).split(u'@');
    ASSERT_EQ(parts.size(), 4);  // scaled count, two reels, trailer
    EXPECT_EQ(parts[0], QStringLiteral("14"));
    expectFields(kReelRecord, parts[1].split(u'#'));

    QStringList rewritten = parts;
    rewritten[1] = kReelRecord.join(u'#');
    writeText(QStringLiteral("aks.sav"), rewritten.join(u'@'));
    loadAndCompare(saved);
}

}  // namespace
