// The single-player road on the real screens, over the program folder the build made:
// entering a profile, the main menu, the base hub, the region window, the shop, back, the
// inventory, the base map and a location, the clock timer, save and exit, and closing the
// main window.
#include "WalkFixture.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <functional>

#include "base/screens/About.h"
#include "base/screens/Baza.h"
#include "base/screens/MainMenu.h"
#include "catch/screens/FishOcenka.h"
#include "catch/screens/TabRecord.h"
#include "catch/screens/frmSellAllFish.h"
#include "fishing/screens/Scene.h"
#include "platform/screens/GameMessageBox.h"
#include "platform/screens/Look.h"
#include "platform/screens/PictureButton.h"
#include "profiles/Profiles.h"
#include "profiles/SaveLoadGame.h"
#include "profiles/screens/PlayersList.h"
#include "startup/screens/ProgramWindows.h"
#include "startup/screens/QtUiPort.h"
#include "startup/Loader.h"
#include "state/CatchState.h"
#include "state/ClockState.h"
#include "state/ConfigState.h"
#include "state/KeepnetState.h"
#include "state/MapState.h"
#include "state/PlayerState.h"
#include "state/RegionState.h"
#include "state/SaveState.h"
#include "state/SceneControlState.h"
#include "state/TournamentState.h"
#include "state/TravelState.h"
#include "state/WorldState.h"
#include "tackle/screens/Inventar.h"
#include "tackle/screens/Shop.h"
#include "travel/Region.h"
#include "travel/Trip.h"
#include "travel/screens/MapLarge.h"
#include "travel/screens/RegionForm.h"
#include "travel/screens/TripScreens.h"
#include "world/GameClock.h"
#include "world/screens/Instru.h"

