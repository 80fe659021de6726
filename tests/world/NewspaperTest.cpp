// The newspaper page, the newspaper stand, the notice board's offers and the hub header's
// count of anglers.

#include "WorldFixture.h"
#include "base/NewsStand.h"
#include "records/HookedFish.h"
#include "state/GameState.h"
#include "world/AI.h"
#include "world/BazaHeader.h"
#include "world/Newspaper.h"

using namespace worldtest;

namespace {

// page() reads the composed newspaper page from AI state. basesWithAnglers builds region "А" with
// bases "База1", "База2" and so on, and puts the given number of skill-10 anglers on each.
class Newspaper : public WorldTest {
protected:
    const sw::NewspaperPage& page() const { return sw::aiState().Newspaper; }
    // Four bases in table order with these numbers of anglers (skill 10).
    void basesWithAnglers(const std::vector<int>& counts, std::vector<int> ratings = {}) {
        // Without ratings, every base gets rating 3.
        if (ratings.empty()) ratings.assign(counts.size(), 3);
        std::vector<std::pair<QString, int>> bases;
        for (std::size_t i = 0; i < counts.size(); ++i) bases.push_back({QStringLiteral("База%1").arg(i + 1), ratings[i]});
        addRegion(QStringLiteral("А"), bases);
        for (std::size_t i = 0; i < counts.size(); ++i)
            for (int k = 0; k < counts[i]; ++k) addFisher(QStringLiteral("Рыбак"), 10, 1, static_cast<int>(i) + 1);
    }
};

}  // namespace

// Each case lists the anglers per base and the three lines expected. With 7, 7, 5 and 3 the second
// 7 is left out, so each line needs a smaller count than the one before. Slots with nothing left
// read with an empty name and 0.
TEST_F(Newspaper, TheBusiestBasesHaveFallingCounts) {
    struct Case {
        std::vector<int> counts;
        QStringList lines;
    };
    const std::vector<Case> cases = {
        {{7, 7, 5, 3}, {QStringLiteral("T109 База1: 7 t235"), QStringLiteral("T109 База3: 5 t235"), QStringLiteral("T109 База4: 3 t235")}},
        {{3, 5, 7, 0}, {QStringLiteral("T109 База3: 7 t235"), QStringLiteral("T109 База2: 5 t235"), QStringLiteral("T109 База1: 3 t235")}},
        {{0, 4, 0, 0}, {QStringLiteral("T109 База2: 4 t235"), QStringLiteral("T109 : 0 t235"), QStringLiteral("T109 : 0 t235")}},
    };
    for (const Case& c : cases) {
        // Each case starts from fresh state; the texts are made numbered again, so expected lines
        // are written with text numbers.
        sw::resetGameState();
        sw::test::useNumberedTexts(458);
        basesWithAnglers(c.counts);
        // Counts left from an earlier page are counted afresh.
        sw::aiState().WorldTable[1].Maps[1].AiCount = 40;
        EXPECT_TRUE(GameFunc::ComposeNewspaper());
        EXPECT_EQ((QStringList{page().BaseStat[1], page().BaseStat[2], page().BaseStat[3]}), c.lines);
    }
}

