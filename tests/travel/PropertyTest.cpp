// What the player buys: licences with their countdown, the rare-species licence, cars, the
// weekly tour, houses and club membership; and the trip offer that the tour sells.
#include "TravelFixture.h"

#include "records/ClassSpin.h"
#include "state/CatalogState.h"
#include "state/ClockState.h"
#include "state/MapState.h"
#include "state/PlayerState.h"
#include "state/SceneModelState.h"
#include "state/TackleState.h"
#include "state/TournamentState.h"
#include "state/TravelState.h"
#include "support/MoneyWatch.h"
#include "state/WorldState.h"
#include "travel/Cars.h"
#include "travel/Clubs.h"
#include "travel/Licences.h"
#include "travel/RealEstate.h"
#include "travel/StayExpiry.h"
#include "world/GameClock.h"
#include "world/TripOffer.h"

namespace travel {
namespace {

// Adds a three-licence catalogue and a Wednesday midday clock on top of TravelTest, whose
// constructor resets the whole game state first, so each test starts clean.
class PropertyTest : public TravelTest {
protected:
    PropertyTest() {
        auto& catalog = sw::catalogState();
        auto& player = sw::playerState();
        // Each licence row holds its code, price, days, a hyphenated description, the species and
        // the level needed. Licence 2 costs 400 for 7 days from level 5, and the first test
        // depends on those three numbers.
        catalog.Licences[1] = {QStringLiteral("lic1"),      150, 3, QStringLiteral("Вылов-судака-и-сома"),
                               QStringLiteral("sudak,som"), 1};
        catalog.Licences[2] = {QStringLiteral("lic2"),   400, 7, QStringLiteral("Вылов-тайменя"),
                               QStringLiteral("taimen"), 5};
        catalog.Licences[3] = {QStringLiteral("lic3"),   1000, 3, QStringLiteral("Вылов-белуги"),
                               QStringLiteral("beluga"), 10};
        player.GameHour = 12;
        player.WeekDayName = QStringLiteral("Среда");
        player.Satiety = 80;
    }
    // With the minute at 50, the one ClockTick crosses into the next hour. Each call therefore
    // takes exactly one hour off the licence and stay countdowns, as the tests assert.
    void fullHour() {
        sw::playerState().GameMinute = 50;
        GameFunc::ClockTick();
    }
};

TEST_F(PropertyTest, LicencesByLevelAndMoneyAddUpAndCountDown) {
    auto& player = sw::playerState();
    auto& travelState = sw::travelState();
    player.Level = 4;
    sw::setMoney(10000);
    // Level 4 is one short of licence 2's level 5. The buy is refused with T408 and no hours are
    // granted, even though there is plenty of money.
    Licence::Buy(2);
    EXPECT_EQ(lastDialog(), QStringLiteral("T408"));
    EXPECT_EQ(travelState.LicenceHours[2], 0);
    player.Level = 5;
    // 399 is one below the 400 price. The level check now passes, so the refusal is T23.
    sw::setMoney(399);
    Licence::Buy(2);
    EXPECT_EQ(lastDialog(), QStringLiteral("T23"));
    sw::setMoney(800);
    // Two buys from 800 stack: each adds 7 × 24 = 168 hours, giving 336, and each takes 400,
    // leaving 0. The last reply names the 7 days.
    Licence::Buy(2);
    Licence::Buy(2);
    EXPECT_EQ(travelState.LicenceHours[2], 2 * 7 * 24);
    EXPECT_EQ(player.Money, 0);
    EXPECT_EQ(lastDialog(), QStringLiteral("T406 t401 T407 7\u00a0T404"));

    // Licence 1's single hour runs out on the next full hour. Licence 2 drops from 336 to 335, and
    // licence 3, never bought, stays at 0.
    travelState.LicenceHours[1] = 1;
    fullHour();
    EXPECT_EQ(travelState.LicenceHours[1], 0);
    EXPECT_EQ(travelState.LicenceHours[2], 2 * 7 * 24 - 1);
    EXPECT_EQ(travelState.LicenceHours[3], 0);
    // A held licence shows its hours left (335). A licence not held shows the t410 text in that
    // place.
    EXPECT_EQ(Licence::HeldLine(2), QStringLiteral("T401 t409 - 335\u00a0t382"));
    EXPECT_EQ(Licence::HeldLine(3), QStringLiteral("T402 t409 - t410"));

    // Describe puts each catalogue field behind its label text, and the hyphens in the stored
    // description come back as spaces.
    const Licence::Info i = Licence::Describe(1);
    EXPECT_EQ(i.price, QStringLiteral("T29: 150\u00a0y.e."));
    EXPECT_EQ(i.duration, QStringLiteral("T403: 3\u00a0T404"));
    EXPECT_EQ(i.level, QStringLiteral("T164: 1"));
    EXPECT_EQ(i.description, QStringLiteral("Вылов судака и сома"));
}

TEST_F(PropertyTest, TheRareSpeciesLicenceIsKeptAndNotSoldTwice) {
    auto& player = sw::playerState();
    auto& travelState = sw::travelState();
    // 499 is short of the office price, so nothing is bought and the flag stays off.
    sw::setMoney(499);
    Licence::BuyRare(Licence::kRareOfficePrice);
    EXPECT_EQ(lastDialog(), QStringLiteral("T23"));
    EXPECT_FALSE(travelState.HasRareLicence);
    // 750 less the office price leaves the 250 checked below, so that price is 500. The rare
    // licence is kept as a flag, not as an hour count.
    sw::setMoney(750);
    Licence::BuyRare(Licence::kRareOfficePrice);
    EXPECT_EQ(lastDialog(), QStringLiteral("T307"));
    EXPECT_TRUE(travelState.HasRareLicence);
    // A second purchase is refused with T306, even at the bar price, and takes no money.
    Licence::BuyRare(Licence::kRareBarPrice);
    EXPECT_EQ(lastDialog(), QStringLiteral("T306"));
    EXPECT_EQ(player.Money, 250);
}

TEST_F(PropertyTest, StayRunsOutAwayFromHomeAndSendsThePlayerHome) {
    // LoadMap reads the base from the built program folder, so without that folder the test is
    // skipped.
    SW_NEEDS_BUILT_GAME();
    auto& map = sw::mapState();
    auto& travelState = sw::travelState();
    auto& clock = sw::clockState();
    auto& tackle = sw::tackleState();
    auto& player = sw::playerState();
    auto& scene = sw::sceneModel();
    // Being at veshenskaya instead of home is what lets the stay count down.
    map.CurrentMap.LoadMap(QStringLiteral("veshenskaya"));
    travelState.StayHoursLeft = 2;
    fullHour();
    EXPECT_EQ(travelState.StayHoursLeft, 1);
    EXPECT_FALSE(travelState.CheckShown);
    // Neither on the road nor at home does the stay run down.
    clock.IsTravelling = true;
    fullHour();
    EXPECT_EQ(travelState.StayHoursLeft, 1);
    clock.IsTravelling = false;
    // The second hour away empties the stay, which raises the notice and starts its timer.
    fullHour();
    EXPECT_EQ(travelState.StayHoursLeft, 0);
    EXPECT_TRUE(travelState.CheckShown);
    EXPECT_TRUE(travelState.CheckTimerEnabled);

    // One rod goes in the water, with its picture shown and the player at the water, so the cancel
    // can be seen to undo all of it.
    tackle.Spins.push_back(ClassSpin());
    tackle.SpinCount = 1;
    tackle.Spins[1].SpInWater = true;
    tackle.CurSpin = 1;
    player.AtLocation = true;
    scene.SpeenPic[1].Visible = true;
    scene.SpeenPic[1].Tag = 1;
    player.WebFeedOn = false;
    // Dismissing the notice sends the player home at once: the rod comes out, its picture hides
    // and the current rod returns to 0.
    StayExpiry::CancelButtonClick();
    EXPECT_FALSE(travelState.CheckShown);
    EXPECT_FALSE(travelState.CheckTimerEnabled);
    EXPECT_FALSE(player.AtLocation);
    EXPECT_EQ(tackle.CurSpin, 0);
    EXPECT_FALSE(tackle.Spins[1].SpInWater);
    EXPECT_FALSE(scene.SpeenPic[1].Visible);
    EXPECT_EQ(player.MapFolder, QStringLiteral("home"));
    // At home the empty stay raises no second notice.
    fullHour();
    EXPECT_EQ(travelState.StayHoursLeft, 0);
    EXPECT_FALSE(travelState.CheckShown);
}

TEST_F(PropertyTest, CarsReplaceEachOtherAndTheOwnedClassIsNotSoldAgain) {
    auto& player = sw::playerState();
    auto& travelState = sw::travelState();
    // 1499 is one short of class 1, which costs 1500 (81500 falls to 80000 below).
    sw::setMoney(1499);
    Cars::Buy(1);
    EXPECT_EQ(lastDialog(), QStringLiteral("T23"));
    EXPECT_TRUE(travelState.CarClass.isEmpty());
    sw::setMoney(81500);
    Cars::Buy(1);
    EXPECT_EQ(travelState.CarClass, QStringLiteral("bad"));
    EXPECT_EQ(lastDialog(), QStringLiteral("T383"));
    // Buying the class already owned charges nothing, so the money stays at 80000.
    Cars::Buy(1);
    EXPECT_EQ(player.Money, 80000);
    // Class 3, "super", replaces the "bad" car for the remaining 80000.
    Cars::Buy(3);
    EXPECT_EQ(travelState.CarClass, QStringLiteral("super"));
    EXPECT_EQ(player.Money, 0);
    // The picture path is built from the owned class name. The hint for class 2 shows its price,
    // 12000.
    EXPECT_EQ(Cars::Picture(), QStringLiteral("\\images\\pic\\car_super.gif"));
    EXPECT_EQ(Cars::Hint(2), QStringLiteral("T370 - 12000\u00a0y.e."));
}

TEST_F(PropertyTest, TheWeeklyOfferIsDrawnWhole) {
    auto& tournament = sw::tournamentState();
    auto& world = sw::worldState();
    // Four scripted draws give moskva's only base, Пахра, for 3 days at a price of 112, by plane.
    script({0.6, 0.0, 0.5, 0.99});
    GameFunc::MakeTripOffer();
    EXPECT_EQ(tournament.TripOfferBase, QStringLiteral("Река Пахра"));
    EXPECT_EQ(tournament.TripOfferText, QStringLiteral("Пахра"));
    EXPECT_EQ(tournament.TripOfferDays, 3);
    EXPECT_EQ(tournament.TripOfferPrice, 112);
    EXPECT_EQ(tournament.TripOfferTransport, QStringLiteral("plane"));

    // A region without a base: the former offer stays, every field of it.
    world.Regions[2].MapCount = 0;
    // The 0.6 draw lands on region 2 again, but that region now has no base, so the offer keeps
    // its earlier values.
    script({0.6, 0.0, 0.0, 0.0});
    GameFunc::MakeTripOffer();
    EXPECT_EQ(tournament.TripOfferBase, QStringLiteral("Река Пахра"));
    EXPECT_EQ(tournament.TripOfferDays, 3);
    EXPECT_EQ(tournament.TripOfferTransport, QStringLiteral("plane"));
    world.Regions[2].MapCount = 1;

    // A seeded source makes all 600 draws repeatable, so the bounds below are checked against one
    // fixed sequence.
    sw::setRandomSource(std::make_unique<sw::SeededRandom>(5));
    int trains = 0;
    for (int i = 0; i < 600; ++i) {
        GameFunc::MakeTripOffer();
        ASSERT_GE(tournament.TripOfferDays, 1);
        ASSERT_LE(tournament.TripOfferDays, 5);
        // These are the day prices of the fixture's bases; the remaining one, Домашний пруд, costs
        // 20. An offer may reach at most 2.5 times its base's day price, which is 187.5 for Пахра.
        const int dayPrice = tournament.TripOfferBase == u"Река Пахра"          ? 75
                             : tournament.TripOfferBase == u"Станица Вёшенская" ? 1234
                             : tournament.TripOfferBase == u"Река Глубокая"     ? 70
                                                                                : 20;
        ASSERT_LE(tournament.TripOfferPrice, dayPrice * 2.5);
        if (tournament.TripOfferTransport == u"train") ++trains;
    }
    // Train offers must make up between 340 and 460 of the 600.
    EXPECT_GT(trains, 340);
    EXPECT_LT(trains, 460);
}

TEST_F(PropertyTest, TourIsPaidOnceAndStartsTheStay) {
    auto& tournament = sw::tournamentState();
    auto& player = sw::playerState();
    auto& travelState = sw::travelState();
    auto& clock = sw::clockState();
    // The upper-case base name here and the lower-case one before the successful buy below both
    // stand for Река Пахра.
    tournament.TripOfferBase = QStringLiteral("РЕКА ПАХРА");
    tournament.TripOfferText = QStringLiteral("Пахра");
    tournament.TripOfferDays = 3;
    tournament.TripOfferPrice = 112;
    tournament.TripOfferTransport = QStringLiteral("plane");
    const Tour::Lines l = Tour::Describe();
    EXPECT_EQ(l.transport, QStringLiteral("T389: самолет"));
    EXPECT_EQ(l.price, QStringLiteral("T29: 112\u00a0y.e"));
    EXPECT_EQ(l.days, QStringLiteral("T388: 3"));

    // 111 is one short of the 112 price.
    sw::setMoney(111);
    EXPECT_FALSE(Tour::Buy());
    EXPECT_EQ(lastDialog(), QStringLiteral("T23"));
    sw::setMoney(500);
    // No region lists this base. The buy is refused before any money moves, and no tour flag is
    // left set.
    tournament.TripOfferBase = QStringLiteral("Атлантида");
    EXPECT_FALSE(Tour::Buy());
    EXPECT_EQ(player.Money, 500);
    EXPECT_FALSE(travelState.TripIsTour);

    if (!useBuiltGame()) GTEST_SKIP() << "the program folder has not been built (target gamedata)";
    tournament.TripOfferBase = QStringLiteral("река пахра");
    // Buying the tour turns the black ticket status into license.
    travelState.TicketStatus = QStringLiteral("black");
    // MoneyWatch records every money change. A single entry of 388 shows the tour is charged
    // exactly once.
    const sw::test::MoneyWatch money;
    EXPECT_TRUE(Tour::Buy());
    EXPECT_EQ(player.Money, 500 - 112);
    EXPECT_EQ(money.seen, std::vector<double>{500 - 112});
    EXPECT_EQ(player.MapFolder, QStringLiteral("pahra"));
    // 3 days × 24 gives the 72-hour stay, and the journey is already under way.
    EXPECT_EQ(travelState.StayHoursLeft, 72);
    EXPECT_EQ(travelState.TicketStatus, QStringLiteral("license"));
    EXPECT_FALSE(travelState.TripIsTour);
    EXPECT_TRUE(clock.IsTravelling);

    // A tour home is the trip home, paid once; the next transport choice is no tour.
    tournament.TripOfferBase = QStringLiteral("Домашний пруд");
    tournament.TripOfferPrice = 30;
    EXPECT_TRUE(Tour::Buy());
    EXPECT_EQ(player.Money, 500 - 112 - 30);
    EXPECT_EQ(travelState.StayHoursLeft, 10000);
    EXPECT_FALSE(travelState.TripIsTour);
    EXPECT_FALSE(travelState.TripToOwnHouse);
}

TEST_F(PropertyTest, HousesAreBoughtOncePerBaseSoldAtTheirPriceAndListed) {
    auto& map = sw::mapState();
    auto& player = sw::playerState();
    auto& travelState = sw::travelState();
    // Price is rating × 20000, giving 60000, 20000 and 40000, or 120000 for all three houses.
    const struct { const char* sys; const char* name; int rating; } bases[] = {
        {"veshenskaya", "Вёшенская", 3}, {"pahra", "Пахра", 1}, {"kanal", "Канал", 2}};
    map.CurrentMap.MapSysName = QStringLiteral("veshenskaya");
    map.CurrentMap.MapName = QStringLiteral("Вёшенская");
    map.CurrentMap.MapRating = 3;
    EXPECT_EQ(RealEstate::HousePrice(), 60000);
    EXPECT_EQ(RealEstate::OfferLine(), QStringLiteral("T370 - 60000\u00a0$"));
    sw::setMoney(200000);
    for (const auto& b : bases) {
        map.CurrentMap.MapSysName = QString::fromUtf8(b.sys);
        map.CurrentMap.MapName = QString::fromUtf8(b.name);
        map.CurrentMap.MapRating = b.rating;
        // The current map decides which base the house belongs to, so each base gets its own
        // house.
        RealEstate::Buy();
        EXPECT_EQ(lastDialog(), QStringLiteral("T371"));
    }
    EXPECT_EQ(player.Money, 200000 - 120000);
    // A second house here: refused, but the money test comes first.
    RealEstate::Buy();
    EXPECT_EQ(lastDialog(), QStringLiteral("T372"));
    sw::setMoney(100);
    RealEstate::Buy();
    EXPECT_EQ(lastDialog(), QStringLiteral("T23"));
    ASSERT_EQ(travelState.HouseCount, 3);

    // Sale refunds the price paid: house 1 was bought for 60000 at rating 3, so the new rating of
    // 9 changes nothing.
    map.CurrentMap.MapRating = 9;  // the sale refunds what was paid
    ASSERT_TRUE(RealEstate::Sell(1));
    EXPECT_EQ(player.Money, 100 + 60000);
    // Removing house 1 moves the last house, Канал, into slot 1. Its line therefore shows 40000.
    EXPECT_EQ(RealEstate::Open(), (QStringList{QStringLiteral("Канал"), QStringLiteral("Пахра")}));
    EXPECT_EQ(RealEstate::PriceLine(1), QStringLiteral("T374: 40000\u00a0$"));
    // Only two houses remain, so slot 3 is refused.
    EXPECT_FALSE(RealEstate::Sell(3));
    ASSERT_TRUE(RealEstate::Sell(2));
    ASSERT_TRUE(RealEstate::Sell(1));
    EXPECT_EQ(travelState.HouseCount, 0);
    // Houses keeps its unused slot 0. With HouseCount at 0, the vector still has size 1.
    EXPECT_EQ(travelState.Houses.size(), 1u);
    EXPECT_TRUE(RealEstate::Open().isEmpty());
    // Opening an empty list shows the T390 reply.
    EXPECT_EQ(lastDialog(), QStringLiteral("T390"));
}

TEST_F(PropertyTest, ClubsTakePlayersByLevelAndWins) {
    auto& player = sw::playerState();
    auto& tournament = sw::tournamentState();
    auto& travelState = sw::travelState();
    // Each step sets the level and wins, joins a row, then checks the reply and the resulting key.
    // Row 1 refuses level 25 with 10 wins and level 26 with 5 wins, then takes level 26 with 6.
    // After row 2 is joined, asking for row 3 or for row 2 again gets a reply but leaves the key
    // unchanged.
    struct { int level, wins; int row; const char* answer; const char* key; } steps[] = {
        {25, 10, 1, "T408", ""},
        {26, 5, 1, "T425", ""},
        {20, 3, 2, "T417 T413", "sport fishing"},
        {20, 3, 3, "T418", "sport fishing"},
        {20, 3, 2, "T419", "sport fishing"},
        {26, 6, 1, "T417 T412", "kelvarro"},
    };
    for (const auto& s : steps) {
        player.Level = s.level;
        tournament.TournamentWins = s.wins;
        Clubs::Join(s.row);
        EXPECT_EQ(lastDialog(), QString::fromLatin1(s.answer)) << s.level << "/" << s.wins << " row " << s.row;
        EXPECT_EQ(travelState.ClubKey, QString::fromLatin1(s.key));
    }
    // Joining row 1 replaces the row 2 terms: shop 30, trip 35, level 26, value 100.
    EXPECT_EQ(travelState.ClubShopDiscount, 30);
    EXPECT_EQ(travelState.ClubTripDiscount, 35);
    EXPECT_EQ(travelState.ClubLevel, 26);
    EXPECT_EQ(travelState.ClubValue, 100);

    // A member of a lower club moves up.
    travelState.ClubKey = QStringLiteral("fisher");
    player.Level = 20;
    tournament.TournamentWins = 3;
    Clubs::Join(2);
    EXPECT_EQ(travelState.ClubKey, QStringLiteral("sport fishing"));
    EXPECT_EQ(travelState.ClubShopDiscount, 15);
    EXPECT_EQ(travelState.ClubTripDiscount, 5);
    // Describe labels row 3's requirements: level 12 and 1 win.
    EXPECT_EQ(Clubs::Describe(3).level, QStringLiteral("T416: 12"));
    EXPECT_EQ(Clubs::Describe(3).wins, QStringLiteral("T424: 1"));
}

}  // namespace
}  // namespace travel
