// The fish inspector's fines by his mood, the licences held, the unofficial ticket, the blast
// and a carried charge; and whole-item matching of the licence fish lists.
#include "TravelFixture.h"

#include "records/ClassSpin.h"
#include "records/HookedFish.h"
#include "state/CatalogState.h"
#include "state/CatchState.h"
#include "state/KeepnetState.h"
#include "state/MapState.h"
#include "state/PlayerState.h"
#include "state/ProvisionsState.h"
#include "state/TackleState.h"
#include "state/TravelState.h"
#include "world/Inspector.h"

#include <tuple>

namespace travel {
namespace {

// visit() puts these two draws at the head of every scripted visit, before the mood's draws.
constexpr double kVisit[] = {0.99, 0.0};  // a = 247 at rating 25, b = 0
enum Mood { Strict, Normal, Lenient };

class InspectorTest : public TravelTest {
protected:
    // The rating of 25 matches the visit draws in kVisit. Licence lists 1 to 3 are filled for the
    // fine tests, and TicketStatus starts as "license", unlike the "black" ticket fined in
    // UnofficialTicketIsFinedOnceByMood.
    InspectorTest() {
        auto& map = sw::mapState();
        auto& catalog = sw::catalogState();
        auto& travelState = sw::travelState();
        map.CurrentMap.MapRating = 25;
        catalog.Licences[1].FishList = QStringLiteral("sudak,som,zhereh,sazan");
        catalog.Licences[2].FishList = QStringLiteral("taimen,nelma,lenok");
        catalog.Licences[3].FishList = QStringLiteral("beluga,osetr,sevruga,ship,osetr vostochnosibirsky");
        sw::setMoney(100000);
        travelState.TicketStatus = QStringLiteral("license");
    }
    // Slot 0 holds an empty HookedFish and the named species sit at indices 1 to UlovCount; an
    // empty list leaves a keepnet with nothing in it.
    void keepnet(std::initializer_list<const char*> species) {
        auto& g = sw::keepnetState();
        g.UlovFish.assign(1, HookedFish{});
        for (const char* s : species) {
            HookedFish f;
            f.SpeciesSysName = QString::fromUtf8(s);
            g.UlovFish.push_back(f);
        }
        g.UlovCount = static_cast<std::int32_t>(species.size());
    }
    // One visit by an inspector of the mood, with `extra` draws after the mood's.
    void visit(Mood mood, std::vector<double> extra = {}) {
        std::vector<double> draws(std::begin(kVisit), std::end(kVisit));
        if (mood == Strict) draws.push_back(0.99);
        else draws.insert(draws.end(), {0.0, mood == Normal ? 0.0 : 0.99});
        draws.insert(draws.end(), extra.begin(), extra.end());
        script(draws);
        // The notice is cleared first, so Shown and Lines describe only this visit.
        sw::travelState().InspectorView = {};
        GameFunc::InspectorVisit();
    }
    static const sw::InspectorNotice& notice() { return sw::travelState().InspectorView; }
};

// Each case fills the keepnet with one fish from each licence list ("Taimen" in upper case) and
// holds at most one licence for 5 hours. With no licence a Normal inspector fines 1100, a Strict
// one doubles it to 2200 and a Lenient one halves it to 550; holding licence 1 lowers the Normal
// fine to 1000, and holding licence 3 lowers it to 400.
TEST_F(InspectorTest, FishFinesByMoodAndLicence) {
    struct Case {
        Mood mood;
        int held;  // licence held, 0 for none
        std::int64_t fine;
        const char* picture;
    } cases[] = {
        {Strict, 0, 2200, "inspector2.jpg"}, {Normal, 0, 1100, "inspector.jpg"}, {Lenient, 0, 550, "inspector3.jpg"},
        {Normal, 1, 1000, "inspector.jpg"},  {Normal, 3, 400, "inspector.jpg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture + std::to_string(c.held));
        auto& travelState = sw::travelState();
        auto& player = sw::playerState();
        keepnet({"sudak", "Taimen", "beluga"});
        travelState.LicenceHours = {0, 0, 0, 0};
        if (c.held) travelState.LicenceHours[static_cast<std::size_t>(c.held)] = 5;
        sw::setMoney(10000);
        visit(c.mood);
        // Lines[1] carries the fish fine with its code and Lines[4] the total; with no other fine
        // the two show the same amount.
        EXPECT_EQ(notice().Lines[1], QStringLiteral("T315: %1\u00a0y.e.").arg(c.fine));
        EXPECT_EQ(notice().Lines[4], QStringLiteral("%1\u00a0y.e.").arg(c.fine));
        EXPECT_TRUE(notice().Picture.endsWith(QString::fromLatin1(c.picture)));
        EXPECT_EQ(player.Money, 10000 - c.fine);
        EXPECT_TRUE(notice().Shown);
    }
}

// "om" lies inside "som" and "vostochnosibirsky" inside a listed name, yet neither matches. Then,
// with licence 2 held and its list now naming sudak, a keepnet of sudak and two unlisted names
// draws no fine. A purse of 7 is below every fine, so any charge would show.
TEST_F(InspectorTest, ListsAreMatchedByWholeItemsAndTheFirstListDecides) {
    EXPECT_EQ(sw::LicenceOfSpecies(QStringLiteral("osetr vostochnosibirsky")), 3);
    EXPECT_EQ(sw::LicenceOfSpecies(QStringLiteral("osetr")), 3);
    EXPECT_EQ(sw::LicenceOfSpecies(QStringLiteral("SOM")), 1);
    // Parts of a listed name are no species of the list.
    EXPECT_EQ(sw::LicenceOfSpecies(QStringLiteral("om")), 0);
    EXPECT_EQ(sw::LicenceOfSpecies(QStringLiteral("vostochnosibirsky")), 0);
    EXPECT_EQ(sw::LicenceOfSpecies(QStringLiteral("len")), 0);
    EXPECT_EQ(sw::LicenceOfSpecies(QString()), 0);

    auto& catalog = sw::catalogState();
    auto& travelState = sw::travelState();
    auto& player = sw::playerState();
    catalog.Licences[2].FishList = QStringLiteral("taimen,sudak");
    travelState.LicenceHours = {0, 5, 0, 0};
    keepnet({"sudak", "om", "karas"});
    sw::setMoney(7);
    visit(Normal);
    EXPECT_FALSE(notice().Shown);
    EXPECT_EQ(player.Money, 7);
}

// An empty keepnet leaves Lines[1] blank. The status turns to "normal", so the strict second visit
// finds nothing to fine and the money stays where the first fine left it.
TEST_F(InspectorTest, UnofficialTicketIsFinedOnceByMood) {
    for (auto [mood, fine] : {std::pair{Strict, 2000}, std::pair{Normal, 1000}, std::pair{Lenient, 500}}) {
        auto& travelState = sw::travelState();
        auto& player = sw::playerState();
        keepnet({});
        travelState.TicketStatus = QStringLiteral("black");
        sw::setMoney(5000);
        visit(mood);
        EXPECT_EQ(notice().Lines[2], QStringLiteral("T318: %1\u00a0y.e.").arg(fine));
        EXPECT_EQ(notice().Lines[1], QString());
        EXPECT_EQ(player.Money, 5000 - fine);
        EXPECT_EQ(travelState.TicketStatus, QStringLiteral("normal"));
        visit(Strict);
        EXPECT_FALSE(notice().Shown);
        EXPECT_EQ(player.Money, 5000 - fine);
    }
}

TEST_F(InspectorTest, BlastAndCarriedCharges) {
    auto& catchState = sw::catchState();
    auto& provisions = sw::provisionsState();
    auto& player = sw::playerState();
    keepnet({});
    catchState.BlastInProgress = true;
    visit(Normal);
    EXPECT_EQ(notice().Lines[3], QStringLiteral("T317 2000\u00a0y.e."));
    catchState.BlastInProgress = false;

    // Each charge size has its own code and amount in Lines[3], and the charge is taken away along
    // with the fine.
    struct { const char* size; const char* line; int fine; } charges[] = {
        {"small", "T311 2000\u00a0y.e.", 2000}, {"medium", "T312 3500\u00a0y.e.", 3500}, {"big", "T313 5000\u00a0y.e.", 5000}};
    for (const auto& c : charges) {
        provisions.HasExplosive = true;
        provisions.ExplosiveSize = QString::fromLatin1(c.size);
        sw::setMoney(6000);
        visit(Lenient);  // the charge costs the same from a lenient inspector
        EXPECT_EQ(notice().Lines[3], QString::fromUtf8(c.line));
        EXPECT_EQ(player.Money, 6000 - c.fine);
        EXPECT_FALSE(provisions.HasExplosive);
    }
    // A charge of no known size is taken all the same, without a fine or a notice.
    provisions.HasExplosive = true;
    provisions.ExplosiveSize = QStringLiteral("huge");
    visit(Strict);
    EXPECT_FALSE(provisions.HasExplosive);
    EXPECT_FALSE(notice().Shown);
}

// A Normal fine of 1100 against 1099 takes all the money and one rod. The extra draw of 0.5 picks
// the second of the three rods at indices 1 to 3, so neither remaining slot may hold "rod 2".
TEST_F(InspectorTest, AFineBeyondTheMoneyTakesItAllAndOneRod) {
    auto& tackle = sw::tackleState();
    auto& player = sw::playerState();
    keepnet({"sudak", "taimen", "beluga"});
    for (int i = 0; i < 3; ++i) {
        tackle.Spins.push_back(ClassSpin());
        tackle.Spins.back().SpName = QStringLiteral("rod %1").arg(i + 1);
    }
    tackle.SpinCount = 3;
    sw::setMoney(1099);
    visit(Normal, {0.5});  // the second rod
    EXPECT_EQ(player.Money, 0);
    EXPECT_EQ(notice().Lines[5], QStringLiteral("T411"));
    ASSERT_EQ(tackle.SpinCount, 2);
    for (int k = 1; k <= 2; ++k)
        EXPECT_NE(tackle.Spins[static_cast<std::size_t>(k)].SpName, QStringLiteral("rod 2"));

    // Exactly enough: nothing more is taken.
    sw::setMoney(1100);
    visit(Normal);
    EXPECT_EQ(player.Money, 0);
    EXPECT_EQ(notice().Lines[5], QString());
    EXPECT_EQ(tackle.SpinCount, 2);

    // Without a rod only the money goes.
    tackle.SpinCount = 0;
    // Only the empty slot 0 is left, so there is no rod to take.
    tackle.Spins.resize(1);
    sw::setMoney(10);
    visit(Strict);
    EXPECT_EQ(player.Money, 0);
}

// At rating 0, draws that would bring a visit at rating 25 bring none. Each rating then gets a
// fresh seeded source and 4000 hours; the money is reset every hour so a fine never empties the
// purse and each hour starts the same.
TEST_F(InspectorTest, VisitChanceGrowsWithTheRating) {
    auto& map = sw::mapState();
    auto& travelState = sw::travelState();
    keepnet({"sudak"});
    map.CurrentMap.MapRating = 0;
    script({0.99, 0.0, 0.0, 0.0});
    GameFunc::InspectorVisit();
    EXPECT_FALSE(notice().Shown);
    // Over many hours: about one visit in two at rating 25, three in four at 50.
    for (auto [rating, low, high] : {std::tuple{5, 0.05, 0.15}, std::tuple{25, 0.4, 0.6}, std::tuple{50, 0.65, 0.85}}) {
        sw::setRandomSource(std::make_unique<sw::SeededRandom>(11));
        map.CurrentMap.MapRating = rating;
        int visits = 0;
        for (int hour = 0; hour < 4000; ++hour) {
            sw::setMoney(100000);
            travelState.InspectorView = {};
            GameFunc::InspectorVisit();
            if (notice().Shown) ++visits;
        }
        EXPECT_GT(visits / 4000.0, low) << rating;
        EXPECT_LT(visits / 4000.0, high) << rating;
    }
}

}  // namespace
}  // namespace travel
