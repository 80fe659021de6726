// Registration of a landed fish and the keepnet's removal rule.
#include <QTest>
#include "CatchFixture.h"
#include "catch/CatchCommon.h"
#include "catch/Keepnet.h"
#include "catch/Progress.h"
#include "state/CatchState.h"
#include "state/KeepnetState.h"
#include "state/MapState.h"
#include "state/PlayerState.h"
#include "state/SaveState.h"
#include "state/TackleState.h"

namespace catchtest {
namespace {

// Each test starts with a two-line records table, so registration has lines to beat.
class Registration : public CatchFixture {
protected:
    void SetUp() override {
        CatchFixture::SetUp();
        folder.write(QStringLiteral("Data/TabRecords.cfg"),
                     {QStringLiteral("Окунь:0:none"), QStringLiteral("Щука:2000:Петя")});
    }
};

TEST_F(Registration, LandedFishGoesIntoTheKeepnetWithItsLandingData) {
    // The fish is placed on rod slot 2 with an outdated Location. Registration takes the location
    // from the map instead.
    HookedFish& f = hook(2, QStringLiteral("Окунь"), QStringLiteral("okun"), 999);
    f.Location = QStringLiteral("stale:loc9");

    ASSERT_TRUE(GameFunc::RegisterCatch(2));

    auto& keepnet = sw::keepnetState();
    auto& player = sw::playerState();
    ASSERT_EQ(keepnet.UlovCount, 1);
    // UlovFish has an unused slot 0, so one fish makes the size 2.
    ASSERT_EQ(keepnet.UlovFish.size(), 2u);
    const HookedFish& e = keepnet.UlovFish[1];
    // The row caption is the species, the weight, a no-break space and the unit.
    EXPECT_EQ(e.Name, QStringLiteral("Окунь 999\u00a0г"));
    EXPECT_EQ(e.SpeciesName, QStringLiteral("Окунь"));
    EXPECT_EQ(e.CatchDate, QStringLiteral("03.02.2026"));
    EXPECT_EQ(e.CatchTime, QStringLiteral("070903"));  // 09:03:07: seconds, hours, minutes
    // The location comes from the current map state, not from the rod slot.
    EXPECT_EQ(e.Location, QStringLiteral("home:loc3"));
    EXPECT_EQ(e.Profile, QStringLiteral("Вася"));
    EXPECT_TRUE(e.Fresh);
    // Copied from the rod slot.
    EXPECT_EQ(e.SpeciesSysName, f.SpeciesSysName);
    EXPECT_EQ(e.Weight, 999);
    EXPECT_EQ(e.WeightCheck, f.WeightCheck);
    EXPECT_EQ(e.WeightCode, f.WeightCode);
    EXPECT_EQ(e.Serial, f.Serial);
    EXPECT_EQ(e.Cena, 30);
    EXPECT_EQ(e.Stavka, 100);
    EXPECT_EQ(e.ProcOcenka, 300);
    EXPECT_EQ(e.CheckSum, f.CheckSum);
    EXPECT_EQ(e.BaitKey, f.BaitKey);
    EXPECT_EQ(e.PlaceCode, f.PlaceCode);
    EXPECT_EQ(e.BaitName, QStringLiteral("Червь"));
    EXPECT_EQ(e.Base, player.BaseName);
    // The fight state stays behind.
    EXPECT_EQ(e.Accuratnost, 0);
    EXPECT_EQ(e.Power, 0);
    EXPECT_EQ(e.Vinoslivost, 0.0);

    // Count, log, experience (7 x Int(999 / 50) = 133) and the records table follow.
    EXPECT_EQ(keepnet.TotalFishCaught, 1);
    // The log fields are species, place name, date, weight in plain grams, bait and the location
    // number, 3 taken from "loc3".
    EXPECT_EQ(fileText(QStringLiteral("Users/Вася/fishlog.txt")),
              QStringLiteral("Окунь:Домашний пруд:03.02.2026:999:Червь:3\r\n"));
    EXPECT_EQ(player.Experience, 133);
    // The shadow for 133 is its digits reversed.
    EXPECT_EQ(player.ExperienceCheck, QStringLiteral("331"));
    // 999 beats the Окунь line's 0, and the other line is left alone.
    EXPECT_EQ(fileText(QStringLiteral("Data/TabRecords.cfg")),
              QStringLiteral("Окунь:999:Вася\r\nЩука:2000:Петя\r\n"));
    EXPECT_TRUE(ui->dialogs.empty());
}

// Below 1000 g the row shows grams. From 1000 g it shows kilograms in the shortest form: 1250 →
// 1.25 and 1000000 → 1000.
TEST_F(Registration, RowTextSwitchesToKilogramsAtOneThousandGrams) {
    const struct {
        std::int32_t weight;
        QString row;
    } cases[] = {{999, QStringLiteral("Щука 999\u00a0г")},
                 {1000, QStringLiteral("Щука 1\u00a0кг")},
                 {1250, QStringLiteral("Щука ") + dec(QStringLiteral("1.25")) + QStringLiteral("\u00a0кг")},
                 {1000000, QStringLiteral("Щука 1000\u00a0кг")}};
    for (const auto& c : cases) {
        // Each case hooks slot 1 again, and back() reads the entry just registered.
        hook(1, QStringLiteral("Щука"), QStringLiteral("shuka"), c.weight);
        ASSERT_TRUE(GameFunc::RegisterCatch(1));
        EXPECT_EQ(sw::keepnetState().UlovFish.back().Name, c.row) << c.weight;
    }
}

// The keepnet's row joins a weight to its unit for the eye; the catch log and the records
// table keep the plain fields of their formats, to the byte.
TEST_F(Registration, WhatACatchWritesKeepsThePlainFieldsOfItsFormats) {
    hook(1, QStringLiteral("Щука"), QStringLiteral("shuka"), 2500);
    ASSERT_TRUE(GameFunc::RegisterCatch(1));
    EXPECT_EQ(sw::keepnetState().UlovFish[1].Name,
              QStringLiteral("Щука ") + dec(QStringLiteral("2.5")) + QStringLiteral("\u00a0кг"));

    QFile log(folder.abs(QStringLiteral("Users/Вася/fishlog.txt")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray line = log.readAll();
    EXPECT_EQ(line, sw::cp1251::encode(QStringLiteral("Щука:Домашний пруд:03.02.2026:2500:Червь:3\r\n")));
    EXPECT_FALSE(line.contains('\xa0'));  // the no-break space in Windows-1251
    EXPECT_EQ(fileText(QStringLiteral("Data/TabRecords.cfg")),
              QStringLiteral("Окунь:0:none\r\nЩука:2500:Вася\r\n"));
}

TEST_F(Registration, AFailedWeightCodeTellsThePlayerAndChangesNothing) {
    HookedFish& f = hook(1, QStringLiteral("Окунь"), QStringLiteral("okun"), 700);
    // The weight no longer matches the check stored at the bite, so registration is refused.
    f.Weight = 7000;  // altered after the bite
    const QString logBefore = fileText(QStringLiteral("Users/Вася/fishlog.txt"));
    const QString tableBefore = fileText(QStringLiteral("Data/TabRecords.cfg"));

    // RegisterCatch returns false before any counter, log, experience or table step.
    EXPECT_FALSE(GameFunc::RegisterCatch(1));

    const auto& keepnet = sw::keepnetState();
    const auto& player = sw::playerState();
    EXPECT_EQ(keepnet.UlovCount, 0);
    EXPECT_EQ(keepnet.TotalFishCaught, 0);
    EXPECT_EQ(player.Experience, 0);
    EXPECT_EQ(fileText(QStringLiteral("Users/Вася/fishlog.txt")), logBefore);
    EXPECT_EQ(fileText(QStringLiteral("Data/TabRecords.cfg")), tableBefore);
    ASSERT_EQ(ui->dialogs.size(), 1u);  // the player learns why the fish is not counted
}

TEST_F(Registration, StartLocationKeyLogsLocationZero) {
    sw::mapState().LocationKey = QStringLiteral("none:0");
    hook(1, QStringLiteral("Окунь"), QStringLiteral("okun"), 150);
    ASSERT_TRUE(GameFunc::RegisterCatch(1));
    EXPECT_TRUE(fileText(QStringLiteral("Users/Вася/fishlog.txt")).endsWith(QStringLiteral(":150:Червь:0\r\n")));
    // LocationNumberOf reads the number after "loc", and a key without one gives 0.
    EXPECT_EQ(GameFunc::LocationNumberOf(QStringLiteral("oka:loc12")), 12);
    EXPECT_EQ(GameFunc::LocationNumberOf(QStringLiteral("nonsense")), 0);
}

// The fish counts even without a log folder and with an unreachable feed: 7 × Int(400 / 50) = 56
// experience and no dialogs or boxes.
TEST_F(Registration, NeitherAMissingLogNorAnUnreachableSiteLosesTheFish) {
    // No profile folder, a live feed switched on with a site nobody listens on.
    QDir(folder.abs(QStringLiteral("Users/Вася"))).removeRecursively();
    auto& player = sw::playerState();
    auto& catchState = sw::catchState();
    auto& keepnet = sw::keepnetState();
    player.WebFeedOn = true;
    // The feed is pointed at a port where nothing listens, so the post fails.
    catchState.ResultSiteAddress = QStringLiteral("http://127.0.0.1:9");
    hook(1, QStringLiteral("Окунь"), QStringLiteral("okun"), 400);

    ASSERT_TRUE(GameFunc::RegisterCatch(1));
    EXPECT_EQ(keepnet.UlovCount, 1);
    EXPECT_EQ(player.Experience, 56);
    EXPECT_TRUE(ui->dialogs.empty());
    EXPECT_TRUE(ui->boxes.empty());
    // Let the refused feed post end and be released, so the leak check at exit sees nothing
    // of it left behind.
    QTest::qWait(300);
}

// The fish enters the keepnet before the experience step. The forged shadow then stops that step,
// blocks saving and requests one game end.
TEST_F(Registration, AForgedExperienceShadowKeepsTheFishButEndsTheGameWithoutSaving) {
    auto& player = sw::playerState();
    auto& keepnet = sw::keepnetState();
    auto& save = sw::saveState();
    player.Experience = 1600;
    player.ExperienceCheck = QStringLiteral("0051");  // reads 1500
    hook(1, QStringLiteral("Окунь"), QStringLiteral("okun"), 400);

    ASSERT_TRUE(GameFunc::RegisterCatch(1));
    EXPECT_EQ(keepnet.UlovCount, 1);
    EXPECT_EQ(player.Experience, 1600);
    EXPECT_TRUE(save.SaveBlocked);
    EXPECT_EQ(endCodes.size(), 1u);
    ASSERT_EQ(ui->boxes.size(), 1u);
    EXPECT_EQ(ui->boxes[0].text, QStringLiteral("Ошибка памяти!"));
    // The records table is the step after the experience: it is not reached.
    EXPECT_EQ(fileText(QStringLiteral("Data/TabRecords.cfg")), QStringLiteral("Окунь:0:none\r\nЩука:2000:Петя\r\n"));
}

TEST_F(Registration, RemovalMovesTheLastEntryIntoTheGap) {
    for (int w : {101, 102, 103, 104, 105}) keep(QStringLiteral("Окунь %1 г").arg(w), QStringLiteral("okun"), w);
    auto& g = sw::keepnetState();
    auto weights = [&] {
        std::vector<int> out;
        for (int i = 1; i <= g.UlovCount; ++i) out.push_back(g.UlovFish[static_cast<std::size_t>(i)].Weight);
        return out;
    };

    // Removing entry 2 moves the last entry (105) into its place rather than shifting the rest.
    GameFunc::RemoveUlovFish(2);
    EXPECT_EQ(weights(), (std::vector<int>{101, 105, 103, 104}));
    GameFunc::DeleteUlovFish(4);
    EXPECT_EQ(weights(), (std::vector<int>{101, 105, 103}));
    // Index 0, and 4 once only 3 remain, are outside 1..count and are ignored.
    GameFunc::DeleteUlovFish(0);
    GameFunc::RemoveUlovFish(4);
    EXPECT_EQ(weights(), (std::vector<int>{101, 105, 103}));  // outside 1..count: nothing
    GameFunc::RemoveUlovFish(1);
    GameFunc::RemoveUlovFish(1);
    GameFunc::RemoveUlovFish(1);
    EXPECT_EQ(g.UlovCount, 0);
    // Slot 0 stays, so an empty keepnet has size 1.
    EXPECT_EQ(g.UlovFish.size(), 1u);
}

// LandFish registers only when the rod's SpCurSecY is 1. At 2 the fish stays hooked and nothing is
// kept.
TEST_F(Registration, LandingNetRegistersOnlyAtTheBankRow) {
    auto& tackle = sw::tackleState();
    auto& keepnet = sw::keepnetState();
    auto& catchState = sw::catchState();
    tackle.Spins.resize(2);
    tackle.SpinCount = 1;
    tackle.CurSpin = 1;
    tackle.Spins[1].FishInHOOK = true;
    tackle.Spins[1].SpScenePicIndex = 2;
    tackle.Spins[1].SpCurSecY = 2;
    hook(2, QStringLiteral("Щука"), QStringLiteral("shuka"), 2500);

    GameFunc::LandFish();
    EXPECT_EQ(keepnet.UlovCount, 0);
    EXPECT_TRUE(tackle.Spins[1].FishInHOOK);

    tackle.Spins[1].SpCurSecY = 1;
    // At row 1 the fish is registered, the rod is reset, and the window opens with row 0 selected.
    GameFunc::LandFish();
    EXPECT_EQ(keepnet.UlovCount, 1);
    EXPECT_FALSE(tackle.Spins[1].FishInHOOK);  // the rod was reset
    EXPECT_TRUE(catchState.UlovWindow.Visible);
    EXPECT_EQ(catchState.UlovWindow.SelectedRow, 0);
}

}  // namespace
}  // namespace catchtest
