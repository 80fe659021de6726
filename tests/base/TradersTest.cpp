// The bar: entering and leaving, the traders, drinks for everyone and the story's weight.
#include "support/MainRoadFixture.h"

#include <QSignalSpy>

#include "platform/GameEvents.h"
#include "platform/GameTimers.h"

#include "base/BarLogic.h"
#include "base/BarMenuLogic.h"
#include "base/BarTraders.h"
#include "state/BaseLifeState.h"
#include "state/ClockState.h"
#include "state/InventoryState.h"
#include "state/PlayerState.h"
#include "state/ProvisionsState.h"
#include "state/RegionState.h"
#include "state/SceneControlState.h"
#include "state/TackleState.h"
#include "support/MoneyWatch.h"

namespace {

using TradersTest = mainroad::MainRoadTest;
using TraderLogic::Charge;
using TraderLogic::Sale;

TEST_F(TradersTest, ChargesOneAtATimeWithExactlyEnoughMoney) {
    // Each case sets the player's money and whether a charge is already carried, then checks the
    // sale result, the money left, the carried size and the single dialog shown. The sizeWord is
    // the size expected afterwards: an empty string after a refused purchase with nothing carried,
    // or the size that was already held.
    struct Case { const char* name; double money; bool held; Charge size; Sale result; double after; const char* text; const char* sizeWord; };
    const Case cases[] = {
        {"small with exactly 1500", 1500, false, Charge::Small, Sale::Sold, 0, "T302", "small"},
        {"medium with 1500", 1500, false, Charge::Medium, Sale::NoMoney, 1500, "T23", ""},
        {"big with 2999.99", 2999.99, false, Charge::Big, Sale::NoMoney, 2999.99, "T23", ""},
        {"big with 3000", 3000, false, Charge::Big, Sale::Sold, 0, "T302", "big"},
        {"medium while one is carried", 100000, true, Charge::Medium, Sale::AlreadyHeld, 100000, "T301", "small"},
        {"small while one is carried, no money", 0, true, Charge::Small, Sale::AlreadyHeld, 0, "T301", "small"},
    };
    // Money, the carried charge and the dialog list are reset on each pass, so one case's purchase
    // never leaks into the next.
    for (const auto& c : cases) {
        auto& player = sw::playerState();
        auto& provisions = sw::provisionsState();
        ui->dialogs.clear();
        sw::setMoney(c.money);
        provisions.HasExplosive = c.held;
        // A carried charge is always recorded as "small" here, which is why both AlreadyHeld cases
        // expect "small" whatever size was asked for.
        provisions.ExplosiveSize = c.held ? QStringLiteral("small") : QString();
        // The cases pin the prices: small succeeds with exactly 1500 and leaves 0, medium fails at
        // 1500, and big fails at 2999.99 but succeeds at 3000. An AlreadyHeld refusal keeps even
        // 100000 untouched.
        EXPECT_EQ(TraderLogic::BuyCharge(c.size), c.result) << c.name;
        EXPECT_DOUBLE_EQ(player.Money, c.after) << c.name;
        EXPECT_EQ(provisions.HasExplosive, c.held || c.result == Sale::Sold) << c.name;
        EXPECT_EQ(provisions.ExplosiveSize, QString::fromUtf8(c.sizeWord)) << c.name;
        // Every outcome, including a refusal, shows exactly one dialog under the same title.
        ASSERT_EQ(ui->dialogs.size(), 1u) << c.name;
        EXPECT_EQ(ui->dialogs[0].title, QStringLiteral("T75"));
        EXPECT_EQ(ui->dialogs[0].text, QString::fromUtf8(c.text)) << c.name;
    }
    // The offer caption prices medium at 2000, which is consistent with 1500 being refused.
    EXPECT_STREQ(TraderLogic::OfferOf(Charge::Medium).caption, "Средняя - 2000$");
}

TEST_F(TradersTest, TicketAndReel) {
    auto& player = sw::playerState();
    auto& region = sw::regionState();
    auto& tackle = sw::tackleState();
    // With 49.5 the ticket is refused; from 100 two tickets in a row leave exactly 0, so one
    // ticket costs 50.
    sw::setMoney(49.5);
    EXPECT_EQ(TraderLogic::BuyTicket(), Sale::NoMoney);
    EXPECT_FALSE(region.HasUnofficialTicket);
    sw::setMoney(100);
    EXPECT_EQ(TraderLogic::BuyTicket(), Sale::Sold);
    EXPECT_TRUE(region.HasUnofficialTicket);
    // A ticket held is no obstacle: the second one costs 50 again, exactly what is left.
    EXPECT_EQ(TraderLogic::BuyTicket(), Sale::Sold);
    EXPECT_DOUBLE_EQ(player.Money, 0);
    EXPECT_EQ(TraderLogic::BuyTicket(), Sale::NoMoney);

    // Two reels at 95 each use up 190 exactly, so the third purchase is refused and the money
    // stays at 0.
    sw::setMoney(95 * 2);
    EXPECT_EQ(TraderLogic::BuyReel(), Sale::Sold);
    EXPECT_EQ(TraderLogic::BuyReel(), Sale::Sold);
    EXPECT_EQ(TraderLogic::BuyReel(), Sale::NoMoney);
    EXPECT_DOUBLE_EQ(player.Money, 0);
    ASSERT_EQ(tackle.ReelCount, 2);
    // Reels are stored from index 1, so after two purchases slots 1 and 2 hold them.
    for (int i = 1; i <= 2; ++i) {
        const sw::OwnedReel& r = tackle.Reels[static_cast<std::size_t>(i)];
        EXPECT_EQ(r.Name, QStringLiteral("Ambidex"));
        EXPECT_EQ(r.Price, 10);
        EXPECT_EQ(r.Quality, 10);
        EXPECT_EQ(r.SpareValue, 300);
        EXPECT_EQ(r.ShownValue, 1);
        EXPECT_EQ(r.SpeedSetting, 0);
        EXPECT_EQ(r.Resource, 1);
        EXPECT_GE(r.SerialNumber, 10000000);
    }
    // Every reel gets its own serial number, at least 10000000, so two identical purchases still
    // differ.
    EXPECT_NE(tackle.Reels[1].SerialNumber, tackle.Reels[2].SerialNumber);
}

TEST_F(TradersTest, TradersAreKnownByNameInAnyCase) {
    using T = TraderLogic::Trader;
    struct Case { const char* entry; T trader; const char* portrait; };
    const Case cases[] = {
        {"Морда", T::Morda, "MordaMorda"},       {"МОРДА", T::Morda, "MordaMorda"},     {"морда", T::Morda, "MordaMorda"},
        {"Бывалый", T::Byvaliy, "MordaByvaliy"}, {"петля", T::Petlya, "Morda_petlya"}, {"ЧИНОВНИК", T::Chinovnik, "MordaChinovnik"},
        {"Мордасов", T::None, ""},               {"T163:", T::None, ""},               {"", T::None, ""},
    };
    for (const auto& c : cases) {
        const QString entry = QString::fromUtf8(c.entry);
        // The name match ignores case but must be exact: "Мордасов" only begins with a trader's
        // name and gives None, as do the list header and an empty entry.
        EXPECT_EQ(BarLogic::TraderFor(entry), c.trader) << c.entry;
        BarLogic::SelectPerson(entry);
        EXPECT_EQ(sw::baseLifeState().BarPortrait, QString::fromUtf8(c.portrait)) << c.entry;
        // Selecting any entry, trader or not, leaves the level empty, because this offline path
        // never fills it.
        EXPECT_TRUE(sw::baseLifeState().BarLevelValue.isEmpty()) << c.entry;
    }
}

TEST_F(TradersTest, EnteringAndLeavingTheBar) {
    auto& baseLife = sw::baseLifeState();
    auto& clock = sw::clockState();
    auto& player = sw::playerState();
    auto& sceneControl = sw::sceneControlState();
    // The leftovers of an earlier visit are planted so the test can check that Enter clears them
    // all and closes the menu.
    baseLife.BarConversation = QStringList{QStringLiteral("old")};
    baseLife.BarLevelValue = QStringLiteral("5");
    baseLife.BarPortrait = QStringLiteral("MordaMorda");
    clock.BarMenuOpen = true;
    player.Satiety = 40;
    BarLogic::Enter();
    EXPECT_TRUE(clock.InBar);
    EXPECT_FALSE(clock.BarMenuOpen);
    EXPECT_TRUE(baseLife.BarConversation.isEmpty());
    EXPECT_TRUE(baseLife.BarLevelValue.isEmpty());
    EXPECT_TRUE(baseLife.BarPortrait.isEmpty());
    // Enter copies the player's satiety of 40 into the shown value.
    EXPECT_EQ(sceneControl.SatietyShown, 40);
    // Alone and offline, the people list holds only its header row.
    EXPECT_EQ(BarLogic::PeopleRows(), QStringList{QStringLiteral("T163:")});

    // Offline and alone: no chatter, and drinks for everyone neither pays nor tells.
    sw::setMoney(10);
    // A chatter tick offline adds nothing, and with 10 in hand the treat neither charges nor
    // writes a line.
    BarLogic::ChatterTick();
    EXPECT_EQ(BarLogic::DrinksForEveryone(), BarLogic::Drinks::Nothing);
    EXPECT_DOUBLE_EQ(player.Money, 10);
    EXPECT_TRUE(baseLife.BarConversation.isEmpty());

    // Leaving with the menu open: the menu closes and the player leaves all the same.
    BarMenuLogic::Open();
    // A faster clock interval is set so the test can check that Leave restores the normal one, and
    // that it plays the closing sound last.
    clock.ClockInterval = 1500;
    BarLogic::Leave();
    EXPECT_FALSE(clock.InBar);
    EXPECT_FALSE(clock.BarMenuOpen);
    EXPECT_EQ(clock.ClockInterval, GameClock::kNormalInterval);
    ASSERT_FALSE(ui->sounds.isEmpty());
    EXPECT_TRUE(ui->sounds.back().endsWith(QStringLiteral("clback.wav"), Qt::CaseInsensitive));
}

TEST_F(TradersTest, TheChatterRunsEveryFiveSecondsFromEnteringToLeaving) {
    sw::Scheduler s(BarLogic::Timers());
    // Before Enter no bar timer exists, so even a minute passes without any event.
    EXPECT_TRUE(s.Advance(60000).isEmpty());
    QSignalSpy timers(&sw::events(), &sw::GameEvents::timersChanged);
    BarLogic::Enter();
    // Enter announces its timer change once, and Sync makes the scheduler pick the new timer up.
    EXPECT_EQ(timers.count(), 1);
    s.Sync();
    // The chatter period is 5000 ms: nothing fires at 4999, one event fires at 5000, and ten more
    // seconds give two more.
    EXPECT_TRUE(s.Advance(4999).isEmpty());
    EXPECT_EQ(s.Advance(1), QStringList{QStringLiteral("barChatter")});
    EXPECT_EQ(s.Advance(10000).size(), 2);
    // Leaving with the menu open still stops it.
    BarMenuLogic::Open();
    BarLogic::Leave();
    s.Sync();
    // After Leave and another Sync the timer is gone, so a minute passes silently.
    EXPECT_TRUE(s.Advance(60000).isEmpty());
    EXPECT_FALSE(sw::clockState().BarMenuOpen);
}

TEST_F(TradersTest, DrinksOnlineNeedTheExchangeOfItems) {
    auto& player = sw::playerState();
    auto& inventory = sw::inventoryState();
    auto& baseLife = sw::baseLifeState();
    player.IsOnline = true;
    player.PlayerName = QStringLiteral("Петрович");
    sw::setMoney(10);
    // Online, the treat first needs the item exchange turned on; it only shows the hint dialog and
    // charges nothing.
    EXPECT_EQ(BarLogic::DrinksForEveryone(), BarLogic::Drinks::NeedExchange);
    EXPECT_DOUBLE_EQ(player.Money, 10);
    ASSERT_EQ(ui->dialogs.size(), 1u);
    EXPECT_EQ(ui->dialogs[0].text, QStringLiteral("Что бы налить всем включите обмен вещей (Рюкзак->Разное)"));
    inventory.ExchangeEnabled = true;
    // With the exchange on, the price is 10: 9.99 is refused silently and exactly 10 is spent down
    // to 0.
    sw::setMoney(9.99);
    EXPECT_EQ(BarLogic::DrinksForEveryone(), BarLogic::Drinks::Nothing);
    sw::setMoney(10);
    const sw::test::MoneyWatch money;
    EXPECT_EQ(BarLogic::DrinksForEveryone(), BarLogic::Drinks::Treated);
    EXPECT_DOUBLE_EQ(player.Money, 0);
    // The watch sees the money change exactly once, straight to 0, with no intermediate value.
    EXPECT_EQ(money.seen, std::vector<double>{0});
    // The treat is announced in the conversation under the player's name.
    EXPECT_EQ(baseLife.BarConversation, QStringList{QStringLiteral("Петрович: T458")});
}

TEST_F(TradersTest, ChatFrame) {
    auto& g = sw::baseLifeState();
    // Key 113 opens the chat frame, and key 13 sends the text and closes it.
    EXPECT_TRUE(BarLogic::ChatKey(113));
    EXPECT_TRUE(g.BarChatOpen);
    g.BarChatText = QStringLiteral("привет");
    EXPECT_TRUE(BarLogic::ChatKey(13));
    EXPECT_FALSE(g.BarChatOpen);
    EXPECT_TRUE(g.BarConversation.isEmpty());  // offline nothing is said
    // Key 233 clears the typed text; key 100 is not handled, so ChatKey returns false.
    EXPECT_TRUE(BarLogic::ChatKey(233));
    EXPECT_TRUE(g.BarChatText.isEmpty());
    EXPECT_FALSE(BarLogic::ChatKey(100));
}

TEST_F(TradersTest, StoryWeightInGramsOrKilograms) {
    // Below 1000 the weight stays in its own unit. From 1000 up it is divided by 1000 with a
    // decimal comma and trailing zeros dropped, so 1000 gives "1" and 1250 gives "1,25". A
    // non-breaking space always separates the number from the unit.
    EXPECT_EQ(BarLogic::StoryWeight(999), QStringLiteral("999\u00a0t95"));
    EXPECT_EQ(BarLogic::StoryWeight(1000), QStringLiteral("1\u00a0T32"));
    EXPECT_EQ(BarLogic::StoryWeight(1250), QStringLiteral("1,25\u00a0T32"));
    EXPECT_EQ(BarLogic::StoryWeight(12345), QStringLiteral("12,345\u00a0T32"));
}

}  // namespace
