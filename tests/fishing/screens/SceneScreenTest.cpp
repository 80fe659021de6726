// The fishing screen and the base map as widgets: entering and leaving a location, the cast
// click, the keys in both keyboard layouts, the rendered frame, and one whole fishing trip.
#include "fishing/SceneFixture.h"
#include "fishing/SceneModel.h"
#include "fishing/screens/SidePanels.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <ostream>

#include "base/screens/MainMenu.h"
#include "fishing/BitePlay.h"
#include "fishing/SceneInput.h"
#include "fishing/screens/Scene.h"
#include "fishing/screens/ScenePicture.h"
#include "platform/GameEvents.h"
#include "platform/screens/Look.h"
#include "records/HookedFish.h"
#include "state/BiteState.h"
#include "state/CatalogState.h"
#include "state/ClockState.h"
#include "state/ConfigState.h"
#include "state/DuelState.h"
#include "state/EchoState.h"
#include "state/FishState.h"
#include "state/KeepnetState.h"
#include "state/MapState.h"
#include "state/PlayerState.h"
#include "state/SceneControlState.h"
#include "state/SceneModelState.h"
#include "state/TackleState.h"
#include "travel/screens/MapLarge.h"

using namespace scene_test;

namespace {

class SceneScreen : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        Scene::instance().hide();
        MapLarge::instance().hide();
    }
    void TearDown() override {
        Scene::instance().hide();
        MapLarge::instance().hide();
        SceneTest::TearDown();
    }

    // The base map shown and location n entered by a click on its marker, the side panels out.
    Scene& enter(int n = 1) {
        MapLarge& map = MapLarge::instance();
        map.show();
        EXPECT_EQ(map.LocPic.size(), 2);
        QTest::mouseClick(map.LocPic[n - 1], Qt::LeftButton);
        sw::test::openSidePanels(Scene::instance());
        return Scene::instance();
    }

    static void key(QWidget* w, QEvent::Type type, int qtKey, const QString& text, bool autoRepeat = false) {
        QKeyEvent e(type, qtKey, Qt::NoModifier, text, autoRepeat);
        QApplication::sendEvent(w, &e);
    }

    // n main ticks as the screen's 50 ms timer runs them.
    static void ticks(Scene& s, int n) {
        for (int i = 0; i < n; ++i) {
            SceneLogic::FpsTick();
            s.refresh();
        }
    }

    static bool near(QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) < 40 && std::abs(qGreen(a) - qGreen(b)) < 40 &&
               std::abs(qBlue(a) - qBlue(b)) < 40;
    }

    // A fish of `weight` g on rod `idx` as the strike leaves it: hooked, the fight's
    // increments set for the rod's reel and both tensions at 0; it tires slowly.
    static void hookOn(int idx, int weight) {
        ClassSpin& r = rod(idx);
        HookedFish& fish =
            sw::test::hookFish(r.SpScenePicIndex, QStringLiteral("Окунь"), QStringLiteral("testfish"), weight);
        fish.Vinoslivost = 1000;
        r.FishInHOOK = true;
        r.SpeenReset = true;
        r.SetupUkazatelSpeed();
    }

    // The widths of the rod's and the reel's tension bars as the screen draws them: the bar's
    // pixels from its left end along its middle row.
    struct Bars {
        int rod = 0, reel = 0;
        bool operator==(const Bars&) const = default;
        friend void PrintTo(const Bars& b, std::ostream* os) { *os << "{" << b.rod << ", " << b.reel << "}"; }
    };
    static Bars drawnBars(Scene& s) {
        const QImage frame = s.picture()->grab().toImage();
        auto width = [&frame](const QRect& bar) {
            const int y = bar.top() + 4;
            int w = 0;
            for (QRgb p = frame.pixel(bar.left(), y); near(p, kBarCalm) || near(p, kBarRed);
                 p = frame.pixel(bar.left() + w, y))
                ++w;
            return w;
        };
        return {width(ScenePicture::rodBarRect(0)), width(ScenePicture::reelBarRect(0))};
    }
};

