// The bundled world's economy, measured by the economy tool's player on the game's own rules: a
// short fixed-seed run at the home pond, one game day at each of its locations with the first
// outfit. The tool itself runs several seeds over longer stretches (README, "For developers").
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include "Economy.h"
#include "platform/Paths.h"
#include "state/GameState.h"
#include "support/TestSupport.h"

namespace {

// One working copy of the program folder and its prices for the suite: the copy and the load are
// the slow part of a run.
class EconomyGoals : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const QString game = QStringLiteral(SW_GAME_DIR);
        if (!QFileInfo::exists(game + QStringLiteral("/config.cfg"))) return;
        copy_ = new QTemporaryDir;
        if (!copy_->isValid() || !sw::test::mirrorProgramFolder(game, copy_->path())) return;
        const QString previous = sw::programFolder();
        prices_ = sw::economy::ReadWorldPrices(copy_->path());
        homeLocations_ = sw::economy::LocationsOf(QStringLiteral("home"));
        sw::setProgramFolder(previous);
        sw::resetGameState();
        ready_ = true;
    }
    static void TearDownTestSuite() {
        delete copy_;
        copy_ = nullptr;
        ready_ = false;
    }
    void SetUp() override {
        if (!ready_) GTEST_SKIP() << "the program folder has not been built (target gamedata)";
        previous_ = sw::programFolder();
    }
    void TearDown() override {
        if (!previous_.isNull()) sw::setProgramFolder(previous_);
        sw::resetGameState();
    }

    static sw::economy::RunSetup setup(std::int32_t location, double days) {
        sw::economy::RunSetup s;
        s.programFolder = copy_->path();
        s.location = location;
        s.gameDays = days;
        s.seed = 11;
        return s;
    }

    static inline QTemporaryDir* copy_ = nullptr;
    static inline sw::economy::WorldPrices prices_;
    static inline std::vector<std::int32_t> homeLocations_;
    static inline bool ready_ = false;
    QString previous_;
};

// A careful player with the first outfit earns at the fish buyer at least twice a day's food,
// and with what the outfit left he can pay for the cheapest voucher and its fare within one
// game day, wherever at the home pond he fishes. The goals' prices: a day's satiety at the
// grocery's best rate, and the cheapest day's voucher with its fare at a base that is not the
// player's own house.
TEST_F(EconomyGoals, TheHomePondPaysANewPlayersWayWithinADay) {
    EXPECT_EQ(prices_.satietyPerDay, 120);
    EXPECT_GT(prices_.foodPerDay, 0);
    EXPECT_NE(prices_.voucherBase, QStringLiteral("home"));
    EXPECT_NE(prices_.voucherBase, QStringLiteral("kashirka"));
    EXPECT_GT(prices_.voucher, 0);
    ASSERT_FALSE(homeLocations_.empty());
    for (std::int32_t location : homeLocations_) {
        SCOPED_TRACE(location);
        const sw::economy::RunResult r = sw::economy::Run(setup(location, 1.0));
        EXPECT_GT(r.moneyAfterOutfit, 0);
        EXPECT_GT(r.landed, 0);
        EXPECT_GE(r.soldPerDay(), 2 * prices_.foodPerDay);
        ASSERT_TRUE(r.hoursToVoucher.has_value()) << "sold " << r.sold << " $ in " << r.gameHours << " h";
        EXPECT_LE(*r.hoursToVoucher, 24.0);
    }
}

// The measure is a measure: the same seed plays the same game.
TEST_F(EconomyGoals, ARunRepeatsForItsSeed) {
    const sw::economy::RunResult a = sw::economy::Run(setup(1, 0.1));
    const sw::economy::RunResult b = sw::economy::Run(setup(1, 0.1));
    // Two runs that hook nothing would agree without proving anything.
    ASSERT_GT(a.hooked, 0);
    EXPECT_EQ(a.hooked, b.hooked);
    EXPECT_EQ(a.landed, b.landed);
    EXPECT_EQ(a.sold, b.sold);
    EXPECT_EQ(a.hoursToVoucher, b.hoursToVoucher);
}

}  // namespace