// Skill 39 gives no report and skill 40 does: only "Сильный" on "Дон" is reported. 1250 g reads
// "1,25" with the kilogram text.
TEST_F(Newspaper, CatchReportsOfStrongAnglers) {
    addRegion(QStringLiteral("А"), {{QStringLiteral("Дон"), 6}, {QStringLiteral("Пруд"), 1}});
    addFish(1, 1, QStringLiteral("Сазан"), 1250, 1250);
    addFish(1, 2, QStringLiteral("Карась"), 100, 100);
    addFisher(QStringLiteral("Слабый"), 39, 1, 2);
    addFisher(QStringLiteral("Сильный"), 40, 1, 1);
    // At dawn the roll's two narrowing steps become one: the weight is the fish's only weight.
    sw::playerState().GameHour = 6;
    EXPECT_TRUE(GameFunc::ComposeNewspaper());
    const QString expected = QStringLiteral("T221 Дон. Сильный t166 Сазан t167 1,25\u00a0T32. T222: T2");
    // With one strong angler, each of the four report slots starts with the same report.
    for (int n = 1; n <= 4; ++n) {
        EXPECT_TRUE(page().Reports[static_cast<std::size_t>(n)].startsWith(expected)) << qPrintable(page().Reports[static_cast<std::size_t>(n)]);
        // The secret is one of texts 223 to 234.
        const int secret = page().Reports[static_cast<std::size_t>(n)].section(QStringLiteral(": T"), 1).toInt();
        EXPECT_GE(secret, 223);
        EXPECT_LE(secret, 234);
    }
    // 999 g in grams, 1000 g in kilograms.
    sw::aiState().WorldTable[1].Maps[1].Fish[1].MinWeight =
        sw::aiState().WorldTable[1].Maps[1].Fish[1].MaxWeight = 999;
    GameFunc::ComposeNewspaper();
    EXPECT_TRUE(page().Reports[1].contains(QStringLiteral(" t167 999\u00a0t95. "))) << qPrintable(page().Reports[1]);
    sw::aiState().WorldTable[1].Maps[1].Fish[1].MinWeight =
        sw::aiState().WorldTable[1].Maps[1].Fish[1].MaxWeight = 1000;
    GameFunc::ComposeNewspaper();
    EXPECT_TRUE(page().Reports[1].contains(QStringLiteral(" t167 1\u00a0T32. "))) << qPrintable(page().Reports[1]);
}

TEST_F(Newspaper, WithoutStrongAnglersOrFittingBasesTheLinesStayEmpty) {
    // Only beginners on a base of rating 2: no report, no hint for experts; the page is still
    // composed, and the day is written.
    sw::playerState().WeekDayName = QStringLiteral("Среда");
    // One base rated 2 with three skill-10 anglers; the fish on it weigh 100 to 300 g.
    basesWithAnglers({3}, {2});
    addFish(1, 1, QStringLiteral("Карась"), 100, 300);
    // A strong angler on a base without fish has nothing to report either.
    addRegion(QStringLiteral("Б"), {{QStringLiteral("Пусто"), 2}});
    addFisher(QStringLiteral("Мастер"), 90, 2, 1);
    EXPECT_TRUE(GameFunc::ComposeNewspaper());
    EXPECT_EQ(page().Weekday, u"Среда");
    for (int n = 1; n <= 4; ++n) EXPECT_TRUE(page().Reports[static_cast<std::size_t>(n)].isEmpty());
    // The first hint keeps its lead text and dash with no base after it; the second hint and the
    // tournament notice stay empty on a Wednesday.
    EXPECT_EQ(page().Hints[0].left(6), u"T212 -");
    EXPECT_TRUE(page().Hints[1].isEmpty());
    EXPECT_TRUE(page().Tournament.isEmpty());

    // A world without anglers and bases still gets its page.
    sw::resetGameState();
    sw::test::useNumberedTexts(458);
    EXPECT_TRUE(GameFunc::ComposeNewspaper());
    // Even an empty world gets a first line, with an empty name and 0.
    EXPECT_EQ(page().BaseStat[1], u"T109 : 0 t235");
}

// Rating 4 goes to the first hint and rating 5 to the second for each of ten seeds. The empty
// region changes nothing.
TEST_F(Newspaper, TwoHintsByRatingAndTheMondayNotice) {
    addRegion(QStringLiteral("А"), {{QStringLiteral("Низкая"), 4}, {QStringLiteral("Высокая"), 5}});
    addRegion(QStringLiteral("Пустой"), {});
    auto& tournament = sw::tournamentState();
    auto& player = sw::playerState();
    tournament.TournamentBase = QStringLiteral("Озеро");
    tournament.TournamentName = QStringLiteral("Кубок");
    for (std::uint64_t s = 1; s <= 10; ++s) {
        seed(s);
        player.WeekDayName = QStringLiteral("Понедельник");
        GameFunc::ComposeNewspaper();
        EXPECT_EQ(page().Hints[0], u"T212 - Низкая");
        EXPECT_EQ(page().Hints[1], u"T213 - Высокая");
        // On Monday the tournament notice names the base and the tournament.
        EXPECT_EQ(page().Tournament, u"T276 Озеро T277. T258: Кубок. T259");
    }
    // On any other day the notice stays empty.
    player.WeekDayName = QStringLiteral("Вторник");
    GameFunc::ComposeNewspaper();
    EXPECT_TRUE(page().Tournament.isEmpty());
}

