// The fishing screen's rules without a window: entering and leaving a location, the cast
// click, the keys, the rod slots, the landing net and the echo sounder.
#include "SceneFixture.h"

#include "fishing/SceneInput.h"
#include "fishing/SceneTimers.h"
#include "records/HookedFish.h"
#include "travel/BaseMap.h"
#include "world/LocationView.h"

using namespace scene_test;

namespace {

using SceneInput = SceneTest;

// Enters location 1 and puts a float rod into slot `slot`; the rod is active.
int enterWithRod(int slot = 1, const QString& type = QStringLiteral("profit")) {
    EXPECT_EQ(BaseMap::EnterLocation(1), BaseMap::EnterResult::Entered);
    const int r = SceneTest::addRod(type);
    SceneTest::putInSlot(r, slot);
    SceneLogic::SelectSlot(slot);
    return r;
}

TEST_F(SceneInput, EnteringALocationTakesEveryRodOutAndStartsTheSession) {
    auto& g = sw::gs();
    const int a = addRod();
    putInSlot(a, 2);
    g.CurSpin = a;
    g.BaitPickerOpen = true;
    g.DeathForEnabled[2] = true;
    g.PrikormkaGrid[3][4].Osnova = QStringLiteral("oves");
    g.Money = 1500;

    ASSERT_EQ(BaseMap::EnterLocation(2), BaseMap::EnterResult::Entered);
    EXPECT_EQ(g.LocationIndex, 2);
    EXPECT_FALSE(rod(a).SpInWater);
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(g.SpeenPic[n].Tag, 0);
        EXPECT_FALSE(g.SpeenPic[n].Visible);
        EXPECT_FALSE(g.Popl[n].Visible);
        EXPECT_FALSE(g.Sled[n].Visible);
        EXPECT_FALSE(g.DeathForEnabled[n]);
    }
    EXPECT_EQ(g.SpinsInWater, 0);
    EXPECT_EQ(g.CurSpin, 0);
    EXPECT_FALSE(g.UkazatelVisible);
    EXPECT_FALSE(g.BaitPickerOpen);
    EXPECT_TRUE(g.PrikormkaGrid[3][4].Osnova.isEmpty());
    EXPECT_TRUE(g.FpsEnabled && g.SoundTimerEnabled && g.TimerAiEnabled && g.AtLocation);
    EXPECT_EQ(g.ScenePicture, QStringLiteral("\\Data\\Maps\\pine\\Loc2\\Scene.jpg"));
    EXPECT_EQ(g.ClockHint, QStringLiteral(" Среда - Деньги:1500 "));
    EXPECT_EQ(g.SatietyShown, 70);
}

TEST_F(SceneInput, ALocationThatCannotBeReadIsNotEntered) {
    auto& g = sw::gs();
    ASSERT_EQ(BaseMap::EnterLocation(1), BaseMap::EnterResult::Entered);
    QFile::remove(folder.abs(QStringLiteral("Data/Maps/pine/Loc2/Loc.cfg")));
    g.AtLocation = false;
    QString error;
    EXPECT_EQ(BaseMap::EnterLocation(2, &error), BaseMap::EnterResult::NotLoaded);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(g.LocationIndex, 1);
    EXPECT_FALSE(g.AtLocation);
}

TEST_F(SceneInput, TheLocationPictureFollowsTheHourAndKeepsTheDayPictureWhenNoDarkerOneExists) {
    auto& g = sw::gs();
    struct Case { int hour; const char* file; };
    const std::vector<Case> cases{{21, "Scene2.jpg"}, {22, "Scene3.jpg"}, {23, "Scene4.jpg"}, {0, "Scene5.jpg"},
                                  {3, "Scene5.jpg"},  {4, "Scene4.jpg"},  {5, "Scene3.jpg"},  {6, "Scene2.jpg"},
                                  {7, "Scene.jpg"},   {20, "Scene.jpg"}};
    for (const auto& c : cases) EXPECT_EQ(GameFunc::LocationPictureForHour(c.hour), QLatin1String(c.file)) << c.hour;

    writePicture(folder, QStringLiteral("Data/Maps/pine/Loc1/Scene5.jpg"), 641, 545, qRgb(5, 5, 20));
    g.GameHour = 1;
    ASSERT_EQ(BaseMap::EnterLocation(1), BaseMap::EnterResult::Entered);
    EXPECT_EQ(g.ScenePicture, QStringLiteral("\\Data\\Maps\\pine\\Loc1\\Scene5.jpg"));
    g.GameHour = 21;  // Scene2.jpg was never made
    ASSERT_EQ(BaseMap::EnterLocation(1), BaseMap::EnterResult::Entered);
    EXPECT_EQ(g.ScenePicture, QStringLiteral("\\Data\\Maps\\pine\\Loc1\\scene.jpg"));
}

