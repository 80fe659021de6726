// Life at the base on the real screens: a hungry player buys food in the grocery and eats it
// from the provisions; the bar with its menu and the resale; the mixer and the mailbox from
// the backpack and the information screen.
#include "WalkFixture.h"

#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBrowser>
#include <functional>

#include "base/BarLogic.h"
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
#include "state/CatalogState.h"
#include "state/ClockState.h"
#include "state/ConfigState.h"
#include "state/InventoryState.h"
#include "state/PlayerState.h"
#include "state/ProvisionsState.h"
#include "state/SceneControlState.h"
#include "state/TackleState.h"
#include "state/TravelState.h"
#include "tackle/screens/Inv_Others.h"
#include "tackle/screens/Inventar.h"
#include "tackle/screens/Prodazha.h"

namespace mainroad {
namespace {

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

}  // namespace
}  // namespace mainroad
