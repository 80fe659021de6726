// Pictures of the fishing screen in the shipped world, for a person to look at: run with
// SCENE_SHOTS=<folder> and --gtest_also_run_disabled_tests (under Xvfb with QT_QPA_PLATFORM=xcb
// it also takes the whole screen with "import"). Two rods on the water of the home pond, a
// nibble, a hooked fish on the fishfinder, the landing net, the bait picker and the side panels.
#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QTest>

#include "data/LoadResurse.h"
#include "fishing/BaitPicker.h"
#include "fishing/BitePlay.h"
#include "fishing/ClassProfit.h"
#include "fishing/ClassSpin.h"
#include "fishing/SceneInput.h"
#include "fishing/SceneModel.h"
#include "fishing/screens/Scene.h"
#include "platform/Paths.h"
#include "state/GameState.h"
#include "tackle/OwnedTackle.h"
#include "travel/BaseMap.h"
#include "world/LocationView.h"
#include "travel/screens/MapLarge.h"

namespace {

void shot(QWidget* w, const QString& name) {
    const QString dir = qEnvironmentVariable("SCENE_SHOTS");
    for (int i = 0; i < 20; ++i) QTest::qWait(20);
    w->grab().save(dir + u'/' + name + QStringLiteral(".png"));
    if (qEnvironmentVariableIsSet("DISPLAY") && QGuiApplication::platformName() == u"xcb")
        QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"),
                                                     dir + QStringLiteral("/root-") + name + QStringLiteral(".png")});
}

// A rod with line, hook, reel and a stack of ten units, as the shop and the backpack leave it.
int ownRod(const QString& name, const QString& rig, const QString& bait, const QString& type) {
    auto& g = sw::gs();
    const int n = g.SpinCount + 1;
    ClassSpin rod;
    rod.SpName = name;
    rod.SpSN = 1000 + n;
    rod.SpWeight = 5000;
    rod.SpLeska = 2000 + n;
    rod.SpHook = 3000 + n;
    rod.SpKatushka = 4000 + n;
    rod.SpProfit = 5000 + n;
    rod.SpProvodkaSpeed = 2;
    rod.Gruzilo = rig;
    rod.SpPoplEnabled = rig == QLatin1String("poplavok");
    rod.SpPoplWeight = 80;
    OwnedTackle::AppendLine(sw::OwnedLine{3, 10, 100, rod.SpLeska});
    OwnedTackle::AppendHook(sw::OwnedHook{QStringLiteral("hook10"), 5, 100, 10, rod.SpHook});
    OwnedTackle::AppendReel(sw::OwnedReel{QStringLiteral("neva1000"), 25, 100, 0, 0, rod.SpKatushka, 1, 1000});
    ClassProfit scratch;
    scratch.AddProfit(bait, QStringLiteral("cherv"), 10, 5, 100, type, rod.SpProfit, QStringLiteral("m"),
                      QStringLiteral("bio"));
    OwnedTackle::Append(g.Spins, g.SpinCount, rod);
    g.Spins[static_cast<std::size_t>(n)].GetIndexed();
    return n;
}

void putInSlot(int idx, int slot, int left) {
    auto& g = sw::gs();
    auto& pic = g.SpeenPic[static_cast<std::size_t>(slot)];
    pic.Tag = idx;
    pic.Visible = true;
    pic.Left = left;
    pic.Top = sw::SceneModel::RodNormalTop;
    g.Spins[static_cast<std::size_t>(idx)].SpInWater = true;
    ++g.SpinsInWater;
    GameFunc::RebindSceneRods();
}

void ticks(Scene& s, int n) {
    for (int i = 0; i < n; ++i) {
        SceneLogic::FpsTick();
        s.refresh();
    }
}

}  // namespace

