// Gifts between players against the real server: each kind taken with the local catalogues'
// values, refused and sent back every one (only the thank-you to the room is bounded, and what
// goes back is paced as the server takes it), the giver's own gift taken back once when it
// comes back, so a gift two refusing games pass ends with its first giver; given from the send
// panel and the backpack only when the message was written, and the forgeries a player might
// try, none of which the game takes.
#include <QProcess>
#include <QTest>
#include <algorithm>
#include <cstdint>
#include <memory>

#include "catch/CatchCommon.h"
#include "catch/Keepnet.h"
#include "data/Catalogs.h"
#include "online/EndToEndFixture.h"
#include "online/MdTCP.h"
#include "online/Transfers.h"
#include "platform/Clock.h"
#include "platform/GameTimers.h"
#include "platform/TextCodec.h"
#include "platform/TextFile.h"
#include "records/HookedFish.h"
#include "state/BaseLifeState.h"
#include "state/CatalogState.h"
#include "state/ClockState.h"
#include "state/ConfigState.h"
#include "state/FishState.h"
#include "state/InventoryState.h"
#include "state/KeepnetState.h"
#include "state/OnlineState.h"
#include "state/PlayerState.h"
#include "state/ProvisionsState.h"
#include "state/SceneControlState.h"
#include "state/SceneModelState.h"
#include "state/TackleState.h"
#include "state/TransferState.h"
#include "support/MoneyWatch.h"
#include "support/TestSupport.h"
#include "tackle/Inventory.h"
#include "tackle/OwnedTackle.h"

namespace {

using namespace Qt::StringLiterals;
using e2e::kWaitMs;
using sw::proto::Message;

// A row of the bait catalogue: a natural bait or a lure.
ClassProfit catalogueBait(const QString& name, const QString& sysName, std::int32_t count, std::int32_t price,
                          std::int32_t quality, const QString& type, const QString& subType) {
    ClassProfit p;
    p.ProfitImya = name;
    p.ProfitSysName = sysName;
    p.ProfitKolvo = count;
    p.ProfitCena = price;
    p.ProfitQuality = quality;
    p.ProfitType = type;
    p.ProfitSubType = subType;
    return p;
}

// The game's own world as far as gifts read it: one species, and a row of each catalogue.
void ownWorld() {
    auto& fishState = sw::fishState();
    auto& catalog = sw::catalogState();
    auto& config = sw::configState();
    ClassFish bream;
    bream.SysName = u"leshch"_s;
    bream.FishName = u"Лещ"_s;
    bream.FishMinVes = 100;
    bream.FishMaxVes = 5000;
    bream.FishCena = 10;
    bream.FishStavka = 1000;
    bream.FishProcOcenka = 300;
    bream.FishStatus = 2;
    fishState.FishSpecies = {ClassFish(), bream};
    fishState.FishSpeciesCount = 1;
    fishState.SpeciesLookup = {{u"leshch"_s, 1}};
    catalog.FoodCatalog = {{}, {u"Буханка хлеба"_s, u"eda_hleb"_s, 10, 4, 0, 3}};
    catalog.FoodCatalogCount = 1;
    catalog.DrinkCatalog = {
        {}, {u"Пиво"_s, u"pit_pivo"_s, 5, 2, 4}, {u"Чай из термоса"_s, u"pit_chay"_s, 4, 3, 0}};
    catalog.DrinkCatalogCount = 2;
    catalog.ProfitCatalog = {
        ClassProfit(), catalogueBait(u"Червь"_s, u"cherv"_s, 20, 5, 50, u"profit"_s, u"bio"_s),
        catalogueBait(u"Вертушка Лист"_s, u"list"_s, 1, 30, 60, u"blesna"_s, u"vertush"_s)};
    catalog.ProfitCatalogCount = 2;
    catalog.LineCatalog = {{}, {6, 30, 100}};
    catalog.LineCatalogCount = 1;
    // Hooks and reels as their catalogue files give them, with the titles players read after
    // the keys; the last line of each has lost its title.
    catalog.HookCatalog.clear();
    catalog.HookCatalogCount = 0;
    sw::LineReader hooks(u"hks.cfg"_s, u"hook14:5:20:10:Крючок №14\nsom1:75:100:5\n!end"_s);
    LoadResurse::ParseHookCatalog(hooks, catalog);
    catalog.ReelCatalog.clear();
    catalog.ReelCatalogCount = 0;
    sw::LineReader reels(u"rol.cfg"_s, u"neva1000:1000:1:25:20:400:Нева 1000\nAmbidex:300:1:60:30:700\n!end"_s);
    LoadResurse::ParseReelCatalog(reels, catalog);
    config.Texts[95] = u"г"_s;
    config.Texts[32] = u"кг"_s;
}

// One gift of each kind as a player sends it, and what the receiving game makes of it: every
// item named as the backpack and the shop name it, never by the key the message carries.
struct Kind {
    QString keyword;
    QStringList fields;  // after the recipient
    QString title, note, what, refused;
};

// A keepnet row as the game shows it: the weight joined to its unit for the eye.
const QString kFishLine = u"Лещ 1,2\u00a0кг"_s;

std::vector<Kind> kinds() {
    return {
        {u"money"_s, {u"25"_s}, u"Деньги"_s, u"Пётр прислал деньги: 25"_s, u"денег"_s,
         u"<25$ предложенные игроком Пётр отосланы обратно>"_s},
        {u"fish"_s,
         {u"Ока"_s, u"Лещ 1,2 кг"_s, u"Лещ"_s, u"cherv"_s, u"999"_s, u"999"_s, u"5"_s, u"7"_s, u"leshch"_s, u"1"_s,
          u"1200"_s, u"15600"_s, u""_s},
         u"Рыба"_s, u"Пётр прислал рыбу: "_s + kFishLine, u"рыбы"_s,
         u"<рыба "_s + kFishLine + u" предложенная игроком Пётр отослана обратно>"_s},
        {u"havka"_s, {u"1"_s, u"99"_s, u"Буханка хлеба"_s, u"3"_s, u"0"_s, u"eda_hleb"_s}, u"Продукты"_s,
         u"Пётр прислал: Буханка хлеба"_s, u"еды"_s, u"<пища Буханка хлеба предложенная игроком Пётр отослана обратно>"_s},
        {u"buhlo"_s, {u"5"_s, u"9"_s, u"Пиво"_s, u"2"_s, u"pit_pivo"_s}, u"Алкоголь"_s, u"Пётр прислал: Пиво"_s,
         u"алкоголя"_s, u"<алкоголь Пиво предложенный игроком Пётр отослан обратно>"_s},
        // A drink without alcohol is named a drink.
        {u"buhlo"_s, {u"4"_s, u"0"_s, u"Чай из термоса"_s, u"3"_s, u"pit_chay"_s}, u"Напиток"_s,
         u"Пётр прислал: Чай из термоса"_s, u"напитков"_s,
         u"<напиток Чай из термоса предложенный игроком Пётр отослан обратно>"_s},
        {u"profit"_s,
         {u"profit S"_s, u"Червь"_s, u"12"_s, u"50"_s, u""_s, u"77"_s, u"bio"_s, u"cherv"_s, u"profit"_s},
         u"Наживка"_s, u"Пётр прислал: Червь"_s, u"наживки"_s,
         u"<наживка Червь предложенная игроком Пётр отослана обратно>"_s},
        // A lure travels as a bait does.
        {u"profit"_s,
         {u"blesna m"_s, u"Вертушка Лист"_s, u"1"_s, u"60"_s, u"m"_s, u"78"_s, u"vertush"_s, u"list"_s, u"blesna"_s},
         u"Наживка"_s, u"Пётр прислал: Вертушка Лист"_s, u"наживки"_s,
         u"<наживка Вертушка Лист предложенная игроком Пётр отослана обратно>"_s},
        // A line by its strength, as the backpack lists it (the unit joined for the eye).
        {u"leska"_s, {u"30"_s, u"80"_s, u"31"_s, u"6"_s}, u"Леска"_s, u"Пётр прислал леску: 6\u00a0кг"_s, u"лески"_s,
         u"<леска 6кг предложенная игроком Пётр отослана обратно>"_s},
        {u"hook"_s, {u"5"_s, u"hook14"_s, u"20"_s, u"7"_s, u"32"_s}, u"Крючки"_s,
         u"Пётр прислал крючки: Крючок №14"_s, u"крючков"_s,
         u"<крючки Крючок №14 предложенные игроком Пётр отосланы обратно>"_s},
        {u"kat"_s, {u"25"_s, u"neva1000"_s, u"20"_s, u"1"_s, u"350"_s, u"33"_s, u"2"_s, u"1000"_s}, u"Катушка"_s,
         u"Пётр прислал катушку: Нева 1000"_s, u"катушек"_s,
         u"<катушка Нева 1000 предложенная игроком Пётр отослана обратно>"_s},
    };
}

Message to(const QString& recipient, const Kind& k) {
    QStringList f{recipient};
    f << k.fields;
    return {k.keyword, f};
}

// The fields Пётр's gift comes back to him with from Иван: Иван's name where a sender is read,
// a fish without its empty end.
QStringList cameBack(const Kind& k) {
    QStringList f = k.fields;
    if (k.keyword == u"money") return f << u"Иван"_s;
    f.prepend(u"Иван"_s);
    if (k.keyword == u"fish") f.removeLast();
    return f;
}

// What a refusing game sends back of a gift it received: the gift as it came, to its sender
// (the sender's name first, and a fish with its empty end again).
Message refusedAsAGameSendsIt(const Message& received) {
    if (received.keyword == u"money") return {received.keyword, {received.field(2), received.field(1)}};
    QStringList f = received.fields;
    if (received.keyword == u"fish") f << QString();
    return {received.keyword, f};
}

// A server that takes any pace from a player: the floods below are the test's own.
sw::server::Limits unhurried() {
    sw::server::Limits l;
    l.messageBurst = 1e9;
    l.byteBurst = 1e9;
    return l;
}

class GiftsTest : public e2e::EndToEndTest {
protected:
    explicit GiftsTest(sw::server::Limits limits = {}) : e2e::EndToEndTest(limits) {
        ownWorld();
        previousClock_ = sw::setClock(std::make_unique<sw::FixedClock>(QDateTime(QDate(2026, 6, 1), QTime(12, 0))));
        clock_ = static_cast<sw::FixedClock*>(const_cast<sw::Clock*>(&sw::clock()));
        sw::setMoney(1000);
    }
    ~GiftsTest() override { sw::setClock(std::move(previousClock_)); }