TEST_F(SceneInput, TheCastLandsOneToAlcoholPixelsOffTheClickOnBothAxes) {
    struct Case { int alcohol; std::vector<double> draws; int dx, dy; };
    const std::vector<Case> cases{
        {0, {0.0, 0.5, 0.5}, -1, -1},     // s = 1: up-left by one pixel
        {0, {0.7, 0.5, 0.5}, +1, +1},     // s = 2: down-right by one pixel
        {50, {0.9, 0.5, 0.2}, +11, +26},  // a = Int(0.5 x 50) + 1 down, b = Int(0.2 x 50) + 1 right
        {50, {0.1, 0.99, 0.0}, -1, -50},
    };
    for (const auto& c : cases) {
        SetUp();
        auto& g = sw::gs();
        const int r = enterWithRod(2);
        g.Alcohol = c.alcohol;
        g.FpsEnabled = false;
        script(c.draws);
        SceneLogic::WaterMouseDown(300.4, 250.6);
        EXPECT_EQ(rod(r).SpToX, 300 + c.dx) << c.alcohol;
        EXPECT_EQ(rod(r).SpToY, 251 + c.dy) << c.alcohol;
        EXPECT_EQ(rod(r).SpAnimType, RodAnimation::Cast);
        EXPECT_TRUE(rod(r).SpeenReset);
        EXPECT_TRUE(g.FpsEnabled);
        EXPECT_TRUE(g.UkazatelVisible);
        EXPECT_EQ(g.UkazatelLeft, g.SpeenPic[2].Left - 3);
        TearDown();
    }
}

TEST_F(SceneInput, ClicksOnTheWaterThatCastNothing) {
    auto& g = sw::gs();
    // No active rod: a ripple of 1000 ms at the click point.
    ASSERT_EQ(BaseMap::EnterLocation(1), BaseMap::EnterResult::Entered);
    SceneLogic::WaterMouseDown(120.5, 200.0);
    EXPECT_TRUE(g.TimerWolOn);
    EXPECT_EQ(g.RippleDuration, 1000);
    EXPECT_EQ(g.RippleRings[0].Left, 120);

    const int r = enterWithRod(1);
    rod(r).SpProfit = 0;
    SceneLogic::WaterMouseDown(300, 300);
    EXPECT_EQ(ui_->statusLines.last(), QStringLiteral("T137"));
    rod(r).SpProfit = 5001;
    rod(r).SpeenBroken = true;
    SceneLogic::WaterMouseDown(300, 300);
    EXPECT_EQ(ui_->statusLines.last(), QStringLiteral("T91"));
    // A snagged lure leaves the rod broken and without bait: the break is what is said.
    rod(r).SpProfit = 0;
    SceneLogic::WaterMouseDown(300, 300);
    EXPECT_EQ(ui_->statusLines.last(), QStringLiteral("T91"));
    rod(r).SpProfit = 5001;
    rod(r).SpeenBroken = false;

    // A fish on: no cast, but the main tick starts and the pointer shows.
    rod(r).FishInHOOK = true;
    g.FpsEnabled = false;
    g.UkazatelVisible = false;
    SceneLogic::WaterMouseDown(300, 300);
    EXPECT_EQ(rod(r).SpAnimType, RodAnimation::None);
    EXPECT_TRUE(g.FpsEnabled);
    EXPECT_TRUE(g.UkazatelVisible);

    // Marker mode: the click only ends the mode.
    rod(r).FishInHOOK = false;
    g.MarkerMode = true;
    SceneLogic::WaterMouseDown(300, 300);
    EXPECT_FALSE(g.MarkerMode);
    EXPECT_EQ(rod(r).SpAnimType, RodAnimation::None);
}

