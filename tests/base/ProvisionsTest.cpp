// The grocery's purchases and the provisions' portions: the needs go back up and the hunger
// reminder stops.
#include "support/MainRoadFixture.h"

#include <QSignalSpy>

#include "base/Provisions.h"
#include "platform/GameEvents.h"
#include "state/BaseLifeState.h"
#include "state/CatalogState.h"
#include "state/PlayerState.h"
#include "state/ProvisionsState.h"
#include "state/SceneControlState.h"

namespace {

// Fixture that puts two foods and two drinks in the catalogue, plus helpers to buy shelf rows and
// collect dialog texts.
class ProvisionsTest : public mainroad::MainRoadTest {
protected:
    ProvisionsTest() {
        auto& g = sw::catalogState();
        // Each catalogue vector starts with one unused element and a zero count, and entries are
        // pushed after it, so entry n sits at index n while shelf rows count from 0.
        g.FoodCatalog = std::vector<sw::FoodItem>(1);
        g.FoodCatalogCount = 0;
        // Bread: price 10, 2 portions, satiety 20 each; cheese: price 15, 1 portion, satiety 8.
        food(QStringLiteral("Хлеб"), QStringLiteral("eda_hleb"), 10, 2, 20);
        food(QStringLiteral("Сыр"), QStringLiteral("eda_syr"), 15, 1, 8);
        g.DrinkCatalog = std::vector<sw::DrinkItem>(1);
        g.DrinkCatalogCount = 0;
        // Kvas: price 3, 1 portion, strength 8; beer: price 5, 2 portions, strength 4.
        drink(QStringLiteral("Квас"), QStringLiteral("pit_kvas"), 3, 1, 8);
        drink(QStringLiteral("Пиво"), QStringLiteral("pit_pivo"), 5, 2, 4);
    }
    static void food(const QString& name, const QString& pic, int price, int portions, int satiety) {
        auto& g = sw::catalogState();
        sw::FoodItem f;
        f.Name = name;
        f.Picture = pic;
        f.Price = price;
        f.Portions = portions;
        f.Satiety = satiety;
        g.FoodCatalog.push_back(f);
        ++g.FoodCatalogCount;
    }
    static void drink(const QString& name, const QString& pic, int price, int portions, int strength) {
        auto& g = sw::catalogState();
        sw::DrinkItem d;
        d.Name = name;
        d.Picture = pic;
        d.Price = price;
        d.Portions = portions;
        d.Strength = strength;
        g.DrinkCatalog.push_back(d);
        ++g.DrinkCatalogCount;
    }
    // Buys catalogue rows of a shelf with plenty of money.
    static void stock(const QString& shelf, std::initializer_list<int> rows) {
        // The 1000 added first and removed afterwards mean no purchase fails for money, and the
        // balance ends lower by exactly what was bought.
        sw::addMoney(1000);
        GroceryLogic::ChooseShelf(shelf);
        // An ASSERT in a void helper returns only from stock, not from the calling test.
        for (int r : rows) ASSERT_EQ(GroceryLogic::Buy(r), GroceryLogic::Purchase::Bought);
        sw::addMoney(-1000);
    }
    QStringList dialogTexts() {
        QStringList t;
        for (const auto& d : ui->dialogs) t << d.text;
        return t;
    }
};

TEST_F(ProvisionsTest, GroceryShelvesPricesAndPictures) {
    EXPECT_TRUE(GroceryLogic::Rows().isEmpty());
    // Choosing a shelf returns its names in catalogue order; row 1 (beer) is priced at 5, row 0's
    // picture is a backslash path built from "pit_kvas", and row 2, past the end, gives an empty
    // price line.
    EXPECT_EQ(GroceryLogic::ChooseShelf(GroceryLogic::kDrinks), (QStringList{QStringLiteral("Квас"), QStringLiteral("Пиво")}));
    EXPECT_EQ(GroceryLogic::PriceLine(1), QStringLiteral("T29: 5$"));
    EXPECT_EQ(GroceryLogic::Picture(0), QStringLiteral("\\images\\dev\\pit_kvas.gif"));
    EXPECT_TRUE(GroceryLogic::PriceLine(2).isEmpty());
    EXPECT_EQ(GroceryLogic::ChooseShelf(GroceryLogic::kFood).size(), 2);
    // The food shelf is remembered in GroceryShelf as "havka".
    EXPECT_EQ(sw::baseLifeState().GroceryShelf, QStringLiteral("havka"));
}

// Cheese costs 15: at 14.99 the purchase fails and leaves money and stock alone; at exactly 15 it
// goes through, moneyChanged fires once and money drops to 0.
TEST_F(ProvisionsTest, BuyingWithExactlyEnoughMoneyAndOneShort) {
    auto& player = sw::playerState();
    auto& provisions = sw::provisionsState();
    GroceryLogic::ChooseShelf(GroceryLogic::kFood);
    sw::setMoney(14.99);
    EXPECT_EQ(GroceryLogic::Buy(1), GroceryLogic::Purchase::NoMoney);
    EXPECT_DOUBLE_EQ(player.Money, 14.99);
    EXPECT_EQ(provisions.FoodStockCount, 0);
    // Size 1 means nothing was appended after the unused first element.
    EXPECT_EQ(provisions.FoodStock.size(), 1u);
    sw::setMoney(15);
    QSignalSpy money(&sw::events(), &sw::GameEvents::moneyChanged);
    EXPECT_EQ(GroceryLogic::Buy(1), GroceryLogic::Purchase::Bought);
    EXPECT_EQ(money.count(), 1);
    EXPECT_DOUBLE_EQ(player.Money, 0);
    ASSERT_EQ(provisions.FoodStockCount, 1);
    EXPECT_EQ(provisions.FoodStock[1].Name, QStringLiteral("Сыр"));
    EXPECT_EQ(provisions.FoodStock[1].Satiety, 8);
    // Both attempts together leave these two dialogs, in this order.
    EXPECT_EQ(dialogTexts(), (QStringList{QStringLiteral("T23"), QStringLiteral("T37")}));
    // Row 5 lies beyond the two-row shelf, so nothing is bought.
    EXPECT_EQ(GroceryLogic::Buy(5), GroceryLogic::Purchase::Nothing);
}

// Buying beer twice gives two separate stock entries, each with its full two portions, rather than
// one merged entry.
TEST_F(ProvisionsTest, TheSameItemTwiceMakesTwoEntries) {
    stock(GroceryLogic::kDrinks, {1, 1});
    const auto& g = sw::provisionsState();
    ASSERT_EQ(g.DrinkStockCount, 2);
    EXPECT_EQ(g.DrinkStock[1].Name, g.DrinkStock[2].Name);
    EXPECT_EQ(g.DrinkStock[2].Portions, 2);
}

// Each portion adds the item's satiety: 30 + 20 = 50 and 50 + 20 = 70 for the bread, then 70 + 8 =
// 78 for the cheese.
TEST_F(ProvisionsTest, EatingRaisesSatietyAndTheLastPortionLeavesTheStock) {
    auto& player = sw::playerState();
    auto& baseLife = sw::baseLifeState();
    auto& sceneControl = sw::sceneControlState();
    auto& provisions = sw::provisionsState();
    stock(GroceryLogic::kFood, {0, 1});  // bread 2 portions, cheese 1
    player.Satiety = 30;
    ProvisionsLogic::Activate();
    EXPECT_TRUE(ProvisionsLogic::Rows().isEmpty());
    ASSERT_EQ(ProvisionsLogic::ChooseShelf(GroceryLogic::kFood).size(), 2);
    ProvisionsLogic::Select(0);
    QSignalSpy needs(&sw::events(), &sw::GameEvents::needsChanged);
    // The portion line is the selected entry's remaining portions, followed by "T346".
    EXPECT_EQ(baseLife.ProvisionsPortions, QStringLiteral("2 T346"));

    auto r = ProvisionsLogic::Consume(0);
    EXPECT_EQ(r.result, ProvisionsLogic::Use::Eaten);
    EXPECT_FALSE(r.removed);
    EXPECT_EQ(r.selectRow, 0);
    EXPECT_EQ(player.Satiety, 50);
    EXPECT_EQ(sceneControl.SatietyShown, 50);
    // needsChanged fires twice for one portion.
    EXPECT_EQ(needs.count(), 2);  // drawn before the portion and after it
    EXPECT_EQ(provisions.FoodStock[1].Portions, 1);
    EXPECT_EQ(baseLife.ProvisionsPortions, QStringLiteral("1 T346"));

    // The bread's last portion: the cheese (the last entry) takes its place and is chosen.
    r = ProvisionsLogic::Consume(0);
    EXPECT_TRUE(r.removed);
    EXPECT_EQ(r.selectRow, 0);
    ASSERT_EQ(provisions.FoodStockCount, 1);
    // Size 2 shows the vector shrank along with the count: the unused element plus the cheese.
    EXPECT_EQ(provisions.FoodStock.size(), 2u);
    EXPECT_EQ(provisions.FoodStock[1].Name, QStringLiteral("Сыр"));
    EXPECT_EQ(ProvisionsLogic::Rows(), QStringList{QStringLiteral("Сыр")});
    EXPECT_EQ(baseLife.ProvisionsPortions, QStringLiteral("1 T346"));

    // The only entry's last portion: the lists empty, the line keeps "0".
    r = ProvisionsLogic::Consume(0);
    EXPECT_TRUE(r.removed);
    // A selectRow of -1 means no row is left to select.
    EXPECT_EQ(r.selectRow, -1);
    EXPECT_EQ(provisions.FoodStockCount, 0);
    EXPECT_TRUE(ProvisionsLogic::Rows().isEmpty());
    EXPECT_EQ(baseLife.ProvisionsPortions, QStringLiteral("0 T346"));
    EXPECT_EQ(player.Satiety, 78);
    // With the stock empty, Consume reports Nothing and changes nothing.
    EXPECT_EQ(ProvisionsLogic::Consume(0).result, ProvisionsLogic::Use::Nothing);
}

// Boundaries: bread is eaten at satiety 90 and capped at 100, and refused from 91; a drink is
// taken at alcohol 98 and capped at 100, and refused from 99; kvas of strength 8 adds 16 at
// satiety 10 but 8 at satiety 50.
TEST_F(ProvisionsTest, LimitsOfEatingAndDrinking) {
    struct Case { const char* name; bool drink; int alcohol, satiety; ProvisionsLogic::Use result; int alcoholAfter, satietyAfter; const char* dialog; };
    using U = ProvisionsLogic::Use;
    const Case cases[] = {
        {"satiety 90 eats", false, 0, 90, U::Eaten, 0, 100, ""},
        {"satiety 91 refused", false, 0, 91, U::Refused, 0, 91, "T347"},
        {"alcohol 98 drinks", true, 98, 50, U::Drunk, 100, 50, ""},
        {"alcohol 99 refused", true, 99, 50, U::Refused, 99, 50, "T348"},
        {"strength 8 at satiety 10", true, 0, 10, U::Drunk, 16, 10, ""},
        {"strength 8 at satiety 50", true, 0, 50, U::Drunk, 8, 50, ""},
    };
    for (const auto& c : cases) {
        auto& provisions = sw::provisionsState();
        auto& player = sw::playerState();
        // Each case resets both stocks to the unused element alone, so row 0 is the item bought
        // just below.
        provisions.FoodStock.resize(1);
        provisions.FoodStockCount = 0;
        provisions.DrinkStock.resize(1);
        provisions.DrinkStockCount = 0;
        // Row 0 is bread or kvas, whichever the case needs.
        stock(c.drink ? GroceryLogic::kDrinks : GroceryLogic::kFood, {0});
        ui->dialogs.clear();
        player.Alcohol = c.alcohol;
        player.Satiety = c.satiety;
        ProvisionsLogic::Activate();
        ProvisionsLogic::ChooseShelf(c.drink ? GroceryLogic::kDrinks : GroceryLogic::kFood);
        EXPECT_EQ(ProvisionsLogic::Consume(0).result, c.result) << c.name;
        EXPECT_EQ(player.Alcohol, c.alcoholAfter) << c.name;
        EXPECT_EQ(player.Satiety, c.satietyAfter) << c.name;
        // An empty dialog field means no dialog is expected.
        EXPECT_EQ(dialogTexts(), *c.dialog ? QStringList{QString::fromUtf8(c.dialog)} : QStringList{}) << c.name;
        // A refusal keeps the portion.
        if (c.result == U::Refused) {
            EXPECT_EQ(c.drink ? provisions.DrinkStockCount : provisions.FoodStockCount, 1) << c.name;
        }
    }
}

// Drinks kvas 300 times and counts each play of a sound ending in ksh.wav as a cough; satiety 70
// and alcohol reset to 0 keep every drink accepted, and the 60..140 bounds leave room for chance
// around 100.
TEST_F(ProvisionsTest, CoughAboutOneTimeInThree) {
    auto& player = sw::playerState();
    auto& provisions = sw::provisionsState();
    player.Satiety = 70;
    int coughs = 0;
    for (int i = 0; i < 300; ++i) {
        provisions.DrinkStock.resize(1);
        provisions.DrinkStockCount = 0;
        stock(GroceryLogic::kDrinks, {0});
        player.Alcohol = 0;
        ui->sounds.clear();
        ProvisionsLogic::ChooseShelf(GroceryLogic::kDrinks);
        ProvisionsLogic::Consume(0);
        for (const QString& s : ui->sounds) coughs += s.endsWith(QStringLiteral("ksh.wav"), Qt::CaseInsensitive);
    }
    EXPECT_GT(coughs, 60);
    EXPECT_LT(coughs, 140);
}

// At satiety 4, each of two ticks shows the dialog "T75/T357"; after bread raises satiety to 24,
// three more ticks show none.
TEST_F(ProvisionsTest, EatingStopsTheHungerReminder) {
    auto& g = sw::playerState();
    stock(GroceryLogic::kFood, {0});
    g.Satiety = 4;
    ticks(2);
    EXPECT_EQ(fx().of(QStringLiteral("dialog")), QStringList(2, QStringLiteral("T75/T357")));
    ProvisionsLogic::ChooseShelf(GroceryLogic::kFood);
    ASSERT_EQ(ProvisionsLogic::Consume(0).result, ProvisionsLogic::Use::Eaten);
    EXPECT_EQ(g.Satiety, 24);
    // The log is cleared so that only the later ticks are counted.
    fx().log.clear();
    ticks(3);
    EXPECT_EQ(fx().count(QStringLiteral("dialog")), 0);
}

}  // namespace