namespace mainroad {
namespace {

TEST_F(WalkTest, MainMenuHubRegionAndBackThenSaveAndExit) {
    auto& sceneControl = sw::sceneControlState();
    auto& player = sw::playerState();
    auto& mapState = sw::mapState();
    auto& regionState = sw::regionState();
    auto& world = sw::worldState();
    MainMenu& menu = MainMenu::instance();
    EXPECT_TRUE(menu.Timer1.isActive());
    EXPECT_EQ(menu.Timer1.interval(), 15000);

    enterProfile();
    ASSERT_TRUE(menu.isVisible());
    EXPECT_EQ(sceneControl.ClockText,
              sw::ClockTimeText(player.GameHour, player.GameMinute));  // before any clock step
    EXPECT_EQ(mapState.CurrentMap.MapName, QStringLiteral("Домашний пруд"));
    EXPECT_EQ(menu.Label12->text(), QStringLiteral("150$"));
    EXPECT_EQ(regionState.TripRegionIndex > 0
                  ? world.Regions[static_cast<std::size_t>(regionState.TripRegionIndex)].SysName
                  : QString(),
              QStringLiteral("rostov"));

    // To the hub: the header, the weekday, no poster without an announced tournament.
    menu.Label11Click();
    Baza& hub = Baza::instance();
    ASSERT_TRUE(hub.isVisible());
    EXPECT_FALSE(menu.isVisible());
    EXPECT_EQ(hub.B_Name->text(), QStringLiteral("Домашний пруд"));
    EXPECT_EQ(hub.Label5->text(), QStringLiteral("150$"));
    EXPECT_EQ(hub.Label11->text(), QStringLiteral("Воскресенье"));
    EXPECT_FALSE(hub.Picture1->isVisible());

    // The pictures wait for the mouse in their zone.
    ASSERT_NE(hub.Image[6], nullptr);
    EXPECT_FALSE(hub.Image[6]->isVisible());
    emit hub.Label1->hovered();
    EXPECT_TRUE(hub.Image[6]->isVisible());
    EXPECT_EQ(hub.Info->text(), sw::Text(115));
    hub.FormActivate();
    EXPECT_FALSE(hub.Image[6]->isVisible());

    // The region window: the home region with its bases and the arrows of its grid cell.
    hub.Image6Click();
    RegionForm& region = RegionForm::instance();
    ASSERT_TRUE(region.isVisible());
    const auto& rostov = world.Regions[static_cast<std::size_t>(regionState.TripRegionIndex)];
    EXPECT_EQ(region.windowTitle(), rostov.Name);
    EXPECT_EQ(static_cast<int>(region.But_Base.size()) - 1, rostov.MapCount);
    EXPECT_EQ(region.arr_left->isVisible(), regionState.ArrLeftVisible);
    EXPECT_TRUE(region.arr_left->isVisible() || region.arr_right->isVisible() || region.arr_up->isVisible());
    if (region.arr_up->isVisible()) {
        region.ArrowClick(static_cast<int>(RegionLogic::Direction::Up));
        EXPECT_NE(region.windowTitle(), rostov.Name);
        region.ArrowClick(static_cast<int>(RegionLogic::Direction::Down));
        EXPECT_EQ(region.windowTitle(), rostov.Name);
    }
    region.Label1Click();
    EXPECT_FALSE(region.isVisible());
    EXPECT_TRUE(hub.isVisible());
    // Closing the region window or the hub goes back, never out of the game unsaved.
    hub.Image6Click();
    EXPECT_FALSE(region.close());
    EXPECT_FALSE(region.isVisible());
    EXPECT_TRUE(hub.isVisible());
    EXPECT_FALSE(hub.close());
    EXPECT_FALSE(hub.isVisible());
    EXPECT_TRUE(menu.isVisible());
    menu.Label11Click();

    // The clock: a journey's speed reaches the timer; a tick writes the hub's clock.
    GameClock::SetInterval(GameClock::kTravelInterval);
    EXPECT_EQ(menu.Timer1.interval(), GameClock::kTravelInterval);
    menu.Timer1Timer();
    EXPECT_EQ(hub.Label6->text(), QStringLiteral("12:10"));
    EXPECT_EQ(menu.Timer1.interval(), 15000);
    // The traffic-police stop pauses the clock; an interval of 0 never fires.
    GameClock::SetEnabled(false);
    EXPECT_FALSE(menu.Timer1.isActive());
    GameClock::SetEnabled(true);
    GameClock::SetInterval(0);
    EXPECT_FALSE(menu.Timer1.isActive());
    GameClock::SetInterval(GameClock::kNormalInterval);
    EXPECT_TRUE(menu.Timer1.isActive());

    // The shop and back.
    ASSERT_NE(hub.Image[3], nullptr);
    hub.Image3Click();
    ASSERT_TRUE(Shop::instance().isVisible());
    EXPECT_FALSE(hub.isVisible());
    emit Shop::instance().backToBase();
    EXPECT_TRUE(hub.isVisible());

    hub.Label2Click();
    EXPECT_FALSE(hub.isVisible());
    ASSERT_TRUE(menu.isVisible());

    // The inventory opens over the main menu.
    menu.Label3Click();
    EXPECT_TRUE(Inventar::instance().isVisible());
    Inventar::instance().hide();

    // The base map and a location of the base; the clock then changes the location's picture.
    menu.Label5Click();
    MapLarge& map = MapLarge::instance();
    ASSERT_TRUE(map.isVisible());
    EXPECT_FALSE(menu.isVisible());
    ASSERT_FALSE(map.LocPic.isEmpty());
    map.LocPicClick(1);
    ASSERT_TRUE(Scene::instance().isVisible());
    EXPECT_TRUE(player.AtLocation);
    player.GameHour = 20;
    player.GameMinute = 50;
    menu.Timer1Timer();
    EXPECT_EQ(sceneControl.ClockText, QStringLiteral("21:00"));
    EXPECT_TRUE(clockHint().startsWith(u' ' + player.WeekDayName + QStringLiteral(" - Деньги:"))) << clockHint().toStdString();
    // Leaving the location shows the base map; its back label the main menu.
    emit Scene::instance().Label3->clicked();
    EXPECT_FALSE(Scene::instance().isVisible());
    EXPECT_FALSE(player.AtLocation);
    ASSERT_TRUE(map.isVisible());
    emit map.Label1->clicked();
    EXPECT_FALSE(map.isVisible());
    ASSERT_TRUE(menu.isVisible());

    menu.Label2Click();
    EXPECT_TRUE(QFileInfo::exists(folder.abs(QStringLiteral("Users/Рыбак/var.sav"))));
    ASSERT_FALSE(ui->dialogs.empty());
    EXPECT_EQ(ui->dialogs.back().text, sw::Text(294));

    menu.Label1Click();
    EXPECT_EQ(ends, std::vector<int>{0});
}

TEST_F(WalkTest, TheHubOpensTheFishBuyerTheSaleAndTheRecords) {
    auto& keepnet = sw::keepnetState();
    auto& catchState = sw::catchState();
    enterProfile();
    MainMenu::instance().Label11Click();
    Baza& hub = Baza::instance();
    hub.Image1Click();
    EXPECT_TRUE(FishOcenka::instance().isVisible());
    FishOcenka::instance().hide();
    hub.Image10Click();
    EXPECT_TRUE(TabRecord::instance().isVisible());
    TabRecord::instance().hide();

    // An empty keepnet is refused before the question.
    hub.Image2Click();
    EXPECT_FALSE(frmSellAllFish::instance().isVisible());
    ASSERT_FALSE(ui->dialogs.empty());
    EXPECT_EQ(ui->dialogs.back().text, sw::Text(104));
    keepnet.UlovFish.resize(2);
    keepnet.UlovCount = 1;
    hub.Image2Click();
    EXPECT_TRUE(frmSellAllFish::instance().isVisible());
    EXPECT_EQ(catchState.SellAllBox.action, QStringLiteral("sellFish"));
    frmSellAllFish::instance().hide();
    frmSellAllFish::instance().setWindowModality(Qt::NonModal);
}

// The maker's site and the magazine open in the browser only as web addresses, and only
// through the one checked opener; a site that is no web address opens nothing.
TEST_F(WalkTest, TheMakersSiteAndTheMagazineOpenOnlyWebAddresses) {
    auto& g = sw::catchState();
    enterProfile();
    MainMenu& menu = MainMenu::instance();
    About& about = About::instance();
    Baza& hub = Baza::instance();
    struct Case {
        const char* site;
        QStringList opened;
    };
    const Case cases[] = {
        {" http://site.example ",
         {QStringLiteral("http://site.example"), QStringLiteral("http://site.example"),
          QStringLiteral("http://site.example/magazine/")}},
        {"https://site.example/fish/",
         {QStringLiteral("https://site.example/fish/"), QStringLiteral("https://site.example/fish/"),
          QStringLiteral("https://site.example/fish/magazine/")}},
        {"", {}},
        {"file:///etc/passwd", {}},
        {"javascript:alert(1)", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.site);
        g.ResultSiteAddress = QString::fromUtf8(c.site);
        ui->openedUrls.clear();
        menu.Image1Click();
        about.Label1Click();
        hub.Image17Click();
        EXPECT_EQ(ui->openedUrls, c.opened);
    }
    // Without a site the banner promises nothing, the magazine's picture stays hidden in the hub
    // and the about box shows no link.
    g.ResultSiteAddress = QStringLiteral("http://site.example");
    emit menu.Image1->hovered();
    EXPECT_EQ(menu.Info->text(), QStringLiteral("Официальный сайт разработчика"));
    g.ResultSiteAddress.clear();
    emit menu.Label2->hovered();
    emit menu.Image1->hovered();
    EXPECT_EQ(menu.Info->text(), QString());
    hub.showCentred();
    hub.ShowZone(1);
    EXPECT_FALSE(hub.Image[17]->isVisible());
    EXPECT_TRUE(hub.Image[3]->isVisible());
    about.showCentred();
    EXPECT_FALSE(about.Label1->isVisible());
    about.hide();
    hub.hide();
}

// The main menu's line names what lies under the pointer, or nothing, as the pointer moves:
// over the entries and the menu's ground, onto the about box opened over the menu and back
// when the box has gone, and when the menu hides under the pointer and comes back.
TEST_F(WalkTest, TheMainMenusLineNamesWhatIsUnderThePointer) {
    enterProfile();
    MainMenu& menu = MainMenu::instance();
    About& about = About::instance();
    sw::catchState().ResultSiteAddress = QStringLiteral("http://site.example");
    const auto onMenu = [&menu](QWidget* spot) {
        return [&menu, spot] { QTest::mouseMove(menu.windowHandle(), spot->mapTo(&menu, spot->rect().center())); };
    };
    // Left of the keepnet, under the money: no entry there.
    const auto onGround = [&menu] { QTest::mouseMove(menu.windowHandle(), QPoint(20, 20)); };
    const struct {
        const char* what;
        std::function<void()> act;
        QString line;
    } steps[] = {
        {"the pointer on the exit", onMenu(menu.Label1), QStringLiteral("Закрыть")},
        {"on the menu's ground", onGround, QString()},
        {"on the backpack", onMenu(menu.Label3), QStringLiteral("Рюкзак")},
        {"straight on to the base", onMenu(menu.Label11), QStringLiteral("База")},
        {"on the banner", onMenu(menu.Image1), QStringLiteral("Официальный сайт разработчика")},
        {"on the exit again", onMenu(menu.Label1), QStringLiteral("Закрыть")},
        {"the about box opened, the pointer on its «Закрыть»",
         [&] {
             QTest::mouseClick(menu.Label9, Qt::LeftButton);
             ASSERT_TRUE(about.isVisible());
             QTest::mouseMove(about.windowHandle(), about.Close->geometry().center());
         },
         QString()},
        {"the box closed, the pointer back on the menu's ground",
         [&] {
             QTest::mouseClick(about.Close, Qt::LeftButton);
             ASSERT_FALSE(about.isVisible());
             onGround();
         },
         QString()},
        {"on the about entry", onMenu(menu.Label9), QStringLiteral("Об игре")},
        {"the menu hidden under the pointer and shown again with the pointer off it",
         [&] {
             menu.hide();
             QCursor::setPos(menu.mapToGlobal(QPoint(-40, -40)));
             sw::showCentred(&menu);
         },
         QString()},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        QApplication::processEvents();
        EXPECT_EQ(menu.Info->text(), step.line);
    }
}

TEST_F(WalkTest, TheTournamentPosterShowsAtItsBase) {
    auto& tournament = sw::tournamentState();
    auto& player = sw::playerState();
    auto& clock = sw::clockState();
    enterProfile();
    tournament.TournamentBase = player.BaseName.toUpper();
    tournament.TournamentName = QStringLiteral("Кубок");
    clock.TournamentAnnounced = true;
    MainMenu::instance().Label11Click();
    Baza& hub = Baza::instance();
    EXPECT_TRUE(hub.Picture1->isVisible());
    EXPECT_EQ(hub.Label8->text(), sw::Text(258) + QStringLiteral(": Кубок"));
}

// The briefing's start asks first when the keepnet holds fish; «Нет» leads back to the hub, and
// the main menu stays hidden behind it as on every way to the hub. The question is the game's
// own box, answered from the keyboard, in a running event loop with the program's rule for the
// last window closed: a moment with no window shown would bring the main menu back.
TEST_F(WalkTest, NoToTheTournamentsKeepnetQuestionLeadsBackToTheHubAlone) {
    auto& player = sw::playerState();
    auto& keepnet = sw::keepnetState();
    enterProfile();
    sw::tournamentState().TournamentBase = player.BaseName;
    player.WeekDayName = QStringLiteral("Суббота");
    player.GameHour = 5;
    keepnet.UlovFish.resize(2);
    keepnet.UlovFish[1].Weight = 700;
    keepnet.UlovCount = 1;
    MainMenu& menu = MainMenu::instance();
    Baza& hub = Baza::instance();
    Instru& briefing = Instru::instance();
    menu.Label11Click();
    hub.Image7Click();
    ASSERT_TRUE(briefing.isVisible());
    ASSERT_FALSE(hub.isVisible());
    ASSERT_FALSE(menu.isVisible());

    const bool qtRule = QGuiApplication::quitOnLastWindowClosed();
    const QMetaObject::Connection watch = sw::watchProgramWindows();
    auto recording = sw::setUiPort(std::make_unique<sw::QtUiPort>());
    int asked = 0;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&asked] {
        auto* box = qobject_cast<sw::GameMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        ++asked;
        QTest::keyClick(box, Qt::Key_Escape);  // the box's «Нет»
    });
    answer.start(20);
    QTimer::singleShot(0, [&briefing] {
        briefing.Label2Click();
        QApplication::exit(0);  // the loop ends; the windows are left as they are
    });
    QApplication::exec();
    answer.stop();
    sw::setUiPort(std::move(recording));
    QObject::disconnect(watch);
    QGuiApplication::setQuitOnLastWindowClosed(qtRule);

    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(hub.isVisible());
    EXPECT_FALSE(menu.isVisible());
    EXPECT_FALSE(briefing.isVisible());
    EXPECT_FALSE(sw::clockState().InTournament);
    EXPECT_EQ(keepnet.UlovCount, 1);
}