// The first page counts 2 on "База1". After every angler is moved to "База2", the next page counts
// all 3 there and sets "База1" back to 0.
TEST_F(Newspaper, AfterAJourneyThatEmptiedABaseItsCountIsZero) {
    basesWithAnglers({2, 1});
    GameFunc::ComposeNewspaper();
    EXPECT_EQ(page().BaseStat[1], u"T109 База1: 2 t235");
    for (auto& f : sw::aiState().AiFishers) {
        f.MapIndex = 2;
        f.MapName = QStringLiteral("База2");
    }
    GameFunc::ComposeNewspaper();
    EXPECT_EQ(sw::aiState().WorldTable[1].Maps[1].AiCount, 0);
    EXPECT_EQ(page().BaseStat[1], u"T109 База2: 3 t235");
}

namespace {

// Every stand test has one base, a Wednesday and 2 money. The recording UI collects the dialogs
// shown.
class Stand : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        addRegion(QStringLiteral("А"), {{QStringLiteral("Дон"), 6}});
        auto& g = sw::playerState();
        g.WeekDayName = QStringLiteral("Среда");
        sw::setMoney(2);
    }
    sw::test::ScopedRecordingUi ui_;
};

}  // namespace

// The first paper costs 2 (2 to 0) and marks the flag, the day of purchase and the page's weekday;
// no dialog is shown. A second one the same day is refused, with the day name in lower case in the
// text, and costs nothing even with 10 money.
TEST_F(Stand, OneNewspaperADay) {
    auto& player = sw::playerState();
    auto& provisions = sw::provisionsState();
    auto& ai = sw::aiState();
    EXPECT_TRUE(NewsStand::BuyNewspaper());
    EXPECT_EQ(player.Money, 0);
    EXPECT_TRUE(player.HasNewspaper);
    EXPECT_EQ(provisions.NewspaperDay, u"Среда");
    EXPECT_EQ(ai.Newspaper.Weekday, u"Среда");
    EXPECT_TRUE(ui_->dialogs.empty());

    sw::setMoney(10);
    EXPECT_FALSE(NewsStand::BuyNewspaper());
    ASSERT_EQ(ui_->dialogs.size(), 1u);
    EXPECT_EQ(ui_->dialogs[0].title, u"T75");
    EXPECT_EQ(ui_->dialogs[0].text, u"T237 среда");
    EXPECT_EQ(player.Money, 10);

    // At midnight the flag goes: the next day's paper can be bought.
    player.HasNewspaper = false;
    // With the flag cleared and a new day, the next paper costs 2 again: 10 to 8.
    player.WeekDayName = QStringLiteral("Четверг");
    EXPECT_TRUE(NewsStand::BuyNewspaper());
    EXPECT_EQ(player.Money, 8);
}

TEST_F(Stand, TooLittleMoneyOrNoPageCostsNothing) {
    auto& player = sw::playerState();
    auto& provisions = sw::provisionsState();
    // 1.5 is below the price of 2: refused, with no flag set.
    sw::setMoney(1.5);
    EXPECT_FALSE(NewsStand::BuyNewspaper());
    ASSERT_EQ(ui_->dialogs.size(), 1u);
    EXPECT_EQ(ui_->dialogs[0].text, u"T23");
    EXPECT_FALSE(player.HasNewspaper);

    // A language file without the page's texts: no page, no sale.
    sw::setMoney(5);
    // Only 100 numbered texts: the page can't be composed, so the money, the flag and the purchase
    // day all stay untouched.
    sw::test::useNumberedTexts(100);
    EXPECT_FALSE(NewsStand::BuyNewspaper());
    EXPECT_EQ(player.Money, 5);
    EXPECT_FALSE(player.HasNewspaper);
    EXPECT_TRUE(provisions.NewspaperDay.isEmpty());
}

