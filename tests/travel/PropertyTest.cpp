// What the player buys: licences with their countdown, the rare-species licence, cars, the
// weekly tour, houses and club membership; and the trip offer that the tour sells.
#include "TravelFixture.h"

#include "records/ClassSpin.h"
#include "travel/Cars.h"
#include "travel/Clubs.h"
#include "travel/Licences.h"
#include "travel/RealEstate.h"
#include "travel/StayExpiry.h"
#include "world/GameClock.h"
#include "world/TripOffer.h"

namespace travel {
namespace {

class PropertyTest : public TravelTest {
protected:
    PropertyTest() {
        auto& g = sw::gs();
        g.Licences[1] = {QStringLiteral("lic1"), 150, 3, QStringLiteral("Вылов-судака-и-сома"), QStringLiteral("sudak,som"), 1};
        g.Licences[2] = {QStringLiteral("lic2"), 400, 7, QStringLiteral("Вылов-тайменя"), QStringLiteral("taimen"), 5};
        g.Licences[3] = {QStringLiteral("lic3"), 1000, 3, QStringLiteral("Вылов-белуги"), QStringLiteral("beluga"), 10};
        g.GameHour = 12;
        g.WeekDayName = QStringLiteral("Среда");
        g.Satiety = 80;
    }
    void fullHour() {
        sw::gs().GameMinute = 50;
        GameFunc::ClockTick();
    }
};

TEST_F(PropertyTest, LicencesByLevelAndMoneyAddUpAndCountDown) {
    auto& g = sw::gs();
    g.Level = 4;
    g.Money = 10000;
    Licence::Buy(2);
    EXPECT_EQ(lastDialog(), QStringLiteral("T408"));
    EXPECT_EQ(g.LicenceHours[2], 0);
    g.Level = 5;
    g.Money = 399;
    Licence::Buy(2);
    EXPECT_EQ(lastDialog(), QStringLiteral("T23"));
    g.Money = 800;
    Licence::Buy(2);
    Licence::Buy(2);
    EXPECT_EQ(g.LicenceHours[2], 2 * 7 * 24);
    EXPECT_EQ(g.Money, 0);
    EXPECT_EQ(lastDialog(), QStringLiteral("T406 t401 T407 7 T404"));

    g.LicenceHours[1] = 1;
    fullHour();
    EXPECT_EQ(g.LicenceHours[1], 0);
    EXPECT_EQ(g.LicenceHours[2], 2 * 7 * 24 - 1);
    EXPECT_EQ(g.LicenceHours[3], 0);
    EXPECT_EQ(Licence::HeldLine(2), QStringLiteral("T401 t409 - 335 t382"));
    EXPECT_EQ(Licence::HeldLine(3), QStringLiteral("T402 t409 - t410"));

    const Licence::Info i = Licence::Describe(1);
    EXPECT_EQ(i.price, QStringLiteral("T29: 150 y.e."));
    EXPECT_EQ(i.duration, QStringLiteral("T403: 3 T404"));
    EXPECT_EQ(i.level, QStringLiteral("T164: 1"));
    EXPECT_EQ(i.description, QStringLiteral("Вылов судака и сома"));
}

TEST_F(PropertyTest, TheRareSpeciesLicenceIsKeptAndNotSoldTwice) {
    auto& g = sw::gs();
    g.Money = 499;
    Licence::BuyRare(Licence::kRareOfficePrice);
    EXPECT_EQ(lastDialog(), QStringLiteral("T23"));
    EXPECT_FALSE(g.HasRareLicence);
    g.Money = 750;
    Licence::BuyRare(Licence::kRareOfficePrice);
    EXPECT_EQ(lastDialog(), QStringLiteral("T307"));
    EXPECT_TRUE(g.HasRareLicence);
    Licence::BuyRare(Licence::kRareBarPrice);
    EXPECT_EQ(lastDialog(), QStringLiteral("T306"));
    EXPECT_EQ(g.Money, 250);
}

TEST_F(PropertyTest, StayRunsOutAwayFromHomeAndSendsThePlayerHome) {
    SW_NEEDS_BUILT_GAME();
    auto& g = sw::gs();
    g.CurrentMap.LoadMap(QStringLiteral("veshenskaya"));
    g.StayHoursLeft = 2;
    fullHour();
    EXPECT_EQ(g.StayHoursLeft, 1);
    EXPECT_FALSE(g.CheckShown);
    // Neither on the road nor at home does the stay run down.
    g.IsTravelling = true;
    fullHour();
    EXPECT_EQ(g.StayHoursLeft, 1);
    g.IsTravelling = false;
    fullHour();
    EXPECT_EQ(g.StayHoursLeft, 0);
    EXPECT_TRUE(g.CheckShown);
    EXPECT_TRUE(g.CheckTimerEnabled);

    g.Spins.push_back(ClassSpin());
    g.SpinCount = 1;
    g.Spins[1].SpInWater = true;
    g.CurSpin = 1;
    g.AtLocation = true;
    g.SpeenPic[1].Visible = true;
    g.SpeenPic[1].Tag = 1;
    g.WebFeedOn = false;
    StayExpiry::CancelButtonClick();
    EXPECT_FALSE(g.CheckShown);
    EXPECT_FALSE(g.CheckTimerEnabled);
    EXPECT_FALSE(g.AtLocation);
    EXPECT_EQ(g.CurSpin, 0);
    EXPECT_FALSE(g.Spins[1].SpInWater);
    EXPECT_FALSE(g.SpeenPic[1].Visible);
    EXPECT_EQ(g.MapFolder, QStringLiteral("home"));
    fullHour();
    EXPECT_EQ(g.StayHoursLeft, 0);
    EXPECT_FALSE(g.CheckShown);
}

TEST_F(PropertyTest, CarsReplaceEachOtherAndTheOwnedClassIsNotSoldAgain) {
    auto& g = sw::gs();
    g.Money = 1499;
    Cars::Buy(1);
    EXPECT_EQ(lastDialog(), QStringLiteral("T23"));
    EXPECT_TRUE(g.CarClass.isEmpty());
    g.Money = 81500;
    Cars::Buy(1);
    EXPECT_EQ(g.CarClass, QStringLiteral("bad"));
    EXPECT_EQ(lastDialog(), QStringLiteral("T383"));
    Cars::Buy(1);
    EXPECT_EQ(g.Money, 80000);
    Cars::Buy(3);
    EXPECT_EQ(g.CarClass, QStringLiteral("super"));
    EXPECT_EQ(g.Money, 0);
    EXPECT_EQ(Cars::Picture(), QStringLiteral("\\images\\pic\\car_super.gif"));
    EXPECT_EQ(Cars::Hint(2), QStringLiteral("T370 - 12000 y.e."));
}

TEST_F(PropertyTest, TheWeeklyOfferIsDrawnWhole) {
    auto& g = sw::gs();
    script({0.6, 0.0, 0.5, 0.99});
    GameFunc::MakeTripOffer();
    EXPECT_EQ(g.TripOfferBase, QStringLiteral("Река Пахра"));
    EXPECT_EQ(g.TripOfferText, QStringLiteral("Пахра"));
    EXPECT_EQ(g.TripOfferDays, 3);
    EXPECT_EQ(g.TripOfferPrice, 112);
    EXPECT_EQ(g.TripOfferTransport, QStringLiteral("plane"));

    // A region without a base: the former offer stays, every field of it.
    g.Regions[2].MapCount = 0;
    script({0.6, 0.0, 0.0, 0.0});
    GameFunc::MakeTripOffer();
    EXPECT_EQ(g.TripOfferBase, QStringLiteral("Река Пахра"));
    EXPECT_EQ(g.TripOfferDays, 3);
    EXPECT_EQ(g.TripOfferTransport, QStringLiteral("plane"));
    g.Regions[2].MapCount = 1;

    sw::setRandomSource(std::make_unique<sw::SeededRandom>(5));
    int trains = 0;
    for (int i = 0; i < 600; ++i) {
        GameFunc::MakeTripOffer();
        ASSERT_GE(g.TripOfferDays, 1);
        ASSERT_LE(g.TripOfferDays, 5);
        const int dayPrice = g.TripOfferBase == u"Река Пахра" ? 75 : g.TripOfferBase == u"Станица Вёшенская" ? 1234 : g.TripOfferBase == u"Река Глубокая" ? 70 : 20;
        ASSERT_LE(g.TripOfferPrice, dayPrice * 2.5);
        if (g.TripOfferTransport == u"train") ++trains;
    }
    EXPECT_GT(trains, 340);
    EXPECT_LT(trains, 460);
}

TEST_F(PropertyTest, TourIsPaidOnceAndStartsTheStay) {
    auto& g = sw::gs();
    g.TripOfferBase = QStringLiteral("РЕКА ПАХРА");
    g.TripOfferText = QStringLiteral("Пахра");
    g.TripOfferDays = 3;
    g.TripOfferPrice = 112;
    g.TripOfferTransport = QStringLiteral("plane");
    const Tour::Lines l = Tour::Describe();
    EXPECT_EQ(l.transport, QStringLiteral("T389: самолет"));
    EXPECT_EQ(l.price, QStringLiteral("T29: 112 y.e"));
    EXPECT_EQ(l.days, QStringLiteral("T388: 3"));

    g.Money = 111;
    EXPECT_FALSE(Tour::Buy());
    EXPECT_EQ(lastDialog(), QStringLiteral("T23"));
    g.Money = 500;
    g.TripOfferBase = QStringLiteral("Атлантида");
    EXPECT_FALSE(Tour::Buy());
    EXPECT_EQ(g.Money, 500);
    EXPECT_FALSE(g.TripIsTour);

    if (!useBuiltGame()) GTEST_SKIP() << "the program folder has not been built (target gamedata)";
    g.TripOfferBase = QStringLiteral("река пахра");
    g.TicketStatus = QStringLiteral("black");
    EXPECT_TRUE(Tour::Buy());
    EXPECT_EQ(g.Money, 500 - 112);
    EXPECT_EQ(g.MapFolder, QStringLiteral("pahra"));
    EXPECT_EQ(g.StayHoursLeft, 72);
    EXPECT_EQ(g.TicketStatus, QStringLiteral("license"));
    EXPECT_FALSE(g.TripIsTour);
    EXPECT_TRUE(g.IsTravelling);

    // A tour home is the trip home, paid once; the next transport choice is no tour.
    g.TripOfferBase = QStringLiteral("Домашний пруд");
    g.TripOfferPrice = 30;
    EXPECT_TRUE(Tour::Buy());
    EXPECT_EQ(g.Money, 500 - 112 - 30);
    EXPECT_EQ(g.StayHoursLeft, 10000);
    EXPECT_FALSE(g.TripIsTour);
    EXPECT_FALSE(g.TripToOwnHouse);
}

TEST_F(PropertyTest, HousesAreBoughtOncePerBaseSoldAtTheirPriceAndListed) {
    auto& g = sw::gs();
    const struct { const char* sys; const char* name; int rating; } bases[] = {
        {"veshenskaya", "Вёшенская", 3}, {"pahra", "Пахра", 1}, {"kanal", "Канал", 2}};
    g.CurrentMap.MapSysName = QStringLiteral("veshenskaya");
    g.CurrentMap.MapName = QStringLiteral("Вёшенская");
    g.CurrentMap.MapRating = 3;
    EXPECT_EQ(RealEstate::HousePrice(), 60000);
    EXPECT_EQ(RealEstate::OfferLine(), QStringLiteral("T370 - 60000 $"));
    g.Money = 200000;
    for (const auto& b : bases) {
        g.CurrentMap.MapSysName = QString::fromUtf8(b.sys);
        g.CurrentMap.MapName = QString::fromUtf8(b.name);
        g.CurrentMap.MapRating = b.rating;
        RealEstate::Buy();
        EXPECT_EQ(lastDialog(), QStringLiteral("T371"));
    }
    EXPECT_EQ(g.Money, 200000 - 120000);
    // A second house here: refused, but the money test comes first.
    RealEstate::Buy();
    EXPECT_EQ(lastDialog(), QStringLiteral("T372"));
    g.Money = 100;
    RealEstate::Buy();
    EXPECT_EQ(lastDialog(), QStringLiteral("T23"));
    ASSERT_EQ(g.HouseCount, 3);

    g.CurrentMap.MapRating = 9;  // the sale refunds what was paid
    ASSERT_TRUE(RealEstate::Sell(1));
    EXPECT_EQ(g.Money, 100 + 60000);
    EXPECT_EQ(RealEstate::Open(), (QStringList{QStringLiteral("Канал"), QStringLiteral("Пахра")}));
    EXPECT_EQ(RealEstate::PriceLine(1), QStringLiteral("T374: 40000 $"));
    EXPECT_FALSE(RealEstate::Sell(3));
    ASSERT_TRUE(RealEstate::Sell(2));
    ASSERT_TRUE(RealEstate::Sell(1));
    EXPECT_EQ(g.HouseCount, 0);
    EXPECT_EQ(g.Houses.size(), 1u);
    EXPECT_TRUE(RealEstate::Open().isEmpty());
    EXPECT_EQ(lastDialog(), QStringLiteral("T390"));
}

TEST_F(PropertyTest, ClubsTakePlayersByLevelAndWins) {
    auto& g = sw::gs();
    struct { int level, wins; int row; const char* answer; const char* key; } steps[] = {
        {25, 10, 1, "T408", ""},
        {26, 5, 1, "T425", ""},
        {20, 3, 2, "T417 T413", "sport fishing"},
        {20, 3, 3, "T418", "sport fishing"},
        {20, 3, 2, "T419", "sport fishing"},
        {26, 6, 1, "T417 T412", "kelvarro"},
    };
    for (const auto& s : steps) {
        g.Level = s.level;
        g.TournamentWins = s.wins;
        Clubs::Join(s.row);
        EXPECT_EQ(lastDialog(), QString::fromLatin1(s.answer)) << s.level << "/" << s.wins << " row " << s.row;
        EXPECT_EQ(g.ClubKey, QString::fromLatin1(s.key));
    }
    EXPECT_EQ(g.ClubShopDiscount, 30);
    EXPECT_EQ(g.ClubTripDiscount, 35);
    EXPECT_EQ(g.ClubLevel, 26);
    EXPECT_EQ(g.ClubValue, 100);

    // A member of a lower club moves up.
    g.ClubKey = QStringLiteral("fisher");
    g.Level = 20;
    g.TournamentWins = 3;
    Clubs::Join(2);
    EXPECT_EQ(g.ClubKey, QStringLiteral("sport fishing"));
    EXPECT_EQ(g.ClubShopDiscount, 15);
    EXPECT_EQ(g.ClubTripDiscount, 5);
    EXPECT_EQ(Clubs::Describe(3).level, QStringLiteral("T416: 12"));
    EXPECT_EQ(Clubs::Describe(3).wins, QStringLiteral("T424: 1"));
}

}  // namespace
}  // namespace travel
