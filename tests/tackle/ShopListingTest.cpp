// The shop's lists, prices, details and purchases.
#include "ShopFixture.h"

#include "state/MapState.h"
#include "state/PlayerState.h"
#include "state/TackleState.h"
#include "state/TravelState.h"
#include "tackle/Shop.h"

using namespace ShopLogic;

namespace shop_test {

namespace {
// Only each row's visible text is kept, so a listing can be compared with a QStringList.
QStringList texts(const std::vector<ShopRow>& rows) {
    QStringList t;
    for (const auto& r : rows) t << r.text;
    return t;
}
}  // namespace

// In every case bambuk and fox are listed. diamond40 is added only for "sport fishing" and
// diamond100 only for "kelvarro", and neither cardiff rod is listed in any case. An empty club key
// behaves like "fisher".
TEST_F(ShopTest, RodListFollowsTheClubRules) {
    for (const char* n : {"bambuk", "cardiff110", "diamond40", "cardiff66", "diamond100", "fox"})
        addRodRow(QString::fromLatin1(n), 100, 1000);
    struct Case {
        const char* club;
        QStringList expected;
    };
    const Case cases[] = {
        {"", {"bambuk", "fox"}},
        {"fisher", {"bambuk", "fox"}},
        {"sport fishing", {"bambuk", "diamond40", "fox"}},
        {"kelvarro", {"bambuk", "diamond100", "fox"}},
        {"Kelvarro", {"bambuk", "fox"}},  // the club keys compare exactly
    };
    for (const auto& c : cases) {
        sw::travelState().ClubKey = QString::fromLatin1(c.club);
        EXPECT_EQ(texts(Listing(QStringLiteral("speen"))), c.expected) << c.club;
    }
}

TEST_F(ShopTest, CategoriesListTheirRowsInOrder) {
    addLineRow(3, 6, 100);
    addLineRow(3, 9, 150);
    addHookRow(QStringLiteral("hook 12"), 4, 30, 10);
    addProfitRow(QStringLiteral("Червь"), QStringLiteral("cherv"), QStringLiteral("profit"), 5);
    addProfitRow(QStringLiteral("Колебалка"), QStringLiteral("kol"), QStringLiteral("blesna"), 12);
    addProfitRow(QStringLiteral("Виброхвост"), QStringLiteral("vib"), QStringLiteral("vibro"), 12);
    addProfitRow(QStringLiteral("Крэнк"), QStringLiteral("krenk"), QStringLiteral("vobler"), 30);
    addAromatRow(QStringLiteral("Анис"), 5);
    addReelRow(QStringLiteral("neva1000"), 25, 20, 1, 400);

    // Line rows show their strength followed by a no-break space and "кг", so two lines of the
    // same strength give the same text.
    EXPECT_EQ(texts(Listing(QStringLiteral("leska"))), (QStringList{"3\u00a0кг", "3\u00a0кг"}));
    EXPECT_EQ(ListingPicture(QStringLiteral("leska")), QStringLiteral("\\images\\pic\\leska.jpg"));
    EXPECT_EQ(texts(Listing(QStringLiteral("hook"))), QStringList{"hook 12"});
    // A "vibro" lure is never sold.
    EXPECT_EQ(texts(Listing(QStringLiteral("bles"))), (QStringList{"Колебалка", "Крэнк"}));
    // The 8 rows are the one bait, the six fixture bases with the t127 prefix, then the aroma with
    // the "t251:" prefix.
    const QStringList prof = texts(Listing(QStringLiteral("prof")));
    ASSERT_EQ(prof.size(), 8);
    EXPECT_EQ(prof[0], QStringLiteral("Червь"));
    EXPECT_EQ(prof[1], QStringLiteral("t127 Base1"));
    EXPECT_EQ(prof[7], QStringLiteral("t251:Анис"));
    // Reel rows come first, followed by the six fixed accessories: three single items and then
    // three echo sounders with the t138 prefix.
    EXPECT_EQ(texts(Listing(QStringLiteral("akses"))),
              (QStringList{"neva1000", "t319", "t88", "t359", "t138 depth scan", "t138 waterscan", "t138 fishfinder"}));
    // An unknown category gives an empty listing.
    EXPECT_TRUE(Listing(QStringLiteral("nothing")).empty());
}

// Every case fits catalogue × market / 100 × (100 − discount) / 100 with the fraction dropped, for
// example 200 × 1.5 × 0.7 = 210.
TEST_F(ShopTest, PriceFormula) {
    struct Case {
        int market, discount, catalogue;
        std::int64_t price;
    };
    const Case cases[] = {
        {150, 30, 200, 210}, {80, 0, 125, 100}, {100, 0, 20, 20}, {100, 10, 25, 22},  // 22.5 rounds down
        {133, 0, 3, 3},                                                               // 3.99 rounds down
    };
    for (const auto& c : cases) {
        sw::mapState().CurrentMap.MapMarketPrice = c.market;
        sw::travelState().ClubShopDiscount = c.discount;
        EXPECT_EQ(MarketPrice(c.catalogue), c.price) << c.market << " " << c.discount << " " << c.catalogue;
    }
    // Baits, groundbait bases, aromas and the fixed items ignore the market and the club.
    sw::mapState().CurrentMap.MapMarketPrice = 200;
    sw::travelState().ClubShopDiscount = 50;
    addProfitRow(QStringLiteral("Червь"), QStringLiteral("cherv"), QStringLiteral("profit"), 5);
    addAromatRow(QStringLiteral("Анис"), 7);
    const auto prof = Listing(QStringLiteral("prof"));
    // The bait stays at 5, the base at 8 and the aroma at 7, despite market 200 and discount 50.
    EXPECT_EQ(Price(prof[0]), 5);
    EXPECT_EQ(Price(prof[1]), 8);
    EXPECT_EQ(Price(prof.back()), 7);
    const auto akses = Listing(QStringLiteral("akses"));
    // With no reel row in this test, akses[0] to akses[5] are the six fixed items at these prices.
    const std::int64_t fixed[] = {125, 15, 300, 500, 1000, 5000};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Price(akses[static_cast<std::size_t>(i)]), fixed[i]) << i;
}

