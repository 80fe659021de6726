// The fishing screen's rules without a window: entering and leaving a location, the cast
// click, the keys, the rod slots, the landing net and the echo sounder.
#include "SceneFixture.h"

#include "fishing/SceneInput.h"
#include "fishing/SceneTimers.h"
#include "records/HookedFish.h"
#include "state/BiteState.h"
#include "state/EchoState.h"
#include "state/GroundbaitState.h"
#include "state/KeepnetState.h"
#include "state/MapState.h"
#include "state/PlayerState.h"
#include "state/ProvisionsState.h"
#include "state/SceneControlState.h"
#include "state/SceneModelState.h"
#include "state/TackleState.h"
#include "travel/BaseMap.h"
#include "world/LocationView.h"

using namespace scene_test;

namespace {

using SceneInput = SceneTest;

// Enters location 1 and puts a float rod into slot `slot`; the rod is active.
int enterWithRod(int slot = 1, const QString& type = QStringLiteral("profit")) {
    // Uses EXPECT rather than ASSERT because gtest's ASSERT macros return from the function and so
    // only fit functions returning void.
    EXPECT_EQ(BaseMap::EnterLocation(1), BaseMap::EnterResult::Entered);
    // The fixture's helpers are static, so this free function can call them through SceneTest.
    const int r = SceneTest::addRod(type);
    SceneTest::putInSlot(r, slot);
    SceneLogic::SelectSlot(slot);
    return r;
}

TEST_F(SceneInput, EnteringALocationTakesEveryRodOutAndStartsTheSession) {
    auto& tackle = sw::tackleState();
    auto& scene = sw::sceneModel();
    auto& groundbait = sw::groundbaitState();
    auto& player = sw::playerState();
    auto& map = sw::mapState();
    auto& sceneControl = sw::sceneControlState();
    const int a = addRod();
    putInSlot(a, 2);
    tackle.CurSpin = a;
    scene.BaitPickerOpen = true;
    scene.DeathForEnabled[2] = true;
    groundbait.PrikormkaGrid[3][4].Osnova = QStringLiteral("oves");
    sw::setMoney(1500);

    // Before this call a rod sits in slot 2 and is active, and the bait picker, a loss timer and
    // one groundbait cell are set; entering location 2 must clear every one of these.
    ASSERT_EQ(BaseMap::EnterLocation(2), BaseMap::EnterResult::Entered);
    EXPECT_EQ(map.LocationIndex, 2);
    EXPECT_FALSE(rod(a).SpInWater);
    // Each of slots 1 to 3 is emptied: its tag, rod picture, float, trail and loss timer.
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(scene.SpeenPic[n].Tag, 0);
        EXPECT_FALSE(scene.SpeenPic[n].Visible);
        EXPECT_FALSE(scene.Popl[n].Visible);
        EXPECT_FALSE(scene.Sled[n].Visible);
        EXPECT_FALSE(scene.DeathForEnabled[n]);
    }
    EXPECT_EQ(tackle.SpinsInWater, 0);
    EXPECT_EQ(tackle.CurSpin, 0);
    EXPECT_FALSE(scene.UkazatelVisible);
    EXPECT_FALSE(scene.BaitPickerOpen);
    EXPECT_TRUE(groundbait.PrikormkaGrid[3][4].Osnova.isEmpty());
    // The session's timers and the at-location flag are all turned on by the entry.
    EXPECT_TRUE(scene.FpsEnabled && scene.SoundTimerEnabled && scene.TimerAiEnabled && player.AtLocation);
    // The picture path is kept with backslashes; at hour 12 it is the day picture.
    EXPECT_EQ(sceneControl.ScenePicture, QStringLiteral("\\Data\\Maps\\pine\\Loc2\\Scene.jpg"));
    // The satiety shown is taken from the player's 70 at entry.
    EXPECT_EQ(sceneControl.SatietyShown, 70);
}

// The clock's hint is made when it shows: the weekday and the money as they are then.
TEST_F(SceneInput, TheClockHintShowsTheWeekdayAndTheMoneyAsTheyAre) {
    auto& player = sw::playerState();
    const struct {
        const char* weekday;
        double money;
        const char* hint;
    } cases[] = {
        {"Среда", 1500, " Среда - Деньги:1500 "},
        {"Воскресенье", 1234567, " Воскресенье - Деньги:1234567 "},
        {"Воскресенье", 150.5, " Воскресенье - Деньги:150,5 "},
    };
    // The hint is built on each call, so every change of weekday or money shows at once; 150.5 is
    // written with a comma.
    for (const auto& c : cases) {
        player.WeekDayName = QString::fromUtf8(c.weekday);
        sw::setMoney(c.money);
        EXPECT_EQ(BaseMap::ClockToolTip(), QString::fromUtf8(c.hint)) << c.hint;
    }
}

