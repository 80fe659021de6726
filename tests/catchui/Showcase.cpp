// Pictures of every catch window with a few fish, for a person to look at: run with
// CATCHUI_SHOTS=<folder> and --gtest_also_run_disabled_tests (under Xvfb with QT_QPA_PLATFORM=xcb
// it also takes the whole screen with "import").
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QListWidget>
#include <QProcess>
#include <QTest>

#include "catch/CatchCommon.h"
#include "catch/Keepnet.h"
#include "catch/screens/FishOcenka.h"
#include "catch/screens/MyInfo.h"
#include "catch/screens/MyStatus.h"
#include "catch/screens/Otpravka.h"
#include "catch/screens/Statistica.h"
#include "catch/screens/TabRecord.h"
#include "catch/screens/TransOnOf.h"
#include "catch/screens/Ulov.h"
#include "catch/screens/frmSellAllFish.h"
#include "catch/Progress.h"
#include "data/InterfacePictures.h"
#include "data/LoadResurse.h"
#include "data/SpeciesLoader.h"
#include "data/SetLanguage.h"
#include "data/screens/DialBox.h"
#include "fishing/HookedFish.h"
#include "platform/Paths.h"
#include "platform/TextCodec.h"
#include "state/GameState.h"

namespace {

void shot(QWidget* w, const QString& name) {
    const QString dir = qEnvironmentVariable("CATCHUI_SHOTS");
    // Twenty waits of 20 ms, about 400 ms in all, let the window lay out and paint before it is
    // grabbed.
    for (int i = 0; i < 20; ++i) QTest::qWait(20);
    w->grab().save(dir + u'/' + name + QStringLiteral(".png"));
    // The whole-screen picture is taken only under X11, with DISPLAY set and the xcb platform. It
    // runs ImageMagick's import on the root window.
    if (qEnvironmentVariableIsSet("DISPLAY") && QGuiApplication::platformName() == u"xcb")
        QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"),
                                                     dir + QStringLiteral("/root-") + name + QStringLiteral(".png")});
}

// Every fish gets the same buyer figures: price 20 per 100 g, with 300 g as the minimum. On the
// buyer screen the 90 g perch stays and the heavier fish sell.
void keep(const QString& name, const QString& sys, int weight) {
    auto& g = sw::gs();
    HookedFish f;
    f.Name = GameFunc::UlovCaption(name, weight);
    f.SpeciesName = name;
    f.SpeciesSysName = sys;
    f.Weight = weight;
    f.Fresh = true;
    f.Cena = 20;
    f.Stavka = 100;
    f.ProcOcenka = 300;
    g.UlovFish.push_back(f);
    ++g.UlovCount;
}

}  // namespace