TEST_F(ShopTest, DetailsOfEachKind) {
    addRodRow(QStringLiteral("bambuk"), 20, 1500);
    addLineRow(3, 6, 100);
    addHookRow(QStringLiteral("hook12"), 7, 30, 10);
    addReelRow(QStringLiteral("neva"), 25, 20, 4, 400);
    const auto r = DetailsOf(Listing(QStringLiteral("speen"))[0]);
    EXPECT_EQ(r.picture, QStringLiteral("\\images\\dev\\sp_bambuk.jpg"));
    EXPECT_EQ(r.info1, QStringLiteral("T29: 20$"));
    // A load of 1500 is shown as "1,5", with a comma as the decimal mark.
    EXPECT_EQ(r.info3, QStringLiteral("T31 1,5\u00a0T32"));
    const auto l = DetailsOf(Listing(QStringLiteral("leska"))[0]);
    // No picture is set for a line, so the listing's line picture stays on screen.
    EXPECT_FALSE(l.pictureSet);  // the line picture of the listing stays
    EXPECT_EQ(l.info3, QStringLiteral("T34 100\u00a0T33"));
    const auto h = DetailsOf(Listing(QStringLiteral("hook"))[0]);
    EXPECT_EQ(h.info1, QStringLiteral("T29: 7\u00a0$"));
    EXPECT_EQ(h.info3, QStringLiteral("T35: 10"));
    const auto akses = Listing(QStringLiteral("akses"));
    const auto reel = DetailsOf(akses[0]);
    EXPECT_EQ(reel.picture, QStringLiteral("\\images\\dev\\kt_neva.jpg"));
    EXPECT_EQ(reel.info3, QStringLiteral("T36: 4"));
    const auto echo = DetailsOf(akses.back());
    EXPECT_EQ(echo.picture, QStringLiteral("\\images\\dev\\ec_fishfinder.gif"));
    EXPECT_EQ(echo.info1, QStringLiteral("T29: 5000\u00a0$"));
    EXPECT_FALSE(echo.info2Set);
    // A reel's bearings line must not stay under the accessory clicked after it.
    for (std::size_t i = 1; i < akses.size(); ++i) {
        const auto a = DetailsOf(akses[i]);
        EXPECT_TRUE(a.info3Set) << a.picture.toStdString();
        EXPECT_TRUE(a.info3.isEmpty()) << a.picture.toStdString();
    }
}