    // Goes online at the location with Пётр beside the player, who has him selected.
    std::unique_ptr<sw::test::RawClient> withPetr() {
        goOnline();
        atLocation();
        auto petr = neighbour(u"Пётр"_s);
        EXPECT_TRUE(waitForList({u"Рыбаки рядом:"_s, u"Пётр"_s}));
        sw::onlineState().PeopleRow = 1;
        petr->inbox.clear();  // his greeting and the room's list
        return petr;
    }
    // Пётр's line reached the game: everything he sent before it has been handled.
    void settle(sw::test::RawClient& petr, const QString& name = u"Пётр"_s) {
        static int n = 0;
        const QString word = u"метка "_s + QString::number(++n);
        ASSERT_TRUE(petr.send({u"privatemessage"_s, {u"Иван"_s, word}}));
        ASSERT_TRUE(consoleShows(name + u": "_s + word));
    }
    // Everything the game sent `peer` until now, in order: a line of the game's own closes it.
    static QList<Message> sentTo(sw::test::RawClient& peer, const QString& name) {
        static int n = 0;
        const QString word = u"конец "_s + QString::number(++n);
        EXPECT_TRUE(Online::Send(u"privatemessage"_s, {name, word}));
        QList<Message> all;
        while (auto m = peer.next()) {
            if (*m == Message{u"privatemessage"_s, {word, u"Иван"_s}}) return all;
            all << *m;
        }
        ADD_FAILURE() << "the game's line did not reach " << name.toStdString();
        return all;
    }
    // Иван gives Пётр 25 from the send panel; true when Пётр has it.
    bool give25(sw::test::RawClient& petr) {
        sw::inventoryState().ExchangeEnabled = true;
        Transfers::AmountChanged(u"25"_s);
        const bool sent = Transfers::SendMoney();
        sw::inventoryState().ExchangeEnabled = false;
        return sent && petr.waitFor(u"money"_s) == Message{u"money"_s, {u"25"_s, u"Иван"_s}};
    }
    void later(int seconds) { clock_->set(sw::clock().now().addSecs(seconds)); }