TEST_F(SceneInput, RetrieveAndPullUpRunFromKeyDownToKeyUp) {
    auto& g = sw::gs();
    const int r = enterWithRod(1);
    SceneLogic::KeyDown(71);
    EXPECT_TRUE(rod(r).SpProvodkaEnabled);
    EXPECT_EQ(rod(r).SpAnimType, RodAnimation::Retrieve);
    EXPECT_EQ(rod(r).SpPoplHeight, 13);
    SceneLogic::KeyUp(71);
    EXPECT_FALSE(rod(r).SpProvodkaEnabled);
    EXPECT_FALSE(rod(r).SpAnimEnabled);

    // A nibble stops the retrieve of a float rig; a lure is retrieved all the same.
    rod(r).SpKlevEnabled = true;
    SceneLogic::KeyDown(71);
    EXPECT_FALSE(rod(r).SpProvodkaEnabled);
    rod(r).Gruzilo = QStringLiteral("blesna");
    SceneLogic::KeyDown(71);
    EXPECT_TRUE(rod(r).SpProvodkaEnabled);
    SceneLogic::KeyUp(71);
    rod(r).SpKlevEnabled = false;
    rod(r).SpeenBroken = true;
    SceneLogic::KeyDown(71);
    EXPECT_FALSE(rod(r).SpProvodkaEnabled);
    rod(r).SpeenBroken = false;

    SceneLogic::KeyDown(72);
    EXPECT_TRUE(rod(r).SpPodtyazhkaEnabled);
    EXPECT_EQ(g.SpeenPic[1].Top, sw::SceneModel::RodNormalTop + 20);
    SceneLogic::KeyUp(72);
    EXPECT_FALSE(rod(r).SpPodtyazhkaEnabled);
    EXPECT_EQ(g.SpeenPic[1].Top, sw::SceneModel::RodNormalTop);

    // No active rod, or the chat line open: the keys rest.
    g.ChatLineOpen = true;
    SceneLogic::KeyDown(71);
    EXPECT_FALSE(rod(r).SpProvodkaEnabled);
    g.ChatLineOpen = false;
    g.CurSpin = 0;
    SceneLogic::KeyDown(71);
    EXPECT_FALSE(rod(r).SpProvodkaEnabled);
}

TEST_F(SceneInput, TheLandingNetReachesOutAndComesBack) {
    auto& g = sw::gs();
    const int r = enterWithRod(1);
    SceneLogic::KeyDown(70);
    EXPECT_EQ(ui_->statusLines.last(), QStringLiteral("T90"));
    EXPECT_FALSE(g.LandingNetOn);

    g.HasLandingNet = true;
    rod(r).FishInHOOK = true;
    g.Popl[1].Left = 222;
    SceneLogic::KeyDown(70);
    EXPECT_TRUE(g.LandingNetOn);
    EXPECT_EQ(g.LandingNetAt, 222);
    EXPECT_EQ(g.LandingNetStep, 0);
    // Eleven steps, 80 ms apart, then the net is back and its timer stopped.
    sw::Scheduler net({sw::timerNamed(SceneLogic::Timers(), u"landingNet")});
    for (int step = 1; step <= 11; ++step) {
        EXPECT_TRUE(net.Advance(79).isEmpty()) << step;
        EXPECT_EQ(net.Advance(1).size(), 1) << step;
        EXPECT_EQ(g.LandingNetStep, step);
    }
    EXPECT_FALSE(g.LandingNetOn);
    EXPECT_TRUE(net.Advance(1000).isEmpty());
    EXPECT_EQ(g.LandingNetAt, 222);  // the net does not follow the float

    rod(r).FishInHOOK = false;
    SceneLogic::KeyDown(70);
    EXPECT_FALSE(g.LandingNetAt.has_value()) << "without a fish the net dips beside the bar";
}

