// The bar's people are the base's anglers who sit there: the list, their chatter, their levels,
// the traders among them and the fish stories they tell for drinks.
#include <QFile>

#include "WorldFixture.h"
#include "base/BarLogic.h"
#include "base/BarTraders.h"
#include "state/GameState.h"
#include "world/AI.h"

using namespace worldtest;

namespace {

class BarPeople : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        addRegion(QStringLiteral("А"), {{QStringLiteral("Пруд"), 1}, {QStringLiteral("Река"), 1}});
        addFish(1, 1, QStringLiteral("Лещ"), 1000, 3000);
        sw::mapState().CurrentMap.MapName = QStringLiteral("Пруд");
    }
    // These anglers, in this order, sit in the bar.
    static void seated(const std::vector<int>& fishers) {
        auto& g = sw::aiState();
        g.AiInBar.assign(1, 0);
        for (int f : fishers) g.AiInBar.push_back(f);
        g.AiInBarCount = static_cast<std::int32_t>(fishers.size());
    }
};

}  // namespace

TEST_F(BarPeople, EnteringDrawsTheBaseAnglersIntoTheList) {
    for (int i = 1; i <= 30; ++i) addFisher(QStringLiteral("Рыбак %1").arg(i), 10, 1, 1, 1);
    addFisher(QStringLiteral("Чужой"), 10, 1, 2, 1);
    AI::ListMapFishers();
    auto& player = sw::playerState();
    auto& ai = sw::aiState();
    player.GameHour = 2;  // late at night the bar is full
    int most = 0;
    for (int e = 0; e < 20; ++e) {
        seed(static_cast<std::uint64_t>(e) + 1);
        BarLogic::Enter();
        const QStringList rows = BarLogic::PeopleRows();
        ASSERT_EQ(rows.size(), ai.AiInBarCount + 1);
        EXPECT_EQ(rows[0], u"T163:");
        for (int i = 1; i <= ai.AiInBarCount; ++i)
            EXPECT_EQ(rows[i],
                      ai.AiFishers[static_cast<std::size_t>(ai.AiInBar[static_cast<std::size_t>(i)])].Name);
        EXPECT_FALSE(rows.contains(QStringLiteral("Чужой")));
        most = std::max(most, ai.AiInBarCount);
    }
    EXPECT_GE(most, 1);
}

TEST_F(BarPeople, ChatterComesFromThoseWhoSit) {
    const int a = addFisher(QStringLiteral("Фома"), 10, 1, 1);
    addFisher(QStringLiteral("Ерёма"), 10, 1, 1);
    seated({a});
    auto& g = sw::baseLifeState();
    for (int t = 0; t < 20; ++t) BarLogic::ChatterTick();
    ASSERT_EQ(g.BarConversation.size(), 20);
    for (const QString& line : g.BarConversation) {
        ASSERT_TRUE(line.startsWith(QStringLiteral("Фома: T"))) << line.toStdString();
        const int n = line.mid(7).toInt();
        EXPECT_GE(n, 169);
        EXPECT_LE(n, 200);
    }
}

TEST_F(BarPeople, TheLevelIsTheSkillOfEveryAnglerOfThatName) {
    const int here = addFisher(QStringLiteral("Фома"), 12, 1, 1);
    addFisher(QStringLiteral("Фома"), 57, 1, 2);  // not in the bar: the last of the name wins all the same
    addFisher(QStringLiteral("Морда"), 33, 1, 1);
    seated({here});
    auto& g = sw::baseLifeState();
    BarLogic::SelectPerson(QStringLiteral("Фома"));
    EXPECT_EQ(g.BarLevelValue, u"57");
    EXPECT_TRUE(g.BarPortrait.isEmpty());
    BarLogic::SelectPerson(QStringLiteral("Морда"));
    EXPECT_EQ(g.BarLevelValue, u"33");
    EXPECT_EQ(g.BarPortrait, u"MordaMorda");
    EXPECT_EQ(BarLogic::TraderFor(QStringLiteral("Морда")), TraderLogic::Trader::Morda);
    // The header is nobody.
    BarLogic::SelectPerson(QStringLiteral("T163:"));
    EXPECT_TRUE(g.BarLevelValue.isEmpty());
    EXPECT_TRUE(g.BarPortrait.isEmpty());
}

