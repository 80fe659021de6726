// The trip: travel time, fare and marker steps per transport and car class, the transport
// chooser's outcomes, voucher prices and payment, the unofficial ticket, and the journey's
// ticks with the police stop and the drink on the plane.
#include "TravelFixture.h"

#include <QSignalSpy>

#include "online/Duels.h"
#include "platform/GameEvents.h"
#include "platform/GameTimers.h"
#include "records/ClassMap.h"
#include "records/ClassSpin.h"
#include "state/AiState.h"
#include "state/ClockState.h"
#include "state/DuelState.h"
#include "state/MapState.h"
#include "state/PlayerState.h"
#include "state/RegionState.h"
#include "state/TackleState.h"
#include "state/TournamentState.h"
#include "state/TravelState.h"
#include "state/WorldState.h"
#include "support/MoneyWatch.h"
#include "travel/Cars.h"
#include "travel/RealEstate.h"
#include "travel/Region.h"
#include "travel/StayExpiry.h"
#include "travel/Trip.h"
#include "world/GameClock.h"
#include "world/Inspector.h"

namespace travel {
namespace {

// One journey per row: transport, car class, distance, then the expected hours, marker steps in
// twips and fare.
struct PlanCase {
    const char* transport;
    const char* carClass;
    int distance;
    int hours, stepLeft, stepTop, fare;
};

TEST(TripPlan, HoursStepsAndFareByTransportAndCarClass) {
    // Steps are 540 and 320 divided by the hours, truncated: 25 train hours give 21 and 12. Train
    // hours are the distance over 65 (1640 gives 25). Plane fares are a tenth of the distance,
    // train fares 4 per 100 km truncated (1640 gives 65), and cars pay no fare.
    const PlanCase cases[] = {
        {"plane", "", 1640, 2, 270, 160, 164},
        {"train", "", 1640, 25, 21, 12, 65},
        {"car", "bad", 400, 5, 108, 64, 0},
        {"car", "normal", 1400, 10, 54, 32, 0},
        {"car", "super", 340, 2, 270, 160, 0},
        // Shorter than an hour: one hour, not a division by nothing.
        {"plane", "", 100, 1, 540, 320, 10},
        {"car", "super", 0, 1, 540, 320, 0},
        // Longer than 320 hours: the marker still moves up by at least a twip a tick.
        {"train", "", 26000, 400, 1, 1, 1040},
        {"train", "", 65 * 600, 600, 1, 1, 1560},
    };
    for (const PlanCase& c : cases) {
        SCOPED_TRACE(std::string(c.transport) + " " + c.carClass + " " + std::to_string(c.distance));
        const auto plan = Trip::PlanJourney(QString::fromLatin1(c.transport), c.distance, QString::fromLatin1(c.carClass));
        ASSERT_TRUE(plan.has_value());
        EXPECT_EQ(plan->hours, c.hours);
        EXPECT_EQ(plan->stepLeft, c.stepLeft);
        EXPECT_EQ(plan->stepTop, c.stepTop);
        EXPECT_EQ(Trip::Fare(QString::fromLatin1(c.transport), c.distance), c.fare);
    }
    // No car, or a class the road does not know: no journey at all.
    EXPECT_FALSE(Trip::PlanJourney(QStringLiteral("car"), 400, QString()).has_value());
    EXPECT_FALSE(Trip::PlanJourney(QStringLiteral("car"), 400, QStringLiteral("rusty")).has_value());
    EXPECT_FALSE(Trip::PlanJourney(QStringLiteral("boat"), 400, QString()).has_value());
}

TEST(TripPlan, VoucherPricesWithAndWithoutTheClubDiscount) {
    // Voucher rows multiply the day price by 1, 1.5, 2.5 and 3.5 and apply the discount,
    // truncating once at the end. For example, 75 at 5% on row 3 is 75 × 2.5 × 0.95 = 178.125,
    // which becomes 178.
    struct { int price, discount; int v[4]; } cases[] = {
        {1234, 35, {802, 1203, 2005, 2807}},
        {1234, 0, {1234, 1851, 3085, 4319}},
        {100, 3, {97, 145, 242, 339}},
        {75, 5, {71, 106, 178, 249}},
    };
    for (const auto& c : cases)
        for (int row = 1; row <= 4; ++row)
            EXPECT_EQ(Trip::VoucherPrice(c.price, row, c.discount), c.v[row - 1])
                << c.price << " at " << c.discount << "% row " << row;
    // Row 1 buys 24 hours of stay and row 4 buys 120.
    EXPECT_EQ(Trip::VoucherHours(1), 24);
    EXPECT_EQ(Trip::VoucherHours(4), 120);
}

// Shares the travel fixture, so each test starts with rostov and moskva and with home as the
// current folder.
class TripChoiceTest : public TravelTest {};

TEST_F(TripChoiceTest, CarWithoutAKnownClassIsRefusedWithItsMessage) {
    // Base 3 of rostov is glubokaya. With no car class at all, the refusal is T380.
    choose(1, 3);
    EXPECT_EQ(Trip::ChooseTransport(QStringLiteral("car")), Trip::Choice::Refused);
    EXPECT_EQ(lastDialog(), QStringLiteral("T380"));
    sw::travelState().CarClass = QStringLiteral("rusty");
    // An unknown class is refused as well, before the voucher panel opens and before any journey
    // starts.
    EXPECT_EQ(Trip::ChooseTransport(QStringLiteral("car")), Trip::Choice::Refused);
    EXPECT_FALSE(sw::regionState().VoucherPanelVisible);
    EXPECT_FALSE(sw::clockState().IsTravelling);
}

TEST_F(TripChoiceTest, TransportChoiceOpensTheVoucherPanelWithTheFare) {
    // Base 2 is veshenskaya at 1640 km, so the plane fare is 164. For the car the hint shows text,
    // since cars pay no fare.
    choose(1, 2);
    EXPECT_EQ(Trip::FareHint(QStringLiteral("plane")), QStringLiteral("T378: 164\u00a0y.e."));
    EXPECT_EQ(Trip::FareHint(QStringLiteral("car")), QStringLiteral("T378: t379"));
    // Choosing a transport stores its fare and hours (65 and 25 by train), which TakeVoucher later
    // charges and runs.
    EXPECT_EQ(Trip::ChooseTransport(QStringLiteral("train")), Trip::Choice::VoucherPanel);
    const auto& regionState = sw::regionState();
    const auto& travelState = sw::travelState();
    const auto& clock = sw::clockState();
    EXPECT_TRUE(regionState.VoucherPanelVisible);
    EXPECT_EQ(travelState.TravelCost, 65);
    EXPECT_EQ(clock.TravelHours, 25);
    // The row 1 caption is the base's day price with no discount, 1234.
    EXPECT_EQ(Trip::VoucherCaption(1), QStringLiteral("1234\u00a0y.e."));
}

TEST_F(TripChoiceTest, PayingWithExactlyEnoughMoneyAndOneShort) {
    SW_NEEDS_BUILT_GAME();
    auto& player = sw::playerState();
    auto& regionState = sw::regionState();
    auto& clock = sw::clockState();
    auto& travelState = sw::travelState();
    choose(1, 2);
    ASSERT_EQ(Trip::ChooseTransport(QStringLiteral("plane")), Trip::Choice::VoucherPanel);
    // Voucher and plane fare together cost 1398, and this is one short. The refusal is T278,
    // nothing is paid, the panel closes and the player stays home.
    sw::setMoney(1234 + 164 - 1);
    EXPECT_EQ(Trip::TakeVoucher(1), Trip::VoucherResult::NoMoney);
    EXPECT_EQ(lastDialog(), QStringLiteral("T278"));
    EXPECT_EQ(player.Money, 1397);
    EXPECT_EQ(player.MapFolder, QStringLiteral("home"));
    EXPECT_FALSE(regionState.VoucherPanelVisible);
    EXPECT_FALSE(clock.IsTravelling);

    sw::setMoney(1234 + 164);
    // Voucher and fare are taken in one change, so MoneyWatch sees a single move to 0.
    const sw::test::MoneyWatch money;
    EXPECT_EQ(Trip::TakeVoucher(1), Trip::VoucherResult::Started);
    EXPECT_EQ(player.Money, 0);
    EXPECT_EQ(money.seen, std::vector<double>{0});
    EXPECT_EQ(player.MapFolder, QStringLiteral("veshenskaya"));
    EXPECT_EQ(travelState.TicketStatus, QStringLiteral("license"));
    // Row 1 gives 24 hours. The clock switches to the travel interval, the journey timer runs, and
    // JourneyText shows the 2 plane hours.
    EXPECT_EQ(travelState.StayHoursLeft, 24);
    EXPECT_TRUE(clock.IsTravelling);
    EXPECT_TRUE(travelState.JourneyTimerEnabled);
    EXPECT_EQ(clock.ClockInterval, GameClock::kTravelInterval);
    EXPECT_EQ(Trip::JourneyText(), QStringLiteral("T381 2\u00a0T382"));
}

TEST_F(TripChoiceTest, TheAnglersOfTheNewBaseAreListedOnSettingOff) {
    SW_NEEDS_BUILT_GAME();
    auto& ai = sw::aiState();
    auto& world = sw::worldState();
    auto& map = sw::mapState();
    ClassMap there;
    there.LoadMap(QStringLiteral("veshenskaya"));
    // Without a world table nobody moves: the list is rebuilt from where the anglers are.
    for (const QString& base : {QStringLiteral("Нигде"), there.MapName}) {
        sw::AiFisher f;
        f.Name = base;
        f.MapName = base;
        ai.AiFishers.push_back(f);
    }
    world.AiFisherCount = 2;
    // AiMapFishers lists one angler before the trip, index 1. After setting off the list is
    // rebuilt for veshenskaya and still lists one, now index 2.
    ai.AiMapFishers = {0, 1};
    ai.AiMapFisherCount = 1;
    choose(1, 2);
    ASSERT_EQ(Trip::ChooseTransport(QStringLiteral("plane")), Trip::Choice::VoucherPanel);
    sw::setMoney(5000);
    ASSERT_EQ(Trip::TakeVoucher(1), Trip::VoucherResult::Started);
    EXPECT_EQ(map.CurrentMap.MapName, there.MapName);
    EXPECT_EQ(ai.AiMapFisherCount, 1);
    EXPECT_EQ(ai.AiMapFishers, (std::vector<std::int32_t>{0, 2}));
}

TEST_F(TripChoiceTest, ByCarOnlyTheVoucherIsPaid) {
    SW_NEEDS_BUILT_GAME();
    auto& travelState = sw::travelState();
    auto& player = sw::playerState();
    // This is a bad car with a 35% club discount. Row 4 of 1234 costs 2807 and the car pays no
    // fare, so 2807 leaves 0 and buys 120 hours.
    travelState.CarClass = QStringLiteral("bad");
    travelState.ClubTripDiscount = 35;
    choose(1, 2);
    ASSERT_EQ(Trip::ChooseTransport(QStringLiteral("car")), Trip::Choice::VoucherPanel);
    sw::setMoney(2807);
    EXPECT_EQ(Trip::TakeVoucher(4), Trip::VoucherResult::Started);
    EXPECT_EQ(player.Money, 0);
    EXPECT_EQ(travelState.StayHoursLeft, 120);
}

TEST_F(TripChoiceTest, UnofficialTicketTravelsFreeOnTheDayRowOnly) {
    SW_NEEDS_BUILT_GAME();
    auto& player = sw::playerState();
    auto& regionState = sw::regionState();
    auto& travelState = sw::travelState();
    auto& clock = sw::clockState();
    sw::setMoney(10);
    regionState.HasUnofficialTicket = true;
    travelState.TicketStatus = QStringLiteral("license");
    choose(1, 2);
    ASSERT_EQ(Trip::ChooseTransport(QStringLiteral("plane")), Trip::Choice::VoucherPanel);
    // A longer row is not for the ticket: nothing is taken, nothing is marked.
    EXPECT_FALSE(Trip::VoucherRowOpen(2));
    EXPECT_EQ(Trip::TakeVoucher(2), Trip::VoucherResult::NotOffered);
    EXPECT_EQ(travelState.TicketStatus, QStringLiteral("license"));
    EXPECT_TRUE(regionState.HasUnofficialTicket);
    EXPECT_FALSE(clock.IsTravelling);

    // With the ticket, row 1 is free: the 10 stays, the status turns black and the ticket is used
    // up.
    EXPECT_EQ(Trip::TakeVoucher(1), Trip::VoucherResult::Started);
    EXPECT_EQ(player.Money, 10);
    EXPECT_EQ(travelState.TicketStatus, QStringLiteral("black"));
    EXPECT_EQ(travelState.StayHoursLeft, 24);
    EXPECT_FALSE(regionState.HasUnofficialTicket);
}

TEST_F(TripChoiceTest, HomeIsAlwaysTheFreeLawfulStay) {
    SW_NEEDS_BUILT_GAME();
    auto& player = sw::playerState();
    auto& travelState = sw::travelState();
    auto& clock = sw::clockState();
    player.MapFolder = QStringLiteral("veshenskaya");
    // Choosing the home base from away needs no voucher. The journey starts at once and free, with
    // a lawful status and the 10000-hour stay, even from black.
    sw::setMoney(5);
    travelState.TicketStatus = QStringLiteral("black");
    choose(1, 1);
    EXPECT_EQ(Trip::ChooseTransport(QStringLiteral("train")), Trip::Choice::OwnHouseJourney);
    EXPECT_EQ(player.Money, 5);
    EXPECT_EQ(travelState.TicketStatus, QStringLiteral("license"));
    EXPECT_EQ(travelState.StayHoursLeft, 10000);
    EXPECT_EQ(player.MapFolder, QStringLiteral("home"));
    EXPECT_FALSE(travelState.TripToOwnHouse);
    EXPECT_TRUE(clock.IsTravelling);
}

TEST_F(TripChoiceTest, ClosingTheChooserDropsTheHouseTrip) {
    auto& travelState = sw::travelState();
    auto& regionState = sw::regionState();
    // TripTo finds the region listing pahra, moskva at index 2, and marks the trip as a house
    // trip.
    travelState.Houses.push_back({QStringLiteral("pahra"), 60000, QStringLiteral("Река Пахра")});
    travelState.HouseCount = 1;
    ASSERT_TRUE(RealEstate::TripTo(1));
    EXPECT_TRUE(travelState.TripToOwnHouse);
    EXPECT_EQ(regionState.TripRegionIndex, 2);
    // Closing the chooser clears the house-trip mark, so the next choice opens the paid voucher
    // panel.
    Trip::ChooserClosed();
    // The next trip from the region window is paid for again.
    choose(1, 2);
    EXPECT_EQ(Trip::ChooseTransport(QStringLiteral("plane")), Trip::Choice::VoucherPanel);
}

// The region window holds one region at a time: a house trip shows the house's region, so that
// when it is given up every button there leads to the base it names, at that base's price.
TEST_F(TripChoiceTest, AHouseTripShowsTheHousesRegionWholeAndGivenUpLeavesItSo) {
    auto& regionState = sw::regionState();
    auto& travelState = sw::travelState();
    GameFunc::ShowRegion(QStringLiteral("rostov"));
    ASSERT_EQ(regionState.RegionButtonCount, 3);
    regionState.VoucherPanelVisible = true;
    travelState.Houses.push_back({QStringLiteral("pahra"), 60000, QStringLiteral("Река Пахра")});
    travelState.HouseCount = 1;
    // TripTo emits travelChanged once and hides the open voucher panel. After the chooser closes,
    // the window is rebuilt for moskva.
    QSignalSpy region(&sw::events(), &sw::GameEvents::travelChanged);
    ASSERT_TRUE(RealEstate::TripTo(1));
    EXPECT_EQ(region.count(), 1);
    EXPECT_FALSE(regionState.VoucherPanelVisible);
    Trip::ChooserClosed();
    EXPECT_EQ(RegionLogic::Caption(), QStringLiteral("Московская область"));
    EXPECT_EQ(regionState.RegionPicture, QStringLiteral("\\data\\regions\\moskva.jpg"));
    ASSERT_EQ(regionState.RegionButtonCount, 1);
    // Each button's index makes Destination return the base named by that button's caption.
    for (int i = 1; i <= regionState.RegionButtonCount; ++i) {
        regionState.TripMapIndex = i;
        ASSERT_NE(Trip::Destination(), nullptr);
        EXPECT_EQ(Trip::Destination()->Name, regionState.RegionButtons[static_cast<std::size_t>(i)].Caption);
    }
    // Row 1 now shows Пахра's own day price, 75.
    EXPECT_EQ(Trip::VoucherCaption(1), QStringLiteral("75\u00a0y.e."));
    EXPECT_EQ(Trip::ChooseTransport(QStringLiteral("plane")), Trip::Choice::VoucherPanel);
}

TEST_F(TripChoiceTest, AHouseWhoseBaseNoRegionListsGoesNowhere) {
    auto& travelState = sw::travelState();
    auto& regionState = sw::regionState();
    // No region lists atlantis, so TripTo fails and leaves the earlier choice of (1, 3) untouched.
    travelState.Houses.push_back({QStringLiteral("atlantis"), 60000, QStringLiteral("Атлантида")});
    travelState.HouseCount = 1;
    choose(1, 3);
    EXPECT_FALSE(RealEstate::TripTo(1));
    EXPECT_FALSE(travelState.TripToOwnHouse);
    EXPECT_EQ(regionState.TripRegionIndex, 1);
    EXPECT_EQ(regionState.TripMapIndex, 3);
}

TEST_F(TripChoiceTest, TheJourneyRunsOnItsTimerAndArrives) {
    SW_NEEDS_BUILT_GAME();
    auto& clock = sw::clockState();
    QSignalSpy started(&sw::events(), &sw::GameEvents::journeyStarted);
    QSignalSpy arrived(&sw::events(), &sw::GameEvents::journeyArrived);
    // The scheduler advances Trip's timers by hand and is synced once the journey has started.
    sw::Scheduler timers(Trip::Timers());
    choose(1, 2);
    ASSERT_EQ(Trip::ChooseTransport(QStringLiteral("plane")), Trip::Choice::VoucherPanel);
    sw::setMoney(5000);
    ASSERT_EQ(Trip::TakeVoucher(1), Trip::VoucherResult::Started);
    EXPECT_EQ(started.count(), 1);
    timers.Sync();
    // Steps of 270 and 160 twips: the fourteenth tick finds the marker over the line.
    timers.Advance(13 * Trip::kJourneyTickMs);
    EXPECT_TRUE(clock.IsTravelling);
    EXPECT_EQ(arrived.count(), 0);
    timers.Advance(Trip::kJourneyTickMs);
    EXPECT_FALSE(clock.IsTravelling);
    EXPECT_EQ(arrived.count(), 1);
    EXPECT_EQ(clock.ClockInterval, GameClock::kNormalInterval);
    // After arrival the journey timer is off, so ten more ticks bring no second arrival.
    timers.Advance(10 * Trip::kJourneyTickMs);
    EXPECT_EQ(arrived.count(), 1);
}

TEST_F(TripChoiceTest, TheStayNoticeSendsThePlayerHomeAfterFifteenSeconds) {
    SW_NEEDS_BUILT_GAME();
    auto& map = sw::mapState();
    auto& player = sw::playerState();
    auto& travelState = sw::travelState();
    map.CurrentMap.LoadMap(QStringLiteral("veshenskaya"));
    player.WebFeedOn = false;
    QSignalSpy home(&sw::events(), &sw::GameEvents::sentHome);
    sw::Scheduler timers(StayExpiry::Timers());
    StayExpiry::StayExpired();
    timers.Sync();
    // One millisecond before the interval nothing has happened. The full interval sends the player
    // home and hides the notice, and later intervals do nothing more.
    timers.Advance(StayExpiry::kTimerInterval - 1);
    EXPECT_EQ(player.MapFolder, QStringLiteral("veshenskaya"));
    timers.Advance(1);
    EXPECT_EQ(player.MapFolder, QStringLiteral("home"));
    EXPECT_EQ(home.count(), 1);
    EXPECT_FALSE(travelState.CheckShown);
    timers.Advance(3 * StayExpiry::kTimerInterval);
    EXPECT_EQ(home.count(), 1);
}

// A running duel holds the player at the water: no journey of any kind starts, nothing is paid
// and the rods stay out. When the stay runs out meanwhile, he goes home with every rod out of
// the water and the duel's countdown running on unseen; the road opens when it has run out.
TEST_F(TripChoiceTest, ADuelHoldsEveryJourneyAndRunsOnWhenTheStayRunsOut) {
    SW_NEEDS_BUILT_GAME();
    auto& map = sw::mapState();
    auto& tackle = sw::tackleState();
    auto& player = sw::playerState();
    auto& duel = sw::duelState();
    auto& tournament = sw::tournamentState();
    auto& clock = sw::clockState();
    map.CurrentMap.LoadMap(QStringLiteral("veshenskaya"));
    tackle.Spins.push_back(ClassSpin());
    tackle.SpinCount = 1;
    tackle.Spins[1].SpInWater = true;
    tackle.CurSpin = 1;
    player.AtLocation = true;
    duel.DuelTimerOn = true;
    duel.DuelCountdownShown = true;
    duel.DuelSecondsLeft = 100;
    duel.DuelRole = QStringLiteral("prim");
    duel.DuelOpponent = QStringLiteral("Пётр");
    sw::setMoney(5000);
    player.WebFeedOn = false;
    // Each refused journey shows this same text, and the three refusals are counted below.
    const QString refusal = QStringLiteral("Идёт дуэль: пока она не кончится, уехать нельзя.");

    choose(1, 2);
    ASSERT_EQ(Trip::ChooseTransport(QStringLiteral("plane")), Trip::Choice::VoucherPanel);
    EXPECT_EQ(Trip::TakeVoucher(1), Trip::VoucherResult::DuelRunning);
    EXPECT_EQ(lastDialog(), refusal);
    // Choosing home is the free journey, and the duel refuses that too.
    choose(1, 1);  // home: the free journey
    EXPECT_EQ(Trip::ChooseTransport(QStringLiteral("train")), Trip::Choice::Refused);
    Trip::ChooserClosed();
    tournament.TripOfferBase = QStringLiteral("Река Пахра");
    tournament.TripOfferTransport = QStringLiteral("plane");
    tournament.TripOfferPrice = 100;
    tournament.TripOfferDays = 3;
    EXPECT_FALSE(Tour::Buy());
    for (const auto& d : ui_->dialogs) EXPECT_EQ(d.text, refusal);
    EXPECT_EQ(ui_->dialogs.size(), 3u);
    EXPECT_EQ(player.Money, 5000);
    EXPECT_EQ(player.MapFolder, QStringLiteral("veshenskaya"));
    EXPECT_FALSE(clock.IsTravelling);
    EXPECT_TRUE(player.AtLocation);
    EXPECT_TRUE(tackle.Spins[1].SpInWater);
    EXPECT_TRUE(duel.DuelTimerOn);

    // The stay runs out during the duel. Going home takes the rod out and hides the countdown, but
    // the duel timer keeps running and no dialog is added.
    StayExpiry::StayExpired();
    StayExpiry::CancelButtonClick();
    EXPECT_TRUE(duel.DuelTimerOn);
    EXPECT_FALSE(duel.DuelCountdownShown);
    EXPECT_EQ(ui_->dialogs.size(), 3u);  // nothing lost, nothing said
    EXPECT_FALSE(player.AtLocation);
    EXPECT_FALSE(tackle.Spins[1].SpInWater);
    EXPECT_EQ(tackle.CurSpin, 0);
    EXPECT_EQ(player.MapFolder, QStringLiteral("home"));

    choose(1, 2);
    ASSERT_EQ(Trip::ChooseTransport(QStringLiteral("plane")), Trip::Choice::VoucherPanel);
    EXPECT_EQ(Trip::TakeVoucher(1), Trip::VoucherResult::DuelRunning);
    // Running the duel timers for the 100 seconds left ends the duel, and the same voucher then
    // starts the journey.
    sw::Scheduler countdown(Duels::Timers());
    countdown.Advance(100'000);
    EXPECT_FALSE(duel.DuelTimerOn);
    EXPECT_EQ(Trip::TakeVoucher(1), Trip::VoucherResult::Started);
}

class JourneyTest : public TravelTest {
protected:
    // Sets up a journey by hand the way TakeVoucher does. The distance is hours × Speed, so the
    // plan comes out at that many hours, and the marker begins at its fixed start.
    void travel(const char* transport, int hours) {
        auto& travelState = sw::travelState();
        auto& clock = sw::clockState();
        travelState.TripTransport = QString::fromLatin1(transport);
        const auto plan = Trip::PlanJourney(
            travelState.TripTransport, hours * Trip::Speed(travelState.TripTransport, travelState.CarClass),
            travelState.CarClass);
        clock.TravelHours = plan->hours;
        travelState.TravelStepLeft = plan->stepLeft;
        travelState.TravelStepTop = plan->stepTop;
        travelState.MarkerLeft = Trip::kMarkerStartLeft;
        travelState.MarkerTop = Trip::kMarkerStartTop;
        travelState.JourneyTimerEnabled = true;
        clock.IsTravelling = true;
        clock.ClockEnabled = true;
    }
    // Returns the number of the tick on which JourneyTick reported arrival, or −1 if it did not
    // arrive within the limit.
    int ticksToArrive(int limit) {
        for (int n = 1; n <= limit; ++n)
            if (Trip::JourneyTick() == Trip::Tick::Arrived) return n;
        return -1;
    }
};

TEST_F(JourneyTest, TheMarkerArrivesForShortAndVeryLongJourneys) {
    travel("plane", 2);  // steps 270 and 160: after 13 moves the top is under the line
    EXPECT_EQ(ticksToArrive(100), 14);
    auto& clock = sw::clockState();
    auto& travelState = sw::travelState();
    EXPECT_FALSE(clock.IsTravelling);
    EXPECT_FALSE(travelState.JourneyTimerEnabled);
    EXPECT_EQ(clock.ClockInterval, GameClock::kNormalInterval);
    // 600 train hours give steps of 1 and 1, so the marker takes 1922 ticks to arrive.
    travel("train", 600);
    EXPECT_EQ(ticksToArrive(5000), 1922);
}

TEST_F(JourneyTest, PoliceStopAroundItsAlcoholLimit) {
    auto& travelState = sw::travelState();
    auto& tackle = sw::tackleState();
    auto& player = sw::playerState();
    auto& clock = sw::clockState();
    travelState.CarClass = QStringLiteral("bad");
    // A bad car over 5 hours gives steps of 108 and 64.
    travel("car", 5);
    tackle.Spins.push_back(ClassSpin());
    tackle.Spins[1].SpName = QStringLiteral("rod");
    tackle.SpinCount = 1;

    player.Alcohol = 5;
    script({0.99, 0.0});  // r1 = 8: the police look, and let a sober driver go
    EXPECT_EQ(Trip::JourneyTick(), Trip::Tick::Moving);
    EXPECT_EQ(travelState.MarkerTop, Trip::kMarkerStartTop - travelState.TravelStepTop);

    // Alcohol 6 is over the limit, so the player is stopped. The 500 fine takes all of the 300,
    // the alcohol and rods are taken, and the clock and journey timer stop with the marker where
    // it was.
    player.Alcohol = 6;
    sw::setMoney(300);
    const int top = travelState.MarkerTop;
    script({0.99});
    EXPECT_EQ(Trip::JourneyTick(), Trip::Tick::PoliceStopped);
    EXPECT_EQ(player.Alcohol, 0);
    EXPECT_EQ(player.Money, 0);
    EXPECT_EQ(tackle.SpinCount, 0);
    EXPECT_FALSE(clock.IsTravelling);
    EXPECT_FALSE(clock.ClockEnabled);
    EXPECT_FALSE(travelState.JourneyTimerEnabled);
    EXPECT_EQ(travelState.GibddView.Message, QStringLiteral("T391: 500\u00a0y.e. T392"));
    EXPECT_EQ(travelState.GibddView.Fine, QStringLiteral("500\u00a0y.e."));
    EXPECT_EQ(travelState.MarkerTop, top);

    // Restarts the clock and the journey without moving the marker.
    Trip::ResumeAfterPolice();
    EXPECT_TRUE(clock.IsTravelling && clock.ClockEnabled && travelState.JourneyTimerEnabled);
    EXPECT_EQ(travelState.MarkerTop, top);

    // A stop called directly takes 500 from 800. SpinCount is already 0, so the message has
    // nothing after the fine.
    player.Alcohol = 40;
    sw::setMoney(800);
    EXPECT_TRUE(GameFunc::PoliceStop());
    EXPECT_EQ(player.Money, 300);
    EXPECT_EQ(travelState.GibddView.Message, QStringLiteral("T391: 500\u00a0y.e. "));
}

TEST_F(JourneyTest, OnlyADrunkPlanePassengerGetsTheDrink) {
    auto& g = sw::playerState();
    travel("plane", 3);
    // At alcohol 6 with a high second draw the drink adds 10, and it is capped at 100 (95 becomes
    // 100). At 5, or with a draw of 0.5, there is no drink.
    struct { int before; double r2; int after; } cases[] = {{5, 0.99, 5}, {6, 0.99, 16}, {6, 0.5, 6}, {95, 0.99, 100}};
    for (const auto& c : cases) {
        g.Alcohol = c.before;
        script({0.0, c.r2});
        Trip::JourneyTick();
        EXPECT_EQ(g.Alcohol, c.after) << c.before << " with " << c.r2;
    }
}

}  // namespace
}  // namespace travel