TEST_F(SceneScreen, ALocationIsEnteredFromTheMapAndLeftByTheExitLabel) {
    auto& mapState = sw::mapState();
    auto& sceneModel = sw::sceneModel();
    auto& player = sw::playerState();
    Scene& scene = enter(2);
    EXPECT_TRUE(scene.isVisible());
    EXPECT_FALSE(MapLarge::instance().isVisible());
    EXPECT_EQ(mapState.LocationIndex, 2);
    EXPECT_EQ(scene.size(), QSize(641, 545));
    EXPECT_TRUE(scene.FPS.isActive());
    EXPECT_TRUE(scene.SoundTimer.isActive());
    EXPECT_EQ(scene.SoundTimer.interval(), 15000);
    EXPECT_EQ(MapLarge::instance().LocPic[1]->toolTip(), QStringLiteral("Локация 2"));

    const int r = addRod();
    putInSlot(r, 1);
    sceneModel.DeathForEnabled[1] = true;  // a floatless rig hooked a fish on a rod that is not active
    scene.refresh();
    EXPECT_TRUE(scene.DeathFor[1].isActive());
    EXPECT_EQ(scene.DeathFor[1].interval(), 3000);
    QTest::mouseClick(scene.Label3, Qt::LeftButton);
    EXPECT_FALSE(scene.DeathFor[1].isActive());
    EXPECT_FALSE(scene.isVisible());
    EXPECT_TRUE(MapLarge::instance().isVisible());
    EXPECT_FALSE(player.AtLocation);
    EXPECT_FALSE(rod(r).SpInWater);
    EXPECT_FALSE(scene.SoundTimer.isActive());
    EXPECT_EQ(played(QStringLiteral("/clback.wav")), 1);
}

// The window manager's close is the exit label: the game is never left with rods in the water
// behind a hidden screen, nor without a window.
TEST_F(SceneScreen, ClosingTheWindowLeavesTheLocationLikeTheExitLabel) {
    auto& player = sw::playerState();
    auto& sceneModel = sw::sceneModel();
    Scene& scene = enter(1);
    const int r = addRod();
    putInSlot(r, 1);
    scene.refresh();
    EXPECT_FALSE(scene.close());
    EXPECT_FALSE(scene.isVisible());
    EXPECT_TRUE(MapLarge::instance().isVisible());
    EXPECT_FALSE(player.AtLocation);
    EXPECT_FALSE(rod(r).SpInWater);
    EXPECT_EQ(sceneModel.SpeenPic[1].Tag, 0);
    EXPECT_FALSE(scene.SoundTimer.isActive());
}

TEST_F(SceneScreen, TheMapsWayBackIsRefusedDuringATournament) {
    auto& g = sw::clockState();
    MapLarge& map = MapLarge::instance();
    map.show();
    g.InTournament = true;
    QTest::mouseClick(map.Label1, Qt::LeftButton);
    EXPECT_TRUE(map.isVisible());
    ASSERT_EQ(ui_->dialogs.size(), 1u);
    EXPECT_EQ(ui_->dialogs[0].title, QStringLiteral("T75"));
    EXPECT_EQ(ui_->dialogs[0].text, QStringLiteral("T265"));
    EXPECT_EQ(played(QStringLiteral("/clback.wav")), 0);
    g.InTournament = false;
    QTest::mouseClick(map.Label1, Qt::LeftButton);
    EXPECT_FALSE(map.isVisible());
    EXPECT_EQ(played(QStringLiteral("/clback.wav")), 1);
    MainMenu::instance().hide();
}

TEST_F(SceneScreen, AnAmbientIntervalOfZeroNeverStartsTheSoundTimer) {
    sw::configState().AmbientSoundInterval = 0;
    Scene& scene = enter(1);
    EXPECT_TRUE(sw::sceneModel().SoundTimerEnabled);
    EXPECT_FALSE(scene.SoundTimer.isActive());
}