// Rows are bought through the catalogue row they were made from, so look-alike rows, names
// with blanks and a reel whose name ends like an echo sounder buy what they show.
TEST_F(ShopTest, EachRowBuysItsOwnCatalogueRow) {
    addLineRow(3, 6, 100);
    addLineRow(3, 9, 150);
    addReelRow(QStringLiteral("super depth scan"), 40, 20, 1, 400);
    sw::setMoney(1000);
    const auto lines = Listing(QStringLiteral("leska"));
    // The 150 m line costs 9, so the money goes from 1000 to 991.
    ASSERT_EQ(Buy(lines[1]), Outcome::Bought);
    EXPECT_EQ(sw::tackleState().Lines[1].Length, 150);
    EXPECT_EQ(sw::playerState().Money, 991);
    const auto akses = Listing(QStringLiteral("akses"));
    // The reel costs 40, which leaves 951. It is counted as a reel even though its name ends in
    // "depth scan".
    ASSERT_EQ(Buy(akses[0]), Outcome::Bought);
    EXPECT_EQ(sw::tackleState().ReelCount, 1);
    EXPECT_EQ(sw::tackleState().EchoSounderCount, 0);
    EXPECT_EQ(sw::playerState().Money, 951);
}

TEST_F(ShopTest, PurchaseOutcomes) {
    auto& map = sw::mapState();
    auto& player = sw::playerState();
    auto& tackle = sw::tackleState();
    addRodRow(QStringLiteral("bambuk"), 20, 1500);
    // Quality 50 halves the bought rod's load from 1500 to 750.
    map.CurrentMap.MapEQuality = 50;
    sw::setMoney(20);  // exactly the price buys
    const auto rodRow = Listing(QStringLiteral("speen"))[0];
    EXPECT_EQ(Buy(rodRow), Outcome::Bought);
    EXPECT_EQ(player.Money, 0);
    ASSERT_EQ(tackle.SpinCount, 1);
    EXPECT_EQ(tackle.Spins[1].SpName, QStringLiteral("bambuk"));
    EXPECT_EQ(tackle.Spins[1].SpWeight, 750);
    EXPECT_GE(tackle.Spins[1].SpSN, 10000000);
    // A new rod has no line, hook, reel or bait on it, so the sum of those four serials is 0.
    EXPECT_EQ(tackle.Spins[1].SpLeska + tackle.Spins[1].SpHook + tackle.Spins[1].SpKatushka +
                  tackle.Spins[1].SpProfit,
              0);
    // Buying a rod leaves the current rod choice at 0.
    EXPECT_EQ(tackle.CurSpin, 0);
    ASSERT_EQ(ui->sounds.size(), 1);
    EXPECT_TRUE(ui->sounds[0].endsWith(QStringLiteral("buy.wav")));

    // The money is now 0, so a second buy fails and no rod is added.
    EXPECT_EQ(Buy(rodRow), Outcome::TooLittleMoney);
    EXPECT_EQ(tackle.SpinCount, 1);
    EXPECT_EQ(StatusText(Outcome::TooLittleMoney), QStringLiteral("T23"));

    sw::setMoney(1000);
    const auto akses = Listing(QStringLiteral("akses"));
    EXPECT_EQ(Buy(akses[1]), Outcome::Bought);  // landing net
    EXPECT_TRUE(tackle.HasLandingNet);
    EXPECT_EQ(Buy(akses[1]), Outcome::AlreadyOwned);
    // The landing net costs 15 and the second attempt charges nothing, so the money ends at 985.
    EXPECT_EQ(player.Money, 985);
    sw::setMoney(1000);
    EXPECT_EQ(Buy(akses[3]), Outcome::Bought);  // depth scan, twice
    // An echo sounder can be bought again: two cost 2 × 500 = 1000, both are stored, and the
    // current one stays at 0.
    EXPECT_EQ(Buy(akses[3]), Outcome::Bought);
    EXPECT_EQ(tackle.EchoSounderCount, 2);
    EXPECT_EQ(tackle.EchoSounders[2], QStringLiteral("depth scan"));
    EXPECT_EQ(player.Money, 0);
    EXPECT_EQ(tackle.CurEchoSounder, 0);
}