    sw::FixedClock* clock_ = nullptr;

private:
    std::unique_ptr<sw::Clock> previousClock_;
};

TEST_F(GiftsTest, EveryKindIsTakenWithTheLocalValuesAndAFreshSerial) {
    auto petr = withPetr();
    auto& inventory = sw::inventoryState();
    auto& player = sw::playerState();
    auto& keepnet = sw::keepnetState();
    auto& provisions = sw::provisionsState();
    auto& tackle = sw::tackleState();
    inventory.ExchangeEnabled = true;
    for (const Kind& k : kinds()) ASSERT_TRUE(petr->send(to(u"Иван"_s, k))) << k.keyword.toStdString();
    settle(*petr);

    EXPECT_EQ(player.Money, 1025);
    ASSERT_EQ(keepnet.UlovCount, 1);
    const HookedFish& f = keepnet.UlovFish[1];
    EXPECT_EQ(f.Name, kFishLine);
    EXPECT_EQ(f.SpeciesName, u"Лещ"_s);
    EXPECT_EQ(f.Cena, 10);  // the local species' price, not the 999 sent
    EXPECT_EQ(f.Stavka, 1000);
    EXPECT_EQ(f.ProcOcenka, 300);
    EXPECT_EQ(f.Weight, 1200);
    EXPECT_EQ(f.WeightCheck, GameFunc::WeightCheckOf(1200));
    EXPECT_NE(f.Serial, 5);
    EXPECT_EQ(f.Base, u"Ока"_s);
    EXPECT_FALSE(f.Fresh);

    ASSERT_EQ(provisions.FoodStockCount, 1);
    EXPECT_EQ(provisions.FoodStock[1].Satiety, 3);  // the catalogue's, not the 99 sent
    EXPECT_EQ(provisions.FoodStock[1].Price, 10);
    EXPECT_EQ(provisions.FoodStock[1].Picture, u"eda_hleb"_s);
    EXPECT_EQ(provisions.FoodStock[1].Portions, 3);
    ASSERT_EQ(provisions.DrinkStockCount, 2);
    EXPECT_EQ(provisions.DrinkStock[1].Strength, 4);
    EXPECT_EQ(provisions.DrinkStock[1].Portions, 2);
    EXPECT_EQ(provisions.DrinkStock[2].Strength, 0);
    ASSERT_EQ(tackle.ProfitCount, 2);
    EXPECT_EQ(tackle.Profits[1].ProfitKolvo, 12);
    EXPECT_EQ(tackle.Profits[1].ProfitFishName, u"profit S"_s);
    EXPECT_NE(tackle.Profits[1].ProfitSN, 77);
    EXPECT_EQ(tackle.Profits[2].ProfitImya, u"Вертушка Лист"_s);
    EXPECT_EQ(tackle.Profits[2].ProfitFishName, u"blesna m"_s);
    ASSERT_EQ(tackle.LineCount, 1);
    EXPECT_EQ(tackle.Lines[1].Length, 80);
    EXPECT_NE(tackle.Lines[1].SerialNumber, 31);
    ASSERT_EQ(tackle.HookCount, 1);
    EXPECT_EQ(tackle.Hooks[1].Pieces, 7);
    ASSERT_EQ(tackle.ReelCount, 1);
    EXPECT_EQ(tackle.Reels[1].Resource, 350);
    EXPECT_EQ(tackle.Reels[1].SpeedSetting, 2);
    EXPECT_EQ(tackle.Reels[1].ShownValue, 1000);

    // Each with its note, under the sender's name as the server gave it.
    ASSERT_EQ(ui->dialogs.size(), kinds().size());
    for (std::size_t i = 0; i < kinds().size(); ++i) {
        EXPECT_EQ(ui->dialogs[i].title, kinds()[i].title);
        EXPECT_EQ(ui->dialogs[i].text, kinds()[i].note);
    }
    // Nothing went back.
    for (const Message& m : petr->drain()) EXPECT_NE(m.keyword, u"publicmessage"_s) << m.field(2).toStdString();
    // The backpack lists the tackle under the names the notes gave.
    const auto rowsOf = [](const QString& tab) {
        QStringList rows;
        for (const auto& r : InventoryLogic::OpenTab(tab).rows) rows << r.text;
        return rows;
    };
    EXPECT_EQ(rowsOf(u"hook"_s), QStringList{u"Крючок №14"_s});
    EXPECT_EQ(rowsOf(u"kat"_s), QStringList{u"Нева 1000"_s});
    EXPECT_EQ(rowsOf(u"leska"_s), QStringList{u"6\u00a0кг"_s});
}

TEST_F(GiftsTest, TackleWhoseCatalogueLineLostItsTitleIsNamedByItsKindAndLogged) {
    auto petr = withPetr();
    auto& inventory = sw::inventoryState();
    auto& sceneControl = sw::sceneControlState();
    struct Case {
        Kind kind;
        QString logged;
    };
    const Case cases[] = {
        {{u"hook"_s, {u"75"_s, u"som1"_s, u"100"_s, u"5"_s, u"40"_s}, u"Крючки"_s, u"Пётр прислал крючки"_s,
          u"крючков"_s, u"<крючки предложенные игроком Пётр отосланы обратно>"_s},
         u"a gift's hook \"som1\" has no title in the catalogue: named by its kind alone"_s},
        {{u"kat"_s, {u"60"_s, u"Ambidex"_s, u"30"_s, u"1"_s, u"500"_s, u"41"_s, u"1"_s, u"300"_s}, u"Катушка"_s,
          u"Пётр прислал катушку"_s, u"катушек"_s, u"<катушка предложенная игроком Пётр отослана обратно>"_s},
         u"a gift's reel \"Ambidex\" has no title in the catalogue: named by its kind alone"_s},
    };
    for (const bool taken : {true, false}) {
        inventory.ExchangeEnabled = taken;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.kind.keyword.toStdString() + (taken ? " taken" : " refused"));
            later(60);
            ui->dialogs.clear();
            sw::test::LogCapture log;
            ASSERT_TRUE(petr->send(to(u"Иван"_s, c.kind)));
            settle(*petr);
            if (taken) {
                ASSERT_EQ(ui->dialogs.size(), 1u);
                EXPECT_EQ(ui->dialogs[0].title, c.kind.title);
                EXPECT_EQ(ui->dialogs[0].text, c.kind.note);
            } else {
                EXPECT_TRUE(ui->dialogs.empty());
                EXPECT_EQ(sceneControl.OnlineConsole[2], c.kind.refused);  // the mark's line is on top
            }
            EXPECT_EQ(log.texts(u"stillwater.online"_s), QStringList{c.logged});
        }
    }
}

TEST_F(GiftsTest, ARefusedGiftGoesBackWithItsThankYouAndAGiftFromAnIgnoredPlayerToo) {
    auto petr = withPetr();
    auto& inventory = sw::inventoryState();
    auto& online = sw::onlineState();
    auto& sceneControl = sw::sceneControlState();
    auto& player = sw::playerState();
    auto& keepnet = sw::keepnetState();
    auto& provisions = sw::provisionsState();
    auto& tackle = sw::tackleState();
    for (const bool ignored : {false, true}) {
        inventory.ExchangeEnabled = ignored;
        online.BlackList = ignored ? QStringList{u"Пётр"_s} : QStringList{};
        for (const Kind& k : kinds()) {
            later(60);  // a minute's refusals are bounded; the kinds come one a minute
            ASSERT_TRUE(petr->send(to(u"Иван"_s, k)));
            // The same gift back, the sender as its recipient, then the thank-you to the room.
            auto back = petr->waitFor(k.keyword);
            ASSERT_TRUE(back) << k.keyword.toStdString();
            QStringList expected = k.fields;
            if (k.keyword == u"money")
                expected << u"Иван"_s;
            else
                expected.prepend(u"Иван"_s);
            if (k.keyword == u"fish") expected.removeLast();
            EXPECT_EQ(back->fields, expected) << k.keyword.toStdString();
            auto thanks = petr->waitFor(u"publicmessage"_s);
            ASSERT_TRUE(thanks);
            EXPECT_EQ(thanks->fields,
                      (QStringList{u"Иван"_s, u"Спасибо, Пётр, но у меня достаточно "_s + k.what + u'.'}));
            EXPECT_EQ(sceneControl.OnlineConsole[1], k.refused);
            EXPECT_EQ(sceneControl.OnlineConsoleColour[1], u"16711680"_s);
        }
    }
    EXPECT_EQ(player.Money, 1000);
    EXPECT_EQ(keepnet.UlovCount + provisions.FoodStockCount + provisions.DrinkStockCount +
                  tackle.ProfitCount + tackle.LineCount + tackle.HookCount + tackle.ReelCount,
              0);
    EXPECT_TRUE(ui->dialogs.empty());
}

TEST_F(GiftsTest, AGiftTwoRefusingPlayersBounceComesToRest) {
    auto petr = withPetr();
    auto& inventory = sw::inventoryState();
    auto& player = sw::playerState();
    inventory.ExchangeEnabled = false;
    // Пётр refuses too, and takes what comes back for his own, as his game does: each of his
    // seven gifts goes back once, every one of them, and there it rests. The room hears no
    // more thank-you lines than a minute allows.
    for (int i = 0; i < 7; ++i) ASSERT_TRUE(petr->send({u"money"_s, {u"Иван"_s, u"25"_s}}));
    settle(*petr);
    int returns = 0;
    int thanks = 0;
    for (const Message& m : sentTo(*petr, u"Пётр"_s)) {
        if (m.keyword == u"publicmessage") {
            ++thanks;
            continue;
        }
        EXPECT_EQ(m, (Message{u"money"_s, {u"25"_s, u"Иван"_s}}));
        ++returns;
    }
    EXPECT_EQ(returns, 7);
    EXPECT_EQ(thanks, Transfers::kRefusalLinesPerMinute);
    EXPECT_EQ(player.Money, 1000);
    EXPECT_TRUE(ui->dialogs.empty());
    EXPECT_TRUE(player.IsOnline);  // the server saw no flood
    // Within the minute a gift still goes back, without a word to the room; a minute on, with one.
    ASSERT_TRUE(petr->send({u"money"_s, {u"Иван"_s, u"30"_s}}));
    settle(*petr);
    EXPECT_EQ(sentTo(*petr, u"Пётр"_s), (QList<Message>{Message{u"money"_s, {u"30"_s, u"Иван"_s}}}));
    later(61);
    ASSERT_TRUE(petr->send({u"money"_s, {u"Иван"_s, u"30"_s}}));
    settle(*petr);
    EXPECT_EQ(sentTo(*petr, u"Пётр"_s),
              (QList<Message>{Message{u"money"_s, {u"30"_s, u"Иван"_s}},
                              Message{u"publicmessage"_s,
                                      {u"Иван"_s, u"Спасибо, Пётр, но у меня достаточно денег."_s}}}));
}

class GiftFloodTest : public GiftsTest {
protected:
    GiftFloodTest() : GiftsTest(unhurried()) {}
};