TEST_F(SceneScreen, ACastLandsWhereTheModelSaysAndTheFrameShowsRodAndFloat) {
    auto& tackle = sw::tackleState();
    auto& sceneModel = sw::sceneModel();
    Scene& scene = enter(1);
    const int r = addRod();
    putInSlot(r, 1);
    QTest::mouseClick(scene.picture(), Qt::LeftButton, {}, scene.slotRect(1).center());
    ASSERT_EQ(tackle.CurSpin, r);

    script({0.7, 0.0, 0.0});  // down-right by one pixel
    QTest::mouseClick(scene.picture(), Qt::LeftButton, {}, QPoint(250, 300));
    EXPECT_EQ(rod(r).SpToX, 251);
    EXPECT_EQ(rod(r).SpToY, 301);
    ticks(scene, 20);
    ASSERT_FALSE(rod(r).SpAnimEnabled);
    EXPECT_EQ(rod(r).SpPoplX, 251);
    EXPECT_TRUE(sceneModel.Popl[1].Visible);
    EXPECT_EQ(sceneModel.Popl[1].Left, 251);

    const QImage frame = scene.picture()->grab().toImage();
    const QRect rodRect = scene.slotRect(1);
    EXPECT_TRUE(near(frame.pixel(rodRect.center().x(), rodRect.top() + 20), kRod));
    EXPECT_TRUE(near(frame.pixel(sceneModel.Popl[1].Left + 3, sceneModel.Popl[1].Top + 3), kFloat));
    EXPECT_TRUE(near(frame.pixel(100, 150), kWater));
    EXPECT_FALSE(near(frame.pixel(rodRect.center().x() + 60, rodRect.top() + 20), kRod));
}

TEST_F(SceneScreen, ThePhysicalKeysWorkInTheRussianLayout) {
    struct Case { int qtKey; QString text; };
    // G, then the same key in the Russian layout ("П" reported by its Cyrillic letter).
    for (const Case& c : {Case{Qt::Key_G, "g"}, Case{0x41F, QStringLiteral("п")}}) {
        SetUp();
        Scene& scene = enter(1);
        const int r = addRod();
        putInSlot(r, 1);
        SceneLogic::SelectSlot(1);
        scene.refresh();
        key(&scene, QEvent::KeyPress, c.qtKey, c.text);
        EXPECT_TRUE(rod(r).SpProvodkaEnabled) << c.text.toStdString();
        // An auto-repeat release while the key is held does not end the retrieve.
        key(&scene, QEvent::KeyRelease, c.qtKey, c.text, true);
        EXPECT_TRUE(rod(r).SpProvodkaEnabled);
        key(&scene, QEvent::KeyRelease, c.qtKey, c.text);
        EXPECT_FALSE(rod(r).SpProvodkaEnabled);
        // Pull-up ("Р" on H) and the landing net ("А" on F).
        key(&scene, QEvent::KeyPress, 0x420, QStringLiteral("р"));
        EXPECT_TRUE(rod(r).SpPodtyazhkaEnabled);
        key(&scene, QEvent::KeyRelease, 0x420, QStringLiteral("р"));
        EXPECT_FALSE(rod(r).SpPodtyazhkaEnabled);
        sw::tackleState().HasLandingNet = true;
        key(&scene, QEvent::KeyPress, 0x410, QStringLiteral("а"));
        EXPECT_TRUE(scene.Timer_podsak.isActive());
        TearDown();
    }
}

