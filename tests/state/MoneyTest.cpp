// The player's money changes in one place, which announces every change: the forms of a write
// that would skip it do not compile, and the two functions themselves and every rule that pays
// or is paid are seen announcing the sum they left.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "base/BarMenuLogic.h"
#include "base/BarTraders.h"
#include "base/NewsStand.h"
#include "base/Provisions.h"
#include "catch/FishBuyer.h"
#include "online/Protocol.h"
#include "online/Transfers.h"
#include "platform/GameEvents.h"
#include "platform/Random.h"
#include "records/ClassSpin.h"
#include "records/HookedFish.h"
#include "state/BaseLifeState.h"
#include "state/CatalogState.h"
#include "state/CatchState.h"
#include "state/GameState.h"
#include "state/InventoryState.h"
#include "state/KeepnetState.h"
#include "state/MapState.h"
#include "state/PlayerState.h"
#include "state/TackleState.h"
#include "state/TravelState.h"
#include "support/MoneyWatch.h"
#include "support/TestSupport.h"
#include "tackle/OwnedTackle.h"
#include "tackle/Resale.h"
#include "tackle/Shop.h"
#include "travel/Cars.h"
#include "travel/Licences.h"
#include "travel/RealEstate.h"
#include "world/Inspector.h"

namespace {

using namespace Qt::StringLiterals;

// Money is read as a sum and written by setMoney/addMoney alone: no form of a write through the
// field compiles. Each form is a concept over the field's type, seen to hold for a plain double
// (the field as it once was), so a check that could never hold would show here.
template <class T> concept Assigned = requires(T& m, double v) { m = v; } ||
                                      requires(T& m, const T& other) { m = other; } ||
                                      requires(T& m, T&& other) { m = std::move(other); };
// Each of these concepts is asserted twice below: false for the purse's type and true for a plain
// double. The second half proves that the expression inside the requires-clause is well formed and
// could hold.
template <class T> concept AddedTo = requires(T& m, double v) { m += v; };
template <class T> concept SubtractedFrom = requires(T& m, double v) { m -= v; };
template <class T> concept Scaled = requires(T& m, double v) { m *= v; } || requires(T& m, double v) { m /= v; };
template <class T> concept Stepped = requires(T& m) { ++m; } || requires(T& m) { m++; } ||
                                     requires(T& m) { --m; } || requires(T& m) { m--; };
// double& purse = player.Money; purse -= price;
template <class T> concept BoundToDoubleRef = std::is_constructible_v<double&, T&>;
// take(&player.Money), then a write through the pointer.
template <class T> concept WrittenThroughPointer = requires(T* p, double v) { *p = v; } ||
                                                   std::is_convertible_v<T*, double*>;
// std::exchange(player.Money, v): its declaration takes any lvalue, so what is checked is what its
// body does (move the old value out, assign the new one).
template <class T> concept Exchanged = requires(T& m, double v) { T(std::move(m)); m = v; };
// std::swap(player.Money, other.Money)
template <class T> concept Swapped = std::is_swappable_v<T>;

using Purse = decltype(std::declval<sw::PlayerState&>().Money);
// Purse is the type the Money field really has, taken with decltype. This pins it to sw::Purse, so
// the checks below test that type and nothing else.
static_assert(std::is_same_v<Purse, sw::Purse>);
static_assert(std::is_convertible_v<const Purse&, double>, "read as a sum: player.Money < price");
// Each line pairs a refusal on Purse with acceptance on double. If a concept could never hold, its
// double half fails, so a negation cannot pass by accident.
static_assert(!Assigned<Purse> && Assigned<double>);
static_assert(!AddedTo<Purse> && AddedTo<double>);
static_assert(!SubtractedFrom<Purse> && SubtractedFrom<double>);
static_assert(!Scaled<Purse> && Scaled<double>);
static_assert(!Stepped<Purse> && Stepped<double>);
static_assert(!BoundToDoubleRef<Purse> && BoundToDoubleRef<double>);
static_assert(!WrittenThroughPointer<Purse> && WrittenThroughPointer<double>);
static_assert(!Exchanged<Purse> && Exchanged<double>);
static_assert(!Swapped<Purse> && Swapped<double>);
// Nor is the whole section written over, nor a purse with a sum in it made anywhere but setMoney.
static_assert(!std::is_copy_assignable_v<sw::PlayerState> && !std::is_move_assignable_v<sw::PlayerState>);
// With no constructor from double, a purse carrying a sum can only come from setMoney.
static_assert(!std::is_constructible_v<Purse, double>);

// Each test starts from a reset game state with numbered texts and a random source seeded with 5.
// The destructor puts back the source that was there before and resets again, so later tests see
// neither.
class MoneyTest : public ::testing::Test {
protected:
    MoneyTest() {
        sw::resetGameState();
        sw::test::useNumberedTexts(458);
        sw::tackleState().Spins[0].SpName = u"zero"_s;
        // setRandomSource hands back the source it replaces; it is kept so the destructor can
        // restore it.
        previousRandom_ = sw::setRandomSource(std::make_unique<sw::SeededRandom>(5));
    }
    ~MoneyTest() override {
        sw::setRandomSource(std::move(previousRandom_));
        sw::resetGameState();
    }
    sw::test::ScopedRecordingUi ui;

private:
    std::unique_ptr<sw::RandomSource> previousRandom_;
};

TEST_F(MoneyTest, EveryChangeIsAnnouncedOnceAndNoChangeIsNot) {
    sw::test::MoneyWatch watch;
    sw::setMoney(150);
    sw::addMoney(-20.5);
    sw::addMoney(0);
    sw::setMoney(129.5);
    sw::setMoney(-50);  // a fee may take the purse below nothing
    // Traced: 150 is announced; -20.5 leaves 129.5, which is announced; adding 0 changes nothing
    // and is not announced; setting 129.5 again is no change either; -50 is announced. That gives
    // three entries, not five.
    EXPECT_EQ(watch.seen, (std::vector<double>{150, 129.5, -50}));
    EXPECT_EQ(sw::playerState().Money, -50);
    // A saved sum comes back exactly as it was written.
    sw::setMoney(0.1 + 0.2);
    // EXPECT_EQ compares the doubles exactly, so any rounding of the sum inside setMoney (to
    // kopecks, say) would fail here.
    EXPECT_EQ(sw::playerState().Money, 0.1 + 0.2);
}

// One keepnet fish the buyers can price.
HookedFish& keep(const QString& species, std::int32_t grams) {
    auto& k = sw::keepnetState();
    HookedFish f;
    f.Name = species + u' ' + QString::number(grams) + u" г"_s;
    f.SpeciesSysName = species;
    f.Weight = grams;
    f.ProcOcenka = grams;
    f.Stavka = 1000;
    f.Cena = 7;
    // The catch list is kept one-based. It is first sized to UlovCount+1, and the push then puts
    // the new fish at index UlovCount+1, the slot the incremented UlovCount names. The first fish
    // goes to index 1.
    k.UlovFish.resize(static_cast<std::size_t>(k.UlovCount) + 1);
    k.UlovFish.push_back(f);
    ++k.UlovCount;
    return k.UlovFish.back();
}

// One row of the table. prepare builds the state the payment needs, rule makes exactly one
// payment, and change is the signed difference the purse must show afterwards.
struct MoneyRule {
    const char* name;
    std::function<void()> prepare;
    std::function<void()> rule;
    double change;
};

// Each rule's expected change comes from the fixed state its prepare sets up. For the house
// bought, MapRating 2 gives a price of twice kPricePerRating.
TEST_F(MoneyTest, EveryRuleThatPaysOrIsPaidAnnouncesTheSumItLeft) {
    const MoneyRule rules[] = {
        {"the tackle shop",
         [] {
             auto& catalog = sw::catalogState();
             sw::mapState().CurrentMap.MapEQuality = 100;
             sw::mapState().CurrentMap.MapMarketPrice = 100;
             OwnedTackle::Append(catalog.RodCatalog, catalog.RodCatalogCount, sw::CatalogRod{u"bambuk"_s, 20, 1500});
         },
         [] { ASSERT_EQ(ShopLogic::Buy(ShopLogic::Listing(u"speen"_s).at(0)), ShopLogic::Outcome::Bought); }, -20},
        {"a rod sold back",
         [] {
             auto& catalog = sw::catalogState();
             auto& tackle = sw::tackleState();
             OwnedTackle::Append(catalog.RodCatalog, catalog.RodCatalogCount, sw::CatalogRod{u"rod"_s, 125, 1000});
             ClassSpin rod;
             rod.SpName = u"rod"_s;
             OwnedTackle::Append(tackle.Spins, tackle.SpinCount, rod);
             Resale::SetMode(u"speen"_s);
         },
         [] { ASSERT_EQ(Resale::Sell(0), Resale::SaleResult::Sold); }, 62},
        {"a reel sold back",
         [] {
             auto& catalog = sw::catalogState();
             OwnedTackle::Append(catalog.ReelCatalog, catalog.ReelCatalogCount,
                                 sw::CatalogReel{u"neva"_s, 25, 20, 7, 1, 400});
             OwnedTackle::AppendReel(sw::OwnedReel{u"neva"_s, 25, 20, 7, 1, 41, 0, 300});
             Resale::SetMode(u"kat"_s);
         },
         [] { ASSERT_EQ(Resale::Sell(0), Resale::SaleResult::Sold); }, 12},
        {"the fish buyer", [] { keep(u"okun"_s, 2000); }, [] { GameFunc::SellToBuyer(); }, 14},
        {"the sell-all box",
         [] {
             keep(u"okun"_s, 1000);
             keep(u"leshch"_s, 2500);
             sw::catchState().SellAllBox.action = u"sellFish"_s;
         },
         [] { ASSERT_EQ(ConfirmBoxLogic::Yes(), ConfirmBoxLogic::YesResult::SoldFish); }, 3},
        {"the notice board's golden crucians",
         [] {
             // Five golden crucians are put in the keepnet before the notice board's offer is
             // taken.
             for (int i = 0; i < 5; ++i) keep(u"karas gold"_s, 300);
         },
         [] { NewsStand::TakeOffer(NewsStand::Offer::GoldCrucian); }, 100},
        {"the notice board's crayfish buyer",
         [] {
             keep(u"rak"_s, 50);
             keep(u"rak"_s, 60);
         },
         [] { NewsStand::TakeOffer(NewsStand::Offer::Rak); }, 30},
        {"the notice board's bamboo rod", [] {}, [] { NewsStand::TakeOffer(NewsStand::Offer::BambooRod); }, -1},
        {"the newspaper stand", [] { sw::playerState().WeekDayName = u"Среда"_s; },
         [] { ASSERT_TRUE(NewsStand::BuyNewspaper()); }, -2},
        {"the fish inspector's fine for an unofficial ticket",
         [] {
             sw::mapState().CurrentMap.MapRating = 10;
             sw::travelState().TicketStatus = u"black"_s;
             // He comes (a = 90 > b = 0) in his plain mood (neither 6 of 6 nor 2 of 2).
             sw::setRandomSource(std::make_unique<sw::ScriptedRandom>(std::vector<double>{0.9, 0.0, 0.0, 0.0}));
         },
         [] { GameFunc::InspectorVisit(); }, -1000},
        {"the traffic police", [] { sw::playerState().Alcohol = 20; }, [] { ASSERT_TRUE(GameFunc::PoliceStop()); },
         -500},
        {"a drink of the bar menu", [] {}, [] { ASSERT_EQ(BarMenuLogic::OrderDrink(1), BarMenuLogic::Order::Served); },
         -2},
        {"the bar's trader",
         [] {},
         [] { ASSERT_EQ(TraderLogic::BuyCharge(TraderLogic::Charge::Small), TraderLogic::Sale::Sold); }, -1500},
        {"the grocery",
         [] {
             auto& catalog = sw::catalogState();
             OwnedTackle::Append(catalog.FoodCatalog, catalog.FoodCatalogCount,
                                 sw::FoodItem{u"Хлеб"_s, u"hleb"_s, 5, 4, 0, 10});
             GroceryLogic::ChooseShelf(GroceryLogic::kFood);
         },
         [] { ASSERT_EQ(GroceryLogic::Buy(0), GroceryLogic::Purchase::Bought); }, -5},
        {"a car", [] {}, [] { Cars::Buy(1); }, -1500},
        {"a house bought",
         [] {
             sw::mapState().CurrentMap.MapRating = 2;
             sw::mapState().CurrentMap.MapSysName = u"pahra"_s;
         },
         [] { RealEstate::Buy(); }, -2 * RealEstate::kPricePerRating},
        {"a house sold",
         [] {
             auto& travel = sw::travelState();
             // Like the keepnet, houses are one-based: index 0 is left empty and the house sold as
             // number 1 sits at index 1, with HouseCount 1.
             travel.Houses.resize(1);
             travel.Houses.push_back({u"pahra"_s, 3000, u"Река Пахра"_s});
             travel.HouseCount = 1;
         },
         [] { ASSERT_TRUE(RealEstate::Sell(1)); }, 3000},
        {"a fishing licence",
         [] {
             auto& catalog = sw::catalogState();
             catalog.Licences[1] = sw::FishingLicence{u"Обычная"_s, 400, 7, u"на-неделю"_s, u"okun"_s, 1};
         },
         [] { Licence::Buy(1); }, -400},
        {"the rare-species licence", [] {}, [] { Licence::BuyRare(700); }, -700},
        {"money a player sent",
         [] { sw::inventoryState().ExchangeEnabled = true; },
         [] {
             const auto m = sw::proto::parse(sw::proto::ToClient, "money@50@\xcf\xb8\xf2\xf0").message;
             ASSERT_TRUE(m);
             Transfers::Receive(*m);
         },
         50},
    };
    // Each rule runs on freshly reset state, so nothing bought, sold or scripted by an earlier row
    // carries over.
    for (const MoneyRule& r : rules) {
        SCOPED_TRACE(r.name);
        sw::resetGameState();
        sw::test::useNumberedTexts(458);
        sw::tackleState().Spins[0].SpName = u"zero"_s;
        // The purse is set before the watch exists, so this write and anything prepare pays are
        // not counted as the rule's announcement.
        sw::setMoney(100000);
        sw::playerState().Level = 10;
        r.prepare();
        // The watch is created only after prepare, so it sees the rule's own changes alone.
        sw::test::MoneyWatch watch;
        r.rule();
        EXPECT_EQ(sw::playerState().Money, 100000 + r.change);
        // The last announced sum must equal the purse as it finally stands. A rule that changed
        // the purse without announcing, or announced a different value, fails here.
        EXPECT_EQ(watch.last(), sw::playerState().Money);
        // The inspector row swaps in a scripted source; each pass puts the seeded one back so the
        // next row's random draws do not come from that script.
        sw::setRandomSource(std::make_unique<sw::SeededRandom>(5));
    }
}

}  // namespace