TEST_F(SceneInput, TheNetLandsAFishOfTheBankRowAtItsFarthestReach) {
    auto& g = sw::gs();
    const int r = enterWithRod(1);
    g.HasLandingNet = true;
    auto& fish = g.HookedFishSlots[1];
    fish.Weight = 4200;
    fish.WeightCode = GameFunc::WeightCodeOf(4200);
    fish.WeightCheck = GameFunc::WeightCheckOf(4200);
    fish.Name = QStringLiteral("Окунь");
    rod(r).SpeenReset = true;
    for (int row : {2, 1}) {
        rod(r).FishInHOOK = true;
        rod(r).SpCurSecY = row;
        SceneLogic::KeyDown(70);
        for (int step = 1; step <= 5; ++step) SceneLogic::LandingNetTick();
        EXPECT_EQ(g.UlovCount, 0) << row;
        SceneLogic::LandingNetTick();
        EXPECT_EQ(g.UlovCount, row == 1 ? 1 : 0) << row;
        EXPECT_EQ(rod(r).FishInHOOK, row != 1) << row;
        for (int step = 7; step <= 11; ++step) SceneLogic::LandingNetTick();
    }
    EXPECT_EQ(g.UlovFish[1].Weight, 4200);
}

TEST_F(SceneInput, CharacterKeysInBothLayouts) {
    auto& g = sw::gs();
    const int r = enterWithRod(1);

    // "q" and "й" open the chat line; "Q" is no key of the screen.
    for (int c : {113, 233}) {
        g.ChatLineOpen = false;
        g.ChatLineText = QStringLiteral("old");
        SceneLogic::KeyPress(c);
        EXPECT_TRUE(g.ChatLineOpen) << c;
        EXPECT_TRUE(g.ChatLineText.isEmpty());
    }
    // While the line is open the other keys rest; Enter closes it and, offline, sends nothing.
    g.ChatLineText = QStringLiteral("привет");
    SceneLogic::KeyPress(101);
    EXPECT_TRUE(ui_->dialogs.empty());
    SceneLogic::KeyPress(13);
    EXPECT_FALSE(g.ChatLineOpen);
    EXPECT_TRUE(g.OnlineConsole[1].isEmpty());
    g.ChatLineOpen = false;
    SceneLogic::KeyPress(81);
    EXPECT_FALSE(g.ChatLineOpen);

    struct Case { int code; int text; };
    // Blast without a charge, shovel without a shovel, echo sounder and groundbait without a choice.
    for (const Case c : {Case{98, 304}, Case{232, 304}, Case{99, 320}, Case{241, 320}, Case{101, 143},
                         Case{243, 143}, Case{111, 133}, Case{249, 133}}) {
        ui_->dialogs.clear();
        SceneLogic::KeyPress(c.code);
        ASSERT_EQ(ui_->dialogs.size(), 1u) << c.code;
        EXPECT_EQ(ui_->dialogs[0].title, QStringLiteral("T75"));
        EXPECT_EQ(ui_->dialogs[0].text, QStringLiteral("T%1").arg(c.text)) << c.code;
    }

    // The blast is refused while a rod stands in a slot; without rods it sounds from the
    // program folder.
    g.HasExplosive = true;
    ui_->dialogs.clear();
    SceneLogic::KeyPress(98);
    ASSERT_EQ(ui_->dialogs.size(), 1u);
    EXPECT_EQ(ui_->dialogs[0].text, QStringLiteral("T303"));
    SceneLogic::SlotDblClick(1);
    SceneLogic::KeyPress(232);
    ASSERT_FALSE(ui_->sounds.isEmpty());
    EXPECT_TRUE(ui_->sounds.last().startsWith(folder.path())) << ui_->sounds.last().toStdString();
    EXPECT_TRUE(ui_->sounds.last().endsWith(QStringLiteral("/boom.wav"), Qt::CaseInsensitive));
    putInSlot(r, 1);

    // The strike: Enter on the active rod.
    SceneLogic::KeyPress(13);
    EXPECT_EQ(rod(r).SpAnimType, RodAnimation::Strike);
    EXPECT_TRUE(rod(r).SpAnimBlock);

    // Groundbait: a ball under the active rod's float.
    rod(r).SpAnimBlock = false;
    rod(r).SpPoplX = 260;
    g.PrikormkaMixes.push_back({QStringLiteral("none"), QStringLiteral("mix"), QStringLiteral("oves"),
                                QStringLiteral("none"), 10});
    g.PrikormkaMixCount = 1;
    g.CurPrikormkaMix = 1;
    SceneLogic::KeyPress(249);
    EXPECT_TRUE(g.BallVisible);
    EXPECT_EQ(g.BallLeft, 260);
}