TEST_F(SceneScreen, CharacterKeysReachTheModelInBothLayouts) {
    auto& tackle = sw::tackleState();
    auto& sceneControl = sw::sceneControlState();
    Scene& scene = enter(1);
    const int r = addRod();
    putInSlot(r, 1);
    key(&scene, QEvent::KeyPress, Qt::Key_1, QStringLiteral("1"));
    EXPECT_EQ(tackle.CurSpin, r);
    key(&scene, QEvent::KeyPress, 0x423, QStringLiteral("у"));  // echo sounder, none chosen
    ASSERT_EQ(ui_->dialogs.size(), 1u);
    EXPECT_EQ(ui_->dialogs[0].text, QStringLiteral("T143"));
    key(&scene, QEvent::KeyPress, Qt::Key_E, QStringLiteral("E"));  // upper case: no key
    EXPECT_EQ(ui_->dialogs.size(), 1u);

    // The chat line opens with "й", takes the typing, and Enter closes it.
    key(&scene, QEvent::KeyPress, 0x419, QStringLiteral("й"));
    EXPECT_TRUE(scene.Frame5->isVisible());
    for (const QChar c : QStringLiteral("клюёт")) key(scene.Text3, QEvent::KeyPress, 0, QString(c));
    EXPECT_EQ(sceneControl.ChatLineText, QStringLiteral("клюёт"));
    // A click on the water took the keyboard: what is typed next still goes into the line,
    // and "т" (the notepad's key) and "и" (the blast's) are letters there.
    // Each key goes where the keyboard is: the first gives the line the keyboard back.
    QSignalSpy notepad(&sw::events(), &sw::GameEvents::notepadOpened);
    scene.setFocus();
    key(scene.focusWidget(), QEvent::KeyPress, u' ', QStringLiteral(" "));
    EXPECT_EQ(scene.focusWidget(), scene.Text3);
    key(scene.focusWidget(), QEvent::KeyPress, 0x422, QStringLiteral("т"));
    key(scene.focusWidget(), QEvent::KeyPress, 0x418, QStringLiteral("и"));
    EXPECT_EQ(sceneControl.ChatLineText, QStringLiteral("клюёт ти"));
    EXPECT_EQ(notepad.count(), 0);
    EXPECT_EQ(ui_->dialogs.size(), 1u) << "no refusal of a blast";
    QTest::keyClick(scene.Text3, Qt::Key_Return);
    EXPECT_FALSE(scene.Frame5->isVisible());
    EXPECT_FALSE(sceneControl.ChatLineOpen);
}

TEST_F(SceneScreen, TheStatusLineClearsItselfAndSlotsAndPanelsAnswerClicks) {
    auto& sceneControl = sw::sceneControlState();
    auto& tackle = sw::tackleState();
    Scene& scene = enter(1);
    scene.showStatusLine(QStringLiteral("hello"));
    EXPECT_EQ(sceneControl.StatusText, QStringLiteral("hello"));
    EXPECT_TRUE(scene.Timer_Messanger.isActive());
    EXPECT_EQ(scene.Timer_Messanger.interval(), 5000);

    // The people list slides out on its handle and back.
    QTest::mouseClick(scene.picture(), Qt::LeftButton, {},
                      QPoint(scene.view().peopleLeft() + 10, ScenePicture::PeopleTop + 100));
    EXPECT_TRUE(scene.TimerListDown.isActive());
    EXPECT_EQ(scene.TimerListDown.interval(), 50);
    QTRY_VERIFY_WITH_TIMEOUT(!scene.TimerListDown.isActive(), 2000);
    EXPECT_EQ(scene.view().peopleLeft(), SceneView::PeopleShutLeft);
    EXPECT_EQ(scene.List1->x(), 640);
    QTest::mouseClick(scene.picture(), Qt::LeftButton, {},
                      QPoint(scene.view().peopleLeft() + 10, ScenePicture::PeopleTop + 100));
    EXPECT_TRUE(scene.TimerListUp.isActive());
    QTRY_VERIFY_WITH_TIMEOUT(!scene.TimerListUp.isActive(), 2000);
    EXPECT_EQ(scene.List1->x(), 512);
    // The catch console slides up on its tab, which goes with it.
    QTest::mouseClick(scene.picture(), Qt::LeftButton, {},
                      QPoint(ScenePicture::ConsoleLeft + 235, scene.view().consoleTabTop() + 5));
    EXPECT_TRUE(scene.TimerConsDown.isActive());
    QTRY_VERIFY_WITH_TIMEOUT(!scene.TimerConsDown.isActive(), 2000);
    EXPECT_EQ(scene.view().consoleTop(), SceneView::ConsoleShutTop);
    EXPECT_EQ(scene.picture()->hitTest(QPoint(ScenePicture::ConsoleLeft + 235, 7)), ScenePicture::Hit::ConsoleToggle);

    // A double click on a rod's slot takes it out of the water.
    const int r = addRod();
    putInSlot(r, 3);
    scene.refresh();
    QTest::mouseDClick(scene.picture(), Qt::LeftButton, {}, scene.slotRect(3).center());
    EXPECT_FALSE(rod(r).SpInWater);
    EXPECT_EQ(tackle.SpinsInWater, 0);
}