namespace {

// Rebuilds the keepnet as an empty slot 0 plus one fish per species name, and sets UlovCount to
// their number.
void keepnet(const QStringList& species) {
    auto& g = sw::keepnetState();
    g.UlovFish.assign(1, HookedFish{});
    for (const QString& s : species) {
        HookedFish f;
        f.SpeciesSysName = s;
        g.UlovFish.push_back(f);
    }
    g.UlovCount = static_cast<std::int32_t>(species.size());
}

// Sorted, so the species left can be compared whatever order the buyer leaves them in.
QStringList keepnetSpecies() {
    QStringList out;
    const auto& g = sw::keepnetState();
    for (int n = 1; n <= g.UlovCount; ++n) out << g.UlovFish[static_cast<std::size_t>(n)].SpeciesSysName;
    out.sort();
    return out;
}

}  // namespace

// Amur, okun, sazan and rak are bought at 30, 10, 20 and 15 a piece: 3 amur give 90 and 2 rak give
// 30. The species match is letter-case exact: "Okun" stays. The title differs only for an empty
// keepnet; a non-empty one without the species still gets the result title, 0 pieces and 0 money.
TEST_F(Stand, TheFishBuyersTakeEveryFishOfTheirSpecies) {
    struct Case {
        NewsStand::Offer offer;
        QStringList keepnet;
        QString message;
        QStringList left;
        double money;
    };
    using O = NewsStand::Offer;
    const QString amur = QStringLiteral("amur"), okun = QStringLiteral("okun"), lesh = QStringLiteral("lesh");
    const std::vector<Case> cases = {
        {O::Amur, {amur, lesh, amur, okun, amur}, QStringLiteral("T288 3\u00a0T289 90\u00a0у.е."), {lesh, okun}, 90},
        {O::Som, {amur, lesh}, QStringLiteral("T291 0\u00a0T297 0\u00a0у.е."), {amur, lesh}, 0},
        {O::Okun, {QStringLiteral("Okun"), okun}, QStringLiteral("T291 1\u00a0T292 10\u00a0у.е."), {QStringLiteral("Okun")}, 10},
        {O::Sazan, {QStringLiteral("sazan")}, QStringLiteral("T291 1\u00a0T300 20\u00a0у.е."), {}, 20},
        {O::Rak, {QStringLiteral("rak"), QStringLiteral("rak")}, QStringLiteral("T291 2\u00a0T326 30\u00a0у.е."), {}, 30},
        {O::Rak, {}, QStringLiteral("T327"), {}, 0},
        {O::Amur, {}, QStringLiteral("T287"), {}, 0},
    };
    for (const Case& c : cases) {
        ui_->dialogs.clear();
        sw::setMoney(0);
        keepnet(c.keepnet);
        NewsStand::TakeOffer(c.offer);
        ASSERT_EQ(ui_->dialogs.size(), 1u);
        EXPECT_EQ(ui_->dialogs[0].text, c.message);
        EXPECT_EQ(ui_->dialogs[0].title, c.keepnet.isEmpty() ? u"T75" : u"T279");
        EXPECT_EQ(keepnetSpecies(), c.left);
        EXPECT_EQ(sw::playerState().Money, c.money);
    }
}