TEST_F(ShopTest, BoughtRecordsAreScaledCopies) {
    auto& player = sw::playerState();
    auto& map = sw::mapState();
    auto& tackle = sw::tackleState();
    sw::setMoney(1000);
    map.CurrentMap.MapEQuality = 50;
    map.CurrentMap.MapMarketPrice = 150;
    addLineRow(7, 10, 100);
    addHookRow(QStringLiteral("hook12"), 7, 7, 12);
    addReelRow(QStringLiteral("neva"), 25, 7, 4, 401);
    addProfitRow(QStringLiteral("Червь"), QStringLiteral("cherv"), QStringLiteral("profit"), 5);
    addProfitRow(QStringLiteral("Крэнк"), QStringLiteral("krenk"), QStringLiteral("vobler"), 30);
    addAromatRow(QStringLiteral("Анис"), 5);

    Buy(Listing(QStringLiteral("leska"))[0]);
    // At quality 50 the strength 7 becomes 3, that is 3.5 with the fraction dropped.
    EXPECT_EQ(tackle.Lines[1].Strength, 3);
    EXPECT_EQ(tackle.Lines[1].Price, 10);  // the catalogue price, not the 15 paid
    Buy(Listing(QStringLiteral("hook"))[0]);
    // The hook quality 7 also becomes 3, while the pieces stay at 12.
    EXPECT_EQ(tackle.Hooks[1].Quality, 3);
    EXPECT_EQ(tackle.Hooks[1].Pieces, 12);
    Buy(Listing(QStringLiteral("akses"))[0]);
    EXPECT_EQ(tackle.Reels[1].Quality, 3);
    // The resource 401 is halved to 200 and the speed setting starts at 0.
    EXPECT_EQ(tackle.Reels[1].Resource, 200);
    EXPECT_EQ(tackle.Reels[1].ShownValue, 4);
    EXPECT_EQ(tackle.Reels[1].SpeedSetting, 0);

    const auto prof = Listing(QStringLiteral("prof"));
    Buy(prof[0]);
    EXPECT_EQ(tackle.Profits[1].ProfitFishName, QStringLiteral("profit S"));
    // The bought bait's size is left empty.
    EXPECT_TRUE(tackle.Profits[1].ProfitSize.isEmpty());
    EXPECT_EQ(tackle.Profits[1].ProfitKolvo, 20);
    Buy(prof[2]);  // second base
    EXPECT_EQ(tackle.PrikormkaBases[1].SysName, QStringLiteral("oves"));
    // The bought base is stored with price 0.
    EXPECT_EQ(tackle.PrikormkaBases[1].Price, 0);
    Buy(prof.back());
    EXPECT_EQ(tackle.Aromats[1].Price, 5);
    EXPECT_EQ(tackle.Aromats[1].Uses, 5);

    const auto lure = Listing(QStringLiteral("bles"))[0];
    const double before = player.Money;
    // A lure first asks for a size and charges nothing.
    EXPECT_EQ(Buy(lure), Outcome::ChooseSize);
    EXPECT_EQ(player.Money, before);
    EXPECT_EQ(BuyLure(lure, QStringLiteral("b")), Outcome::Bought);
    EXPECT_EQ(tackle.Profits[tackle.ProfitCount].ProfitFishName, QStringLiteral("vobler b"));
    // The lure costs its catalogue 30 despite market 150, and the size letter ends up in its fish
    // name.
    EXPECT_EQ(player.Money, before - 30);
    sw::setMoney(29);
    // 29 is one short of 30, so the lure is not bought.
    EXPECT_EQ(BuyLure(lure, QStringLiteral("m")), Outcome::TooLittleMoney);
    EXPECT_EQ(MoneyText(), QStringLiteral("$29"));
}

}  // namespace shop_test