// The point clicked on the depth profile is told on the status line: a modal box would stop
// the main tick while a fish is on.
TEST_F(SceneScreen, AClickOnTheDepthProfileTellsThePointWithoutHoldingUpTheGame) {
    auto& echo = sw::echoState();
    auto& sceneControl = sw::sceneControlState();
    auto& sceneModel = sw::sceneModel();
    Scene& scene = enter(1);
    echo.EchoSounderShown = true;
    echo.EchoSounderLayout = sw::EchoLayout::Waterscan;  // its profile box: 254 x 81 at (194, 310)
    echo.Profile.ScaleWidth = 508;
    echo.Profile.ScaleHeight = 162;
    scene.refresh();
    ui_->dialogs.clear();
    QTest::mouseClick(scene.picture(), Qt::LeftButton, {}, QPoint(204, 320));
    EXPECT_EQ(sceneControl.StatusText, QStringLiteral("20 : 20"));
    EXPECT_TRUE(scene.Timer_Messanger.isActive());
    EXPECT_TRUE(ui_->dialogs.empty());
    EXPECT_TRUE(ui_->boxes.empty());
    EXPECT_TRUE(sceneModel.FpsEnabled);
}

// A long status message stays inside its corner of the bar: nothing of it runs under the
// landing net or out of the area that is repainted when the message is cleared.
TEST_F(SceneScreen, ALongStatusMessageIsPaintedInsideItsCornerOnly) {
    auto& g = sw::tackleState();
    g.HasLandingNet = true;
    Scene& scene = enter(1);
    scene.refresh();
    const QImage before = scene.picture()->grab().toImage();
    scene.showStatusLine(QStringLiteral("Вы прозевали поклёвку: рыба ушла вместе со снастью! ") +
                         QStringLiteral("Вы прозевали поклёвку: рыба ушла вместе со снастью!"));
    const QImage during = scene.picture()->grab().toImage();
    ASSERT_EQ(before.size(), during.size());
    const QRect corner = ScenePicture::infoRect();
    int inside = 0, outside = 0;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (before.pixel(x, y) != during.pixel(x, y)) ++(corner.contains(x, y) ? inside : outside);
    EXPECT_GT(inside, 50);
    EXPECT_EQ(outside, 0);
    EXPECT_FALSE(corner.intersects(SceneView::landingNetRect()));
    EXPECT_FALSE(corner.intersects(ScenePicture::reelBarRect(164)));
    EXPECT_FALSE(corner.intersects(ScenePicture::baitIndicatorRect()));
}

// The tension bars show their gradient over the design width: a low tension shows only its
// calm start, the red end only near the red zone.
TEST_F(SceneScreen, ATensionBarShowsTheCalmEndOfItsGradientAtLowTension) {
    Scene& scene = enter(1);
    const int r = addRod();
    putInSlot(r, 1);
    SceneLogic::SelectSlot(1);
    hookOn(r, 1000);
    const QRgb blue = kBarCalm;
    struct Case { int width; QRgb atItsEnd; };
    for (const Case c : {Case{40, kBarCalm}, Case{160, kBarRed}}) {
        rod(r).SummaPlusProvodka = c.width;
        rod(r).SummaPlusKatushka = c.width;
        scene.refresh();
        const QImage frame = scene.picture()->grab().toImage();
        const QRect rod = ScenePicture::rodBarRect(c.width), reel = ScenePicture::reelBarRect(c.width);
        EXPECT_TRUE(near(frame.pixel(rod.right() - 1, rod.center().y()), c.atItsEnd)) << c.width;
        EXPECT_TRUE(near(frame.pixel(reel.right() - 1, reel.center().y()), c.atItsEnd)) << c.width;
        EXPECT_TRUE(near(frame.pixel(rod.left() + 1, rod.center().y()), blue)) << c.width;
        EXPECT_FALSE(near(frame.pixel(rod.right() + 2, rod.center().y()), blue)) << c.width;
    }
}

