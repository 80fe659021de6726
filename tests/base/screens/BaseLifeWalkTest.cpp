// Life at the base on the real screens: a hungry player buys food in the grocery and eats it
// from the provisions; the bar with its menu and the resale; the mixer and the mailbox from
// the backpack and the information screen.
#include "WalkFixture.h"

#include <QFile>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBrowser>
#include <functional>

#include "base/BarLogic.h"
#include "base/MixerLogic.h"
#include "base/screens/About.h"
#include "base/screens/Bar.h"
#include "base/screens/BarMenu.h"
#include "base/screens/BarTraders.h"
#include "base/screens/Baza.h"
#include "base/screens/Gastronom.h"
#include "base/screens/MailBox.h"
#include "base/screens/Mixer.h"
#include "base/screens/MoyaProviziya.h"
#include "base/screens/NotepadMy.h"
#include "catch/screens/MyInfo.h"
#include "data/SetLanguage.h"
#include "fishing/SceneInput.h"
#include "fishing/screens/Scene.h"
#include "platform/GameEvents.h"
#include "platform/TextCodec.h"
#include "platform/screens/Look.h"
#include "platform/screens/PictureButton.h"
#include "profiles/screens/DialBox.h"
#include "records/ClassProfit.h"
#include "startup/screens/QtUiPort.h"
#include "state/CatalogState.h"
#include "state/ClockState.h"
#include "state/ConfigState.h"
#include "state/InventoryState.h"
#include "state/PlayerState.h"
#include "state/ProvisionsState.h"
#include "state/SceneControlState.h"
#include "state/TackleState.h"
#include "state/TravelState.h"
#include "support/Builders.h"
#include "tackle/screens/Inv_Others.h"
#include "tackle/screens/Inventar.h"
#include "tackle/screens/Prodazha.h"

