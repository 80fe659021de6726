// The groundbait mixer: the names of its mixes and what the stock gives up on every path.
#include "support/MainRoadFixture.h"

#include "base/MixerLogic.h"
#include "records/ClassProfit.h"
#include "state/BaseLifeState.h"
#include "state/GroundbaitState.h"
#include "state/TackleState.h"

namespace {

// The stock holds two bases and two aromas: Анис with 1 use and Ваниль with 3. It also holds two
// bio baits, Мотыль with 5 pieces and Опарыш with 2, and one bait of the profit subtype, Червь.
// Entries are read from index 1, so the vectors already hold a slot 0 when these are appended.
// Activate opens the mixer over this stock.
class MixerTest : public mainroad::MainRoadTest {
protected:
    MixerTest() {
        auto& g = sw::tackleState();
        base(QStringLiteral("Гречка"));
        base(QStringLiteral("Манка"));
        aroma(QStringLiteral("Анис"), 1);
        aroma(QStringLiteral("Ваниль"), 3);
        bait(QStringLiteral("Мотыль"), QStringLiteral("bio"), 5, 1001);
        bait(QStringLiteral("Опарыш"), QStringLiteral("bio"), 2, 1002);
        bait(QStringLiteral("Червь"), QStringLiteral("profit"), 9, 1003);
        // One rod at index 1, which AnAdditiveOnARodIsNeverTakenForFree later loads with bait.
        g.Spins.resize(2);
        g.SpinCount = 1;
        MixerLogic::Activate();
    }
    static void base(const QString& name) {
        auto& g = sw::tackleState();
        g.PrikormkaBases.push_back({name, name + QStringLiteral("_sys"), 5});
        ++g.PrikormkaBaseCount;
    }
    static void aroma(const QString& name, int uses) {
        auto& g = sw::tackleState();
        g.Aromats.push_back({name, QStringLiteral("pic"), 3, uses});
        ++g.AromatCount;
    }
    static void bait(const QString& name, const QString& sub, int pieces, int serial) {
        auto& g = sw::tackleState();
        ClassProfit p;
        p.ProfitImya = name;
        p.ProfitSubType = sub;
        p.ProfitKolvo = pieces;
        p.ProfitSN = serial;
        g.Profits.push_back(p);
        ++g.ProfitCount;
    }
    // Puts the named entry of a category into the bowl.
    static bool put(const QString& category, const QString& name) {
        const QStringList rows = MixerLogic::ShowCategory(category);
        // indexOf gives -1 for a name that is not listed right now, and PutIntoBowl refuses -1, so
        // put fails for reserved or hidden entries.
        return MixerLogic::PutIntoBowl(static_cast<int>(rows.indexOf(name)));
    }
    static QStringList baseNames() {
        QStringList out;
        const auto& g = sw::tackleState();
        for (int i = 1; i <= g.PrikormkaBaseCount; ++i) out << g.PrikormkaBases[static_cast<std::size_t>(i)].Name;
        return out;
    }
};

// Each case makes its mix from a fresh Гречка, because making a mix uses up its base. Bio and
// aroma are each optional, and a missing one is stored as "none". The name joins base, bio and
// aroma with hyphens in that order. Every mix holds 10 portions and leaves the bowl and its base
// slot empty. After four cases, MixNames lists all four mixes.
TEST_F(MixerTest, MixNamesFromTheirComponents) {
    struct Case { const char* bio; const char* aroma; const char* name; const char* korm; const char* aromat; };
    const Case cases[] = {
        {"", "", "Гречка", "none", "none"},
        {"", "Ваниль", "Гречка-Ваниль", "none", "Ваниль"},
        {"Мотыль", "", "Гречка-Мотыль", "Мотыль", "none"},
        {"Мотыль", "Ваниль", "Гречка-Мотыль-Ваниль", "Мотыль", "Ваниль"},
    };
    for (const auto& c : cases) {
        auto& groundbait = sw::groundbaitState();
        auto& baseLife = sw::baseLifeState();
        base(QStringLiteral("Гречка"));  // a fresh one for each mix
        MixerLogic::Activate();
        // The order the components go in does not change the name.
        if (*c.aroma) {
            ASSERT_TRUE(put(MixerLogic::kAromas, QString::fromUtf8(c.aroma))) << c.name;
        }
        if (*c.bio) {
            ASSERT_TRUE(put(MixerLogic::kBio, QString::fromUtf8(c.bio))) << c.name;
        }
        ASSERT_TRUE(put(MixerLogic::kBases, QStringLiteral("Гречка"))) << c.name;
        ASSERT_EQ(MixerLogic::MakeMix(), MixerLogic::Make::Made) << c.name;
        // The newest mix sits at index PrikormkaMixCount, since mixes are counted from 1.
        const sw::PrikormkaMix& m =
            groundbait.PrikormkaMixes[static_cast<std::size_t>(groundbait.PrikormkaMixCount)];
        EXPECT_EQ(m.Name, QString::fromUtf8(c.name));
        EXPECT_EQ(m.Osnova, QStringLiteral("Гречка"));
        EXPECT_EQ(m.Korm, QString::fromUtf8(c.korm));
        EXPECT_EQ(m.Aromat, QString::fromUtf8(c.aromat));
        EXPECT_EQ(m.Portions, 10);
        EXPECT_TRUE(MixerLogic::BowlRows().isEmpty());
        EXPECT_EQ(baseLife.MixBaseSlot, QStringLiteral("none"));
    }
    EXPECT_EQ(MixerLogic::MixNames().size(), 4);
}

// Putting a component into the bowl only reserves it. Counts stay as they were, and the listings
// hide what is reserved, so Гречка and Анис's last use are gone from the lists. Making the mix
// then removes the base and removes Анис at its last use, so Ваниль moves to index 1 with its 3
// uses. It also takes one piece of Мотыль, from 5 to 4.
TEST_F(MixerTest, MakingTakesEveryComponentOnce) {
    auto& tackle = sw::tackleState();
    auto& groundbait = sw::groundbaitState();
    ASSERT_TRUE(put(MixerLogic::kBases, QStringLiteral("Гречка")));
    ASSERT_TRUE(put(MixerLogic::kBio, QStringLiteral("Мотыль")));
    ASSERT_TRUE(put(MixerLogic::kAromas, QStringLiteral("Анис")));
    // In the bowl but still in the stock: the reserved base and the aroma's last use are not listed.
    EXPECT_EQ(MixerLogic::ShowCategory(MixerLogic::kBases), QStringList{QStringLiteral("Манка")});
    EXPECT_EQ(MixerLogic::ShowCategory(MixerLogic::kAromas), QStringList{QStringLiteral("Ваниль")});
    EXPECT_EQ(tackle.PrikormkaBaseCount, 2);
    EXPECT_EQ(tackle.AromatCount, 2);
    EXPECT_EQ(tackle.Profits[1].ProfitKolvo, 5);
    EXPECT_EQ(MixerLogic::BowlRows(), (QStringList{QStringLiteral("Гречка"), QStringLiteral("Мотыль"), QStringLiteral("Анис")}));

    ASSERT_EQ(MixerLogic::MakeMix(), MixerLogic::Make::Made);
    EXPECT_EQ(baseNames(), QStringList{QStringLiteral("Манка")});
    ASSERT_EQ(tackle.AromatCount, 1);
    EXPECT_EQ(tackle.Aromats[1].Name, QStringLiteral("Ваниль"));
    EXPECT_EQ(tackle.Aromats[1].Uses, 3);
    EXPECT_EQ(tackle.Profits[1].ProfitKolvo, 4);
    EXPECT_EQ(groundbait.PrikormkaMixes[1].Name, QStringLiteral("Гречка-Мотыль-Анис"));
}

// Both ways of emptying the bowl, ClearBowl and a fresh Activate, must return everything reserved
// and make no mix. Both lists are shown full again afterwards.
TEST_F(MixerTest, ClearingOrClosingGivesNothingAway) {
    auto& tackle = sw::tackleState();
    auto& groundbait = sw::groundbaitState();
    for (int path = 0; path < 2; ++path) {
        ASSERT_TRUE(put(MixerLogic::kBases, QStringLiteral("Манка")));
        ASSERT_TRUE(put(MixerLogic::kBio, QStringLiteral("Мотыль")));
        ASSERT_TRUE(put(MixerLogic::kAromas, QStringLiteral("Анис")));
        if (path == 0)
            MixerLogic::ClearBowl();
        else
            MixerLogic::Activate();  // closed and opened again
        EXPECT_TRUE(MixerLogic::BowlRows().isEmpty());
        EXPECT_EQ(baseNames(), (QStringList{QStringLiteral("Гречка"), QStringLiteral("Манка")})) << path;
        EXPECT_EQ(tackle.AromatCount, 2) << path;
        EXPECT_EQ(tackle.Aromats[1].Uses, 1) << path;
        EXPECT_EQ(tackle.Profits[1].ProfitKolvo, 5) << path;
        EXPECT_EQ(groundbait.PrikormkaMixCount, 0) << path;
        EXPECT_EQ(MixerLogic::ShowCategory(MixerLogic::kBases).size(), 2) << path;
    }
}

TEST_F(MixerTest, BowlRules) {
    auto& g = sw::tackleState();
    // Bio baits with more than two pieces are listed; other baits never.
    EXPECT_EQ(MixerLogic::ShowCategory(MixerLogic::kBio), QStringList{QStringLiteral("Мотыль")});
    // No base: text 253 and nothing made.
    ASSERT_TRUE(put(MixerLogic::kAromas, QStringLiteral("Ваниль")));
    // A failed make keeps the reserved aroma in the bowl and leaves its stock untouched: Ваниль,
    // at index 2, still has 3 uses.
    EXPECT_EQ(MixerLogic::MakeMix(), MixerLogic::Make::NoBase);
    ASSERT_EQ(ui->dialogs.size(), 1u);
    EXPECT_EQ(ui->dialogs[0].text, QStringLiteral("T253"));
    EXPECT_EQ(g.Aromats[2].Uses, 3);
    // A second component of one category is ignored.
    EXPECT_FALSE(put(MixerLogic::kAromas, QStringLiteral("Анис")));
    ASSERT_TRUE(put(MixerLogic::kBases, QStringLiteral("Гречка")));
    EXPECT_FALSE(put(MixerLogic::kBases, QStringLiteral("Манка")));
    // Bowl rows follow the order the components were put in, not the category order.
    EXPECT_EQ(MixerLogic::BowlRows(), (QStringList{QStringLiteral("Ваниль"), QStringLiteral("Гречка")}));
    // Both -1 and 7 lie outside the list shown, so both are refused.
    EXPECT_FALSE(MixerLogic::PutIntoBowl(-1));
    EXPECT_FALSE(MixerLogic::PutIntoBowl(7));
}

// Мотыль's only stack, serial 1001, is set on rod 1, so none of its pieces may go into the bowl.
// Once a free one-piece stack with serial 1004 is added, the piece comes from that stack. It
// empties, and ProfitCount drops from 4 to 3. Stack 1001 keeps its 5 pieces, and the rod's
// IndexProfit still finds serial 1001 after the removal.
TEST_F(MixerTest, AnAdditiveOnARodIsNeverTakenForFree) {
    auto& tackle = sw::tackleState();
    auto& baseLife = sw::baseLifeState();
    tackle.Spins[1].SpProfit = 1001;  // every piece of Мотыль sits on the rod
    EXPECT_FALSE(put(MixerLogic::kBio, QStringLiteral("Мотыль")));
    EXPECT_EQ(baseLife.MixBioSlot, QStringLiteral("none"));
    // The refusal says why, in one line under the game's refusal title.
    ASSERT_EQ(ui->dialogs.size(), 1u);
    EXPECT_EQ(ui->dialogs[0].title, QStringLiteral("T75"));
    EXPECT_EQ(ui->dialogs[0].text, QStringLiteral("Вся эта наживка на удочках — в миску класть нечего."));
    EXPECT_FALSE(ui->dialogs[0].text.contains(u'\n'));
    // A second, free stack of that name gives the piece instead.
    bait(QStringLiteral("Мотыль"), QStringLiteral("bio"), 1, 1004);
    ASSERT_TRUE(put(MixerLogic::kBio, QStringLiteral("Мотыль")));
    ASSERT_TRUE(put(MixerLogic::kBases, QStringLiteral("Гречка")));
    ASSERT_EQ(MixerLogic::MakeMix(), MixerLogic::Make::Made);
    EXPECT_EQ(tackle.Profits[1].ProfitKolvo, 5);
    // The free stack's last piece is gone with it; the rod keeps its own stack.
    EXPECT_EQ(tackle.ProfitCount, 3);
    for (int i = 1; i <= tackle.ProfitCount; ++i)
        EXPECT_NE(tackle.Profits[static_cast<std::size_t>(i)].ProfitSN, 1004);
    EXPECT_EQ(tackle.Spins[1].SpProfit, 1001);
    EXPECT_EQ(tackle.Profits[static_cast<std::size_t>(tackle.Spins[1].IndexProfit)].ProfitSN, 1001);
}

// A choice with no row selected (-1) is refused with T135. After two mixes are made, Activate
// lists them in the order they were made. Choosing row 1 selects mix 2, so the list rows count
// from 0 while mixes count from 1.
TEST_F(MixerTest, ChoosingTheMixInUse) {
    auto& g = sw::groundbaitState();
    EXPECT_FALSE(MixerLogic::ChooseMix(-1));
    ASSERT_EQ(ui->dialogs.size(), 1u);
    EXPECT_EQ(ui->dialogs[0].text, QStringLiteral("T135"));
    ASSERT_TRUE(put(MixerLogic::kBases, QStringLiteral("Гречка")));
    MixerLogic::MakeMix();
    ASSERT_TRUE(put(MixerLogic::kBases, QStringLiteral("Манка")));
    MixerLogic::MakeMix();
    EXPECT_EQ(MixerLogic::Activate(), (QStringList{QStringLiteral("Гречка"), QStringLiteral("Манка")}));
    EXPECT_TRUE(MixerLogic::ChooseMix(1));
    EXPECT_EQ(g.CurPrikormkaMix, 2);
}

}  // namespace