// The bars tell of the active rod's fight alone: empty on a rod without a fish on, whatever
// fight was before or goes on on another rod.
TEST_F(SceneScreen, TheTensionBarsFollowTheActiveRodAndStandEmptyWithoutAFish) {
    auto& tackle = sw::tackleState();
    auto& keepnet = sw::keepnetState();
    Scene& scene = enter(1);
    EXPECT_EQ(drawnBars(scene), (Bars{0, 0})) << "a location entered";

    // Slots 1 and 3: the rod of slot 2 stands over the bars' left ends.
    const int a = addRod(), b = addRod();
    putInSlot(a, 1);
    putInSlot(b, 3);
    key(&scene, QEvent::KeyPress, Qt::Key_1, QStringLiteral("1"));
    ASSERT_EQ(tackle.CurSpin, a);
    EXPECT_EQ(drawnBars(scene), (Bars{0, 0})) << "a rod chosen, no fish on";

    // 1.5 kg on a reel of quality 100: 0.75 a tick on the rod, 1 on the reel, both keys held.
    hookOn(a, 1500);
    script(std::vector<double>(200, 0.0));  // no escape, no break
    rod(a).SpPodtyazhkaEnabled = true;
    rod(a).SpProvodkaEnabled = true;
    ticks(scene, 20);
    EXPECT_EQ(drawnBars(scene), (Bars{15, 20})) << "a fish on, played for 20 ticks";

    rod(a).SpPodtyazhkaEnabled = false;
    rod(a).SpProvodkaEnabled = false;
    key(&scene, QEvent::KeyPress, Qt::Key_3, QStringLiteral("3"));
    ASSERT_EQ(tackle.CurSpin, b);
    EXPECT_EQ(drawnBars(scene), (Bars{0, 0})) << "the other rod chosen, no fish on it";

    // 3 kg: the reel held 5 ticks at 2 a tick, the rod left slack falls to its floor of 1.
    hookOn(b, 3000);
    rod(b).SpProvodkaEnabled = true;
    ticks(scene, 5);
    EXPECT_EQ(drawnBars(scene), (Bars{1, 10})) << "a fish on the other rod";

    QTest::mouseClick(scene.picture(), Qt::LeftButton, {}, scene.slotRect(1).center());
    ASSERT_EQ(tackle.CurSpin, a);
    EXPECT_EQ(drawnBars(scene), (Bars{15, 20})) << "back to the first rod: its fight as it was left";

    // The pull-up held: the first two draws let the fish come off.
    rod(a).SpPodtyazhkaEnabled = true;
    script({0.99, 0.99});
    ticks(scene, 1);
    ASSERT_FALSE(rod(a).FishInHOOK);
    EXPECT_EQ(ui_->statusLines.last(), QStringLiteral("T94"));
    EXPECT_EQ(drawnBars(scene), (Bars{0, 0})) << "the fish came off";

    key(&scene, QEvent::KeyPress, Qt::Key_3, QStringLiteral("3"));
    EXPECT_EQ(drawnBars(scene), (Bars{1, 10})) << "the other rod's fish still on";
    // At the bank: the net lands it on its sixth step.
    rod(b).SpProvodkaEnabled = false;
    rod(b).SpCurSecY = 1;
    tackle.HasLandingNet = true;
    key(&scene, QEvent::KeyPress, Qt::Key_F, QStringLiteral("f"));
    for (int step = 1; step <= 11; ++step) SceneLogic::LandingNetTick();
    scene.refresh();
    ASSERT_EQ(keepnet.UlovCount, 1);
    EXPECT_EQ(drawnBars(scene), (Bars{0, 0})) << "the fish landed";

    QTest::mouseClick(scene.Label3, Qt::LeftButton);
    enter(2);
    EXPECT_EQ(drawnBars(scene), (Bars{0, 0})) << "the next location entered";
}