// The test is disabled, so it runs only when asked for. It needs CATCHUI_SHOTS and loads the real
// resources from the game folder.
TEST(CatchShowcase, DISABLED_Screens) {
    const QString dir = qEnvironmentVariable("CATCHUI_SHOTS");
    // Without a target folder the pictures would have nowhere to go, so the test stops at once.
    ASSERT_FALSE(dir.isEmpty());
    const QString game = QStringLiteral(SW_GAME_DIR);
    sw::setProgramFolder(game);
    sw::resetGameState();
    LoadResurse::LoadAllResources({});
    auto& g = sw::gs();
    g.ProfileName = QStringLiteral("showcase");
    g.PlayerName = g.ProfileName;
    QDir(game).mkpath(QStringLiteral("Users/showcase"));
    QFile log(game + QStringLiteral("/Users/showcase/fishlog.txt"));
    // Writes a fishlog for the showcase profile in cp1251 with CRLF line ends, so the statistics
    // window has rows to show.
    log.open(QIODevice::WriteOnly);
    // Each row whose index is a multiple of 3 is a bream, and the others are perch. Weights are
    // 150 + 170 × i, and counts run 1 to 4. For example i = 0 gives a 150 g bream with count 1,
    // and i = 1 gives a 320 g perch with count 2.
    for (int i = 0; i < 30; ++i)
        log.write(sw::cp1251::encode(QStringLiteral("%1:Домашний пруд:03.02.2026:%2:Червь:%3\r\n")
                                         .arg(i % 3 ? QStringLiteral("Окунь") : QStringLiteral("Лещ"))
                                         .arg(150 + i * 170)
                                         .arg(i % 4 + 1)));
    log.close();

    keep(QStringLiteral("Окунь"), QStringLiteral("okun"), 90);
    keep(QStringLiteral("Лещ"), QStringLiteral("lesh"), 1250);
    keep(QStringLiteral("Белый амур"), QStringLiteral("amur"), 3400);
    keep(QStringLiteral("Плотва"), QStringLiteral("plotva"), 640);
    g.HasSmokehouse = true;

    Ulov::instance().ShowUlov(g.UlovCount);
    shot(&Ulov::instance(), QStringLiteral("ulov"));
    Ulov::instance().List1->setCurrentRow(1);
    shot(&Ulov::instance(), QStringLiteral("ulov-chosen"));
    // An alcohol level of 60 gives the drunk view of the keepnet. The level is reset right after
    // the picture.
    g.Alcohol = 60;
    Ulov::instance().ShowUlov(1);
    shot(&Ulov::instance(), QStringLiteral("ulov-drunk"));
    g.Alcohol = 0;
    Ulov::instance().hide();

    Otpravka::instance().Open();
    shot(&Otpravka::instance(), QStringLiteral("otpravka"));
    Otpravka::instance().hide();
    TransOnOf::instance().Open();
    shot(&TransOnOf::instance(), QStringLiteral("transonof"));
    TransOnOf::instance().hide();

    FishOcenka::instance().Open();
    // Calls the sell click directly, so the picture shows the buyer's list after a sale.
    FishOcenka::instance().Label2Click();
    shot(&FishOcenka::instance(), QStringLiteral("fishocenka"));
    FishOcenka::instance().hide();

    // The box reads its text and action from the state, so both are set before it opens.
    g.SellAllBox.textToShow = QStringLiteral("Вы уверены что хотите продать всю рыбу?");
    g.SellAllBox.action = QStringLiteral("sellFish");
    frmSellAllFish::instance().Open();
    shot(&frmSellAllFish::instance(), QStringLiteral("sellall"));
    frmSellAllFish::instance().hide();

    TabRecord::instance().Open();
    shot(&TabRecord::instance(), QStringLiteral("tabrecord"));
    TabRecord::instance().hide();

    Statistica::instance().Open();
    // Marks row 3 across every column for the picture.
    Statistica::instance().SelectRow(3);
    shot(&Statistica::instance(), QStringLiteral("statistica"));
    Statistica::instance().hide();

    MyInfo::instance().Open();
    shot(&MyInfo::instance(), QStringLiteral("myinfo"));
    MyInfo::instance().hide();

    g.Level = 23;
    g.Experience = 12345;
    g.TotalFishCaught = 321;
    g.TournamentWins = 2;
    g.TournamentHistory = QStringLiteral("1 место (Домашний пруд); 3 место (Озеро); 2 место (Река); 5 место (Пруд)");
    g.ClubKey = QStringLiteral("fisher");
    g.ClubShopDiscount = 5;
    g.ClubTripDiscount = 10;
    // The experience is set directly here, so its check text is worked out from the same 12345.
    g.ExperienceCheck = GameFunc::ExperienceCheckText(12345);
    MyStatus::instance().Open();
    shot(&MyStatus::instance(), QStringLiteral("mystatus"));
    MyStatus::instance().hide();
    // Clears the club for a second picture of the frame without one.
    g.ClubKey.clear();
    MyStatus::instance().Open();
    shot(&MyStatus::instance(), QStringLiteral("mystatus-noclub"));
    MyStatus::instance().hide();
    // The showcase writes into the real game folder, so its profile folder is removed at the end.
    QDir(game + QStringLiteral("/Users/showcase")).removeRecursively();
}
