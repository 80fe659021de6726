// The hunger reminder as the clock shows it (through the game's UI port into the game's box), on
// the screens players have: beside the window in use when the screen leaves room, else over none
// of that window's click targets and taking none of its clicks, and never with the keyboard. It
// follows the window in use as the player goes on: a message clicked away, the backpack opened
// and put away with a rod set in the water, the journey's arrival.
//
// Each test runs on whatever screen the program has; ReminderOnPlayersScreens runs them all again
// in a program of their own on each screen size players have.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include "ScreenTour.h"
#include "TourFixture.h"
#include "base/screens/Baza.h"
#include "catch/screens/frmSellAllFish.h"
#include "fishing/screens/Scene.h"
#include "fishing/screens/ScenePicture.h"
#include "platform/GameEvents.h"
#include "platform/screens/Look.h"
#include "profiles/screens/DialBox.h"
#include "startup/screens/QtUiPort.h"
#include "state/ConfigState.h"
#include "state/KeepnetState.h"
#include "state/PlayerState.h"
#include "state/SceneModelState.h"
#include "state/TackleState.h"
#include "support/Builders.h"
#include "support/WrittenTargets.h"
#include "tackle/screens/Inventar.h"
#include "travel/screens/MapLarge.h"
#include "travel/screens/TripScreens.h"
#include "world/GameClock.h"

