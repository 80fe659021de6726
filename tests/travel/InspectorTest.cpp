// The fish inspector's fines by his mood, the licences held, the unofficial ticket, the blast
// and a carried charge; and whole-item matching of the licence fish lists.
#include "TravelFixture.h"

#include "records/ClassSpin.h"
#include "records/HookedFish.h"
#include "world/Inspector.h"

#include <tuple>

namespace travel {
namespace {

constexpr double kVisit[] = {0.99, 0.0};  // a = 247 at rating 25, b = 0
enum Mood { Strict, Normal, Lenient };

class InspectorTest : public TravelTest {
protected:
    InspectorTest() {
        auto& g = sw::gs();
        g.CurrentMap.MapRating = 25;
        g.Licences[1].FishList = QStringLiteral("sudak,som,zhereh,sazan");
        g.Licences[2].FishList = QStringLiteral("taimen,nelma,lenok");
        g.Licences[3].FishList = QStringLiteral("beluga,osetr,sevruga,ship,osetr vostochnosibirsky");
        g.Money = 100000;
        g.TicketStatus = QStringLiteral("license");
    }
    void keepnet(std::initializer_list<const char*> species) {
        auto& g = sw::gs();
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
        sw::gs().InspectorView = {};
        GameFunc::InspectorVisit();
    }
    static const sw::InspectorNotice& notice() { return sw::gs().InspectorView; }
};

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
        auto& g = sw::gs();
        keepnet({"sudak", "Taimen", "beluga"});
        g.LicenceHours = {0, 0, 0, 0};
        if (c.held) g.LicenceHours[static_cast<std::size_t>(c.held)] = 5;
        g.Money = 10000;
        visit(c.mood);
        EXPECT_EQ(notice().Lines[1], QStringLiteral("T315: %1 y.e.").arg(c.fine));
        EXPECT_EQ(notice().Lines[4], QStringLiteral("%1 y.e.").arg(c.fine));
        EXPECT_TRUE(notice().Picture.endsWith(QString::fromLatin1(c.picture)));
        EXPECT_EQ(g.Money, 10000 - c.fine);
        EXPECT_TRUE(notice().Shown);
    }
}

TEST_F(InspectorTest, ListsAreMatchedByWholeItemsAndTheFirstListDecides) {
    EXPECT_EQ(sw::LicenceOfSpecies(QStringLiteral("osetr vostochnosibirsky")), 3);
    EXPECT_EQ(sw::LicenceOfSpecies(QStringLiteral("osetr")), 3);
    EXPECT_EQ(sw::LicenceOfSpecies(QStringLiteral("SOM")), 1);
    // Parts of a listed name are no species of the list.
    EXPECT_EQ(sw::LicenceOfSpecies(QStringLiteral("om")), 0);
    EXPECT_EQ(sw::LicenceOfSpecies(QStringLiteral("vostochnosibirsky")), 0);
    EXPECT_EQ(sw::LicenceOfSpecies(QStringLiteral("len")), 0);
    EXPECT_EQ(sw::LicenceOfSpecies(QString()), 0);

    auto& g = sw::gs();
    g.Licences[2].FishList = QStringLiteral("taimen,sudak");
    g.LicenceHours = {0, 5, 0, 0};
    keepnet({"sudak", "om", "karas"});
    g.Money = 7;
    visit(Normal);
    EXPECT_FALSE(notice().Shown);
    EXPECT_EQ(g.Money, 7);
}

TEST_F(InspectorTest, UnofficialTicketIsFinedOnceByMood) {
    for (auto [mood, fine] : {std::pair{Strict, 2000}, std::pair{Normal, 1000}, std::pair{Lenient, 500}}) {
        auto& g = sw::gs();
        keepnet({});
        g.TicketStatus = QStringLiteral("black");
        g.Money = 5000;
        visit(mood);
        EXPECT_EQ(notice().Lines[2], QStringLiteral("T318: %1 y.e.").arg(fine));
        EXPECT_EQ(notice().Lines[1], QString());
        EXPECT_EQ(g.Money, 5000 - fine);
        EXPECT_EQ(g.TicketStatus, QStringLiteral("normal"));
        visit(Strict);
        EXPECT_FALSE(notice().Shown);
        EXPECT_EQ(g.Money, 5000 - fine);
    }
}

