// The fish buyer, the sell-all box and the confirmation box's discards.
#include "CatchFixture.h"
#include "catch/FishBuyer.h"
#include "state/CatchState.h"
#include "state/InventoryState.h"
#include "state/KeepnetState.h"
#include "state/PlayerState.h"
#include "state/TackleState.h"

namespace catchtest {
namespace {

class Buyer : public CatchFixture {
protected:
    // Adds a keepnet entry with its sale rule: ProcOcenka is the least weight the buyer takes,
    // Stavka the grams per price unit and Cena the money per unit. The returned reference can be
    // invalidated by the next keep call, so the fields are set before another fish is added.
    static HookedFish& fish(const QString& caption, std::int32_t weight, std::int32_t minSale,
                            std::int32_t unit = 1000, std::int32_t price = 7) {
        HookedFish& f = keep(caption, QStringLiteral("okun"), weight);
        f.ProcOcenka = minSale;
        f.Stavka = unit;
        f.Cena = price;
        return f;
    }
};

TEST_F(Buyer, SellsEveryFishFromItsSaleWeightAndLeavesTheRest) {
    auto& player = sw::playerState();
    auto& keepnet = sw::keepnetState();
    sw::setMoney(10);
    fish(QStringLiteral("Щука 1999 г"), 1999, 1999);  // exactly at the sale weight: Int(1.999) x 7
    fish(QStringLiteral("Окунь 299 г"), 299, 300);     // one gram short
    fish(QStringLiteral("Лещ 2500 г"), 2500, 500, 500, 3);
    // Short of its sale weight, though its price units alone would pay Int(2.5) x 2.
    fish(QStringLiteral("Линь 250 г"), 250, 300, 100, 2);

    // Traced: the pike meets its 1999 g minimum and pays Int(1999/1000) x 7 = 7, the perch falls
    // short, the bream pays Int(2500/500) x 3 = 15 and the tench falls short. The rows list the
    // sales in keepnet order and end with the closing text.
    const QStringList rows = GameFunc::SellToBuyer();
    EXPECT_EQ(rows, (QStringList{QStringLiteral("Щука 1999 г 7$"), QStringLiteral("Лещ 2500 г 15$"),
                                 QStringLiteral("T108")}));
    // 10 + 7 + 15 = 32.
    EXPECT_EQ(player.Money, 32.0);
    // A sold fish's place takes the last entry.
    ASSERT_EQ(keepnet.UlovCount, 2);
    // Selling the pike at place 1 moved the tench there, and the bream, by then the last entry,
    // was dropped, leaving tench 250 g and perch 299 g.
    EXPECT_EQ(keepnet.UlovFish[1].Weight, 250);
    EXPECT_EQ(keepnet.UlovFish[2].Weight, 299);
}

TEST_F(Buyer, EmptySaleOnlyShowsTheClosingLine) {
    auto& player = sw::playerState();
    auto& keepnet = sw::keepnetState();
    sw::setMoney(10);
    fish(QStringLiteral("Окунь 100 г"), 100, 300);
    // With nothing sold the list holds only the closing text, and money and keepnet stay as they
    // were.
    EXPECT_EQ(GameFunc::SellToBuyer(), QStringList{QStringLiteral("T108")});
    EXPECT_EQ(player.Money, 10.0);
    EXPECT_EQ(keepnet.UlovCount, 1);
}

TEST_F(Buyer, AFishWithoutAPriceUnitIsLeftInsteadOfStoppingTheSale) {
    auto& player = sw::playerState();
    auto& keepnet = sw::keepnetState();
    // This fish has no price unit and a sale weight of 0, so it passes the weight test, prices at
    // 0 and stays, while the bream after it is still sold.
    fish(QStringLiteral("Колесо 5000 г"), 5000, 0, 0, 100);
    fish(QStringLiteral("Лещ 1000 г"), 1000, 500, 1000, 4);
    EXPECT_EQ(GameFunc::SellToBuyer(), (QStringList{QStringLiteral("Лещ 1000 г 4$"), QStringLiteral("T108")}));
    EXPECT_EQ(player.Money, 4.0);
    ASSERT_EQ(keepnet.UlovCount, 1);
    EXPECT_EQ(keepnet.UlovFish[1].Weight, 5000);
    // A zero or a negative unit both price at 0, whatever the weight and the price.
    EXPECT_EQ(sw::BuyerPrice(5000, 0, 100), 0);
    EXPECT_EQ(sw::BuyerPrice(5000, -3, 100), 0);
}

TEST_F(Buyer, AFishThatWouldBringNothingStaysInTheKeepnet) {
    auto& player = sw::playerState();
    auto& keepnet = sw::keepnetState();
    sw::setMoney(10);
    // Caught while the roach's sale weight lay under its price rate: 97 g reach 80 g, yet
    // Int(97 / 100) x 1 pays nothing.
    fish(QStringLiteral("Плотва 97 г"), 97, 80, 100, 1);
    // The 100 g roach pays Int(100/100) x 1 = 1, so money goes from 10 to 11 and only the 97 g
    // roach remains.
    fish(QStringLiteral("Плотва 100 г"), 100, 80, 100, 1);
    EXPECT_EQ(GameFunc::SellToBuyer(),
              (QStringList{QStringLiteral("Плотва 100 г 1$"), QStringLiteral("T108")}));
    EXPECT_EQ(player.Money, 11.0);
    ASSERT_EQ(keepnet.UlovCount, 1);
    EXPECT_EQ(keepnet.UlovFish[1].Weight, 97);
}

TEST_F(Buyer, SellAllPaysWholeKilogramsAndEmptiesTheKeepnet) {
    const struct {
        std::vector<int> weights;
        int payment;
    } cases[] = {{{700, 1800}, 2}, {{999}, 0}, {{1000}, 1}, {{}, 0}};
    for (const auto& c : cases) {
        auto& keepnet = sw::keepnetState();
        auto& player = sw::playerState();
        auto& catchState = sw::catchState();
        // SetUp runs once for all the cases, so each case resets the keepnet to its placeholder,
        // the money and the dialogs itself.
        keepnet.UlovFish.resize(1);
        keepnet.UlovCount = 0;
        sw::setMoney(5);
        for (int w : c.weights) fish(QStringLiteral("Окунь"), w, 0);
        catchState.SellAllBox.action = QStringLiteral("sellFish");
        ui->dialogs.clear();

        EXPECT_EQ(ConfirmBoxLogic::Yes(), ConfirmBoxLogic::YesResult::SoldFish);
        EXPECT_EQ(player.Money, 5.0 + c.payment);
        EXPECT_EQ(keepnet.UlovCount, 0);
        // Only the placeholder entry remains.
        EXPECT_EQ(keepnet.UlovFish.size(), 1u);
        ASSERT_EQ(ui->dialogs.size(), 1u);
        EXPECT_EQ(ui->dialogs[0].title, QStringLiteral("T112"));
        // The single dialog names the payment twice.
        EXPECT_EQ(ui->dialogs[0].text, QStringLiteral("T113 %1\u00a0T114 $%1").arg(c.payment));
        EXPECT_EQ(catchState.SellAllBox.action, QStringLiteral("sellFish"));  // the sale keeps the members
    }
}

TEST_F(Buyer, DiscardsMoveTheLastEntryAndFollowMountedParts) {
    auto& tackle = sw::tackleState();
    auto& catchState = sw::catchState();
    auto& inventory = sw::inventoryState();
    // Four hooks with serials 101 to 104, appended in order.
    for (int i = 1; i <= 4; ++i) {
        sw::OwnedHook h;
        h.Name = QStringLiteral("H%1").arg(i);
        h.SerialNumber = 100 + i;
        tackle.Hooks.push_back(h);
    }
    tackle.HookCount = 4;
    // A rod carries hook 4, which moves into place 2.
    tackle.Spins.resize(2);
    // Spin 0 is a placeholder; rod 1 refers to hook 4 both by serial and by place.
    tackle.SpinCount = 1;
    tackle.Spins[1].SpHook = 104;
    tackle.Spins[1].IndexHook = 4;

    // The box holds the text to show, the action and the item's place, here hook place 2, whose
    // serial 102 is also given as the discard serial.
    catchState.SellAllBox = {QStringLiteral("?"), QStringLiteral("dumpHooks"), 2};
    inventory.DiscardSerial = 102;
    // Discarding place 2 moves the last hook, H4, into it, and the rod's place index follows from
    // 4 to 2; the box is then emptied, with place -1.
    EXPECT_EQ(ConfirmBoxLogic::Yes(), ConfirmBoxLogic::YesResult::Discarded);
    ASSERT_EQ(tackle.HookCount, 3);
    EXPECT_EQ(tackle.Hooks[2].Name, QStringLiteral("H4"));
    EXPECT_EQ(tackle.Spins[1].IndexHook, 2);
    EXPECT_TRUE(catchState.SellAllBox.action.isEmpty());
    EXPECT_TRUE(catchState.SellAllBox.textToShow.isEmpty());
    EXPECT_EQ(catchState.SellAllBox.itemIndex, -1);

    // The empty action left behind does nothing; "НЕТ" after a discard question brings the inventory back.
    EXPECT_EQ(ConfirmBoxLogic::Yes(), ConfirmBoxLogic::YesResult::None);
    catchState.SellAllBox = {QStringLiteral("?"), QStringLiteral("dumpLine"), 1};
    // No returns true after a dump action and false after sellFish.
    EXPECT_TRUE(ConfirmBoxLogic::No());
    catchState.SellAllBox.action = QStringLiteral("sellFish");
    EXPECT_FALSE(ConfirmBoxLogic::No());
}

}  // namespace
}  // namespace catchtest
