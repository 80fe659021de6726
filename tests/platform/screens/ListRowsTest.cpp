// Every list that shows something new (another category, tab, shelf or mode, or the list opened
// anew) starts at its first row, whatever place it was scrolled to and whatever row was chosen
// before (sw::showNewRows, src/platform/screens/ListRows.h). One row of the table per list, in
// the world of the screen tour, each refilled the way the player refills it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QScopeGuard>
#include <QScrollBar>
#include <functional>

#include "ScreenTour.h"
#include "TourFixture.h"
#include "base/MixerLogic.h"
#include "base/Provisions.h"
#include "base/screens/Gastronom.h"
#include "base/screens/MailBox.h"
#include "base/screens/Mixer.h"
#include "base/screens/MoyaProviziya.h"
#include "catch/screens/FishOcenka.h"
#include "catch/screens/Statistica.h"
#include "catch/screens/TabRecord.h"
#include "fishing/BaitPicker.h"
#include "fishing/screens/Scene.h"
#include "online/Transfers.h"
#include "online/screens/FrmTCP.h"
#include "online/screens/TurResultFrame.h"
#include "platform/GameEvents.h"
#include "platform/Paths.h"
#include "profiles/Profiles.h"
#include "profiles/screens/PlayersList.h"
#include "state/GroundbaitState.h"
#include "state/KeepnetState.h"
#include "state/OnlineState.h"
#include "state/OnlineTourState.h"
#include "state/PlayerState.h"
#include "state/ProvisionsState.h"
#include "state/SceneControlState.h"
#include "tackle/screens/Inv_Others.h"
#include "tackle/screens/Inventar.h"
#include "tackle/screens/Prodazha.h"
#include "tackle/screens/Shop.h"
#include "travel/screens/PropertyScreens.h"