TEST_F(InspectorTest, BlastAndCarriedCharges) {
    auto& g = sw::gs();
    keepnet({});
    g.BlastInProgress = true;
    visit(Normal);
    EXPECT_EQ(notice().Lines[3], QStringLiteral("T317 2000 y.e."));
    g.BlastInProgress = false;

    struct { const char* size; const char* line; int fine; } charges[] = {
        {"small", "T311 2000 y.e.", 2000}, {"medium", "T312 3500 y.e.", 3500}, {"big", "T313 5000 y.e.", 5000}};
    for (const auto& c : charges) {
        g.HasExplosive = true;
        g.ExplosiveSize = QString::fromLatin1(c.size);
        g.Money = 6000;
        visit(Lenient);  // the charge costs the same from a lenient inspector
        EXPECT_EQ(notice().Lines[3], QString::fromLatin1(c.line));
        EXPECT_EQ(g.Money, 6000 - c.fine);
        EXPECT_FALSE(g.HasExplosive);
    }
    // A charge of no known size is taken all the same, without a fine or a notice.
    g.HasExplosive = true;
    g.ExplosiveSize = QStringLiteral("huge");
    visit(Strict);
    EXPECT_FALSE(g.HasExplosive);
    EXPECT_FALSE(notice().Shown);
}

TEST_F(InspectorTest, AFineBeyondTheMoneyTakesItAllAndOneRod) {
    auto& g = sw::gs();
    keepnet({"sudak", "taimen", "beluga"});
    for (int i = 0; i < 3; ++i) {
        g.Spins.push_back(ClassSpin());
        g.Spins.back().SpName = QStringLiteral("rod %1").arg(i + 1);
    }
    g.SpinCount = 3;
    g.Money = 1099;
    visit(Normal, {0.5});  // the second rod
    EXPECT_EQ(g.Money, 0);
    EXPECT_EQ(notice().Lines[5], QStringLiteral("T411"));
    ASSERT_EQ(g.SpinCount, 2);
    for (int k = 1; k <= 2; ++k) EXPECT_NE(g.Spins[static_cast<std::size_t>(k)].SpName, QStringLiteral("rod 2"));

    // Exactly enough: nothing more is taken.
    g.Money = 1100;
    visit(Normal);
    EXPECT_EQ(g.Money, 0);
    EXPECT_EQ(notice().Lines[5], QString());
    EXPECT_EQ(g.SpinCount, 2);

    // Without a rod only the money goes.
    g.SpinCount = 0;
    g.Spins.resize(1);
    g.Money = 10;
    visit(Strict);
    EXPECT_EQ(g.Money, 0);
}

TEST_F(InspectorTest, VisitChanceGrowsWithTheRating) {
    auto& g = sw::gs();
    keepnet({"sudak"});
    g.CurrentMap.MapRating = 0;
    script({0.99, 0.0, 0.0, 0.0});
    GameFunc::InspectorVisit();
    EXPECT_FALSE(notice().Shown);
    // Over many hours: about one visit in two at rating 25, three in four at 50.
    for (auto [rating, low, high] : {std::tuple{5, 0.05, 0.15}, std::tuple{25, 0.4, 0.6}, std::tuple{50, 0.65, 0.85}}) {
        sw::setRandomSource(std::make_unique<sw::SeededRandom>(11));
        g.CurrentMap.MapRating = rating;
        int visits = 0;
        for (int hour = 0; hour < 4000; ++hour) {
            g.Money = 100000;
            g.InspectorView = {};
            GameFunc::InspectorVisit();
            if (notice().Shown) ++visits;
        }
        EXPECT_GT(visits / 4000.0, low) << rating;
        EXPECT_LT(visits / 4000.0, high) << rating;
    }
}

}  // namespace
}  // namespace travel