TEST_F(GiftFloodTest, EveryRefusedGiftGoesBackHoweverManyComeAndOnlyTheThankYouIsBounded) {
    auto petr = withPetr();
    auto& player = sw::playerState();
    auto& keepnet = sw::keepnetState();
    auto& provisions = sw::provisionsState();
    auto& tackle = sw::tackleState();
    auto& sceneControl = sw::sceneControlState();
    sw::inventoryState().ExchangeEnabled = false;
    // The pace leaves the player room under what the server takes from him.
    EXPECT_LE(2 * Transfers::kReturnsPerSecond, sw::server::Limits{}.messagesPerSecond);
    sw::Scheduler returns(Transfers::Timers());
    for (const Kind& k : kinds()) {
        for (const int n : {1, 6, 7, 30}) {
            SCOPED_TRACE(k.keyword.toStdString() + " " + k.title.toStdString() + " x" + std::to_string(n));
            later(60);  // a fresh minute for the thank-you lines
            for (int i = 0; i < n; ++i) ASSERT_TRUE(petr->send(to(u"Иван"_s, k)));
            settle(*petr);  // all of them came within the same second
            // Ten go back at once; each of the others in its turn, one every 100 ms.
            const int waiting = std::max(0, n - 10);
            EXPECT_EQ(sw::transferState().ReturnsWaiting.size(), static_cast<std::size_t>(waiting));
            EXPECT_TRUE(returns.Advance(Transfers::kReturnPeriodMs - 1).isEmpty());
            const QStringList ticks = returns.Advance(1) + returns.Advance(60'000);
            EXPECT_EQ(ticks.size(), waiting);

            int back = 0;
            int thanks = 0;
            for (const Message& m : sentTo(*petr, u"Пётр"_s)) {
                if (m.keyword == u"publicmessage") {
                    EXPECT_EQ(m.fields, (QStringList{u"Иван"_s, u"Спасибо, Пётр, но у меня достаточно "_s +
                                                                    k.what + u'.'}));
                    ++thanks;
                } else {
                    EXPECT_EQ(m, (Message{k.keyword, cameBack(k)}));
                    ++back;
                }
            }
            // Пётр has every one of his gifts back; the room heard at most six thank-you lines.
            EXPECT_EQ(back, n);
            EXPECT_EQ(thanks, std::min(n, 6));
            // The console says what went back.
            EXPECT_TRUE(std::find(std::begin(sceneControl.OnlineConsole),
                                  std::end(sceneControl.OnlineConsole),
                                  k.refused) != std::end(sceneControl.OnlineConsole));
        }
    }
    // Иван took nothing.
    EXPECT_EQ(player.Money, 1000);
    EXPECT_EQ(keepnet.UlovCount + provisions.FoodStockCount + provisions.DrinkStockCount +
                  tackle.ProfitCount + tackle.LineCount + tackle.HookCount + tackle.ReelCount,
              0);
    EXPECT_TRUE(ui->dialogs.empty());
    EXPECT_TRUE(player.IsOnline);
}

TEST_F(GiftsTest, TheGiverTakesEachKindOfHisOwnGiftBackOnceWhateverHeRefuses) {
    auto petr = withPetr();
    auto& inventory = sw::inventoryState();
    auto& online = sw::onlineState();
    auto& player = sw::playerState();
    auto& keepnet = sw::keepnetState();
    auto& provisions = sw::provisionsState();
    auto& tackle = sw::tackleState();
    HookedFish fish;
    fish.Name = kFishLine;
    fish.SpeciesName = u"Лещ"_s;
    fish.SpeciesSysName = u"leshch"_s;
    fish.Weight = 1200;
    fish.WeightCheck = GameFunc::WeightCheckOf(1200);
    fish.Base = u"Ока"_s;
    GameFunc::AppendUlovFish(fish);
    provisions.FoodStock = {{}, {u"Буханка хлеба"_s, u"eda_hleb"_s, 10, 2, 0, 3}};
    provisions.FoodStockCount = 1;
    provisions.DrinkStock = {
        {}, {u"Пиво"_s, u"pit_pivo"_s, 5, 1, 4}, {u"Чай из термоса"_s, u"pit_chay"_s, 4, 3, 0}};
    provisions.DrinkStockCount = 2;
    ClassProfit worms = catalogueBait(u"Червь"_s, u"cherv"_s, 12, 5, 50, u"profit"_s, u"bio"_s);
    worms.ProfitFishName = u"profit S"_s;
    worms.ProfitSN = 77;
    ClassProfit lure = catalogueBait(u"Вертушка Лист"_s, u"list"_s, 1, 30, 60, u"blesna"_s, u"vertush"_s);
    lure.ProfitFishName = u"blesna m"_s;
    lure.ProfitSize = u"m"_s;
    lure.ProfitSN = 78;
    OwnedTackle::Append(tackle.Profits, tackle.ProfitCount, worms);
    OwnedTackle::Append(tackle.Profits, tackle.ProfitCount, lure);
    OwnedTackle::AppendLine({6, 30, 100, 4711});
    OwnedTackle::AppendHook({u"hook14"_s, 5, 20, 7, 4713});
    OwnedTackle::AppendReel({u"neva1000"_s, 25, 20, 1, 1000, 4712, 0, 400});

    // Иван gives Пётр one of each kind: from the send panel and from the backpack.
    inventory.ExchangeEnabled = true;
    MdTCP::ListDoubleClick(1);
    Transfers::AmountChanged(u"25"_s);
    ASSERT_TRUE(Transfers::SendMoney());
    ASSERT_TRUE(Transfers::SendFish(0));
    ASSERT_TRUE(Transfers::SendFood(0));
    ASSERT_TRUE(Transfers::SendDrink(0));
    MdTCP::ListDoubleClick(1);
    ASSERT_TRUE(Transfers::SendDrink(0));
    ASSERT_TRUE(Transfers::GiveItem());
    InventoryLogic::OpenTab(u"prof"_s);
    InventoryLogic::UseItem(77);
    InventoryLogic::OpenTab(u"bles"_s);
    InventoryLogic::UseItem(78);
    InventoryLogic::OpenTab(u"leska"_s);
    InventoryLogic::UseItem(4711);
    InventoryLogic::OpenTab(u"hook"_s);
    InventoryLogic::UseItem(4713);
    InventoryLogic::OpenTab(u"kat"_s);
    InventoryLogic::UseItem(4712);
    inventory.GiveMode = false;
    ASSERT_EQ(player.Money, 975);
    ASSERT_EQ(keepnet.UlovCount + provisions.FoodStockCount + provisions.DrinkStockCount +
                  tackle.ProfitCount + tackle.LineCount + tackle.HookCount + tackle.ReelCount,
              0);
    const QList<Message> given = sentTo(*petr, u"Пётр"_s);
    ASSERT_EQ(given.size(), 10) << ::testing::PrintToString(given);

    // Пётр's game refuses every one. Иван takes each back, though his exchange is off and he
    // ignores Пётр, and is told each came back, the item named as the shop names it.
    inventory.ExchangeEnabled = false;
    online.BlackList = {u"Пётр"_s};
    for (const Message& m : given) ASSERT_TRUE(petr->send(refusedAsAGameSendsIt(m)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return ui->dialogs.size() >= 10; }, kWaitMs));
    const std::pair<QString, QString> boxes[] = {
        {u"Деньги"_s, u"Пётр вернул ваш подарок: 25\u00a0$"_s},
        {u"Рыба"_s, u"Пётр вернул ваш подарок: Лещ 1,2\u00a0кг"_s},
        {u"Продукты"_s, u"Пётр вернул ваш подарок: Буханка хлеба"_s},
        {u"Алкоголь"_s, u"Пётр вернул ваш подарок: Пиво"_s},
        {u"Напиток"_s, u"Пётр вернул ваш подарок: Чай из термоса"_s},
        {u"Наживка"_s, u"Пётр вернул ваш подарок: Червь"_s},
        {u"Наживка"_s, u"Пётр вернул ваш подарок: Вертушка Лист"_s},
        {u"Леска"_s, u"Пётр вернул ваш подарок: леска 6\u00a0кг"_s},
        {u"Крючки"_s, u"Пётр вернул ваш подарок: Крючок №14"_s},
        {u"Катушка"_s, u"Пётр вернул ваш подарок: Нева 1000"_s},
    };
    ASSERT_EQ(ui->dialogs.size(), std::size(boxes));
    for (std::size_t i = 0; i < std::size(boxes); ++i) {
        EXPECT_EQ(ui->dialogs[i].title, boxes[i].first) << i;
        EXPECT_EQ(ui->dialogs[i].text, boxes[i].second) << i;
    }
    // All of it is his again, and nothing went to Пётр once more.
    EXPECT_EQ(player.Money, 1000);
    ASSERT_EQ(keepnet.UlovCount, 1);
    EXPECT_EQ(keepnet.UlovFish[1].Name, kFishLine);
    EXPECT_EQ(keepnet.UlovFish[1].Weight, 1200);
    ASSERT_EQ(provisions.FoodStockCount, 1);
    EXPECT_EQ(provisions.FoodStock[1].Portions, 2);
    ASSERT_EQ(provisions.DrinkStockCount, 2);
    EXPECT_EQ(provisions.DrinkStock[1].Name, u"Пиво"_s);
    EXPECT_EQ(provisions.DrinkStock[2].Portions, 3);
    ASSERT_EQ(tackle.ProfitCount, 2);
    EXPECT_EQ(tackle.Profits[1].ProfitKolvo, 12);
    EXPECT_EQ(tackle.Profits[2].ProfitFishName, u"blesna m"_s);
    ASSERT_EQ(tackle.LineCount, 1);
    EXPECT_EQ(tackle.Lines[1].Length, 100);
    ASSERT_EQ(tackle.HookCount, 1);
    EXPECT_EQ(tackle.Hooks[1].Pieces, 7);
    ASSERT_EQ(tackle.ReelCount, 1);
    EXPECT_EQ(tackle.Reels[1].Resource, 400);
    EXPECT_TRUE(sentTo(*petr, u"Пётр"_s).isEmpty());

    // Once: the same money sent again is Пётр's, which Иван refuses.
    ASSERT_TRUE(petr->send(refusedAsAGameSendsIt(given[0])));
    EXPECT_EQ(petr->waitFor(u"money"_s), (Message{u"money"_s, {u"25"_s, u"Иван"_s}}));
    EXPECT_EQ(player.Money, 1000);
    EXPECT_EQ(ui->dialogs.size(), std::size(boxes));
}