TEST_F(BarPeople, DrinksForEveryoneBuyAStoryOfTheTellersBase) {
    const int teller = addFisher(QStringLiteral("Фома"), 12, 1, 1);
    seated({teller});
    auto& player = sw::playerState();
    auto& baseLife = sw::baseLifeState();
    sw::setMoney(10);
    // Teller and fish are the first; the weight 2800 g, narrowed twice more: 3520, then 4168.
    script({0.0, 0.0, 0.9, 0.9, 0.9});
    EXPECT_EQ(BarLogic::DrinksForEveryone(), BarLogic::Drinks::Story);
    EXPECT_DOUBLE_EQ(player.Money, 0);
    ASSERT_EQ(baseLife.BarConversation.size(), 1);
    EXPECT_EQ(baseLife.BarConversation[0],
              QStringLiteral("Фома: T168 T166 Лещ T167 ") + BarLogic::StoryWeight(4168));

    // One cent short: nothing.
    sw::setMoney(9.99);
    EXPECT_EQ(BarLogic::DrinksForEveryone(), BarLogic::Drinks::Nothing);
    EXPECT_DOUBLE_EQ(player.Money, 9.99);
    EXPECT_EQ(baseLife.BarConversation.size(), 1);
}

TEST_F(BarPeople, ATellerWhoseBaseHasNoFishCostsNothing) {
    // The other base lists no fish, and an angler may have no base at all.
    for (const auto& [region, map] : {std::pair{1, 2}, std::pair{0, 0}}) {
        sw::resetGameState();
        sw::test::useNumberedTexts(458);
        addRegion(QStringLiteral("А"), {{QStringLiteral("Пруд"), 1}, {QStringLiteral("Река"), 1}});
        seated({addFisher(QStringLiteral("Фома"), 12, region, map)});
        auto& player = sw::playerState();
        auto& baseLife = sw::baseLifeState();
        sw::setMoney(50);
        EXPECT_EQ(BarLogic::DrinksForEveryone(), BarLogic::Drinks::Nothing) << region;
        EXPECT_DOUBLE_EQ(player.Money, 50) << region;
        EXPECT_TRUE(baseLife.BarConversation.isEmpty()) << region;
    }
}

TEST_F(BarPeople, WithoutAnglersTheHeaderStandsAlone) {
    BarLogic::Enter();
    EXPECT_EQ(BarLogic::PeopleRows(), QStringList{QStringLiteral("T163:")});
    EXPECT_EQ(sw::aiState().AiInBarCount, 0);
}

TEST(BundledNames, TheTradersAreAnglersOfTheWorld) {
    // The traders are known in the bar by their names alone: the world's anglers must carry them.
    QFile f(QStringLiteral(SW_SOURCE_DIR "/gamedata/data/names.cfg"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QStringList lines;
    for (const QString& line : QString::fromUtf8(f.readAll()).split(u'\n')) lines << line.trimmed();
    QFile s(QStringLiteral(SW_SOURCE_DIR "/gamedata/data/setai.cfg"));
    ASSERT_TRUE(s.open(QIODevice::ReadOnly));
    const int anglers = QString::fromUtf8(s.readLine()).section(u':', 1).trimmed().toInt();
    ASSERT_GT(anglers, 0);
    for (const char* name : {"Бывалый", "Петля", "Морда", "Чиновник"}) {
        const qsizetype at = lines.indexOf(QString::fromUtf8(name));
        EXPECT_GE(at, 0) << name;
        EXPECT_LT(at, anglers) << name << " is past the last angler";
    }
}