TEST_F(SceneScreen, OnlyChangedRegionsAreRepaintedWhileRodsWait) {
    Scene& scene = enter(1);
    for (int slot = 1; slot <= 3; ++slot) putInSlot(addRod(), slot);
    scene.refresh();
    EXPECT_EQ(scene.picture()->invalidateChanged(), 0);
    ticks(scene, 5);
    EXPECT_EQ(scene.picture()->invalidateChanged(), 0);
}

// One trip with scripted draws: the base map, the location, the cast, the bite decision,
// the nibble, the real bite, the strike, the fight and the end of it (landed or lost).
TEST_F(SceneScreen, ThePointerOverTheSendPanelKeepsItOpenAndOverTheWaterClosesIt) {
    Scene& s = enter();
    auto& g = sw::sceneControlState();
    g.SendPanelOpen = true;
    s.refresh();
    auto move = [](QWidget* w) {
        QMouseEvent e(QEvent::MouseMove, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    };
    for (QWidget* w : std::initializer_list<QWidget*>{s.Frame2, s.List5, s.Command12, s.Text2}) {
        move(w);
        EXPECT_TRUE(g.SendPanelOpen) << w->metaObject()->className();
    }
    move(s.Picture1);
    EXPECT_FALSE(g.SendPanelOpen);
}

// A rule may close a panel while the scene is hidden (the player is in a window over it); the
// panel must not come back when the scene is shown again.
TEST_F(SceneScreen, APanelClosedWhileTheSceneIsHiddenStaysClosedWhenItReturns) {
    Scene& s = enter();
    auto& sceneModel = sw::sceneModel();
    auto& sceneControl = sw::sceneControlState();
    auto& duel = sw::duelState();
    struct Panel {
        const char* name;
        QFrame* frame;
        bool* open;
    };
    for (const Panel& p : {Panel{"bait picker", s.Frame1, &sceneModel.BaitPickerOpen},
                           Panel{"send panel", s.Frame2, &sceneControl.SendPanelOpen},
                           Panel{"duel offer", s.Frame3, &duel.DuelOfferOpen},
                           Panel{"duel countdown", s.Frame4, &duel.DuelCountdownShown},
                           Panel{"chat line", s.Frame5, &sceneControl.ChatLineOpen}}) {
        *p.open = true;
        s.refresh();
        ASSERT_TRUE(p.frame->isVisible()) << p.name;
        s.hide();
        *p.open = false;
        s.refresh();
        s.show();
        EXPECT_FALSE(p.frame->isVisible()) << p.name;
        *p.open = true;
        s.hide();
        s.refresh();
        s.show();
        EXPECT_TRUE(p.frame->isVisible()) << p.name;
        *p.open = false;
        s.refresh();
    }
}

TEST_F(SceneScreen, TheWholeWayFromTheMapToTheEndOfAFight) {
    auto& config = sw::configState();
    auto& fish = sw::fishState();
    auto& catalog = sw::catalogState();
    auto& mapState = sw::mapState();
    auto& bite = sw::biteState();
    auto& sceneModel = sw::sceneModel();
    config.BiteRarity = 18;
    config.NewSpeciesOption = QStringLiteral("new=yes");  // the fixture's species is not in the check table
    ClassFish& master = fish.FishSpecies[1];
    master.FishMaxVes = 1000;
    master.FishMinVes = 100;
    master.FishMaxGlubina = 500;
    master.FishMinGlubina = 10;
    master.FishFavGlubinaTop = 100;
    master.FishFavGlubinaCen = 100;
    master.FishFavGlubinaBot = 100;
    master.FishFilter = 1;
    master.FishVinoslivost = 40;
    master.FishAccuratnost = 10;
    master.FishDayActive = 100;
    master.FishNightActive = 100;
    master.FishPower = 5;
    SpeciesPrefs prefs;
    prefs.NasadkaList.push_back({QStringLiteral("червь"), 100, QStringLiteral("bio")});
    prefs.NasadkaListCount = 1;
    prefs.PatternList << QStringLiteral("utop");
    prefs.PatternListCount = 1;
    fish.SpeciesTables[1] = prefs;
    fish.SpeciesLookup.insert(QStringLiteral("testfish"), 1);
    sw::BitePattern utop;
    utop.Name = QStringLiteral("utop");
    utop.StepCount = 6;
    utop.Steps.assign(7, sw::BiteStep{0, 1, QStringLiteral("vertically")});
    catalog.BitePatterns.resize(1);
    catalog.BitePatterns.push_back(utop);
    catalog.BitePatternCount = 1;

    Scene& scene = enter(1);
    ASSERT_EQ(mapState.LocationFishCount, 1);
    const int r = addRod();
    putInSlot(r, 1);
    // Water 2 m deep, the bait 10 cm above the bottom, where the species feeds.
    for (int row = 1; row <= 10; ++row)
        for (int col = 1; col <= 10; ++col) mapState.DepthGrid.at(row, col).Depth = 200;
    rod(r).SpPoplWeight = 190;
    QTest::mouseClick(scene.picture(), Qt::LeftButton, {}, scene.slotRect(1).center());

    // Cast draws, then the bite decision's (lottery, roll, two weights, tests, serial,
    // pattern); the nibble and the fight draw from the script's fixed-seed continuation.
    auto owned = std::make_unique<sw::ScriptedRandom>(std::vector<double>{
        0.7, 0.0, 0.0,  // cast one pixel down-right
        0.0, 0.47, 0.5, 0.1, 0.0, 0.0, 0.5, 0.5, 0.5, 0.25, 0.0});
    sw::ScriptedRandom* draws = owned.get();
    sw::setRandomSource(std::move(owned));
    QTest::mouseClick(scene.picture(), Qt::LeftButton, {}, QPoint(300, 300));
    int n = 0;
    while (!rod(r).SpKlevEnabled && !rod(r).MainKlevEnabled && n < 200) {
        ticks(scene, 1);
        ++n;
    }
    ASSERT_TRUE(rod(r).SpKlevEnabled || rod(r).MainKlevEnabled) << "no bite after " << n << " ticks";
    EXPECT_EQ(draws->remaining(), 0u);
    EXPECT_EQ(bite.HookedFishSlots[1].Weight, 190);
    EXPECT_EQ(played(QStringLiteral("/kluet.wav")), 1);

    // The nibble dips the float until the fish takes the bait for real.
    for (n = 0; !rod(r).MainKlevEnabled && rod(r).SpKlevEnabled && n < 2000; ++n) ticks(scene, 1);
    ASSERT_TRUE(rod(r).MainKlevEnabled) << "the nibble ended without a real bite";

    key(&scene, QEvent::KeyPress, Qt::Key_Return, QStringLiteral("\r"));
    ticks(scene, 6);
    ASSERT_TRUE(rod(r).FishInHOOK);
    EXPECT_EQ(sceneModel.SpeenPic[1].Picture, sw::RodPicture::SpIzgib(1));

    // Retrieve until the fish is landed at the bank or lost.
    key(&scene, QEvent::KeyPress, Qt::Key_G, QStringLiteral("g"));
    for (n = 0; rod(r).FishInHOOK && n < 3000; ++n) {
        if (n % 10 == 0) key(&scene, QEvent::KeyPress, Qt::Key_G, QStringLiteral("g"), true);
        ticks(scene, 1);
    }
    key(&scene, QEvent::KeyRelease, Qt::Key_G, QStringLiteral("g"));
    EXPECT_FALSE(rod(r).FishInHOOK);
    EXPECT_FALSE(rod(r).SpeenReset);  // the rod waits for its next cast
    // A 190 g fish comes to the bank under the retrieve; an escape is told by its splash.
    const bool landed = rod(r).SpPoplY == mapState.CurrentMap.LocMinTop + 2;
    EXPECT_TRUE(landed || played(QStringLiteral("/pluh.wav")) > 0);
    EXPECT_FALSE(scene.DeathFor[1].isActive());
}

}  // namespace