namespace mainroad {
namespace {

// True once `w` is the active window and stays so while the activations under way settle.
bool activeIs(QWidget* w) {
    if (!QTest::qWaitFor([w] { return QApplication::activeWindow() == w; }, 1000)) return false;
    QTest::qWait(50);
    return QApplication::activeWindow() == w;
}

// The hot spot of a window whose caption is `text`.
sw::HotSpot* spotWithText(QWidget* window, const QString& text) {
    for (sw::HotSpot* s : window->findChildren<sw::HotSpot*>())
        if (s->text() == text) return s;
    return nullptr;
}

int hungerReminders(sw::test::RecordingUi& ui) {
    int n = 0;
    for (const auto& d : ui.dialogs) n += d.text == sw::Text(357);
    return n;
}

using BaseLifeWalkTest = WalkTest;

TEST_F(BaseLifeWalkTest, AHungryPlayerBuysFoodAndEatsFromTheProvisions) {
    auto& player = sw::playerState();
    auto& catalog = sw::catalogState();
    auto& provisionsState = sw::provisionsState();
    auto& sceneControl = sw::sceneControlState();
    enterProfile();
    MainMenu& menu = MainMenu::instance();
    player.Satiety = 4;
    player.GameHour = 12;
    menu.Timer1Timer();
    EXPECT_EQ(hungerReminders(*ui), 1);

    // Hub -> grocery: the food shelf with its first row chosen.
    menu.Label11Click();
    Baza& hub = Baza::instance();
    ASSERT_NE(hub.Image[11], nullptr);
    emit hub.Image[11]->clicked();
    Gastronom& grocery = Gastronom::instance();
    ASSERT_TRUE(grocery.isVisible());
    grocery.Label2Click();
    ASSERT_GT(grocery.List1->count(), 0);
    EXPECT_EQ(grocery.List1->currentRow(), 0);
    EXPECT_EQ(grocery.Label5->text(),
              sw::Text(29) + QStringLiteral(": %1$").arg(catalog.FoodCatalog[1].Price));
    const double money = player.Money;
    grocery.List1DblClick();
    ASSERT_EQ(provisionsState.FoodStockCount, 1);
    EXPECT_DOUBLE_EQ(player.Money, money - catalog.FoodCatalog[1].Price);
    EXPECT_EQ(ui->dialogs.back().text, sw::Text(37));
    grocery.Label4Click();
    EXPECT_FALSE(grocery.isVisible());
    EXPECT_TRUE(hub.isVisible());

    // Backpack -> other things -> provisions: eat one portion of it.
    hub.Label2Click();
    menu.Label3Click();
    emit spotWithText(&Inventar::instance(), SetLanguage::Caption(QStringLiteral("Inventar"), QStringLiteral("Label12")))
        ->clicked();
    Inv_Others& others = Inv_Others::instance();
    ASSERT_TRUE(others.isVisible());
    sw::HotSpot* provisions = spotWithText(&others, SetLanguage::Caption(QStringLiteral("Inv_Others"), QStringLiteral("Label9")));
    ASSERT_NE(provisions, nullptr);
    emit provisions->clicked();
    MoyaProviziya& prov = MoyaProviziya::instance();
    ASSERT_TRUE(prov.isVisible());
    EXPECT_EQ(prov.List1->count(), 0);  // no shelf until one is chosen
    prov.Label3Click();
    ASSERT_EQ(prov.List1->count(), 1);
    const int portions = provisionsState.FoodStock[1].Portions;
    EXPECT_EQ(prov.Label1->text(), QStringLiteral("%1 ").arg(portions) + sw::Text(346));
    const int satiety = provisionsState.FoodStock[1].Satiety;
    prov.List1DblClick();
    EXPECT_EQ(player.Satiety, 4 + satiety);
    EXPECT_EQ(sceneControl.SatietyShown, player.Satiety);
    EXPECT_EQ(prov.Label1->text(), QStringLiteral("%1 ").arg(portions - 1) + sw::Text(346));

    // The reminder stops.
    ui->dialogs.clear();
    menu.Timer1Timer();
    menu.Timer1Timer();
    EXPECT_EQ(hungerReminders(*ui), 0);
}

TEST_F(BaseLifeWalkTest, TheBarItsMenuTheResaleAndLeaving) {
    auto& player = sw::playerState();
    auto& clock = sw::clockState();
    auto& inventory = sw::inventoryState();
    enterProfile();
    MainMenu::instance().Label11Click();
    Baza& hub = Baza::instance();
    ASSERT_NE(hub.Image[4], nullptr);
    player.Satiety = 20;
    emit hub.Image[4]->clicked();
    Bar& bar = Bar::instance();
    ASSERT_TRUE(bar.isVisible());
    EXPECT_FALSE(hub.isVisible());
    EXPECT_TRUE(clock.InBar);
    EXPECT_TRUE(bar.Timer1.isActive());
    EXPECT_EQ(bar.List1->item(0)->text(), sw::Text(163) + u':');
    EXPECT_EQ(bar.LabelEat->width(), 20);

    // A long talk scrolls: the newest line shows last, and the list stays at its bound.
    for (int i = 0; i <= BarLogic::kConversationLines; ++i) BarLogic::Say(QStringLiteral("Пётр: %1").arg(i));
    emit sw::events().barChanged();
    BarLogic::Say(QStringLiteral("Пётр: ещё"));
    emit sw::events().barChanged();
    ASSERT_EQ(bar.List2->count(), BarLogic::kConversationLines);
    EXPECT_EQ(bar.List2->item(0)->text(), QStringLiteral("Пётр: 2"));
    EXPECT_EQ(bar.List2->item(bar.List2->count() - 1)->text(), QStringLiteral("Пётр: ещё"));

    // The resale opens empty until the player picks rods or reels.
    bar.Label5Click();
    Prodazha& sale = Prodazha::instance();
    ASSERT_TRUE(sale.isVisible());
    EXPECT_EQ(sale.List1->count(), 0);
    EXPECT_TRUE(inventory.ResaleMode.isEmpty());
    sale.hide();

    // The menu: a dish, paid, and the menu closes.
    bar.Label7Click();
    BarMenu& menu = BarMenu::instance();
    ASSERT_TRUE(menu.isVisible());
    EXPECT_TRUE(clock.BarMenuOpen);
    const double money = player.Money;
    menu.LMassEatDblClick(2);
    EXPECT_EQ(player.Satiety, 35);
    EXPECT_DOUBLE_EQ(player.Money, money - 3);
    EXPECT_FALSE(menu.isVisible());
    EXPECT_FALSE(clock.BarMenuOpen);
    EXPECT_EQ(bar.LabelEat->width(), 35);

    // Leaving with the menu open: it closes, the chatter stops, the hub comes back.
    bar.Label7Click();
    bar.Label1Click();
    EXPECT_FALSE(menu.isVisible());
    EXPECT_FALSE(bar.Timer1.isActive());
    EXPECT_FALSE(bar.isVisible());
    EXPECT_TRUE(hub.isVisible());
    EXPECT_FALSE(clock.InBar);
    EXPECT_FALSE(clock.BarMenuOpen);
}

TEST_F(BaseLifeWalkTest, TheBarsOfficialSellsTheRareSpeciesLicenceAtTheBarPrice) {
    auto& player = sw::playerState();
    auto& travel = sw::travelState();
    enterProfile();
    MainMenu::instance().Label11Click();
    emit Baza::instance().Image[4]->clicked();
    Bar& bar = Bar::instance();
    ASSERT_TRUE(bar.isVisible());
    // The official sits among the people of the bar; a double click on him opens his offer.
    bar.List1->addItem(QStringLiteral("Чиновник"));
    bar.List1->setCurrentRow(bar.List1->count() - 1);
    bar.List1DblClick();
    BuyLicenseLeft& official = BuyLicenseLeft::instance();
    ASSERT_TRUE(official.isVisible());
    sw::setMoney(300);
    emit official.Label1->clicked();
    EXPECT_TRUE(travel.HasRareLicence);
    EXPECT_DOUBLE_EQ(player.Money, 50);
    // Held once, it is not sold again.
    emit official.Label1->clicked();
    EXPECT_DOUBLE_EQ(player.Money, 50);
    official.hide();
    bar.Label1Click();
}

TEST_F(BaseLifeWalkTest, MixerNotepadAndMailbox) {
    enterProfile();
    // The backpack's bowl opens the mixer.
    MainMenu::instance().Label3Click();
    Inventar& backpack = Inventar::instance();
    sw::HotSpot* bowl = nullptr;
    for (sw::HotSpot* s : backpack.findChildren<sw::HotSpot*>())
        if (s->geometry() == sw::twRect(6480, 5280, 735, 615)) bowl = s;
    ASSERT_NE(bowl, nullptr);
    emit bowl->clicked();
    Mixer& mixer = Mixer::instance();
    ASSERT_TRUE(mixer.isVisible());
    mixer.ShowCategory(QStringLiteral("prik"));
    EXPECT_EQ(mixer.List2->count(), sw::tackleState().PrikormkaBaseCount);
    mixer.Label1Click();
    EXPECT_FALSE(mixer.isVisible());
    backpack.hide();

    // The fishing screen's key opens the notepad, which keeps its text in the profile folder.
    Scene::instance();
    SceneLogic::KeyPress(110);
    NotepadMy& note = NotepadMy::instance();
    ASSERT_TRUE(note.isVisible());
    EXPECT_TRUE(note.Text1->toPlainText().isEmpty());
    note.Text1->setPlainText(QStringLiteral("лещ у коряги"));
    EXPECT_TRUE(note.close());
    QFile file(folder.abs(QStringLiteral("Users/Рыбак/notepad.txt")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(sw::cp1251::decode(file.readAll()), QStringLiteral("лещ у коряги"));
    SceneLogic::KeyPress(242);  // "т" in the Russian layout
    EXPECT_EQ(note.Text1->toPlainText(), QStringLiteral("лещ у коряги"));
    note.hide();

    // The information screen's mail: the welcome letter.
    MyInfo::instance().Open();
    ASSERT_NE(MyInfo::instance().Label5, nullptr);
    emit MyInfo::instance().Label5->clicked();
    MailBox& mail = MailBox::instance();
    ASSERT_TRUE(mail.isVisible());
    const auto found = mail.List1->findItems(QStringLiteral("от разработчика"), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    mail.List1->setCurrentItem(found.first());
    mail.List1Click();
    EXPECT_TRUE(mail.MailBrowser->toPlainText().contains(QStringLiteral("Добро пожаловать")));
    // Opening again lists every letter once.
    const int letters = mail.List1->count();
    mail.Open();
    EXPECT_EQ(mail.List1->count(), letters);
}

// Windows without a frame of the system close by their own "Закрыть" or by Escape; the
// notepad keeps what was typed either way.
TEST_F(BaseLifeWalkTest, TheNotepadTheMailboxAndTheAboutBoxCloseByTheirOwnControlOrEscape) {
    enterProfile();
    Scene::instance();
    NotepadMy& note = NotepadMy::instance();
    MailBox& mail = MailBox::instance();
    About& about = About::instance();
    struct Window {
        const char* what;
        QWidget* window;
        sw::HotSpot* close;
        std::function<void()> open;
        QWidget* keys;  // where the keyboard is while it is open
    };
    const Window windows[] = {
        {"notepad", &note, note.Close, [] { SceneLogic::KeyPress(110); }, note.Text1},
        {"mailbox", &mail, mail.Close, [&mail] { mail.Open(); }, mail.List1},
        {"about box", &about, about.Close, [&about] { about.showCentred(); }, &about},
    };
    int typed = 0;
    for (const Window& w : windows) {
        for (const bool byEscape : {false, true}) {
            SCOPED_TRACE(std::string(w.what) + (byEscape ? ", Escape" : ", its «Закрыть»"));
            w.open();
            ASSERT_TRUE(w.window->isVisible());
            ASSERT_NE(w.close, nullptr);
            EXPECT_EQ(w.close->text(), QStringLiteral("Закрыть"));
            EXPECT_TRUE(w.window->rect().contains(w.close->geometry()));
            const QString text = QStringLiteral("записка %1").arg(++typed);
            if (w.window == &note) note.Text1->setPlainText(text);
            if (byEscape)
                QTest::keyClick(w.keys, Qt::Key_Escape);
            else
                QTest::mouseClick(w.close, Qt::LeftButton);
            EXPECT_FALSE(w.window->isVisible());
            if (w.window != &note) continue;
            QFile file(folder.abs(QStringLiteral("Users/Рыбак/notepad.txt")));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(sw::cp1251::decode(file.readAll()), text);
        }
    }
}

// The names of the game's windows on screen.
QStringList windowsShown() {
    QStringList shown;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) shown << w->objectName();
    shown.sort();
    return shown;
}

// A refusal is the game's own message about what the player just did in a window that steps
// aside for any other window: the mixer opened from the backpack refusing a bio bait whose only
// pack is on a rod (a base already in its bowl), the backpack refusing to throw away a bait on a
// rod in the water. However the message goes (a click, Enter, Escape), the windows on screen
// are those the player had, the keyboard is back where he was, and the window holds what it
// held. Going from the message to another window is going from that window: it steps aside as
// its own rule says.
TEST_F(BaseLifeWalkTest, ARefusalLeavesThePlayerInTheWindowHeWasIn) {
    enterProfile();
    auto recording = sw::setUiPort(std::make_unique<sw::QtUiPort>());  // the game's own box
    const auto restorePort = qScopeGuard([&] {
        DialBox::instance().hide();
        sw::setUiPort(std::move(recording));
    });
    auto& tackle = sw::tackleState();
    tackle.PrikormkaBases.push_back({QStringLiteral("Гречка"), QStringLiteral("grechka"), 5});
    tackle.PrikormkaBaseCount = static_cast<std::int32_t>(tackle.PrikormkaBases.size()) - 1;
    // A rod with the only pack of a bio bait, the live bait, which the backpack always lists.
    const int rod = sw::test::addRod();
    ClassProfit& liveBait = tackle.Profits[static_cast<std::size_t>(tackle.ProfitCount)];
    ASSERT_EQ(tackle.Spins[static_cast<std::size_t>(rod)].IndexProfit, tackle.ProfitCount);
    ASSERT_EQ(liveBait.ProfitSubType, QStringLiteral("bio"));
    liveBait.ProfitImya = QStringLiteral("живец");
    liveBait.ProfitSysName = QStringLiteral("zhivec");
    const QString bait = liveBait.ProfitImya;
    const std::int32_t baitSerial = liveBait.ProfitSN;
    MainMenu& menu = MainMenu::instance();
    Inventar& backpack = Inventar::instance();
    Mixer& mixer = Mixer::instance();
    DialBox& box = DialBox::instance();
    // Only the main menu on screen, with the keyboard.
    const auto backToTheMenu = [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != &menu) w->hide();
        menu.show();
        menu.activateWindow();
        EXPECT_TRUE(activeIs(&menu));
    };
    const auto openBackpack = [&] {
        backToTheMenu();
        menu.Label3Click();
        EXPECT_TRUE(activeIs(&backpack));
    };

    struct Case {
        const char* what;
        // Opens the window as the player has it when he asks for what it refuses; the window.
        std::function<QWidget*()> open;
        std::function<void()> refuse;
        QString refusal;
        // What the player has in the window.
        std::function<QStringList()> held;
    };
    const Case cases[] = {
        // The backpack steps aside for the mixer, as for any other window.
        {"the mixer, a bait on a rod as the additive",
         [&]() -> QWidget* {
             openBackpack();
             sw::HotSpot* bowlSpot = nullptr;
             for (sw::HotSpot* s : backpack.findChildren<sw::HotSpot*>())
                 if (s->geometry() == sw::twRect(6480, 5280, 735, 615)) bowlSpot = s;
             EXPECT_NE(bowlSpot, nullptr);
             if (bowlSpot == nullptr) return nullptr;
             QTest::mouseClick(bowlSpot, Qt::LeftButton);
             EXPECT_TRUE(activeIs(&mixer));
             mixer.ShowCategory(MixerLogic::kBases);
             EXPECT_EQ(mixer.List2->count(), 1);
             mixer.List2->setCurrentRow(0);
             mixer.List2DblClick();
             EXPECT_EQ(MixerLogic::BowlRows(), QStringList{QStringLiteral("Гречка")});
             mixer.ShowCategory(MixerLogic::kBio);
             return &mixer;
         },
         [&] {
             const auto rows = mixer.List2->findItems(bait, Qt::MatchExactly);
             ASSERT_EQ(rows.size(), 1);
             mixer.List2->setCurrentItem(rows.first());
             mixer.List2DblClick();
         },
         MixerLogic::kAllOnRods,
         [&] {
             QStringList held = MixerLogic::BowlRows();
             for (int i = 0; i < mixer.List3->count(); ++i) held << QStringLiteral("shown: ") + mixer.List3->item(i)->text();
             return held;
         }},
        {"the backpack, a bait on a rod in the water thrown away",
         [&]() -> QWidget* {
             tackle.Spins[static_cast<std::size_t>(rod)].SpInWater = true;
             openBackpack();
             backpack.OpenTab(QStringLiteral("prof"));
             const auto found = backpack.List2->findItems(QString::number(baitSerial), Qt::MatchExactly);
             EXPECT_EQ(found.size(), 1);
             if (found.size() != 1) return nullptr;
             backpack.List1->setCurrentRow(backpack.List2->row(found.first()));
             return &backpack;
         },
         [&] { backpack.List1DblClick(); },
         sw::Text(293),
         [&] {
             QStringList held{QStringLiteral("tab %1, rod %2, row %3")
                                  .arg(sw::inventoryState().InventTab)
                                  .arg(sw::inventoryState().InventRod)
                                  .arg(backpack.List1->currentRow())};
             for (int i = 0; i < backpack.List1->count(); ++i) held << backpack.List1->item(i)->text();
             return held;
         }},
    };
    struct Way { const char* what; std::function<void()> close; };
    const Way ways[] = {
        {"a click on the message", [&] { QTest::mouseClick(box.Label3, Qt::LeftButton); }},
        {"Enter", [] { QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Return); }},
        {"Escape", [] { QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Escape); }},
    };
    ASSERT_EQ(MixerLogic::BowlRows(), QStringList{});
    for (const Case& c : cases) {
        for (const Way& way : ways) {
            SCOPED_TRACE(std::string(c.what) + ", the message closed by " + way.what);
            QWidget* window = c.open();
            ASSERT_NE(window, nullptr);
            const QStringList had = windowsShown(), held = c.held();
            ASSERT_TRUE(had.contains(window->objectName()));
            c.refuse();
            ASSERT_TRUE(box.isVisible());
            ASSERT_EQ(box.Label3->text(), c.refusal);
            EXPECT_TRUE(activeIs(&box));
            EXPECT_TRUE(window->isVisible()) << "the window stepped aside for its own refusal";
            way.close();
            EXPECT_FALSE(box.isVisible());
            EXPECT_TRUE(activeIs(window)) << "the keyboard did not come back";
            EXPECT_EQ(windowsShown(), had);
            EXPECT_EQ(c.held(), held);
        }

        // From the message to the main menu: the window lost the keyboard to another window.
        SCOPED_TRACE(std::string(c.what) + ", the main menu clicked");
        QWidget* window = c.open();
        ASSERT_NE(window, nullptr);
        c.refuse();
        ASSERT_TRUE(activeIs(&box));
        menu.activateWindow();
        ASSERT_TRUE(activeIs(&menu));
        EXPECT_FALSE(box.isVisible());
        EXPECT_FALSE(window->isVisible());
    }
    EXPECT_TRUE(MixerLogic::BowlRows().isEmpty()) << "the mixer stepped aside with its bowl filled";
}

}  // namespace
}  // namespace mainroad