// Four golden crucians, even spread over five fish, are refused and the money stays at the
// fixture's 2. Of seven exact "karas gold", five are taken for 100 (2 to 102). Two are left, along
// with "Karas gold" in other letter case and the bream.
TEST_F(Stand, FiveGoldenCruciansForAHundred) {
    const QString gold = QStringLiteral("karas gold");
    keepnet({gold, gold, gold, gold});
    NewsStand::TakeOffer(NewsStand::Offer::GoldCrucian);
    EXPECT_EQ(ui_->dialogs.back().text, u"T285");
    keepnet({gold, gold, QStringLiteral("lesh"), gold, gold});
    NewsStand::TakeOffer(NewsStand::Offer::GoldCrucian);
    EXPECT_EQ(ui_->dialogs.back().text, u"T285");
    EXPECT_EQ(sw::playerState().Money, 2);

    keepnet({gold, gold, QStringLiteral("lesh"), gold, gold, gold, gold, QStringLiteral("Karas gold"), gold});
    NewsStand::TakeOffer(NewsStand::Offer::GoldCrucian);
    EXPECT_EQ(ui_->dialogs.back().title, u"T279");
    EXPECT_EQ(ui_->dialogs.back().text, u"T286");
    EXPECT_EQ(keepnetSpecies(), (QStringList{QStringLiteral("Karas gold"), gold, gold, QStringLiteral("lesh")}));
    EXPECT_EQ(sw::playerState().Money, 102);
}

TEST_F(Stand, TheBambooRodIsForAPlayerWithoutARod) {
    auto& player = sw::playerState();
    auto& tackle = sw::tackleState();
    sw::setMoney(0);
    NewsStand::TakeOffer(NewsStand::Offer::BambooRod);
    EXPECT_EQ(ui_->dialogs.back().text, u"нет денег!");
    EXPECT_EQ(tackle.SpinCount, 0);

    sw::setMoney(1);
    NewsStand::TakeOffer(NewsStand::Offer::BambooRod);
    EXPECT_EQ(ui_->dialogs.back().text, u"Куплено!");
    ASSERT_EQ(tackle.SpinCount, 1);
    ASSERT_EQ(tackle.Spins.size(), 2u);
    EXPECT_EQ(tackle.Spins[1].SpName, u"bambuk");
    EXPECT_EQ(tackle.Spins[1].SpWeight, 1500);
    EXPECT_EQ(tackle.Spins[1].SpLeska, 0);
    EXPECT_NE(tackle.Spins[1].SpSN, 0);
    EXPECT_EQ(player.Money, 0);

    sw::setMoney(5);
    NewsStand::TakeOffer(NewsStand::Offer::BambooRod);
    EXPECT_EQ(ui_->dialogs.back().text, u"Этот спининг можно купить если у вас нет другого.");
    EXPECT_EQ(tackle.SpinCount, 1);
    EXPECT_EQ(player.Money, 5);
}

// Anglers on "Дон" and on "ДОН" are both counted (2), so letter case is ignored here, unlike in
// the current base list. The money is shown with a dollar sign.
TEST_F(Newspaper, TheHubHeaderCountsTheBasesAnglers) {
    addRegion(QStringLiteral("А"), {{QStringLiteral("Дон"), 6}, {QStringLiteral("ДОН"), 6}, {QStringLiteral("Пруд"), 1}});
    addFisher(QStringLiteral("a"), 10, 1, 1);
    addFisher(QStringLiteral("b"), 10, 1, 2);
    addFisher(QStringLiteral("c"), 10, 1, 3);
    auto& map = sw::mapState();
    auto& player = sw::playerState();
    auto& hub = sw::hubState();
    map.CurrentMap.MapName = QStringLiteral("Дон");
    sw::setMoney(150);
    GameFunc::ShowBazaHeader();
    EXPECT_EQ(hub.BazaHeader.BaseName, u"Дон");
    EXPECT_EQ(hub.BazaHeader.Anglers, u"T161: 2");
    EXPECT_EQ(hub.BazaHeader.MoneyLine, u"150$");
    // Online the server's count stays.
    player.IsOnline = true;
    hub.BazaHeader.Anglers = QStringLiteral("5");
    GameFunc::ShowBazaHeader();
    EXPECT_EQ(hub.BazaHeader.Anglers, u"5");
}