namespace {

class ListRowsTest : public sw::test::TourTest {};

// The list laid out as on screen: its rows placed and its scroll bars ranged.
void laidOut(QListWidget* list) {
    QApplication::processEvents();
    list->doItemsLayout();
    QApplication::processEvents();
}

// The list shows its first row at its top left corner (a row on two lines may be taller than
// the list made one row high).
bool firstRowShown(QListWidget* list) {
    laidOut(list);
    return list->count() > 0 && list->visualItemRect(list->item(0)).topLeft() == QPoint(0, 0);
}

// Opens the tour's stops from `from` to `to`, in order: the fishing screen's stops build on
// each other (the rods, the bite, the bait picker, the send panel).
void openStops(const QString& from, const QString& to) {
    bool on = false;
    for (const sw::tour::Stop& stop : sw::tour::stops()) {
        on = on || stop.name == from;
        if (!on) continue;
        stop.open();
        if (stop.name == to) return;
    }
    ADD_FAILURE() << "no stop " << to.toStdString();
}

// A keepnet entry the buyer takes.
void keepAFish() {
    auto& keepnet = sw::keepnetState();
    HookedFish f;
    f.Name = QStringLiteral("Лещ 1,234 кг");
    f.SpeciesName = QStringLiteral("Лещ");
    f.Weight = 1234;
    f.Fresh = true;
    f.Cena = 999;
    f.Stavka = 100;
    f.ProcOcenka = 300;
    keepnet.UlovFish.resize(static_cast<std::size_t>(keepnet.UlovCount) + 1);
    keepnet.UlovFish.push_back(f);
    ++keepnet.UlovCount;
}

// Letters in the player's mail folder.
void writeLetters(int count) {
    const QString folder = sw::programFolder() + QStringLiteral("/mail/Users/") + sw::playerState().ProfileName +
                           QStringLiteral("/Messages");
    QDir().mkpath(folder);
    for (int i = 1; i <= count; ++i) {
        QFile f(folder + QStringLiteral("/Письмо %1.html").arg(i, 2, 10, QChar(u'0')));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<html><body>letter</body></html>");
    }
}

// The window closed and opened again.
template <class W>
std::function<void()> openedAnew() {
    return [] {
        W::instance().hide();
        W::instance().Open();
    };
}

// The window opened and then `choose` made in it. The rows shown next are chosen in the window
// as it stands, as the player chooses them: a window opened again clears its list on coming up,
// and the list laid out empty starts at its top whatever its next rows do.
std::function<void()> opened(const std::function<void()>& open, const std::function<void()>& choose) {
    return [open, choose] {
        open();
        sw::tour::settle();  // what the window does on coming up is done
        choose();
    };
}

// A shelf, a mode or a tab chosen in the window as it stands.
template <class W>
std::function<void()> chosen(void (W::*choice)()) {
    return [choice] { (W::instance().*choice)(); };
}

// The window opened, and then a shelf, a mode or a tab chosen in it.
template <class W>
std::function<void()> opened(void (W::*choice)()) {
    return opened([] { W::instance().Open(); }, chosen(choice));
}

struct Case {
    const char* what;  // the window and its list, as the player knows them
    std::function<QListWidget*()> list;
    std::function<void()> fill;    // shows the list's rows, as the player makes it
    std::function<void()> refill;  // shows something else, or opens it anew
    // The row chosen once refilled: -1 none, 0 the first. A window that chooses its first row
    // itself (the grocery, the provisions, the houses) brings that row into view by choosing
    // it, so its case holds with the rows simply cleared and added as well: it checks the choice.
    int chosen;
};

TEST_F(ListRowsTest, EveryListShowingSomethingNewStartsAtItsFirstRow) {
    Shop& shop = Shop::instance();
    Inventar& backpack = Inventar::instance();
    auto category = [&shop](const char* key) {
        return [&shop, key] {
            shop.ChooseCategory(QString::fromLatin1(key));
            for (int i = 0; i < 100 && shop.Timer1.isActive(); ++i) shop.Timer1Tick();
        };
    };
    const auto openShop = [&shop] { shop.Open(); };
    auto tab = [&backpack](const char* kind) {
        return [&backpack, kind] { backpack.OpenTab(QString::fromLatin1(kind)); };
    };
    const auto openBackpack = [&backpack] {
        backpack.Open(false);
        sw::tour::settle();
        backpack.Combo1->setCurrentIndex(0);
        backpack.Combo1Click(0);
    };
    Scene& scene = Scene::instance();
    // The send panel opened again once the keepnet, the food or the drinks changed.
    auto sendPanel = [&scene](std::function<void()> change) {
        return [&scene, change] {
            change();
            Transfers::PreparePanel();
            sw::sceneControlState().SendPanelOpen = true;
            scene.refresh();
        };
    };
    auto moreFood = [] {
        auto& p = sw::provisionsState();
        p.FoodStock.push_back(p.FoodStock.at(1));
        ++p.FoodStockCount;
    };
    auto moreDrink = [] {
        auto& p = sw::provisionsState();
        p.DrinkStock.push_back(p.DrinkStock.at(1));
        ++p.DrinkStockCount;
    };
    // The results of another online tournament, eight rows a team.
    auto results = [](const QString& team) {
        return [team] {
            auto& v = sw::onlineTourState().OnlineResults;
            v.Team1.clear();
            v.Team2.clear();
            for (int i = 1; i <= 8; ++i) {
                v.Team1 << QStringLiteral("%1 %2: 9 рыб").arg(team).arg(i);
                v.Team2 << QStringLiteral("%1 %2: 7 рыб").arg(team).arg(i);
            }
            v.Visible = true;
            emit sw::events().onlineTourChanged();
        };
    };
    auto serverStat = [](const QString& title) {
        return [title] {
            auto& g = sw::onlineState();
            g.ServerStatTitle = title;
            g.ServerStatLines.clear();
            for (int i = 1; i <= 30; ++i) g.ServerStatLines << QStringLiteral("%1: строка %2").arg(title).arg(i);
            g.ServerStatVisible = true;
            ServerStat::instance().refresh();
        };
    };
    auto players = [] {
        PlayersList& w = PlayersList::instance();
        w.ScanPlayers();
        w.show();
    };
    auto buyerSells = [] {
        for (int i = 0; i < 30; ++i) keepAFish();
        FishOcenka& w = FishOcenka::instance();
        w.Open();
        w.Label2Click();
    };
    auto mixerStock = [](const QString& category) {
        return [category] { Mixer::instance().ShowCategory(category); };
    };

    // The grocery's provisions: one of everything it sells.
    for (const QString& shelf : {GroceryLogic::kFood, GroceryLogic::kDrinks}) {
        const int rows = static_cast<int>(GroceryLogic::ChooseShelf(shelf).size());
        for (int r = 0; r < rows; ++r) GroceryLogic::Buy(r);
    }
    writeLetters(12);
    // Mixes made in the mixer.
    auto& groundbait = sw::groundbaitState();
    for (int i = 1; i <= 12; ++i) {
        sw::PrikormkaMix mix;
        mix.Name = QStringLiteral("Смесь %1").arg(i);
        groundbait.PrikormkaMixes.push_back(mix);
        ++groundbait.PrikormkaMixCount;
    }
    for (int i = 1; i <= 12; ++i) ASSERT_TRUE(Profiles::CreateProfile(QStringLiteral("Рыбак_%1").arg(i)));

    const Case cases[] = {
        {"the profile list", [] { return PlayersList::instance().List1; }, players, players, -1},
        {"the shop's categories", [&shop] { return shop.List1; }, opened(openShop, category("prof")),
         category("bles"), -1},
        {"the backpack's tabs", [&backpack] { return backpack.List1; }, opened(openBackpack, tab("prof")),
         tab("bles"), -1},
        {"the resale of rods and reels", [] { return Prodazha::instance().List1; }, opened(&Prodazha::ShowRods),
         chosen(&Prodazha::ShowReels), -1},
        {"the echo sounders opened anew", [] { return ecform::instance().List1; }, openedAnew<ecform>(), openedAnew<ecform>(), -1},
        {"the records table opened anew", [] { return TabRecord::instance().List1; }, openedAnew<TabRecord>(), openedAnew<TabRecord>(), -1},
        {"the statistics' species opened anew", [] { return Statistica::instance().List1; }, openedAnew<Statistica>(), openedAnew<Statistica>(), -1},
        {"the statistics' dates opened anew", [] { return Statistica::instance().List4; }, openedAnew<Statistica>(), openedAnew<Statistica>(), -1},
        {"the fish buyer's sale", [] { return FishOcenka::instance().List1; }, buyerSells, buyerSells, -1},
        {"the mailbox opened anew", [] { return MailBox::instance().List1; }, openedAnew<MailBox>(), openedAnew<MailBox>(), -1},
        {"the grocery's shelves", [] { return Gastronom::instance().List1; }, opened(&Gastronom::Label2Click),
         chosen(&Gastronom::Label3Click), 0},
        {"the provisions' shelves", [] { return MoyaProviziya::instance().List1; },
         opened(&MoyaProviziya::Label3Click), chosen(&MoyaProviziya::Label5Click), 0},
        {"the mixer's mixes opened anew", [] { return Mixer::instance().List1; },
         openedAnew<Mixer>(), openedAnew<Mixer>(), -1},
        {"the mixer's stock", [] { return Mixer::instance().List2; },
         opened([] { Mixer::instance().Open(); }, mixerStock(MixerLogic::kBases)), mixerStock(MixerLogic::kBio),
         -1},
        {"the houses opened anew", [] { return MyNedvizh::instance().List1; }, openedAnew<MyNedvizh>(), openedAnew<MyNedvizh>(), 0},
        {"the server's statistics", [] { return ServerStat::instance().List1; },
         serverStat(QStringLiteral("Игроки")), serverStat(QStringLiteral("Рекорды")), -1},
        {"the bait picker's tabs", [&scene] { return scene.List2; },
         [] { openStops(QStringLiteral("Рыбалка: две удочки"), QStringLiteral("Рыбалка: наживка")); },
         [&scene] {
             BaitPicker::ShowLures();
             scene.refresh();
         },
         -1},
        {"the send panel's catch", [&scene] { return scene.List5; },
         [sendPanel] {
             openStops(QStringLiteral("Рыбалка: передача игроку"), QStringLiteral("Рыбалка: передача игроку"));
             sendPanel([] {
                 for (int i = 0; i < 12; ++i) keepAFish();
             })();
         },
         sendPanel(keepAFish), -1},
        {"the send panel's food", [&scene] { return scene.List6; }, sendPanel(moreFood), sendPanel(moreFood), -1},
        {"the send panel's drinks", [&scene] { return scene.List7; }, sendPanel(moreDrink), sendPanel(moreDrink), -1},
        {"the online results, team 1", [] { return TurResultFrame::existing()->lstCom1; },
         results(QStringLiteral("Первый")), results(QStringLiteral("Второй")), -1},
        {"the online results, team 2", [] { return TurResultFrame::existing()->lstCom2; },
         results(QStringLiteral("Третий")), results(QStringLiteral("Четвёртый")), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.fill();
        QListWidget* list = c.list();
        ASSERT_NE(list, nullptr);
        laidOut(list);
        ASSERT_GE(list->count(), 2) << "rows enough to scroll";
        // The list is made one row high for the test, so that the rows shown next, however
        // few, scroll too.
        const QRect box = list->geometry();
        const auto restore = qScopeGuard([list, box] {
            list->setGeometry(box);
            sw::tour::hideAll();
        });
        list->resize(list->width(), list->visualItemRect(list->item(0)).height() + 2 * list->frameWidth() + 2);
        laidOut(list);
        QScrollBar* down = list->verticalScrollBar();
        ASSERT_GT(down->maximum(), 0);
        down->setValue(down->maximum());
        list->horizontalScrollBar()->setValue(list->horizontalScrollBar()->maximum());
        list->setCurrentRow(list->count() - 1);
        ASSERT_FALSE(firstRowShown(list));

        c.refill();
        ASSERT_EQ(c.list(), list);
        EXPECT_TRUE(firstRowShown(list));
        EXPECT_EQ(down->value(), 0);
        EXPECT_EQ(list->horizontalScrollBar()->value(), 0);
        EXPECT_EQ(list->currentRow(), c.chosen);
    }
}

}  // namespace