// A gift comes back as it went: the same kind and fields, from the player it went to, within
// the minutes a sent gift is known. Anything else is another player's gift.
TEST_F(GiftsTest, OnlyTheGiftAsItWentComesBackToItsGiver) {
    auto petr = withPetr();
    auto olga = neighbour(u"Ольга"_s);
    auto& player = sw::playerState();
    const struct {
        const char* what;
        int after;  // seconds
        bool fromOlga;
        QString amount;
        bool taken;
    } cases[] = {
        {"sent back at once", 0, false, u"25"_s, true},
        {"sent back at the end of the minutes it is known", Transfers::kReturnMinutes * 60 - 1, false,
         u"25"_s, true},
        {"sent back after them", Transfers::kReturnMinutes * 60, false, u"25"_s, false},
        {"another sum", 0, false, u"26"_s, false},
        {"the same sum from another player", 0, true, u"25"_s, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sw::setMoney(1000);
        ui->dialogs.clear();
        ASSERT_TRUE(give25(*petr));
        later(c.after);
        sw::test::RawClient& from = c.fromOlga ? *olga : *petr;
        const QString name = c.fromOlga ? u"Ольга"_s : u"Пётр"_s;
        ASSERT_TRUE(from.send({u"money"_s, {u"Иван"_s, c.amount}}));
        settle(from, name);
        if (c.taken) {
            EXPECT_EQ(player.Money, 1000);
            ASSERT_EQ(ui->dialogs.size(), 1u);
            EXPECT_EQ(ui->dialogs[0].text, u"Пётр вернул ваш подарок: 25\u00a0$"_s);
        } else {
            // Refused, as Иван refuses every gift: back to whom it came from.
            EXPECT_EQ(player.Money, 975);
            EXPECT_TRUE(ui->dialogs.empty());
            EXPECT_EQ(from.waitFor(u"money"_s), (Message{u"money"_s, {c.amount, u"Иван"_s}}));
        }
    }
}

// The bound on what the purse takes from others is no bound on the player's own money.
TEST_F(GiftsTest, HisOwnMoneyComesBackEvenPastTheBoundOnAPurseAGiftIsHeldTo) {
    auto petr = withPetr();
    auto olga = neighbour(u"Ольга"_s);
    auto& player = sw::playerState();
    ASSERT_TRUE(give25(*petr));
    sw::setMoney(2'147'483'640);  // what he earned meanwhile: 7 short of the bound
    ASSERT_TRUE(olga->send({u"money"_s, {u"Иван"_s, u"25"_s}}));
    settle(*olga, u"Ольга"_s);
    ASSERT_TRUE(petr->send({u"money"_s, {u"Иван"_s, u"25"_s}}));
    settle(*petr);
    EXPECT_EQ(static_cast<std::int64_t>(player.Money), 2'147'483'665);
    ASSERT_EQ(ui->dialogs.size(), 1u);
    EXPECT_EQ(ui->dialogs[0].text, u"Пётр вернул ваш подарок: 25\u00a0$"_s);
    // Ольга's, which the purse cannot hold, went back to her.
    EXPECT_EQ(olga->waitFor(u"money"_s), (Message{u"money"_s, {u"25"_s, u"Иван"_s}}));
}

// A refused gift that cannot go back is not dropped in silence: each says so on the console,
// in the transfers' blue, and the log has it. Its writes failing first, then the connection gone.
TEST_F(GiftsTest, ARefusedGiftThatCannotGoBackIsSaidOnTheConsoleAndLogged) {
    auto petr = withPetr();
    auto& sceneControl = sw::sceneControlState();
    auto& player = sw::playerState();
    const auto& waiting = sw::transferState().ReturnsWaiting;
    const QString line = u"<1$ предложенные игроком Пётр не отосланы обратно: нет связи с сервером>"_s;
    sw::inventoryState().ExchangeEnabled = false;
    sw::Scheduler returns(Transfers::Timers());
    // Two more than go back at once, each time.
    const auto flood = [&] {
        later(60);
        for (int i = 0; i < Transfers::kReturnsPerSecond + 2; ++i)
            ASSERT_TRUE(petr->send({u"money"_s, {u"Иван"_s, u"1"_s}}));
        settle(*petr);
        ASSERT_EQ(waiting.size(), 2u);
    };
    {
        SCOPED_TRACE("a write that fails");
        flood();
        sw::test::LogCapture log;
        player.IsOnline = false;
        returns.Advance(2 * Transfers::kReturnPeriodMs);
        player.IsOnline = true;
        EXPECT_TRUE(waiting.empty());
        EXPECT_EQ((QStringList{sceneControl.OnlineConsole[1], sceneControl.OnlineConsole[2]}),
                  (QStringList{line, line}));
        EXPECT_EQ(sceneControl.OnlineConsoleColour[1], u"16711680"_s);
        const QString logged =
            u"a refused gift money could not go back to its giver: its message was not written"_s;
        EXPECT_EQ(log.texts(u"stillwater.online"_s), (QStringList{logged, logged}));
    }
    {
        SCOPED_TRACE("the connection gone");
        flood();
        sceneControl.OnlineConsole[1].clear();
        sceneControl.OnlineConsole[2].clear();
        sw::test::LogCapture log;
        Online::ResetConnection();
        EXPECT_TRUE(waiting.empty());
        EXPECT_EQ((QStringList{sceneControl.OnlineConsole[1], sceneControl.OnlineConsole[2]}),
                  (QStringList{line, line}));
        EXPECT_EQ(log.texts(u"stillwater.online"_s),
                  QStringList{u"2 refused gifts could not go back to their givers: the connection ended"_s});
    }
}

// The other game of the two below, in a process of its own: Пётр, beside Иван on the server at
// the port given, takes no gift. When Иван asks, he tells him in a private line what he holds.
int refusingPeer(const QStringList& args) {
    struct Peer final : GiftsTest {
        void TestBody() override {}
        int play(quint16 port) {
            auto& player = sw::playerState();
            auto& sceneControl = sw::sceneControlState();
            player.PlayerName = u"Пётр"_s;
            sw::inventoryState().ExchangeEnabled = false;
            Online::OpenEntry();
            sw::onlineState().ServerPort = port;
            player.WeekDayName.clear();
            Online::Connect();
            if (!QTest::qWaitFor([&] { return player.IsOnline && !player.WeekDayName.isEmpty(); }, 30000))
                return 2;
            player.AtLocation = true;
            if (!Online::Send(u"location"_s, {player.BaseName, u"2"_s})) return 3;
            // What waits to go back goes in its turn, as the connection form's timer sends it.
            sw::Scheduler returns(Transfers::Timers());
            QTimer pace;
            QObject::connect(&pace, &QTimer::timeout, [&] { returns.Advance(Transfers::kReturnPeriodMs); });
            pace.start(Transfers::kReturnPeriodMs);
            const auto asked = [&] {
                return std::find(std::begin(sceneControl.OnlineConsole), std::end(sceneControl.OnlineConsole),
                                 u"Иван: итог?"_s) != std::end(sceneControl.OnlineConsole);
            };
            if (!QTest::qWaitFor(asked, 60000)) {
                for (const QString& l : sceneControl.OnlineConsole)
                    std::fprintf(stderr, "peer console: %s\n", qPrintable(l));
                return 4;
            }
            const QString held =
                u"итог: денег %1, наживок %2, подарков взято %3"_s.arg(QString::number(double(player.Money)))
                    .arg(sw::tackleState().ProfitCount)
                    .arg(Transfers::GiftsAccepted());
            return Online::Send(u"privatemessage"_s, {u"Иван"_s, held}) ? 0 : 5;
        }
    };
    Peer peer;
    return peer.play(static_cast<quint16>(args.value(0).toUInt()));
}
SW_CHILD_TASK(u"gifts-refusing-peer"_s, refusingPeer);

// Two games that both refuse, on the real server: Иван gives Пётр money and a pack of worms.
// Each goes back once and ends with Иван, told of it; nothing bounces on, and Пётр holds what
// he held.
TEST_F(GiftsTest, TwoRefusingGamesPassAGiftOnceAndItEndsWithItsFirstGiver) {
    goOnline();
    atLocation();
    auto& player = sw::playerState();
    auto& inventory = sw::inventoryState();
    auto& tackle = sw::tackleState();
    auto& sceneControl = sw::sceneControlState();
    QProcess peer;
    sw::test::startChildTask(peer, u"gifts-refusing-peer"_s, {QString::number(server->port())});
    ASSERT_TRUE(QTest::qWaitFor(
        [] {
            return sw::sceneModel().LocationPeople == QStringList{u"Рыбаки рядом:"_s, u"Пётр"_s};
        },
        60000));
    sw::onlineState().PeopleRow = 1;
    ClassProfit worms = catalogueBait(u"Червь"_s, u"cherv"_s, 12, 5, 50, u"profit"_s, u"bio"_s);
    worms.ProfitFishName = u"profit S"_s;
    worms.ProfitSN = 77;
    OwnedTackle::Append(tackle.Profits, tackle.ProfitCount, worms);

    inventory.ExchangeEnabled = true;
    Transfers::AmountChanged(u"25"_s);
    ASSERT_TRUE(Transfers::SendMoney());
    ASSERT_TRUE(Transfers::GiveItem());
    InventoryLogic::OpenTab(u"prof"_s);
    InventoryLogic::UseItem(77);
    inventory.GiveMode = false;
    // From now on Иван takes nothing either.
    inventory.ExchangeEnabled = false;
    ASSERT_EQ(player.Money, 975);
    ASSERT_EQ(tackle.ProfitCount, 0);

    ASSERT_TRUE(QTest::qWaitFor([&] { return ui->dialogs.size() >= 2; }, 30000));
    // Пётр's answer comes after everything his game sent before it.
    ASSERT_TRUE(Online::Send(u"privatemessage"_s, {u"Пётр"_s, u"итог?"_s}));
    const QString answer = u"Пётр: итог: денег 1000, наживок 0, подарков взято 0"_s;
    const auto console = [&] {
        return QStringList(std::begin(sceneControl.OnlineConsole), std::end(sceneControl.OnlineConsole));
    };
    // The peer ends once it has answered (its code says where it stopped, if not).
    ASSERT_TRUE(QTest::qWaitFor([&] { return peer.state() == QProcess::NotRunning; }, 60000));
    EXPECT_EQ(peer.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(peer.exitCode(), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return console().contains(answer); }, kWaitMs))
        << console().join(u'\n').toStdString();

    EXPECT_EQ(player.Money, 1000);
    ASSERT_EQ(tackle.ProfitCount, 1);
    EXPECT_EQ(tackle.Profits[1].ProfitImya, u"Червь"_s);
    EXPECT_EQ(tackle.Profits[1].ProfitKolvo, 12);
    ASSERT_EQ(ui->dialogs.size(), 2u);
    EXPECT_EQ(ui->dialogs[0].text, u"Пётр вернул ваш подарок: 25\u00a0$"_s);
    EXPECT_EQ(ui->dialogs[1].text, u"Пётр вернул ваш подарок: Червь"_s);
    // Пётр thanked once for each; Иван sent nothing back.
    const QStringList lines = console();
    EXPECT_EQ(lines.count(u"Пётр: Спасибо, Иван, но у меня достаточно денег."_s), 1);
    EXPECT_EQ(lines.count(u"Пётр: Спасибо, Иван, но у меня достаточно наживки."_s), 1);
    EXPECT_TRUE(lines.filter(u"отослан"_s).filter(u"обратно"_s).isEmpty()) << lines.join(u'\n').toStdString();
}

TEST_F(GiftsTest, TheSendPanelGivesAndTakesOnlyWhatWasWritten) {
    auto petr = withPetr();
    auto& inventory = sw::inventoryState();
    auto& provisions = sw::provisionsState();
    auto& sceneControl = sw::sceneControlState();
    auto& transfer = sw::transferState();
    auto& player = sw::playerState();
    auto& keepnet = sw::keepnetState();
    auto& scene = sw::sceneModel();
    inventory.ExchangeEnabled = true;
    HookedFish fish;
    // The row as the keepnet shows it: its weight and unit joined for the eye.
    fish.Name = GameFunc::UlovCaption(u"Лещ"_s, 1200);
    ASSERT_EQ(fish.Name, kFishLine);
    fish.SpeciesName = u"Лещ"_s;
    fish.SpeciesSysName = u"leshch"_s;
    fish.Weight = 1200;
    fish.WeightCheck = GameFunc::WeightCheckOf(1200);
    fish.Base = u"Озеро"_s;
    GameFunc::AppendUlovFish(fish);
    provisions.FoodStock = {{}, {u"Буханка хлеба"_s, u"eda_hleb"_s, 10, 2, 0, 3}};
    provisions.FoodStockCount = 1;
    provisions.DrinkStock = {{}, {u"Пиво"_s, u"pit_pivo"_s, 5, 1, 4}};
    provisions.DrinkStockCount = 1;
    MdTCP::ListDoubleClick(1);
    ASSERT_TRUE(sceneControl.SendPanelOpen);
    EXPECT_EQ(transfer.GiftAmountText, u"100"_s);
    EXPECT_EQ(transfer.GiftCatchLines, QStringList{kFishLine});
    EXPECT_EQ(transfer.GiftFoodLines, QStringList{u"Буханка хлеба"_s});
    EXPECT_EQ(transfer.GiftDrinkLines, QStringList{u"Пиво"_s});

    // The amount box keeps digits between 0 and the purse.
    EXPECT_EQ(Transfers::AmountChanged(u"-5"_s), u"5"_s);
    EXPECT_EQ(Transfers::AmountChanged(u"12a"_s), u"12"_s);
    EXPECT_EQ(Transfers::AmountChanged(u"5000"_s), u"1000"_s);
    EXPECT_EQ(Transfers::AmountChanged(u"99999999999999"_s), u"1000"_s);
    // Nothing, or nothing at all, is not a gift: the panel stays.
    Transfers::AmountChanged(u"0"_s);
    EXPECT_FALSE(Transfers::SendMoney());
    EXPECT_TRUE(sceneControl.SendPanelOpen);

    Transfers::AmountChanged(u"40"_s);
    const sw::test::MoneyWatch sent;
    EXPECT_TRUE(Transfers::SendMoney());
    EXPECT_EQ(sent.seen, std::vector<double>{960});
    EXPECT_FALSE(sceneControl.SendPanelOpen);
    EXPECT_TRUE(Transfers::SendFish(0));
    EXPECT_TRUE(Transfers::SendFood(0));
    EXPECT_TRUE(Transfers::SendDrink(0));
    auto money = petr->waitFor(u"money"_s);
    ASSERT_TRUE(money);
    EXPECT_EQ(money->fields, (QStringList{u"40"_s, u"Иван"_s}));
    auto sentFish = petr->waitFor(u"fish"_s);
    ASSERT_TRUE(sentFish);
    EXPECT_EQ(sentFish->field(1), u"Иван"_s);
    // The message carries the row with the plain blanks a peer splits it at.
    EXPECT_EQ(sentFish->field(3), u"Лещ 1,2 кг"_s);
    EXPECT_EQ(sentFish->field(12), u"1200"_s);
    EXPECT_FALSE(sentFish->fields.join(u'@').contains(QChar(0x00a0)));
    auto food = petr->waitFor(u"havka"_s);
    ASSERT_TRUE(food);
    EXPECT_EQ(food->fields, (QStringList{u"Иван"_s, u"10"_s, u"3"_s, u"Буханка хлеба"_s, u"2"_s, u"0"_s, u"eda_hleb"_s}));
    auto drink = petr->waitFor(u"buhlo"_s);
    ASSERT_TRUE(drink);
    EXPECT_EQ(drink->fields, (QStringList{u"Иван"_s, u"5"_s, u"4"_s, u"Пиво"_s, u"1"_s, u"pit_pivo"_s}));
    EXPECT_EQ(player.Money, 960);
    EXPECT_EQ(keepnet.UlovCount, 0);
    EXPECT_EQ(provisions.FoodStockCount, 0);
    EXPECT_EQ(provisions.DrinkStockCount, 0);
    // The giver reads on his console what went to whom, newest on top.
    EXPECT_EQ((QStringList{sceneControl.OnlineConsole[4], sceneControl.OnlineConsole[3],
                           sceneControl.OnlineConsole[2], sceneControl.OnlineConsole[1]}),
              (QStringList{
                  u"<40$ отосланы игроку Пётр>"_s, u"<рыба "_s + kFishLine + u" отослана игроку Пётр>"_s,
                  u"<пища Буханка хлеба отослана игроку Пётр>"_s, u"<алкоголь Пиво отослан игроку Пётр>"_s}));
    EXPECT_EQ(sceneControl.OnlineConsoleColour[1], u"16711680"_s);
    // Tea is a drink, not alcohol.
    provisions.DrinkStock = {{}, {u"Чай из термоса"_s, u"pit_chay"_s, 4, 3, 0}};
    provisions.DrinkStockCount = 1;
    MdTCP::ListDoubleClick(1);
    EXPECT_TRUE(Transfers::SendDrink(0));
    EXPECT_EQ(sceneControl.OnlineConsole[1], u"<напиток Чай из термоса отослан игроку Пётр>"_s);
    ASSERT_TRUE(petr->waitFor(u"buhlo"_s));

    // The boast goes to the room and to the own console; the panel stays open.
    GameFunc::AppendUlovFish(fish);
    MdTCP::ListDoubleClick(1);
    Transfers::Boast(0);
    EXPECT_TRUE(sceneControl.SendPanelOpen);
    auto boast = petr->waitFor(u"actionmessage"_s);
    ASSERT_TRUE(boast);
    EXPECT_EQ(boast->field(2), u"Иван хвастается рыбой: Лещ 1,2 кг"_s);
    EXPECT_EQ(sceneControl.OnlineConsole[1], u"Иван хвастается рыбой: "_s + kFishLine);
    EXPECT_EQ(sceneControl.OnlineConsoleColour[1], u"32768"_s);

    // When the message cannot be written, the giver keeps everything: a recipient the
    // protocol refuses, and the connection gone.
    scene.LocationPeople = {u"Рыбаки рядом:"_s, u"Пётр@Ольга"_s};
    MdTCP::ListDoubleClick(1);
    sceneControl.SendPanelOpen = true;
    Transfers::AmountChanged(u"40"_s);
    EXPECT_FALSE(Transfers::SendMoney());
    EXPECT_FALSE(Transfers::SendFish(0));
    EXPECT_EQ(player.Money, 960);
    EXPECT_EQ(keepnet.UlovCount, 1);
    scene.LocationPeople = {u"Рыбаки рядом:"_s, u"Пётр"_s};
    Online::ResetConnection();
    EXPECT_FALSE(Transfers::SendFish(0));
    EXPECT_EQ(keepnet.UlovCount, 1);
    // Exchange off: nothing goes, the panel hides.
    player.IsOnline = true;
    inventory.ExchangeEnabled = false;
    sceneControl.SendPanelOpen = true;
    EXPECT_FALSE(Transfers::SendFish(0));
    EXPECT_FALSE(sceneControl.SendPanelOpen);
    player.IsOnline = false;
}

TEST_F(GiftsTest, TheBackpackHandsOverTackleOnlyWhenTheMessageWasWritten) {
    auto petr = withPetr();
    auto& inventory = sw::inventoryState();
    auto& sceneControl = sw::sceneControlState();
    auto& tackle = sw::tackleState();
    auto& player = sw::playerState();
    inventory.ExchangeEnabled = true;
    OwnedTackle::AppendLine({6, 30, 100, 4711});
    OwnedTackle::AppendReel({u"neva1000"_s, 25, 20, 1, 1000, 4712, 0, 400});
    ASSERT_TRUE(Transfers::GiveItem());
    EXPECT_TRUE(inventory.GiveMode);
    EXPECT_EQ(inventory.GiveRecipient, u"Пётр"_s);
    EXPECT_FALSE(sceneControl.SendPanelOpen);

    InventoryLogic::OpenTab(u"leska"_s);
    EXPECT_EQ(InventoryLogic::UseItem(4711), InventoryLogic::UseResult::HideWindow);
    auto line = petr->waitFor(u"leska"_s);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->fields, (QStringList{u"Иван"_s, u"30"_s, u"100"_s, u"4711"_s, u"6"_s}));
    EXPECT_EQ(tackle.LineCount, 0);
    EXPECT_EQ(sceneControl.OnlineConsole[1], u"<леска 6кг отослана игроку Пётр>"_s);

    // The connection gone: the reel stays, and the player is told.
    Online::ResetConnection();
    player.IsOnline = true;  // as between the loss and its notice
    InventoryLogic::OpenTab(u"kat"_s);
    EXPECT_EQ(InventoryLogic::UseItem(4712), InventoryLogic::UseResult::HideWindow);
    EXPECT_EQ(tackle.ReelCount, 1);
    ASSERT_FALSE(ui->dialogs.empty());
    EXPECT_EQ(ui->dialogs.back().text, u"Передать не удалось: ничего не передано."_s);
    player.IsOnline = false;
}

TEST_F(GiftsTest, DrinksForEveryoneRaiseTheAlcoholOrAreRefused) {
    auto petr = withPetr();
    auto& player = sw::playerState();
    auto& clock = sw::clockState();
    auto& sceneControl = sw::sceneControlState();
    auto& inventory = sw::inventoryState();
    auto& baseLife = sw::baseLifeState();
    player.AtLocation = false;
    clock.InBar = true;
    ASSERT_TRUE(Online::Send(u"location"_s, {player.BaseName, u"555"_s}));
    ASSERT_TRUE(petr->send({u"location"_s, {u"Озеро"_s, u"555"_s}}));
    ASSERT_TRUE(petr->sync());
    auto pour = [&] {
        ASSERT_TRUE(petr->send({u"nalilbuhla"_s, {u"Озеро"_s, u"555"_s}}));
        ASSERT_TRUE(petr->send({u"privatemessage"_s, {u"Иван"_s, u"налито"_s}}));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return sceneControl.OnlineConsole[1] == u"Пётр: налито"_s; }, kWaitMs));
        sceneControl.OnlineConsole[1].clear();
    };
    struct Case {
        int satiety, alcohol, after;
    };
    inventory.ExchangeEnabled = true;
    for (const Case c : {Case{10, 1, 21}, Case{11, 1, 16}, Case{76, 1, 8}, Case{10, 90, 100}}) {
        player.Satiety = c.satiety;
        player.Alcohol = c.alcohol;
        pour();
        EXPECT_EQ(player.Alcohol, c.after) << c.satiety;
    }
    // Above 95 the player coughs where he is, and drinks nothing.
    player.Alcohol = 96;
    pour();
    EXPECT_EQ(player.Alcohol, 96);
    EXPECT_TRUE(petr->waitFor(u"kash"_s));
    // Exchange off: a thank-you, whatever the satiety.
    inventory.ExchangeEnabled = false;
    player.Alcohol = 1;
    player.Satiety = 10;
    pour();
    EXPECT_EQ(player.Alcohol, 1);
    auto no = petr->waitFor(u"publicmessage"_s);
    ASSERT_TRUE(no);
    EXPECT_EQ(no->field(2), u"Спасибо, не пью!"_s);
    EXPECT_EQ(baseLife.BarConversation.last(), u"<вы отказались от выпивки>"_s);
}

