// The bundled world's economy, measured by the economy tool's newcomer on the game's own rules:
// a short fixed-seed run at the home pond, one game day at each of its locations with the first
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

    static sw::economy::RunSetup setup(std::int32_t location, double days,
                                       sw::economy::Player player = sw::economy::Player::Newcomer) {
        sw::economy::RunSetup s;
        s.programFolder = copy_->path();
        s.location = location;
        s.gameDays = days;
        s.seed = 11;
        s.player = player;
        return s;
    }

    static inline QTemporaryDir* copy_ = nullptr;
    static inline sw::economy::WorldPrices prices_;
    static inline std::vector<std::int32_t> homeLocations_;
    static inline bool ready_ = false;
    QString previous_;
};

// What the fish buyer owes for a catch by the species' terms: Int(weight / price unit) x price
// for each fish at or above its sale weight, nothing for a lighter one.
double worth(const std::vector<sw::economy::Catch>& catches) {
    double owed = 0;
    for (const sw::economy::Catch& c : catches)
        if (c.weight >= c.saleWeight && c.priceUnit > 0) owed += (c.weight / c.priceUnit) * c.price;
    return owed;
}

// A newcomer with the first outfit, wherever at the home pond he fishes for a game day: the fish
// buyer pays him what his catch is worth, and that is at least twice a day's food at the
// grocery's best rate; and from a purse that cannot pay the cheapest voucher with its fare at a
// base that is not his own house (a day's food short of it), his catch pays for the trip, his
// food eaten, within the day.
TEST_F(EconomyGoals, TheHomePondPaysANewcomersWayWithinADay) {
    EXPECT_EQ(prices_.satietyPerDay, 120);
    EXPECT_GT(prices_.foodPerDay, 0);
    EXPECT_NE(prices_.voucherBase, QStringLiteral("home"));
    EXPECT_NE(prices_.voucherBase, QStringLiteral("kashirka"));
    EXPECT_GT(prices_.voucher, 0);
    const double purse = sw::economy::VoucherGoalPurse(prices_);
    ASSERT_LT(purse, prices_.voucherWithFare()) << "a purse that pays the trip already proves nothing";
    ASSERT_FALSE(homeLocations_.empty());
    for (std::int32_t location : homeLocations_) {
        SCOPED_TRACE(location);
        sw::economy::RunSetup s = setup(location, 1.0);
        s.moneyAfterOutfit = purse;
        const sw::economy::RunResult r = sw::economy::Run(s);
        EXPECT_EQ(r.moneyAfterOutfit, purse);
        ASSERT_GT(r.landed, 0);
        EXPECT_EQ(r.catches.size(), static_cast<std::size_t>(r.landed));
        EXPECT_EQ(r.sold, worth(r.catches));
        EXPECT_GE(r.soldPerDay(), 2 * prices_.foodPerDay);
        EXPECT_GT(r.food, 0) << "a day without a meal";
        ASSERT_TRUE(r.hoursToVoucher.has_value()) << "sold " << r.sold << " $, food " << r.food << " $";
        EXPECT_GT(*r.hoursToVoucher, 0.0);
        EXPECT_LE(*r.hoursToVoucher, 24.0);
    }
}

// The measure is a measure: the same seed plays the same game, for either player.
TEST_F(EconomyGoals, ARunRepeatsForItsSeed) {
    for (const sw::economy::Player player : {sw::economy::Player::Newcomer, sw::economy::Player::Careful}) {
        SCOPED_TRACE(static_cast<int>(player));
        const sw::economy::RunResult a = sw::economy::Run(setup(1, 0.2, player));
        const sw::economy::RunResult b = sw::economy::Run(setup(1, 0.2, player));
        // Two runs that hook nothing would agree without proving anything.
        ASSERT_GT(a.hooked, 0);
        EXPECT_EQ(a.hooked, b.hooked);
        EXPECT_EQ(a.landed, b.landed);
        EXPECT_EQ(a.sold, b.sold);
        EXPECT_EQ(a.fishingHours, b.fishingHours);
        EXPECT_EQ(a.hoursToVoucher, b.hoursToVoucher);
    }
}

}  // namespace
