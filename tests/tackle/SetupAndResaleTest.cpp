// The rod set-up dialog, the echo-sounder choice and the resale of rods and reels.
#include "ShopFixture.h"

#include "state/ClockState.h"
#include "state/InventoryState.h"
#include "state/PlayerState.h"
#include "state/SceneModelState.h"
#include "state/TackleState.h"
#include "tackle/Possessions.h"
#include "tackle/Resale.h"
#include "tackle/RodSetup.h"

namespace shop_test {

// The line owned with serial 21 and length 15 is put on the current rod, and in these cases it
// caps the shown depth at 1500.
TEST_F(ShopTest, DepthIsKeptBetweenZeroAndTheLineLength) {
    auto& g = sw::tackleState();
    const int k = ownRod();
    ownLine(21, 15);
    rod(k).SpLeska = 21;
    g.CurSpin = k;
    struct Case {
        const char* typed;
        const char* shown;
    };
    // The cases are: a negative value clamps to 0, too large clamps to the cap, leading digits are
    // kept and the rest dropped, no digits gives 0, a fraction is cut off, and a number too big
    // for an int still clamps to the cap.
    const Case cases[] = {{"-30", "0"}, {"2000", "1500"}, {"12abc", "12"}, {"abc", "0"}, {"250.5", "250"},
                          {"99999999999999999999", "1500"}};
    for (const auto& c : cases) {
        const auto shown = RodSetup::DepthChanged(QString::fromLatin1(c.typed));
        ASSERT_TRUE(shown.has_value()) << c.typed;
        EXPECT_EQ(*shown, QString::fromLatin1(c.shown)) << c.typed;
        // The stored float depth must equal the text shown, so the box both answers and writes
        // SpPoplWeight.
        EXPECT_EQ(QString::number(rod(k).SpPoplWeight), QString::fromLatin1(c.shown)) << c.typed;
    }
    rod(k).SpPoplWeight = 0;
    // A step of 5 down from 0 stays at 0, a step up gives 5, and a step up from the cap of 1500
    // stays at 1500.
    EXPECT_EQ(RodSetup::DepthStep(-5), QStringLiteral("0"));
    EXPECT_EQ(RodSetup::DepthStep(+5), QStringLiteral("5"));
    rod(k).SpPoplWeight = 1500;
    EXPECT_EQ(RodSetup::DepthStep(+5), QStringLiteral("1500"));

    // Without a line on the rod (some line owned) any depth is 0.
    rod(k).SpLeska = 0;
    EXPECT_EQ(*RodSetup::DepthChanged(QStringLiteral("300")), QStringLiteral("0"));
    EXPECT_EQ(RodSetup::DepthStep(+5), QStringLiteral("0"));

    // Without any line at all the box refuses and stores nothing; the buttons stay in range.
    OwnedTackle::RemoveLine(1);
    // The depth is set to 40 first, so an unchanged 40 afterwards proves that the refused box
    // stored nothing.
    rod(k).SpPoplWeight = 40;
    EXPECT_FALSE(RodSetup::DepthChanged(QStringLiteral("300")).has_value());
    EXPECT_EQ(rod(k).SpPoplWeight, 40);
    // Only one dialog is shown, with numbered text 77 from the fixture.
    ASSERT_EQ(ui->dialogs.size(), 1u);
    EXPECT_EQ(ui->dialogs[0].text, QStringLiteral("T77"));
    // The step answers 0 here rather than 35, so with no line the range shrinks to zero.
    EXPECT_EQ(RodSetup::DepthStep(-5), QStringLiteral("0"));
}

TEST_F(ShopTest, SpeedAndRig) {
    auto& g = sw::tackleState();
    const int k = ownRod();
    ownReel(41);
    g.CurSpin = k;
    rod(k).SpProvodkaSpeed = 1;
    // SpKatushka is still 0, so the rod has no reel: the speed is refused and the old value 1
    // stays.
    EXPECT_FALSE(RodSetup::SetSpeed(3));  // no reel on the rod
    EXPECT_EQ(rod(k).SpProvodkaSpeed, 1);
    rod(k).SpKatushka = 41;
    EXPECT_TRUE(RodSetup::SetSpeed(2));
    EXPECT_EQ(rod(k).SpProvodkaSpeed, 2);
    // The reel with serial 41 is in slot 1, and the speed is copied onto that reel as well as onto
    // the rod.
    EXPECT_EQ(g.Reels[1].SpeedSetting, 2);
    for (const char* rig : {"blesna", "donka", "nahlyst", "poplavok"}) {
        RodSetup::SetRig(QString::fromLatin1(rig));
        EXPECT_EQ(rod(k).Gruzilo, QString::fromLatin1(rig));
        // Gruzilo takes every rig name as it is, and the float is turned on only for "poplavok".
        EXPECT_EQ(rod(k).SpPoplEnabled, QByteArray(rig) == "poplavok") << rig;
    }
}

TEST_F(ShopTest, EchoSounderChoice) {
    auto& tackle = sw::tackleState();
    auto& inventory = sw::inventoryState();
    auto& clock = sw::clockState();
    EXPECT_TRUE(Possessions::EchoSounderRows().isEmpty());
    // With no echo sounders, choosing row -1 leaves the current one at 0.
    Possessions::ChooseEchoSounder(-1);
    EXPECT_EQ(tackle.CurEchoSounder, 0);
    OwnedTackle::Append(tackle.EchoSounders, tackle.EchoSounderCount, QStringLiteral("waterscan"));
    OwnedTackle::Append(tackle.EchoSounders, tackle.EchoSounderCount, QStringLiteral("waterscan"));
    EXPECT_EQ(Possessions::EchoSounderRows(), (QStringList{"waterscan", "waterscan"}));
    Possessions::ChooseEchoSounder(1);
    // Row 1, counted from zero, picks owned slot 2, so of two devices with the same name the
    // second is chosen, not the first match.
    EXPECT_EQ(tackle.CurEchoSounder, 2);
    const auto v = Possessions::ShowEchoSounder(QStringLiteral("waterscan"));
    // The picture path is built from the device name, with an ec_ prefix and a .gif ending.
    EXPECT_EQ(v.picture, QStringLiteral("\\images\\dev\\ec_waterscan.gif"));
    EXPECT_EQ(v.description, QStringLiteral("T141"));
    EXPECT_FALSE(Possessions::ShowEchoSounder(QString()).shown);
    Possessions::SetExchange(true);
    EXPECT_TRUE(inventory.ExchangeEnabled);

    EXPECT_TRUE(Possessions::HousesAllowed());
    clock.InTournament = true;
    // During a tournament houses are refused, with one dialog titled T75 that reads T265.
    EXPECT_FALSE(Possessions::HousesAllowed());
    ASSERT_EQ(ui->dialogs.size(), 1u);
    EXPECT_EQ(ui->dialogs[0].title, QStringLiteral("T75"));
    EXPECT_EQ(ui->dialogs[0].text, QStringLiteral("T265"));
}

// The catalogue price 125 resells for 62, and the money goes from 150 to 212. The last rod, 3,
// moves into the sold slot 2 and takes its line, its scene picture index and the scene tags with
// it. CurSpin pointed at rod 3 and is cleared to 0, not moved along with it.
TEST_F(ShopTest, SellingARodMovesTheLastIntoItsPlaceAndItsSlot) {
    auto& scene = sw::sceneModel();
    auto& tackle = sw::tackleState();
    auto& player = sw::playerState();
    addRodRow(QStringLiteral("rod"), 125, 1000);
    ownRod();
    ownRod();
    ownRod();
    ownLine(21);
    rod(3).SpLeska = 21;
    rod(3).SpInWater = true;
    scene.SpeenPic[1].Tag = 3;
    scene.Popl[1].Tag = 3;
    tackle.CurSpin = 3;
    EXPECT_EQ(Resale::SetMode(QStringLiteral("speen")), (QStringList{"rod", "rod", "rod"}));
    ASSERT_EQ(Resale::PriceOf(1), 62);
    EXPECT_EQ(Resale::PriceLine(62), QStringLiteral("Цена продажи: 62"));
    EXPECT_EQ(Resale::Sell(1), Resale::SaleResult::Sold);
    EXPECT_EQ(player.Money, 212);
    EXPECT_EQ(tackle.SpinCount, 2);
    EXPECT_EQ(tackle.CurSpin, 0);
    EXPECT_EQ(scene.SpeenPic[1].Tag, 2);
    EXPECT_EQ(scene.Popl[1].Tag, 2);
    EXPECT_EQ(rod(2).SpLeska, 21);
    EXPECT_EQ(rod(2).SpScenePicIndex, 1);

    // The rod in the water is not sold.
    EXPECT_EQ(Resale::Sell(1), Resale::SaleResult::InWater);
    EXPECT_EQ(tackle.SpinCount, 2);
    EXPECT_EQ(player.Money, 212);
    ASSERT_EQ(ui->dialogs.size(), 1u);

    // A name in no catalogue row has no price.
    rod(1).SpName = QStringLiteral("gift");
    EXPECT_FALSE(Resale::PriceOf(0).has_value());
    // After the rename, no rod is sold, whether a row is selected or, after an empty mode, there
    // are no rows at all.
    EXPECT_EQ(Resale::Sell(0), Resale::SaleResult::NoPrice);
    Resale::SetMode(QString());
    EXPECT_TRUE(Resale::Rows().isEmpty());
    EXPECT_EQ(Resale::Sell(0), Resale::SaleResult::NoPrice);
}

// Reels 41, 42 and 43 sit in slots 1 to 3. Selling row 0, reel 41, adds 12 to the 150 money for
// its catalogue price of 25. It clears both the serial and the slot on rod 1. Reel 43 moves from
// slot 3 into slot 1, so rod 2 keeps serial 43 while its IndexKat follows the reel to 1.
TEST_F(ShopTest, SellingAReelUnlinksItsRodAndReindexesTheMovedOne) {
    auto& player = sw::playerState();
    auto& tackle = sw::tackleState();
    addReelRow(QStringLiteral("neva"), 25, 20, 1, 400);
    ownRod();
    ownRod();
    ownReel(41);
    ownReel(42);
    ownReel(43);
    rod(1).SpKatushka = 41;
    rod(1).IndexKat = 1;
    rod(2).SpKatushka = 43;
    rod(2).IndexKat = 3;
    Resale::SetMode(QStringLiteral("kat"));
    EXPECT_EQ(Resale::Sell(0), Resale::SaleResult::Sold);
    EXPECT_EQ(player.Money, 162);
    EXPECT_EQ(rod(1).SpKatushka, 0);
    EXPECT_EQ(rod(1).IndexKat, 0);
    EXPECT_EQ(rod(2).SpKatushka, 43);
    EXPECT_EQ(rod(2).IndexKat, 1);
    EXPECT_EQ(Resale::Rows().size(), 2);

    // A reel on a rod in the water stays.
    rod(2).SpInWater = true;
    // Row 0 is now reel 43, which is mounted on the rod in the water.
    EXPECT_EQ(Resale::Sell(0), Resale::SaleResult::InWater);
    EXPECT_EQ(tackle.ReelCount, 2);
}

}  // namespace shop_test
