// A player with a fresh profile and 150 money buys a rod, a line, a hook, a reel and a bait at
// the home base, assembles the rod and puts it on the water of a location: once through the
// rules, once through the shop and backpack windows.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFileInfo>
#include <QListWidget>
#include <QTest>

#include "platform/Paths.h"
#include "platform/Random.h"
#include "platform/screens/TwipsWidgets.h"
#include "startup/Loader.h"
#include "state/GameState.h"
#include "support/TestSupport.h"
#include "tackle/Inventory.h"
#include "tackle/Shop.h"
#include "tackle/screens/Inventar.h"
#include "tackle/screens/Shop.h"

namespace {

// Runs against the built game data folder, and SetUp skips the test when config.cfg is not there.
class FreshProfile : public ::testing::Test {
protected:
    void SetUp() override {
        const QString game = QStringLiteral(SW_GAME_DIR);
        if (!QFileInfo::exists(game + QStringLiteral("/config.cfg")))
            GTEST_SKIP() << "the program folder has not been built (target gamedata)";
        // The current program folder is kept so that TearDown can put it back; it is restored only
        // if it was set.
        previous_ = sw::programFolder();
        sw::setProgramFolder(game);
        sw::resetGameState();
        LoadResurse::LoadAllResources(LoadResurse::ScreenSteps{});
        auto& player = sw::playerState();
        auto& map = sw::mapState();
        auto& tackle = sw::tackleState();
        // A fresh profile must start with 150 money, the budget these purchases have to fit in.
        ASSERT_EQ(player.Money, 150.0);
        map.CurrentMap.LoadMap(QStringLiteral("home"));
        map.CurrentMap.LoadLocation(1);
        tackle.SpinsInWater = 0;
    }
    void TearDown() override {
        if (!previous_.isNull()) sw::setProgramFolder(previous_);
        sw::setRandomSource(std::make_unique<sw::SeededRandom>());
        sw::resetGameState();
    }

    // The first line of a category whose text is `text` (the cheapest rod, line, ... of the
    // bundled catalogues).
    static int rowOf(const std::vector<ShopLogic::ShopRow>& rows, const QString& text) {
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i].text == text) return static_cast<int>(i);
        return -1;
    }

    sw::test::ScopedRecordingUi ui;
    QString previous_;
};

// Each pair is a shop category and the Russian name that the player sees for the item bought from
// it.
const char* const kPurchases[][2] = {
    {"speen", "Бамбуковая удочка"}, {"leska", "1\u00a0кг"}, {"hook", "Крючок №16"}, {"akses", "Нева 1000"}, {"prof", "Червь"}};

TEST_F(FreshProfile, BuysAssemblesAndFishesThroughTheRules) {
    auto& player = sw::playerState();
    auto& tackle = sw::tackleState();
    auto& inventory = sw::inventoryState();
    auto& scene = sw::sceneModel();
    for (const auto& p : kPurchases) {
        const auto rows = ShopLogic::Listing(QString::fromLatin1(p[0]));
        const int r = rowOf(rows, QString::fromUtf8(p[1]));
        ASSERT_GE(r, 0) << p[1];
        EXPECT_EQ(ShopLogic::Buy(rows[static_cast<std::size_t>(r)]), ShopLogic::Outcome::Bought) << p[1];
    }
    // All five purchases must fit within the 150 without the money going below zero.
    EXPECT_LT(player.Money, 150.0);
    EXPECT_GE(player.Money, 0.0);
    // The player reads Russian names; saves and pictures keep the catalogue's keys.
    EXPECT_EQ(tackle.Spins[1].SpName, QStringLiteral("bambuk"));
    EXPECT_EQ(tackle.Hooks[1].Name, QStringLiteral("hook16"));
    EXPECT_EQ(tackle.Reels[1].Name, QStringLiteral("neva1000"));
    EXPECT_EQ(InventoryLogic::RodNames(), QStringList{QStringLiteral("Бамбуковая удочка")});

    // InventoryFromScene is set after Activate and before ChooseRod, which is expected to offer
    // putting the rod on the water.
    InventoryLogic::Activate();
    inventory.InventoryFromScene = true;
    ASSERT_TRUE(InventoryLogic::ChooseRod(0).showPutOnWater);
    // Each tab lists exactly the one bought item. Using it returns Redraw, and the item then
    // leaves the tab because it is mounted.
    for (const char* kind : {"leska", "hook", "kat", "prof"}) {
        const auto tab = InventoryLogic::OpenTab(QString::fromLatin1(kind));
        ASSERT_EQ(tab.rows.size(), 1u) << kind;
        EXPECT_EQ(InventoryLogic::UseItem(tab.rows[0].serial), InventoryLogic::UseResult::Redraw) << kind;
        EXPECT_TRUE(InventoryLogic::OpenTab(QString::fromLatin1(kind)).rows.empty()) << kind;
    }
    // The rod in slot 1 goes into the water, takes scene picture 1 and shows no dialog.
    ASSERT_TRUE(InventoryLogic::PutRodOnWater());
    EXPECT_TRUE(tackle.Spins[1].SpInWater);
    EXPECT_EQ(tackle.SpinsInWater, 1);
    EXPECT_EQ(scene.SpeenPic[1].Tag, 1);
    EXPECT_EQ(tackle.Spins[1].SpScenePicIndex, 1);
    EXPECT_TRUE(ui->dialogs.empty());
}