TEST_F(SceneInput, DigitKeysChooseShownSlotsOnly) {
    auto& g = sw::gs();
    ASSERT_EQ(BaseMap::EnterLocation(1), BaseMap::EnterResult::Entered);
    const int a = addRod();
    const int b = addRod();
    putInSlot(a, 1);
    putInSlot(b, 3);
    rod(b).GlubinaNasadki = 140;
    g.Alcohol = 90;  // a digit key never applies the drunk pick
    g.DeathForEnabled[3] = true;
    SceneLogic::KeyPress('3');
    EXPECT_EQ(g.CurSpin, b);
    EXPECT_FALSE(g.DeathForEnabled[3]);
    EXPECT_EQ(g.UkazatelLeft, g.SpeenPic[3].Left - 3);
    EXPECT_EQ(ui_->statusLines.last(), QStringLiteral("rod2 2"));
    EXPECT_EQ(g.EchoDepthText, QStringLiteral("140 sm"));
    SceneLogic::KeyPress('2');
    EXPECT_EQ(g.CurSpin, b);
}

TEST_F(SceneInput, TheDrunkSlotPick) {
    struct Case { int alcohol; std::vector<double> draws; int clicked, chosen; };
    const std::vector<Case> cases{
        {39, {0.0, 0.99}, 1, 1},   // below 40 no pick
        {80, {0.0, 0.99}, 1, 3},   // v = 1, s = 3 shown
        {80, {0.0, 0.4}, 1, 2},    // s = 2 is empty: the clicked slot stays
        {40, {0.5, 0.99}, 1, 1},   // v = Int(6 x 0.5) + 1 = 4: no pick
    };
    for (const auto& c : cases) {
        SetUp();
        auto& g = sw::gs();
        ASSERT_EQ(BaseMap::EnterLocation(1), BaseMap::EnterResult::Entered);
        const int a = addRod();
        const int b = addRod();
        putInSlot(a, 1);
        putInSlot(b, 3);
        g.Alcohol = c.alcohol;
        g.DeathForEnabled[1] = true;
        g.DeathForEnabled[3] = true;
        script(c.draws);
        SceneLogic::SlotClick(c.clicked);
        const int expected = c.chosen == 3 ? b : (c.chosen == 1 ? a : a);
        EXPECT_EQ(g.CurSpin, expected) << c.alcohol;
        // Only the loss timer of the slot really chosen stops.
        const int stopped = c.chosen == 3 ? 3 : 1;
        EXPECT_FALSE(g.DeathForEnabled[static_cast<std::size_t>(stopped)]);
        EXPECT_TRUE(g.DeathForEnabled[static_cast<std::size_t>(stopped == 3 ? 1 : 3)]);
        TearDown();
    }
}

TEST_F(SceneInput, DoubleClickTakesACalmRodOutOfTheWater) {
    auto& g = sw::gs();
    const int r = enterWithRod(2);
    rod(r).SpKlevEnabled = true;
    SceneLogic::SlotDblClick(2);
    EXPECT_TRUE(g.SpeenPic[2].Visible);
    rod(r).SpKlevEnabled = false;
    SceneLogic::SlotDblClick(2);
    EXPECT_FALSE(rod(r).SpInWater);
    EXPECT_EQ(g.SpeenPic[2].Tag, 0);
    EXPECT_FALSE(g.SpeenPic[2].Visible);
    EXPECT_FALSE(g.Popl[2].Visible);
    EXPECT_EQ(rod(r).SpScenePicIndex, 0);
    EXPECT_EQ(g.SpinsInWater, 0);
    EXPECT_FALSE(g.UkazatelVisible);
    EXPECT_EQ(g.CurSpin, r);
    SceneLogic::SlotDblClick(2);  // an empty slot counts nothing
    EXPECT_EQ(g.SpinsInWater, 0);
    // The rod is out of the water: its cast click makes a ripple.
    SceneLogic::WaterMouseDown(200, 300);
    EXPECT_TRUE(g.TimerWolOn);
    EXPECT_EQ(rod(r).SpAnimType, RodAnimation::None);
}