TEST_F(SceneInput, ALocationThatCannotBeReadIsNotEntered) {
    auto& player = sw::playerState();
    auto& map = sw::mapState();
    ASSERT_EQ(BaseMap::EnterLocation(1), BaseMap::EnterResult::Entered);
    // Location 2's config is removed after a first entry, so the next entry fails when reading it.
    QFile::remove(folder.abs(QStringLiteral("Data/Maps/pine/Loc2/Loc.cfg")));
    // AtLocation is cleared first so the check shows that the failed entry does not set it;
    // LocationIndex keeps the 1 from the earlier entry.
    player.AtLocation = false;
    QString error;
    EXPECT_EQ(BaseMap::EnterLocation(2, &error), BaseMap::EnterResult::NotLoaded);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(map.LocationIndex, 1);
    EXPECT_FALSE(player.AtLocation);
}

TEST_F(SceneInput, TheLocationPictureFollowsTheHourAndKeepsTheDayPictureWhenNoDarkerOneExists) {
    auto& player = sw::playerState();
    auto& sceneControl = sw::sceneControlState();
    struct Case { int hour; const char* file; };
    // Hours 21 to 23 darken step by step to Scene4, hours 0 to 3 use Scene5, hours 4 to 6 lighten
    // back, and hours 7 to 20 use the day picture.
    const std::vector<Case> cases{{21, "Scene2.jpg"}, {22, "Scene3.jpg"}, {23, "Scene4.jpg"}, {0, "Scene5.jpg"},
                                  {3, "Scene5.jpg"},  {4, "Scene4.jpg"},  {5, "Scene3.jpg"},  {6, "Scene2.jpg"},
                                  {7, "Scene.jpg"},   {20, "Scene.jpg"}};
    for (const auto& c : cases) EXPECT_EQ(GameFunc::LocationPictureForHour(c.hour), QLatin1String(c.file)) << c.hour;

    // Only Scene5 exists for location 1, so hour 1 finds it. Hour 21 asks for Scene2, finds
    // nothing, and keeps the day picture that writeWorld wrote.
    writePicture(folder, QStringLiteral("Data/Maps/pine/Loc1/Scene5.jpg"), 641, 545, qRgb(5, 5, 20));
    player.GameHour = 1;
    ASSERT_EQ(BaseMap::EnterLocation(1), BaseMap::EnterResult::Entered);
    EXPECT_EQ(sceneControl.ScenePicture, QStringLiteral("\\Data\\Maps\\pine\\Loc1\\Scene5.jpg"));
    player.GameHour = 21;  // Scene2.jpg was never made
    ASSERT_EQ(BaseMap::EnterLocation(1), BaseMap::EnterResult::Entered);
    EXPECT_EQ(sceneControl.ScenePicture, QStringLiteral("\\Data\\Maps\\pine\\Loc1\\scene.jpg"));
}