namespace {

// The screen the program is told to have, "1024x768"; none on the platform's own screen.
const char* const kScreenVariable = "SW_PLAYERS_SCREEN";

// The window of the tour's stop, where the game puts it: the base map shows the fishing screen in
// the middle of the screen.
QWidget* open(const QString& stopName) {
    for (const sw::tour::Stop& stop : sw::tour::stops()) {
        if (stop.name != stopName) continue;
        QWidget* w = stop.open();
        if (w == &Scene::instance()) {
            sw::showCentred(w);
            sw::tour::settle();
        }
        return w;
    }
    ADD_FAILURE() << "no stop " << stopName.toStdString();
    return nullptr;
}

// Room on some side of `window` for a box of `size`.
bool roomBeside(const QRect& window, const QRect& screen, const QSize& size) {
    return window.top() - screen.top() >= size.height() || screen.bottom() - window.bottom() >= size.height() ||
           window.left() - screen.left() >= size.width() || screen.right() - window.right() >= size.width();
}

std::string describe(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

class ReminderOnScreen : public sw::test::TourTest {
protected:
    void SetUp() override {
        previousPort_ = sw::setUiPort(std::make_unique<sw::QtUiPort>());
        sw::playerState().Satiety = 4;  // the hungry player the clock reminds
        if (qEnvironmentVariableIsSet(kScreenVariable)) {
            const QRect screen = QGuiApplication::primaryScreen()->geometry();
            ASSERT_EQ(QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height()),
                      qEnvironmentVariable(kScreenVariable))
                << "the program did not get the screen it was told to have";
        }
    }
    void TearDown() override {
        DialBox::instance().hide();
        sw::tour::hideAll();
        sw::setUiPort(std::move(previousPort_));
    }

    // The clock's hunger step, as it shows the reminder.
    static void hungerStep() {
        sw::clockEffects().dialog(sw::Text(75), sw::Text(357));
        sw::tour::settle();
    }

    // The reminder over `inUse` as the player meets it: on the screen, beside the window when
    // the screen leaves room, over none of the targets a click on it must reach (written out in
    // support/WrittenTargets.h, not taken from what the box places itself by), letting the clicks
    // through where it stands over the window, and never with the keyboard.
    static void expectKeepsOff(QWidget* inUse) {
        ASSERT_NE(inUse, nullptr);
        ASSERT_TRUE(inUse->isVisible());
        DialBox& box = DialBox::instance();
        ASSERT_TRUE(box.showsReminder());
        EXPECT_NE(QApplication::activeWindow(), &box) << "the reminder took the keyboard";
        EXPECT_NE(QGuiApplication::focusWindow(), box.windowHandle()) << "the reminder took the keyboard";
        const QRect at = box.frameGeometry();
        const QRect window = inUse->frameGeometry();
        const QRect screen = inUse->screen()->availableGeometry();
        EXPECT_TRUE(screen.contains(at)) << describe(at) << " off the screen " << describe(screen);
        if (roomBeside(window, screen, at.size())) {
            EXPECT_FALSE(at.intersects(window)) << "over the window at " << describe(at) << " with room beside it";
        }
        if (at.intersects(window)) {
            EXPECT_TRUE(box.windowFlags().testFlag(Qt::WindowTransparentForInput))
                << "over the window, taking the clicks meant for it";
        }
        for (const QRect& target : sw::test::writtenTargetsOf(inUse))
            EXPECT_FALSE(at.intersects(target)) << "the reminder at " << describe(at) << " covers the target at "
                                                << describe(target);
    }

private:
    std::unique_ptr<sw::UiPort> previousPort_;
};

TEST_F(ReminderOnScreen, KeepsOffEachWindowPlayersMetItOver) {
    const QStringList windows = {QStringLiteral("Главное меню"), QStringLiteral("База"), QStringLiteral("Карта базы"),
                                 QStringLiteral("Рыбалка"),      QStringLiteral("Садок"), QStringLiteral("В пути"),
                                 QStringLiteral("Рюкзак: bles"), QStringLiteral("Подтверждение")};
    for (const QString& name : windows) {
        SCOPED_TRACE(name.toStdString());
        QWidget* w = open(name);
        if (w == &Scene::instance()) {
            // What the fishing screen paints for the player to click or point at counts as its
            // click targets, wherever the geometry would let the reminder fall.
            const QList<QRect> targets = sw::clickTargets(w);
            for (const QRect& place : sw::test::paintedOnTheWater())
                EXPECT_TRUE(targets.contains(place)) << "not a click target: " << describe(place);
        }
        hungerStep();
        expectKeepsOff(w);
        // It comes back at every step, where it stood.
        const QRect at = DialBox::instance().frameGeometry();
        hungerStep();
        EXPECT_EQ(DialBox::instance().frameGeometry(), at);
        expectKeepsOff(w);
        DialBox::instance().hide();
        sw::tour::hideAll();
    }
}

// The sale of the keepnet at the hub: the reminder that comes while the question is up stands
// off it; the sale's message takes its place; once the message is clicked away the reminder
// stands off the hub, whose grocery and every other place take their own clicks, also when it
// comes in the moment a message goes.
TEST_F(ReminderOnScreen, FollowsTheHubThroughTheSaleOfTheKeepnet) {
    // The suite's other tests open the keepnet the sale empties, in whatever order they run.
    const auto putBack = qScopeGuard([kept = sw::keepnetState()] { sw::keepnetState() = kept; });
    Baza& hub = *static_cast<Baza*>(open(QStringLiteral("База")));
    hub.Image2Click();
    sw::tour::settle();
    frmSellAllFish& question = frmSellAllFish::instance();
    ASSERT_TRUE(question.isVisible());
    hungerStep();
    expectKeepsOff(&question);

    QTest::mouseClick(question.lblYes, Qt::LeftButton);
    sw::tour::settle();
    DialBox& box = DialBox::instance();
    ASSERT_TRUE(box.isVisible());
    EXPECT_FALSE(box.showsReminder()) << "the sale's message took the reminder's place";
    QTest::mouseClick(box.Label3, Qt::LeftButton);
    sw::tour::settle();
    ASSERT_FALSE(box.isVisible());
    EXPECT_EQ(QApplication::activeWindow(), &hub) << "the keyboard did not come back to the hub";

    hungerStep();
    expectKeepsOff(&hub);
    EXPECT_EQ(QApplication::activeWindow(), &hub);

    // The keepnet sold again: the message that it is empty, clicked away at the very moment of
    // the clock's step, while the window system still names the box that went the active
    // window (a real one tells the change later). The reminder does not count that box as one
    // with the keyboard.
    box.hide();
    hub.Image2Click();
    sw::tour::settle();
    ASSERT_FALSE(question.isVisible());
    ASSERT_EQ(QApplication::activeWindow(), &box) << "the hub's message took no keyboard";
    QTest::mouseClick(box.Label3, Qt::LeftButton);
    ASSERT_FALSE(box.isVisible());
    QApplication::setActiveWindow(&box);
    hungerStep();
    expectKeepsOff(&hub);
    EXPECT_EQ(QApplication::activeWindow(), &hub);
}

// Fishing: the backpack opened from the fishing screen, a rod set in the water from it; the
// reminder stands off the backpack while it is open and off the fishing screen once it is put
// away, and one shown just after the backpack went stands off the fishing screen too.
TEST_F(ReminderOnScreen, FollowsTheBackpackAndTheFishingScreen) {
    Scene& scene = *static_cast<Scene*>(open(QStringLiteral("Рыбалка")));
    auto& tackle = sw::tackleState();
    sw::test::RodTackle rigged;
    rigged.rigged = true;
    const int rods[] = {sw::test::addRod(rigged), sw::test::addRod(rigged)};
    hungerStep();
    expectKeepsOff(&scene);

    Inventar& backpack = Inventar::instance();
    const auto setInTheWater = [&](int rod) {
        QTest::mouseClick(scene.But_inv, Qt::LeftButton);
        sw::tour::settle();
        ASSERT_TRUE(backpack.isVisible());
        backpack.Combo1Click(rod - 1);
        sw::tour::settle();
        ASSERT_TRUE(backpack.Label13->isVisible());
    };

    // The reminder up while the backpack opens and goes.
    setInTheWater(rods[0]);
    expectKeepsOff(&backpack);
    QTest::mouseClick(backpack.Label13, Qt::LeftButton);
    sw::tour::settle();
    ASSERT_FALSE(backpack.isVisible());
    ASSERT_TRUE(tackle.Spins[static_cast<std::size_t>(rods[0])].SpInWater);
    scene.refresh();
    sw::tour::settle();
    expectKeepsOff(&scene);

    // The reminder shown just after the backpack went, with none of the game's windows active.
    DialBox::instance().hide();
    setInTheWater(rods[1]);
    QTest::mouseClick(backpack.Label13, Qt::LeftButton);
    sw::tour::settle();
    ASSERT_FALSE(backpack.isVisible());
    ASSERT_TRUE(tackle.Spins[static_cast<std::size_t>(rods[1])].SpInWater);
    scene.refresh();
    hungerStep();
    expectKeepsOff(&scene);
}

// The journey: the reminder beside the journey's window stands off the base map that comes up
// on arrival; one shown just after the arrival does too.
TEST_F(ReminderOnScreen, FollowsTheJourneyToTheBaseMap) {
    MoveToBase& journey = *static_cast<MoveToBase*>(open(QStringLiteral("В пути")));
    hungerStep();
    expectKeepsOff(&journey);
    emit sw::events().journeyArrived();
    sw::tour::settle();
    ASSERT_FALSE(journey.isVisible());
    expectKeepsOff(&MapLarge::instance());

    DialBox::instance().hide();
    sw::tour::hideAll();
    open(QStringLiteral("В пути"));
    emit sw::events().journeyArrived();
    sw::tour::settle();
    hungerStep();
    expectKeepsOff(&MapLarge::instance());
}

// The screens players have, each in a program of its own: the offscreen platform reads its one
// screen from a file named on the command line of the platform.
TEST(ReminderOnPlayersScreens, EveryCaseOnEachScreenSize) {
    const QSize screens[] = {{1024, 768}, {1280, 1024}, {1920, 1080}};
    for (const QSize& size : screens) {
        const QString name = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        SCOPED_TRACE(name.toStdString());
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString config = dir.filePath(QStringLiteral("screen.json"));
        QFile file(config);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral(R"({"screens": [{"name": "player", "x": 0, "y": 0, "width": %1, "height": %2,)"
                                  R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                       .arg(size.width())
                       .arg(size.height())
                       .toUtf8());
        file.close();

        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + config);
        env.insert(QString::fromLatin1(kScreenVariable), name);
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=ReminderOnScreen.*")});
        ASSERT_TRUE(program.waitForStarted());
        const bool ended = program.waitForFinished(600000);
        const QString output = QString::fromLocal8Bit(program.readAll());
        ASSERT_TRUE(ended) << output.toStdString();
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << output.toStdString();
        EXPECT_EQ(program.exitCode(), 0) << output.toStdString();
        EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 4 tests"))) << output.toStdString();
    }
}

}  // namespace