TEST_F(SceneInput, EchoSounderLayoutsAndSwitchingOff) {
    struct Case { QString kind; sw::EchoLayout layout; bool profile, sweep; };
    const std::vector<Case> cases{
        {"depth scan", sw::EchoLayout::DepthScan, false, false},
        {"waterscan", sw::EchoLayout::Waterscan, true, false},
        {"fishfinder", sw::EchoLayout::Fishfinder, true, true},
        {"no such device", sw::EchoLayout::None, false, false},
    };
    for (const auto& c : cases) {
        SetUp();
        auto& g = sw::gs();
        enterWithRod(1);
        g.EchoSounders = {QString(), c.kind};
        g.EchoSounderCount = 1;
        g.CurEchoSounder = 1;
        const int version = g.ProfileVersion;
        SceneLogic::KeyPress(101);
        EXPECT_EQ(g.EchoSounderShown, c.layout != sw::EchoLayout::None) << c.kind.toStdString();
        EXPECT_EQ(g.EchoSounderLayout, c.layout) << c.kind.toStdString();
        EXPECT_EQ(g.ProfileVersion > version, c.profile) << c.kind.toStdString();
        EXPECT_EQ(SceneLogic::FishfinderSweeping(), c.sweep) << c.kind.toStdString();
        g.FishMarkShown = c.sweep;
        SceneLogic::KeyPress(243);
        EXPECT_FALSE(g.EchoSounderShown || SceneLogic::FishfinderSweeping() || g.FishMarkShown);
        EXPECT_EQ(g.EchoSounderLayout, sw::EchoLayout::None);
        TearDown();
    }
}

TEST_F(SceneInput, LeavingEndsTheFishingAndStopsTheLossTimers) {
    auto& g = sw::gs();
    const int r = enterWithRod(3);
    rod(r).FishInHOOK = true;
    g.DeathForEnabled[3] = true;
    g.Cons[1] = QStringLiteral("x");
    EXPECT_TRUE(SceneLogic::LeaveLocation());
    EXPECT_EQ(played(QStringLiteral("/clback.wav")), 1);
    EXPECT_FALSE(g.AtLocation);
    EXPECT_FALSE(rod(r).SpInWater);
    EXPECT_FALSE(rod(r).FishInHOOK);
    EXPECT_FALSE(g.DeathForEnabled[3]);
    EXPECT_FALSE(g.SoundTimerEnabled);
    EXPECT_EQ(g.CurSpin, 0);
    EXPECT_TRUE(g.Cons[1].isEmpty());
    EXPECT_EQ(g.UlovCount, 0);
}

TEST_F(SceneInput, TheOnlineConsoleKeepsSevenLinesNewestFirst) {
    auto& g = sw::gs();
    for (int i = 1; i <= 8; ++i) SceneLogic::PrintMultiConsole(QStringLiteral("line%1").arg(i), QString::number(i));
    EXPECT_EQ(g.OnlineConsole[1], QStringLiteral("line8"));
    EXPECT_EQ(g.OnlineConsoleColour[1], QStringLiteral("8"));
    EXPECT_EQ(g.OnlineConsole[7], QStringLiteral("line2"));
    EXPECT_EQ(g.OnlineConsoleColour[7], QStringLiteral("2"));
}

TEST_F(SceneInput, RodSetupNeedsAnActiveRod) {
    EXPECT_FALSE(SceneLogic::RodSetupAllowed());
    ASSERT_EQ(ui_->dialogs.size(), 1u);
    EXPECT_EQ(ui_->dialogs[0].text, QStringLiteral("T283"));
    enterWithRod(1);
    EXPECT_TRUE(SceneLogic::RodSetupAllowed());
}

}  // namespace