TEST_F(SceneInput, TheCastLandsOneToAlcoholPixelsOffTheClickOnBothAxes) {
    struct Case { int alcohol; std::vector<double> draws; int dx, dy; };
    // The draws are the sign draw s, then a for the vertical and b for the horizontal offset. With
    // alcohol 0 each offset is Int(x x 0) + 1 = 1. In the last case s = 1 points up-left, a =
    // Int(0.99 x 50) + 1 = 50 and b = Int(0.0 x 50) + 1 = 1.
    const std::vector<Case> cases{
        {0, {0.0, 0.5, 0.5}, -1, -1},     // s = 1: up-left by one pixel
        {0, {0.7, 0.5, 0.5}, +1, +1},     // s = 2: down-right by one pixel
        {50, {0.9, 0.5, 0.2}, +11, +26},  // a = Int(0.5 x 50) + 1 down, b = Int(0.2 x 50) + 1 right
        {50, {0.1, 0.99, 0.0}, -1, -50},
    };
    for (const auto& c : cases) {
        // Each case resets the whole state with SetUp and ends with TearDown, so no rod, draw or
        // flag carries over.
        SetUp();
        auto& player = sw::playerState();
        auto& scene = sw::sceneModel();
        const int r = enterWithRod(2);
        player.Alcohol = c.alcohol;
        // FpsEnabled is cleared beforehand so the check shows that the cast turns the main tick
        // back on.
        scene.FpsEnabled = false;
        script(c.draws);
        // The click point 300.4, 250.6 becomes 300, 251 before the offsets are added.
        SceneLogic::WaterMouseDown(300.4, 250.6);
        EXPECT_EQ(rod(r).SpToX, 300 + c.dx) << c.alcohol;
        EXPECT_EQ(rod(r).SpToY, 251 + c.dy) << c.alcohol;
        EXPECT_EQ(rod(r).SpAnimType, RodAnimation::Cast);
        EXPECT_TRUE(rod(r).SpeenReset);
        EXPECT_TRUE(scene.FpsEnabled);
        EXPECT_TRUE(scene.UkazatelVisible);
        // The pointer sits 3 px left of the slot's rod picture.
        EXPECT_EQ(scene.UkazatelLeft, scene.SpeenPic[2].Left - 3);
        TearDown();
    }
}

TEST_F(SceneInput, ClicksOnTheWaterThatCastNothing) {
    auto& groundbait = sw::groundbaitState();
    auto& scene = sw::sceneModel();
    auto& sceneControl = sw::sceneControlState();
    // No active rod: a ripple of 1000 ms at the click point.
    ASSERT_EQ(BaseMap::EnterLocation(1), BaseMap::EnterResult::Entered);
    SceneLogic::WaterMouseDown(120.5, 200.0);
    EXPECT_TRUE(groundbait.TimerWolOn);
    EXPECT_EQ(groundbait.RippleDuration, 1000);
    // The ring's Left is 120 for the click at x = 120.5.
    EXPECT_EQ(groundbait.RippleRings[0].Left, 120);

    const int r = enterWithRod(1);
    // SpProfit 0 gives T137. SpProfit 5001 on a broken rod gives T91.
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
    // Bait is restored and the rod is unbroken again, so only the hooked fish decides the next
    // click.
    rod(r).SpeenBroken = false;

    // A fish on: no cast, but the main tick starts and the pointer shows.
    rod(r).FishInHOOK = true;
    scene.FpsEnabled = false;
    scene.UkazatelVisible = false;
    SceneLogic::WaterMouseDown(300, 300);
    EXPECT_EQ(rod(r).SpAnimType, RodAnimation::None);
    EXPECT_TRUE(scene.FpsEnabled);
    EXPECT_TRUE(scene.UkazatelVisible);

    // Marker mode: the click only ends the mode.
    rod(r).FishInHOOK = false;
    sceneControl.MarkerMode = true;
    SceneLogic::WaterMouseDown(300, 300);
    EXPECT_FALSE(sceneControl.MarkerMode);
    EXPECT_EQ(rod(r).SpAnimType, RodAnimation::None);
}

TEST_F(SceneInput, RetrieveAndPullUpRunFromKeyDownToKeyUp) {
    auto& scene = sw::sceneModel();
    auto& sceneControl = sw::sceneControlState();
    auto& tackle = sw::tackleState();
    const int r = enterWithRod(1);
    // Key 71 starts the retrieve animation and sets the float height to 13. Releasing the key
    // stops both the retrieve and the animation.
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
    // With Gruzilo "blesna" the same nibble no longer blocks the retrieve.
    rod(r).Gruzilo = QStringLiteral("blesna");
    SceneLogic::KeyDown(71);
    EXPECT_TRUE(rod(r).SpProvodkaEnabled);
    SceneLogic::KeyUp(71);
    rod(r).SpKlevEnabled = false;
    // A broken rod is not retrieved either.
    rod(r).SpeenBroken = true;
    SceneLogic::KeyDown(71);
    EXPECT_FALSE(rod(r).SpProvodkaEnabled);
    rod(r).SpeenBroken = false;

    // Key 72 holds the pull-up: the rod picture sits 20 px below RodNormalTop while the key is
    // down and returns on key up.
    SceneLogic::KeyDown(72);
    EXPECT_TRUE(rod(r).SpPodtyazhkaEnabled);
    EXPECT_EQ(scene.SpeenPic[1].Top, sw::SceneModel::RodNormalTop + 20);
    SceneLogic::KeyUp(72);
    EXPECT_FALSE(rod(r).SpPodtyazhkaEnabled);
    EXPECT_EQ(scene.SpeenPic[1].Top, sw::SceneModel::RodNormalTop);

    // No active rod, or the chat line open: the keys rest.
    sceneControl.ChatLineOpen = true;
    SceneLogic::KeyDown(71);
    EXPECT_FALSE(rod(r).SpProvodkaEnabled);
    sceneControl.ChatLineOpen = false;
    // CurSpin 0 leaves no rod active, so key 71 again does nothing.
    tackle.CurSpin = 0;
    SceneLogic::KeyDown(71);
    EXPECT_FALSE(rod(r).SpProvodkaEnabled);
}

