// The whole loader over the program folder the build made: every step in order, and the
// state the start-up leaves behind.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <optional>

#include "data/SetLanguage.h"
#include "platform/Paths.h"
#include "startup/Loader.h"
#include "state/GameState.h"
#include "world/Inspector.h"

using namespace sw;

namespace {

class ShippedStartup : public ::testing::Test {
protected:
    void SetUp() override {
        const QString game = QStringLiteral(SW_GAME_DIR);
        if (!QFileInfo::exists(game + QStringLiteral("/config.cfg")))
            GTEST_SKIP() << "the program folder has not been built (target gamedata)";
        previous_ = programFolder();
        setProgramFolder(game);
        resetGameState();
        LoadResurse::ScreenSteps steps;
        steps.startClock = [this] { clockStarted = true; };
        LoadResurse::LoadAllResources(steps);
    }
    void TearDown() override {
        if (previous_) setProgramFolder(*previous_);
        resetGameState();
    }
    bool clockStarted = false;

private:
    std::optional<QString> previous_;
};

}  // namespace

TEST_F(ShippedStartup, LoadsEverythingAndSetsTheStartDefaults) {
    const auto& config = sw::configState();
    const auto& tackle = sw::tackleState();
    const auto& player = sw::playerState();
    const auto& catalog = sw::catalogState();
    EXPECT_TRUE(clockStarted);
    EXPECT_GE(config.TextCount, 458);
    EXPECT_EQ(Text(7), QStringLiteral("Тихая заводь"));
    EXPECT_EQ(SetLanguage::Caption("MainMenu"), Text(7) + QStringLiteral("  ") + Text(24));
    ASSERT_EQ(tackle.Spins.size(), 1u);
    EXPECT_EQ(tackle.Spins[0].SpName, QStringLiteral("zero"));
    EXPECT_EQ(tackle.SpinCount, 0);
    EXPECT_EQ(tackle.CurSpin, 0);
    EXPECT_EQ(player.Money, 150.0);
    EXPECT_EQ(player.GameHour, 12);
    EXPECT_EQ(player.WeekDayName, QStringLiteral("Воскресенье"));
    EXPECT_EQ(player.MapFolder, QStringLiteral("home"));
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(catalog.PrikormkaCatalog[k].Name, Text(120 + k)) << k;
        EXPECT_EQ(catalog.PrikormkaCatalog[k].Price, 8) << k;
    }
    EXPECT_EQ(config.BiteRarity, 18);
}

// The licences of the shipped world, as an angler reads their names: the sturgeon licence covers
// every sturgeon, the salmon and whitefish one the salmonids listed with their kin, and a common
// fish needs none.
TEST_F(ShippedStartup, EachLicensedSpeciesIsOnTheLicenceOfItsKind) {
    const struct {
        const char* species;
        int licence;
    } cases[] = {
        {"sterlad", 3},  {"sterlad sibirskaya", 3}, {"osetr", 3}, {"osetr vostochnosibirsky", 3}, {"beluga", 3},
        {"sevruga", 3},  {"ship", 3},               {"taimen", 2}, {"lenok", 2}, {"harius", 2}, {"harius sibirsky", 2},
        {"omul", 2},     {"omul baikalsky", 2},     {"nelma", 2}, {"sudak", 1}, {"som", 1},    {"sazan", 1},
        {"plotva", 0},   {"karas", 0},              {"okun", 0},  {"shuka", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LicenceOfSpecies(QString::fromUtf8(c.species)), c.licence) << c.species;
}