// The program's rule for its last window, set up by the same call the program's start-up makes:
// with a profile entered, closing the last window shown (the base map, closed by the window
// system) brings the main menu back and the game goes on; before a profile is entered closing
// the profile list ends the program; an end the game asked for itself is left to go its way.
TEST_F(WalkTest, ClosingTheLastWindowBringsTheMainMenuBackOnlyOnceAProfileIsEntered) {
    MainMenu& menu = MainMenu::instance();
    const bool qtRule = QGuiApplication::quitOnLastWindowClosed();
    const QMetaObject::Connection watch = sw::watchProgramWindows();
    const auto restore = qScopeGuard([&] {
        QObject::disconnect(watch);
        QGuiApplication::setQuitOnLastWindowClosed(qtRule);
    });
    const auto baseMap = [this, &menu]() -> QWidget* {
        enterProfile();
        menu.Label5Click();
        return &MapLarge::instance();
    };
    struct Case {
        const char* what;
        std::function<QWidget*()> alone;  // sets the case up; the one window left on screen
        bool menuComesBack;
        bool programEnds;
    };
    const Case cases[] = {
        {"no profile entered, the profile list closed",
         [] {
             sw::playerState().ProfileName.clear();
             PlayersList& list = PlayersList::instance();
             list.ScanPlayers();
             list.show();
             return &list;
         },
         false, true},
        {"a profile entered, the base map closed", baseMap, true, false},
        {"a profile entered, the end asked for by the game, the base map closed",
         [&baseMap] {
             QWidget* map = baseMap();
             sw::RequestProgramEnd(0);
             return map;
         },
         false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
        sw::ClearProgramEndRequest();
        QWidget* alone = c.alone();
        ASSERT_NE(alone, nullptr);
        for (QWidget* w : QApplication::topLevelWidgets())
            ASSERT_TRUE(w == alone || !w->isVisible()) << "also on screen: " << w->objectName().toStdString();
        ASSERT_TRUE(alone->isVisible());

        // The program's loop: the window is closed in it; the loop is left a while later,
        // unless the program ended before.
        constexpr int kWentOn = 7;
        QTimer close, goOn;
        close.setSingleShot(true);
        goOn.setSingleShot(true);
        QObject::connect(&close, &QTimer::timeout, alone, [alone] { alone->close(); });
        QObject::connect(&goOn, &QTimer::timeout, [] { QApplication::exit(kWentOn); });
        close.start(0);
        goOn.start(300);
        const int code = QApplication::exec();
        EXPECT_EQ(code != kWentOn, c.programEnds) << "the loop ended with " << code;
        EXPECT_FALSE(alone->isVisible());
        EXPECT_EQ(menu.isVisible(), c.menuComesBack);
    }
    sw::ClearProgramEndRequest();
}

TEST_F(WalkTest, ClosingTheMainMenuSavesOrAsks) {
    enterProfile();
    MainMenu& menu = MainMenu::instance();
    sw::saveState().SaveBlocked = true;
    ui->answers = {sw::MsgAnswer::No};
    EXPECT_FALSE(menu.close());
    EXPECT_TRUE(menu.isVisible());
    EXPECT_TRUE(ends.empty());

    sw::saveState().SaveBlocked = false;
    EXPECT_TRUE(menu.close());
    EXPECT_TRUE(QFileInfo::exists(folder.abs(QStringLiteral("Users/Рыбак/var.sav"))));
    EXPECT_EQ(ends, std::vector<int>{0});
}

TEST_F(WalkTest, ABaseThatCannotLoadStopsTheEntryWithoutSaving) {
    enterProfile();
    MainMenu::instance().hide();
    sw::playerState().MapFolder = QStringLiteral("no-such-base");
    MainMenu::EnterProfile();
    EXPECT_FALSE(MainMenu::instance().isVisible());
    EXPECT_EQ(ends, std::vector<int>{1});
    ASSERT_EQ(ui->boxes.size(), 1u);
    EXPECT_FALSE(QFileInfo::exists(folder.abs(QStringLiteral("Users/Рыбак/var.sav"))));
}

// A trip from the region window: the transport, the voucher, the journey on the travel map and
// the arrival at the new base's map, where the player fishes; the saved game keeps the stay.
TEST_F(WalkTest, ATripByPlaneArrivesAtTheNewBaseMapAndIsSaved) {
    auto& player = sw::playerState();
    auto& world = sw::worldState();
    auto& regionState = sw::regionState();
    auto& clock = sw::clockState();
    auto& mapState = sw::mapState();
    auto& travel = sw::travelState();
    enterProfile();
    sw::setMoney(5000);
    MainMenu& menu = MainMenu::instance();
    menu.Label11Click();
    Baza& hub = Baza::instance();
    hub.Image6Click();
    RegionForm& region = RegionForm::instance();
    ASSERT_TRUE(region.isVisible());
    const auto& rostov = world.Regions[static_cast<std::size_t>(regionState.TripRegionIndex)];
    int target = 0;
    for (int j = 1; j <= rostov.MapCount && target == 0; ++j)
        if (rostov.Maps[static_cast<std::size_t>(j)].MapFolder != u"home" &&
            rostov.Maps[static_cast<std::size_t>(j)].MapFolder != u"kashirka")
            target = j;
    ASSERT_GT(target, 0);
    const sw::RegionMap dest = rostov.Maps[static_cast<std::size_t>(target)];

    region.BaseButtonClick(target);
    TripSelect& chooser = TripSelect::instance();
    ASSERT_TRUE(chooser.isVisible());
    chooser.TransportClick(QStringLiteral("plane"));
    EXPECT_FALSE(chooser.isVisible());
    ASSERT_TRUE(region.Frame1->isVisible());
    EXPECT_EQ(region.VoucherLabel[1]->text(), QStringLiteral("%1\u00a0y.e.").arg(dest.Price));

    // A click on the row's stay ("24 часа", at the left of the board) takes the voucher as one
    // on its price does.
    const QPoint stay = region.VoucherLabel[1]->mapFrom(region.Frame1, QPoint(30, 36));
    ASSERT_TRUE(region.VoucherLabel[1]->rect().contains(stay));
    QTest::mouseClick(region.VoucherLabel[1], Qt::LeftButton, {}, stay);
    MoveToBase& journey = MoveToBase::instance();
    ASSERT_TRUE(journey.isVisible());
    EXPECT_FALSE(region.isVisible());
    EXPECT_FALSE(hub.isVisible());
    EXPECT_FALSE(menu.isVisible());
    EXPECT_TRUE(clock.IsTravelling);
    EXPECT_EQ(menu.Timer1.interval(), GameClock::kTravelInterval);
    EXPECT_EQ(player.MapFolder, dest.MapFolder);
    EXPECT_EQ(player.Money, 5000 - dest.Price - Trip::Fare(QStringLiteral("plane"), dest.Distance));

    // The journey runs on its own timer until the marker has arrived.
    QTRY_VERIFY_WITH_TIMEOUT(!clock.IsTravelling, 20000);
    MapLarge& map = MapLarge::instance();
    ASSERT_TRUE(map.isVisible());
    EXPECT_FALSE(journey.isVisible());
    EXPECT_EQ(menu.Timer1.interval(), GameClock::kNormalInterval);
    EXPECT_EQ(map.Label3->text(), player.BaseName);
    EXPECT_EQ(mapState.CurrentMap.MapSysName, dest.MapFolder);
    ASSERT_FALSE(map.LocPic.isEmpty());
    map.LocPicClick(1);
    ASSERT_TRUE(Scene::instance().isVisible());
    EXPECT_TRUE(player.AtLocation);
    emit Scene::instance().Label3->clicked();
    EXPECT_FALSE(player.AtLocation);

    travel.LicenceHours = {0, 5, 0, 7};
    travel.CarClass = QStringLiteral("normal");
    travel.Houses.push_back({dest.MapFolder, 60000, dest.Name});
    travel.HouseCount = 1;
    travel.ClubKey = QStringLiteral("fisher");
    ASSERT_TRUE(SaveLoadGame::SaveGame());
    player.MapFolder = QStringLiteral("home");
    travel.StayHoursLeft = 0;
    travel.LicenceHours = {};
    travel.CarClass.clear();
    travel.Houses.resize(1);
    travel.HouseCount = 0;
    travel.ClubKey.clear();
    ASSERT_EQ(SaveLoadGame::LoadGame(), SaveLoadGame::LoadResult::Loaded);
    EXPECT_EQ(player.MapFolder, dest.MapFolder);
    EXPECT_EQ(travel.StayHoursLeft, 24);
    EXPECT_EQ(travel.TicketStatus, QStringLiteral("license"));
    EXPECT_EQ(travel.LicenceHours[3], 7);
    EXPECT_EQ(travel.CarClass, QStringLiteral("normal"));
    ASSERT_EQ(travel.HouseCount, 1);
    EXPECT_EQ(travel.Houses[1].Name, dest.Name);
    EXPECT_EQ(travel.ClubKey, QStringLiteral("fisher"));
    emit map.Label1->clicked();
}

}  // namespace
}  // namespace mainroad