TEST_F(SceneInput, TheLandingNetReachesOutAndComesBack) {
    auto& sceneControl = sw::sceneControlState();
    auto& tackle = sw::tackleState();
    auto& scene = sw::sceneModel();
    const int r = enterWithRod(1);
    // Without a landing net the key only prints T90, and the net stays off.
    SceneLogic::KeyDown(70);
    EXPECT_EQ(ui_->statusLines.last(), QStringLiteral("T90"));
    EXPECT_FALSE(sceneControl.LandingNetOn);

    tackle.HasLandingNet = true;
    rod(r).FishInHOOK = true;
    // The net aims at the Left of the active rod's float, 222, and starts at step 0.
    scene.Popl[1].Left = 222;
    SceneLogic::KeyDown(70);
    EXPECT_TRUE(sceneControl.LandingNetOn);
    EXPECT_EQ(sceneControl.LandingNetAt, 222);
    EXPECT_EQ(sceneControl.LandingNetStep, 0);
    // Eleven steps, 80 ms apart, then the net is back and its timer stopped.
    sw::Scheduler net({sw::timerNamed(SceneLogic::Timers(), u"landingNet")});
    for (int step = 1; step <= 11; ++step) {
        EXPECT_TRUE(net.Advance(79).isEmpty()) << step;
        EXPECT_EQ(net.Advance(1).size(), 1) << step;
        EXPECT_EQ(sceneControl.LandingNetStep, step);
    }
    EXPECT_FALSE(sceneControl.LandingNetOn);
    EXPECT_TRUE(net.Advance(1000).isEmpty());
    EXPECT_EQ(sceneControl.LandingNetAt, 222);  // the net does not follow the float

    rod(r).FishInHOOK = false;
    SceneLogic::KeyDown(70);
    EXPECT_FALSE(sceneControl.LandingNetAt.has_value()) << "without a fish the net dips beside the bar";
}

TEST_F(SceneInput, TheNetLandsAFishOfTheBankRowAtItsFarthestReach) {
    auto& tackle = sw::tackleState();
    auto& bite = sw::biteState();
    auto& keepnet = sw::keepnetState();
    const int r = enterWithRod(1);
    tackle.HasLandingNet = true;
    auto& fish = bite.HookedFishSlots[1];
    // The weight is stored with both its code and its check, so the landed fish passes the check
    // values and can reach the keepnet.
    fish.Weight = 4200;
    fish.WeightCode = GameFunc::WeightCodeOf(4200);
    fish.WeightCheck = GameFunc::WeightCheckOf(4200);
    fish.Name = QStringLiteral("Окунь");
    rod(r).SpeenReset = true;
    // Row 2 runs first and must not land the fish; row 1 then lands it. Each run goes through all
    // 11 ticks, so the net is back before the next key press.
    for (int row : {2, 1}) {
        rod(r).FishInHOOK = true;
        rod(r).SpCurSecY = row;
        SceneLogic::KeyDown(70);
        // Steps 1 to 5 are the way out, and nothing is landed during them.
        for (int step = 1; step <= 5; ++step) SceneLogic::LandingNetTick();
        EXPECT_EQ(keepnet.UlovCount, 0) << row;
        // Step 6 is the farthest reach. Only a fish whose SpCurSecY is 1 is taken into the keepnet
        // and unhooked.
        SceneLogic::LandingNetTick();
        EXPECT_EQ(keepnet.UlovCount, row == 1 ? 1 : 0) << row;
        EXPECT_EQ(rod(r).FishInHOOK, row != 1) << row;
        // Steps 7 to 11 bring the net back.
        for (int step = 7; step <= 11; ++step) SceneLogic::LandingNetTick();
    }
    // The keepnet holds the fish with its weight of 4200 g.
    EXPECT_EQ(keepnet.UlovFish[1].Weight, 4200);
}