TEST(SceneShowcase, DISABLED_Screens) {
    const QString dir = qEnvironmentVariable("SCENE_SHOTS");
    ASSERT_FALSE(dir.isEmpty());
    sw::setProgramFolder(QStringLiteral(SW_GAME_DIR));
    sw::resetGameState();
    LoadResurse::LoadAllResources({});
    auto& g = sw::gs();
    g.ProfileName = QStringLiteral("showcase");
    g.PlayerName = g.ProfileName;
    g.MapFolder = QStringLiteral("home");
    g.GameHour = 12;
    g.Label4Caption = QStringLiteral("12:00");
    g.Satiety = 70;
    g.Alcohol = 10;
    g.HasLandingNet = true;
    g.CurrentMap.LoadMap(g.MapFolder);
    ASSERT_EQ(BaseMap::EnterLocation(1), BaseMap::EnterResult::Entered);
    GameFunc::ShowNeedsBars();

    Scene& scene = Scene::instance();
    scene.refresh();
    scene.show();
    const int floatRod = ownRod(QStringLiteral("bambuk"), QStringLiteral("poplavok"), QStringLiteral("Червь"),
                                QStringLiteral("profit"));
    const int lureRod = ownRod(QStringLiteral("spinning12"), QStringLiteral("blesna"), QStringLiteral("Блесна"),
                               QStringLiteral("blesna"));
    putInSlot(floatRod, 1, 120);
    putInSlot(lureRod, 2, 360);
    SceneLogic::SlotClick(1);
    scene.refresh();
    shot(&scene, QStringLiteral("scene-rods"));

    SceneLogic::WaterMouseDown(200, 330);
    ticks(scene, 20);
    SceneLogic::SlotClick(2);
    SceneLogic::WaterMouseDown(420, 300);
    ticks(scene, 20);
    scene.showStatusLine(QStringLiteral("Вы прозевали поклёвку: рыба ушла вместе со снастью!"));
    shot(&scene, QStringLiteral("scene-cast"));

    // A nibble dip on the float rod.
    ClassSpin& fr = g.Spins[static_cast<std::size_t>(floatRod)];
    fr.SpKlevEnabled = true;
    fr.Poklevka(floatRod);
    scene.refresh();
    shot(&scene, QStringLiteral("scene-nibble"));

    // A fish on the lure rod, the fishfinder on, the fight halfway.
    g.EchoSounders = {QString(), QStringLiteral("fishfinder")};
    g.EchoSounderCount = 1;
    g.CurEchoSounder = 1;
    SceneLogic::SlotClick(2);
    SceneLogic::ToggleEchoSounder();
    ClassSpin& lr = g.Spins[static_cast<std::size_t>(lureRod)];
    g.HookedFishSlots[2].Weight = 1800;
    g.HookedFishSlots[2].Vinoslivost = 200;
    lr.FishInHOOK = true;
    lr.SpPoplVisible = false;
    lr.SpSledVisible = true;
    GameFunc::MakeSwimPath(2);
    GameFunc::SetRodBend(2);
    lr.SetupUkazatelSpeed();
    g.FishMarkOn = true;
    g.FishMarkSize = 2;
    // The pull-up stays held while the picture is taken, so the running main tick keeps the
    // tension up instead of letting it decay.
    lr.SpPodtyazhkaEnabled = true;
    ticks(scene, 40);
    shot(&scene, QStringLiteral("scene-fight"));
    lr.SpPodtyazhkaEnabled = false;

    SceneLogic::KeyDown(g.KeyPodsak);
    for (int i = 0; i < 6; ++i) SceneLogic::LandingNetTick();
    scene.refresh();
    shot(&scene, QStringLiteral("scene-net"));

    SceneLogic::ConsoleToggle();
    SceneLogic::ListToggle();
    for (int i = 0; i < 8; ++i) {
        SceneLogic::ConsDownTick();
        SceneLogic::ListDownTick();
    }
    SceneLogic::SlotClick(1);
    BaitPicker::Open();
    BaitPicker::ShowBaits();
    scene.refresh();
    shot(&scene, QStringLiteral("scene-picker"));
    scene.hide();
}