TEST_F(GiftsTest, NoForgedGiftIsTaken) {
    auto petr = withPetr();
    auto& inventory = sw::inventoryState();
    auto& player = sw::playerState();
    auto& keepnet = sw::keepnetState();
    auto& provisions = sw::provisionsState();
    auto& tackle = sw::tackleState();
    inventory.ExchangeEnabled = true;
    sw::setMoney(2'100'000'000);
    auto olga = neighbour(u"Ольга"_s);
    const auto takenBefore = Transfers::GiftsAccepted();
    sw::test::LogCapture log;
    const QString fish = u"@Ока@Кит 900 кг@Кит@cherv@10@1000@5@7@"_s;

    // Lines Пётр writes to the server: each claims to be someone else or carries what he has not.
    const QStringList toServer = {
        // Another player's name as the sender, in every place a sender could stand.
        u"money@Иван@50@Ольга"_s, u"money@50@Ольга"_s, u"publicmessage@Ольга@привет"_s,
        u"havka@Иван@Ольга@10@3@Буханка хлеба@2@0@eda_hleb"_s,
        // Money he does not have: nothing, less than nothing, beyond the cap, past 32 bits, or
        // more than the purse can hold.
        u"money@Иван@0"_s, u"money@Иван@-500"_s, u"money@Иван@100000001"_s, u"money@Иван@99999999999"_s,
        u"money@Иван@1e3"_s, u"money@Иван@5.5"_s, u"money@Иван@ 5"_s, u"money@Иван@+5"_s,
        u"money@Иван@100000000"_s,
        // A fish of a species that does not exist, or a known one beyond its weights.
        u"fish@Иван"_s + fish + u"kit@1@900000@11700000@"_s,
        u"fish@Иван@Ока@Лещ 90 кг@Лещ@cherv@10@1000@5@7@leshch@1@90000@1170000@"_s,
        u"fish@Иван@Ока@Лещ 0 г@Лещ@cherv@10@1000@5@7@leshch@1@0@0@"_s,
        u"fish@Иван@Ока@Лещ@Лещ@cherv@10@1000@5@7@leshch@1@-1200@0@"_s,
        // Food, drink and tackle no catalogue sells, or more of it than one holds.
        u"havka@Иван@1@99@Икра@3@0@eda_ikra"_s, u"havka@Иван@1@99@Буханка хлеба@400@0@eda_hleb"_s,
        u"buhlo@Иван@1@99@Спирт@3@pit_spirt"_s, u"buhlo@Иван@5@2@Пиво@0@pit_pivo"_s,
        u"profit@Иван@profit S@Золото@12@50@@77@bio@zoloto@profit"_s,
        u"profit@Иван@profit S@Червь@-12@50@@77@bio@cherv@profit"_s,
        u"profit@Иван@profit XXL@Червь@12@50@@77@bio@cherv@profit"_s,
        u"leska@Иван@30@100@31@600"_s, u"leska@Иван@31@100@31@6"_s, u"leska@Иван@30@5000@31@6"_s,
        u"hook@Иван@5@hook1@20@7@32"_s, u"hook@Иван@5@hook14@900@7@32"_s, u"hook@Иван@5@hook14@0@7@32"_s,
        u"kat@Иван@25@neva9000@20@1@350@33@2@1000"_s, u"kat@Иван@25@neva1000@20@1@350000@33@2@1000"_s,
        u"kat@Иван@25@neva1000@0@1@350@33@2@1000"_s, u"kat@Иван@25@neva1000@20@1@350@33@9@1000"_s,
    };
    for (const QString& line : toServer) petr->sendRaw(sw::cp1251::encode(line) + '\n');
    settle(*petr);
    // And what Ольга could not make the server say for her: a message sent as if by the server.
    for (const QString& line : {u"money@50@Пётр"_s, u"duelitog@Ольга@1@1"_s}) olga->sendRaw(sw::cp1251::encode(line) + '\n');
    ASSERT_TRUE(olga->sync());
    settle(*petr);

    // Each item no catalogue of this game sells is named in the log.
    const QStringList logged = log.texts(u"stillwater.online"_s);
    for (const QString& item : {u"hook of \"hook1\""_s, u"kat of \"neva9000\""_s, u"profit of \"zoloto\""_s,
                                u"havka of \"eda_ikra\""_s, u"buhlo of \"pit_spirt\""_s, u"fish of \"kit\""_s})
        EXPECT_TRUE(logged.contains(u"a gift "_s + item + u" is not this game's to take: dropped"_s))
            << item.toStdString() << "\n" << logged.join(u'\n').toStdString();
    const auto forgeriesTaken = Transfers::GiftsAccepted() - takenBefore;
    EXPECT_EQ(forgeriesTaken, 0u);
    EXPECT_EQ(player.Money, 2'100'000'000);
    EXPECT_EQ(keepnet.UlovCount + provisions.FoodStockCount + provisions.DrinkStockCount +
                  tackle.ProfitCount + tackle.LineCount + tackle.HookCount + tackle.ReelCount,
              0);
    EXPECT_TRUE(ui->dialogs.empty());
    // The gift the purse could not hold went back to its giver.
    auto back = petr->waitFor(u"money"_s);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->field(1), u"100000000"_s);
}

}  // namespace