TEST_F(SceneInput, CharacterKeysInBothLayouts) {
    auto& sceneControl = sw::sceneControlState();
    auto& provisions = sw::provisionsState();
    auto& groundbait = sw::groundbaitState();
    const int r = enterWithRod(1);

    // "q" and "й" open the chat line; "Q" is no key of the screen.
    for (int c : {113, 233}) {
        sceneControl.ChatLineOpen = false;
        // Opening the line also clears any text left in it.
        sceneControl.ChatLineText = QStringLiteral("old");
        SceneLogic::KeyPress(c);
        EXPECT_TRUE(sceneControl.ChatLineOpen) << c;
        EXPECT_TRUE(sceneControl.ChatLineText.isEmpty());
    }
    // While the line is open the other keys rest; Enter closes it and, offline, sends nothing.
    sceneControl.ChatLineText = QStringLiteral("привет");
    // 101 would open the echo sounder's dialog, but no dialog appears while the line is open.
    SceneLogic::KeyPress(101);
    EXPECT_TRUE(ui_->dialogs.empty());
    SceneLogic::KeyPress(13);
    EXPECT_FALSE(sceneControl.ChatLineOpen);
    // OnlineConsole[1] stays empty, so nothing was written to the console offline.
    EXPECT_TRUE(sceneControl.OnlineConsole[1].isEmpty());
    sceneControl.ChatLineOpen = false;
    SceneLogic::KeyPress(81);
    EXPECT_FALSE(sceneControl.ChatLineOpen);

    struct Case { int code; int text; };
    // Blast without a charge, shovel without a shovel, echo sounder and groundbait without a choice.
    for (const Case c : {Case{98, 304}, Case{232, 304}, Case{99, 320}, Case{241, 320}, Case{101, 143},
                         Case{243, 143}, Case{111, 133}, Case{249, 133}}) {
        ui_->dialogs.clear();
        // The codes come in pairs, one per layout. Each code raises exactly one dialog titled T75,
        // with the text shared by its pair.
        SceneLogic::KeyPress(c.code);
        ASSERT_EQ(ui_->dialogs.size(), 1u) << c.code;
        EXPECT_EQ(ui_->dialogs[0].title, QStringLiteral("T75"));
        EXPECT_EQ(ui_->dialogs[0].text, QStringLiteral("T%1").arg(c.text)) << c.code;
    }

    // The blast is refused while a rod stands in a slot; without rods it sounds from the
    // program folder.
    provisions.HasExplosive = true;
    ui_->dialogs.clear();
    // The charge is there now, but the rod in slot 1 still refuses the blast with T303.
    SceneLogic::KeyPress(98);
    ASSERT_EQ(ui_->dialogs.size(), 1u);
    EXPECT_EQ(ui_->dialogs[0].text, QStringLiteral("T303"));
    // The double click takes the calm rod out, so the other layout's blast code then plays
    // boom.wav from the program folder.
    SceneLogic::SlotDblClick(1);
    SceneLogic::KeyPress(232);
    ASSERT_FALSE(ui_->sounds.isEmpty());
    EXPECT_TRUE(ui_->sounds.last().startsWith(folder.path())) << ui_->sounds.last().toStdString();
    EXPECT_TRUE(ui_->sounds.last().endsWith(QStringLiteral("/boom.wav"), Qt::CaseInsensitive));
    // The rod goes back into slot 1 for the strike and groundbait checks.
    putInSlot(r, 1);

    // The strike: Enter on the active rod.
    SceneLogic::KeyPress(13);
    // Enter with the line closed strikes; with the line open it only closes the line, as shown
    // above.
    EXPECT_EQ(rod(r).SpAnimType, RodAnimation::Strike);
    EXPECT_TRUE(rod(r).SpAnimBlock);

    // Groundbait: a ball under the active rod's float.
    rod(r).SpAnimBlock = false;
    // Mix number 1 is chosen, and the ball is drawn at the active rod's float X, 260.
    rod(r).SpPoplX = 260;
    groundbait.PrikormkaMixes.push_back(
        {QStringLiteral("none"), QStringLiteral("mix"), QStringLiteral("oves"), QStringLiteral("none"), 10});
    groundbait.PrikormkaMixCount = 1;
    groundbait.CurPrikormkaMix = 1;
    SceneLogic::KeyPress(249);
    EXPECT_TRUE(groundbait.BallVisible);
    EXPECT_EQ(groundbait.BallLeft, 260);
}