TEST_F(FreshProfile, BuysAssemblesAndFishesThroughTheWindows) {
    auto& tackle = sw::tackleState();
    auto& scene = sw::sceneModel();
    Shop& shop = Shop::instance();
    shop.Open();
    for (const auto& p : kPurchases) {
        // The timer is ticked by hand until it stops, so whatever it does for the category is
        // finished before the list is searched.
        shop.ChooseCategory(QString::fromLatin1(p[0]));
        while (shop.Timer1.isActive()) shop.Timer1Tick();
        const auto found = shop.List1->findItems(QString::fromUtf8(p[1]), Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty()) << p[1];
        const QRect r = shop.List1->visualItemRect(found.first());
        QTest::mouseClick(shop.List1->viewport(), Qt::LeftButton, {}, r.center());
        // A single click selects the row and a double click buys it. Label3 then shows text 37,
        // and the money label must match MoneyText().
        QTest::mouseDClick(shop.List1->viewport(), Qt::LeftButton, {}, r.center());
        EXPECT_EQ(shop.Label3->text(), sw::Text(37)) << p[1];
        EXPECT_EQ(shop.LabelMoney->text(), ShopLogic::MoneyText());
    }
    shop.hide();
    ASSERT_EQ(tackle.SpinCount, 1);

    Inventar& inv = Inventar::instance();
    inv.Open(true);
    inv.Combo1->setCurrentIndex(0);
    // The click handler for row 0, the one rod, is called directly after setting the index.
    inv.Combo1Click(0);
    ASSERT_TRUE(inv.Label13->isVisibleTo(&inv));
    for (const char* kind : {"leska", "hook", "kat", "prof"}) {
        inv.OpenTab(QString::fromLatin1(kind));
        ASSERT_EQ(inv.List1->count(), 1) << kind;
        const QRect r = inv.List1->visualItemRect(inv.List1->item(0));
        QTest::mouseClick(inv.List1->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(inv.List1->viewport(), Qt::LeftButton, {}, r.center());
        EXPECT_EQ(inv.List1->count(), 0) << kind;  // mounted: gone from the list
    }
    EXPECT_FALSE(inv.Label5->text().isEmpty());  // the line slot shows the line
    // Double click on the reel slot takes it off; the list shows it again on the next tab.
    QTest::mouseDClick(inv.Image7, Qt::LeftButton, {}, inv.Image7->rect().center());
    EXPECT_EQ(tackle.Spins[1].SpKatushka, 0);
    inv.OpenTab(QStringLiteral("kat"));
    ASSERT_EQ(inv.List1->count(), 1);
    const QPoint reelRow = inv.List1->visualItemRect(inv.List1->item(0)).center();
    QTest::mouseClick(inv.List1->viewport(), Qt::LeftButton, {}, reelRow);
    QTest::mouseDClick(inv.List1->viewport(), Qt::LeftButton, {}, reelRow);
    // Double clicking the reel row again mounts it back on the rod.
    EXPECT_NE(tackle.Spins[1].SpKatushka, 0);

    QTest::mouseClick(inv.Label13, Qt::LeftButton, {}, inv.Label13->rect().center());
    EXPECT_TRUE(tackle.Spins[1].SpInWater);
    EXPECT_EQ(scene.SpeenPic[1].Tag, 1);
    // Putting the rod on the water also hides the backpack window.
    EXPECT_FALSE(inv.isVisible());
}

}  // namespace