TEST_F(SceneInput, DigitKeysChooseShownSlotsOnly) {
    auto& player = sw::playerState();
    auto& scene = sw::sceneModel();
    auto& tackle = sw::tackleState();
    ASSERT_EQ(BaseMap::EnterLocation(1), BaseMap::EnterResult::Entered);
    const int a = addRod();
    const int b = addRod();
    putInSlot(a, 1);
    putInSlot(b, 3);
    rod(b).GlubinaNasadki = 140;
    player.Alcohol = 90;  // a digit key never applies the drunk pick
    scene.DeathForEnabled[3] = true;
    // The '3' key selects rod b even at alcohol 90 and stops slot 3's loss timer. It moves the
    // pointer 3 px left of that slot and shows the rod's bait depth 140 as "140 sm".
    SceneLogic::KeyPress('3');
    EXPECT_EQ(tackle.CurSpin, b);
    EXPECT_FALSE(scene.DeathForEnabled[3]);
    EXPECT_EQ(scene.UkazatelLeft, scene.SpeenPic[3].Left - 3);
    EXPECT_EQ(ui_->statusLines.last(), QStringLiteral("rod2 2"));
    EXPECT_EQ(scene.EchoDepthText, QStringLiteral("140 sm"));
    // Slot 2 holds no rod, so '2' keeps b active.
    SceneLogic::KeyPress('2');
    EXPECT_EQ(tackle.CurSpin, b);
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
        auto& player = sw::playerState();
        auto& scene = sw::sceneModel();
        auto& tackle = sw::tackleState();
        ASSERT_EQ(BaseMap::EnterLocation(1), BaseMap::EnterResult::Entered);
        const int a = addRod();
        const int b = addRod();
        putInSlot(a, 1);
        putInSlot(b, 3);
        player.Alcohol = c.alcohol;
        scene.DeathForEnabled[1] = true;
        scene.DeathForEnabled[3] = true;
        // The first draw gives v and the second the slot s, as in the case comments above.
        script(c.draws);
        SceneLogic::SlotClick(c.clicked);
        // The rods sit in slots 1 and 3, so any outcome other than slot 3 leaves rod a active.
        const int expected = c.chosen == 3 ? b : (c.chosen == 1 ? a : a);
        EXPECT_EQ(tackle.CurSpin, expected) << c.alcohol;
        // Only the loss timer of the slot really chosen stops.
        const int stopped = c.chosen == 3 ? 3 : 1;
        EXPECT_FALSE(scene.DeathForEnabled[static_cast<std::size_t>(stopped)]);
        // The other slot's loss timer must still be running.
        EXPECT_TRUE(scene.DeathForEnabled[static_cast<std::size_t>(stopped == 3 ? 1 : 3)]);
        TearDown();
    }
}

TEST_F(SceneInput, DoubleClickTakesACalmRodOutOfTheWater) {
    auto& scene = sw::sceneModel();
    auto& tackle = sw::tackleState();
    auto& groundbait = sw::groundbaitState();
    const int r = enterWithRod(2);
    // A nibbling rod stays in its slot when double-clicked.
    rod(r).SpKlevEnabled = true;
    SceneLogic::SlotDblClick(2);
    EXPECT_TRUE(scene.SpeenPic[2].Visible);
    rod(r).SpKlevEnabled = false;
    SceneLogic::SlotDblClick(2);
    // The calm rod is taken out of the water, and its slot, float and pointer are cleared, but
    // CurSpin still names it.
    EXPECT_FALSE(rod(r).SpInWater);
    EXPECT_EQ(scene.SpeenPic[2].Tag, 0);
    EXPECT_FALSE(scene.SpeenPic[2].Visible);
    EXPECT_FALSE(scene.Popl[2].Visible);
    EXPECT_EQ(rod(r).SpScenePicIndex, 0);
    EXPECT_EQ(tackle.SpinsInWater, 0);
    EXPECT_FALSE(scene.UkazatelVisible);
    EXPECT_EQ(tackle.CurSpin, r);
    SceneLogic::SlotDblClick(2);  // an empty slot counts nothing
    EXPECT_EQ(tackle.SpinsInWater, 0);
    // The rod is out of the water: its cast click makes a ripple.
    SceneLogic::WaterMouseDown(200, 300);
    EXPECT_TRUE(groundbait.TimerWolOn);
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
        auto& tackle = sw::tackleState();
        auto& echo = sw::echoState();
        enterWithRod(1);
        // Index 0 stays an empty name, and echo sounder 1 is the chosen one.
        tackle.EchoSounders = {QString(), c.kind};
        tackle.EchoSounderCount = 1;
        tackle.CurEchoSounder = 1;
        // The profile version is read before the key so the check can show whether switching on
        // raised it.
        const int version = echo.ProfileVersion;
        SceneLogic::KeyPress(101);
        // An unknown kind shows nothing and keeps layout None. Waterscan and fishfinder raise the
        // profile version, and only the fishfinder sweeps.
        EXPECT_EQ(echo.EchoSounderShown, c.layout != sw::EchoLayout::None) << c.kind.toStdString();
        EXPECT_EQ(echo.EchoSounderLayout, c.layout) << c.kind.toStdString();
        EXPECT_EQ(echo.ProfileVersion > version, c.profile) << c.kind.toStdString();
        EXPECT_EQ(SceneLogic::FishfinderSweeping(), c.sweep) << c.kind.toStdString();
        // The fish mark is set when sweeping so the switch-off is seen to clear it too.
        echo.FishMarkShown = c.sweep;
        // 243 is the other layout's echo sounder code; pressing it now turns everything off.
        SceneLogic::KeyPress(243);
        EXPECT_FALSE(echo.EchoSounderShown || SceneLogic::FishfinderSweeping() || echo.FishMarkShown);
        EXPECT_EQ(echo.EchoSounderLayout, sw::EchoLayout::None);
        TearDown();
    }
}

TEST_F(SceneInput, LeavingEndsTheFishingAndStopsTheLossTimers) {
    auto& scene = sw::sceneModel();
    auto& player = sw::playerState();
    auto& tackle = sw::tackleState();
    auto& keepnet = sw::keepnetState();
    const int r = enterWithRod(3);
    rod(r).FishInHOOK = true;
    scene.DeathForEnabled[3] = true;
    scene.Cons[1] = QStringLiteral("x");
    // Leaving returns true and plays clback.wav once. It takes the rod out with its fish, stops
    // slot 3's loss timer and the sound timer, and empties Cons. The fish on the hook is not
    // counted into the keepnet.
    EXPECT_TRUE(SceneLogic::LeaveLocation());
    EXPECT_EQ(played(QStringLiteral("/clback.wav")), 1);
    EXPECT_FALSE(player.AtLocation);
    EXPECT_FALSE(rod(r).SpInWater);
    EXPECT_FALSE(rod(r).FishInHOOK);
    EXPECT_FALSE(scene.DeathForEnabled[3]);
    EXPECT_FALSE(scene.SoundTimerEnabled);
    EXPECT_EQ(tackle.CurSpin, 0);
    EXPECT_TRUE(scene.Cons[1].isEmpty());
    EXPECT_EQ(keepnet.UlovCount, 0);
}

TEST_F(SceneInput, TheOnlineConsoleKeepsSevenLinesNewestFirst) {
    auto& g = sw::sceneControlState();
    // Eight lines go into seven places: the newest sits at index 1 with its colour, line2 moves
    // down to 7, and line1 is dropped.
    for (int i = 1; i <= 8; ++i) SceneLogic::PrintMultiConsole(QStringLiteral("line%1").arg(i), QString::number(i));
    EXPECT_EQ(g.OnlineConsole[1], QStringLiteral("line8"));
    EXPECT_EQ(g.OnlineConsoleColour[1], QStringLiteral("8"));
    EXPECT_EQ(g.OnlineConsole[7], QStringLiteral("line2"));
    EXPECT_EQ(g.OnlineConsoleColour[7], QStringLiteral("2"));
}

TEST_F(SceneInput, RodSetupNeedsAnActiveRod) {
    // Before any entry there is no active rod, so the call refuses and shows T283.
    EXPECT_FALSE(SceneLogic::RodSetupAllowed());
    ASSERT_EQ(ui_->dialogs.size(), 1u);
    EXPECT_EQ(ui_->dialogs[0].text, QStringLiteral("T283"));
    enterWithRod(1);
    EXPECT_TRUE(SceneLogic::RodSetupAllowed());
}

}  // namespace
