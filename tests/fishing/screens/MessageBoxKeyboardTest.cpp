// The game's message box and the keyboard: a box shown over the fishing screen, and the reminder
// that comes back at every clock step, leave the keys with the screen the player uses; a box that
// takes the keyboard closes with Enter, Escape or a click and hands it back.
#include "fishing/SceneFixture.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <functional>

#include "base/Needs.h"
#include "fishing/SceneInput.h"
#include "fishing/screens/Scene.h"
#include "fishing/screens/ScenePicture.h"
#include "fishing/screens/SidePanels.h"
#include "platform/UiPort.h"
#include "platform/screens/Look.h"
#include "profiles/screens/DialBox.h"
#include "startup/screens/QtUiPort.h"
#include "state/PlayerState.h"
#include "state/SceneControlState.h"
#include "state/SceneModelState.h"
#include "state/TackleState.h"
#include "support/WrittenTargets.h"
#include "world/GameClock.h"
#include "travel/screens/MapLarge.h"

using namespace scene_test;

namespace {

// Keys as the keyboard sends them: to whichever window has the focus now.
void press(int qtKey, const QString& text = {}) {
    QWindow* w = QGuiApplication::focusWindow();
    ASSERT_NE(w, nullptr);
    QTest::keyPress(w, static_cast<Qt::Key>(qtKey), Qt::NoModifier);
    Q_UNUSED(text);
}
void release(int qtKey) {
    QWindow* w = QGuiApplication::focusWindow();
    ASSERT_NE(w, nullptr);
    QTest::keyRelease(w, static_cast<Qt::Key>(qtKey), Qt::NoModifier);
}

// True once `w` is the active window and stays so while the activations under way settle.
bool activeIs(QWidget* w) {
    if (!QTest::qWaitFor([w] { return QApplication::activeWindow() == w; }, 1000)) return false;
    QTest::qWait(50);
    return QApplication::activeWindow() == w;
}

class MessageBoxKeyboard : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        DialBox::instance().hide();
    }
    void TearDown() override {
        DialBox::instance().hide();
        Scene::instance().hide();
        MapLarge::instance().hide();
        SceneTest::TearDown();
    }

    Scene& fish() {
        MapLarge& map = MapLarge::instance();
        map.show();
        QTest::mouseClick(map.LocPic[0], Qt::LeftButton);
        Scene& scene = Scene::instance();
        sw::test::openSidePanels(scene);
        scene.activateWindow();
        EXPECT_TRUE(activeIs(&scene));
        return scene;
    }

    // A rigged rod set in slot 1 of the fishing screen and chosen, as the keys find it.
    static int chosenRod(Scene& scene) {
        const int r = addRod();
        putInSlot(r, 1);
        SceneLogic::SelectSlot(1);
        scene.refresh();
        return r;
    }

    // A chosen rod with `key` pressed on the fishing screen; the rod's index.
    static int rodWithKeyDown(Scene& scene, Qt::Key key) {
        const int r = chosenRod(scene);
        press(key);
        return r;
    }

    // The pull-up is over: the rod is free and stands up at its slot again.
    static void expectPullEnded(int r) {
        EXPECT_FALSE(rod(r).SpPodtyazhkaEnabled);
        EXPECT_FALSE(rod(r).SpAnimBlock);
        EXPECT_EQ(sw::sceneModel().SpeenPic[1].Top, sw::SceneModel::RodNormalTop);
    }
};

TEST_F(MessageBoxKeyboard, AReminderOverTheWaterLeavesStrikeReelAndNetWithTheFishingScreen) {
    auto& g = sw::tackleState();
    sw::QtUiPort port;  // the live box, as the game clock reaches it
    Scene& scene = fish();
    const int r = chosenRod(scene);
    DialBox& box = DialBox::instance();
    const auto greetings = [&] { return ui_->sounds.filter(QStringLiteral("dialog.wav")).size(); };

    // Escape closes a notice; the reminder leaves it to the screen, like every other key.
    struct Case { const char* what; std::function<void()> show; bool escapeCloses; };
    const Case cases[] = {
        {"the hunger reminder", [&] { port.showReminder(QStringLiteral("T75"), QStringLiteral("T357")); }, false},
        {"a notice of the fishing screen", [&] { port.showDialog(QStringLiteral("T75"), QStringLiteral("T143"), false); },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const qsizetype soundsBefore = greetings();
        for (int step = 0; step < 3; ++step) c.show();  // it comes back at every clock step
        EXPECT_EQ(greetings(), soundsBefore + 1) << "one sound for the box, none for its refills";
        ASSERT_TRUE(box.isVisible());
        EXPECT_TRUE(box.standsAside());
        EXPECT_TRUE(activeIs(&scene));

        press(Qt::Key_G);
        EXPECT_TRUE(rod(r).SpProvodkaEnabled);
        release(Qt::Key_G);
        EXPECT_FALSE(rod(r).SpProvodkaEnabled);

        rod(r).SpAnimBlock = false;
        press(Qt::Key_Return);
        EXPECT_EQ(rod(r).SpAnimType, RodAnimation::Strike);
        EXPECT_TRUE(box.isVisible()) << "Enter strikes; it does not close the box beside the water";
        rod(r).SpAnimBlock = false;
        rod(r).SpAnimEnabled = false;

        g.HasLandingNet = true;
        press(Qt::Key_F);
        EXPECT_TRUE(scene.Timer_podsak.isActive());
        scene.Timer_podsak.stop();

        // The screen keeps the keyboard after Escape.
        press(Qt::Key_Escape);
        EXPECT_EQ(box.isVisible(), !c.escapeCloses);
        EXPECT_TRUE(activeIs(&scene));
        box.hide();
        EXPECT_TRUE(activeIs(&scene));
    }

    // A click on the message closes it as well.
    const qsizetype soundsBefore = greetings();
    port.showReminder(QStringLiteral("T75"), QStringLiteral("T357"));
    EXPECT_EQ(greetings(), soundsBefore + 1);
    ASSERT_TRUE(activeIs(&scene));
    QTest::mouseClick(box.Label3, Qt::LeftButton);
    EXPECT_FALSE(box.isVisible());
    EXPECT_TRUE(activeIs(&scene));
}

TEST_F(MessageBoxKeyboard, AWindowThatOpensWhileGIsHeldDoesNotLeaveTheRodReelingForever) {
    const int r = rodWithKeyDown(fish(), Qt::Key_G);
    ASSERT_TRUE(rod(r).SpProvodkaEnabled);

    // The fish reaches the bank and the keepnet opens with the key still down; the key-up goes
    // to the keepnet.
    QWidget keepnet;
    keepnet.show();
    keepnet.activateWindow();
    ASSERT_TRUE(activeIs(&keepnet));
    release(Qt::Key_G);
    EXPECT_FALSE(rod(r).SpProvodkaEnabled);
    EXPECT_FALSE(rod(r).SpAnimEnabled);
}

TEST_F(MessageBoxKeyboard, APullHeldWhileTheChatLineOpensEndsWithTheKeyOrWhenTheWindowLosesTheKeyboard) {
    QWidget other;
    struct Case { const char* what; std::function<void()> end; };
    const Case cases[] = {
        // The key-up goes to the chat line, which has the keyboard now.
        {"the key comes up", [] { release(Qt::Key_H); }},
        // Its key-up will never come to the fishing screen.
        {"another window takes the keyboard",
         [&other] {
             other.show();
             other.activateWindow();
             EXPECT_TRUE(activeIs(&other));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        Scene& scene = fish();
        const int r = rodWithKeyDown(scene, Qt::Key_H);
        ASSERT_TRUE(rod(r).SpPodtyazhkaEnabled);
        press(Qt::Key_Q);
        release(Qt::Key_Q);
        ASSERT_TRUE(scene.Frame5->isVisible());
        ASSERT_EQ(QApplication::focusWidget(), scene.Text3);

        c.end();
        expectPullEnded(r);

        // Back at the water with the line closed, a click casts.
        other.hide();
        scene.activateWindow();
        ASSERT_TRUE(activeIs(&scene));
        release(Qt::Key_H);
        press(Qt::Key_Return);
        ASSERT_FALSE(scene.Frame5->isVisible());
        QTest::mouseClick(scene.picture(), Qt::LeftButton, {}, QPoint(250, 300));
        EXPECT_EQ(rod(r).SpAnimType, RodAnimation::Cast);
        EXPECT_TRUE(rod(r).SpAnimBlock);
        TearDown();
    }
}

// A click into a field of the send panel takes the keyboard while the pull is held: the key-up
// goes to that field.
TEST_F(MessageBoxKeyboard, APullHeldWhileAFieldOfTheSendPanelTakesTheKeyboardEndsWithTheKey) {
    struct Case { const char* what; QLineEdit* Scene::*field; };
    const Case cases[] = {{"the message", &Scene::Text1}, {"the money", &Scene::Text2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        Scene& scene = fish();
        const int r = rodWithKeyDown(scene, Qt::Key_H);
        ASSERT_TRUE(rod(r).SpPodtyazhkaEnabled);
        sw::sceneControlState().SendPanelOpen = true;
        scene.refresh();
        QLineEdit* field = scene.*c.field;
        ASSERT_TRUE(field->isVisible());
        QTest::mouseClick(field, Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), field);

        release(Qt::Key_H);
        expectPullEnded(r);
        EXPECT_TRUE(field->text().isEmpty()) << "the key-up writes nothing into the field";
        TearDown();
    }
}

TEST_F(MessageBoxKeyboard, ABoxThatTakesTheKeyboardClosesWithEnterEscapeOrAClickAndGivesItBack) {
    QWidget menu;
    menu.resize(200, 100);
    menu.show();
    menu.activateWindow();
    ASSERT_TRUE(activeIs(&menu));
    DialBox& box = DialBox::instance();

    struct Case { const char* what; std::function<void()> close; };
    const Case cases[] = {
        {"Enter", [] { press(Qt::Key_Return); }},
        {"Escape", [] { press(Qt::Key_Escape); }},
        {"a click", [&] { QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(5, 5)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        box.showDialog(QStringLiteral("T75"), QStringLiteral("T80"), false);
        ASSERT_TRUE(activeIs(&box));
        EXPECT_FALSE(box.standsAside());
        c.close();
        EXPECT_FALSE(box.isVisible());
        EXPECT_TRUE(activeIs(&menu));
    }

    // The reminder never takes it, wherever the player is; Escape closes it.
    box.showDialog(QStringLiteral("T75"), QStringLiteral("T357"), false, DialBox::Keyboard::Leave);
    EXPECT_TRUE(box.standsAside());
    EXPECT_TRUE(activeIs(&menu));
    press(Qt::Key_Escape);
    EXPECT_FALSE(box.isVisible());
}

// A notice beside a window that has a close for Escape leaves Escape to it: the window closes
// and the notice stays. Beside a window with no use for Escape, Escape closes the notice.
TEST_F(MessageBoxKeyboard, ANoticeBesideAWindowTakesEscapeOnlyWhereTheWindowHasNoUseForIt) {
    DialBox& box = DialBox::instance();
    struct Case { const char* what; bool closeForEscape; };
    const Case cases[] = {{"a window with a close for Escape", true}, {"a window without one", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget window;
        window.resize(200, 100);
        auto* close = new QPushButton(QStringLiteral("Закрыть"), &window);
        QObject::connect(close, &QPushButton::clicked, &window, &QWidget::hide);
        if (c.closeForEscape) sw::closeOnEscape(&window, close);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(activeIs(&window));
        box.showDialog(QStringLiteral("T75"), QStringLiteral("T80"), false, DialBox::Keyboard::Leave);
        ASSERT_TRUE(box.standsAside());
        ASSERT_TRUE(activeIs(&window));
        press(Qt::Key_Escape);
        release(Qt::Key_Escape);
        EXPECT_EQ(window.isVisible(), !c.closeForEscape);
        EXPECT_EQ(box.isVisible(), c.closeForEscape);
        box.hide();
    }
}

TEST_F(MessageBoxKeyboard, TheReminderWaitsForAnotherMessageAndStandsBesideTheWindowInUse) {
    sw::QtUiPort port;
    QWidget shop;
    shop.resize(300, 200);
    sw::centreOnScreen(&shop);
    shop.show();
    shop.activateWindow();
    ASSERT_TRUE(activeIs(&shop));
    DialBox& box = DialBox::instance();
    const QString result = QStringLiteral("Победил Петя, поймав 3 рыб общим весом 2,4 кг");

    // A message on screen stays whatever the clock brings; the reminder comes once it is read.
    port.showDialog(QStringLiteral("Результаты дуэли"), result, false);
    ASSERT_TRUE(activeIs(&box));
    for (int step = 0; step < 3; ++step) port.showReminder(QStringLiteral("T75"), QStringLiteral("T357"));
    EXPECT_EQ(box.Label3->text(), result);
    EXPECT_FALSE(box.showsReminder());
    press(Qt::Key_Escape);
    ASSERT_FALSE(box.isVisible());
    ASSERT_TRUE(activeIs(&shop));

    // Beside the window in use, over none of it, and that window keeps the keyboard.
    port.showReminder(QStringLiteral("T75"), QStringLiteral("T357"));
    ASSERT_TRUE(box.showsReminder());
    EXPECT_EQ(box.Label3->text(), QStringLiteral("T357"));
    EXPECT_FALSE(box.frameGeometry().intersects(shop.frameGeometry()));
    EXPECT_TRUE(activeIs(&shop));
    // Clicking it away leaves the window in use as it was.
    QTest::mouseClick(box.Label3, Qt::LeftButton);
    EXPECT_FALSE(box.isVisible());
    EXPECT_TRUE(activeIs(&shop));

    // A new message takes the reminder's place at once, in the middle, with the keyboard.
    port.showReminder(QStringLiteral("T75"), QStringLiteral("T357"));
    port.showDialog(QStringLiteral("T75"), QStringLiteral("T23"), false);
    EXPECT_EQ(box.Label3->text(), QStringLiteral("T23"));
    EXPECT_FALSE(box.showsReminder());
    EXPECT_TRUE(activeIs(&box));
    press(Qt::Key_Return);
    EXPECT_FALSE(box.isVisible());
    EXPECT_TRUE(activeIs(&shop));
}

TEST_F(MessageBoxKeyboard, ARefusedProfileNameLeavesTheBoxOpenWithTheNameReadyToBeTypedOver) {
    QWidget list;
    list.show();
    list.activateWindow();
    ASSERT_TRUE(activeIs(&list));
    DialBox& box = DialBox::instance();
    box.showDialog(QStringLiteral("T11"), QStringLiteral("T13"), true);
    ASSERT_TRUE(activeIs(&box));
    box.Text1->setText(QStringLiteral("два слова"));  // an inner blank is refused
    QTest::keyClick(box.Text1, Qt::Key_Return);
    ASSERT_EQ(ui_->boxes.size(), 1u);
    EXPECT_EQ(ui_->boxes[0].text, QStringLiteral("T12"));
    EXPECT_TRUE(box.isVisible());
    EXPECT_EQ(box.Text1->text(), QStringLiteral("два слова"));
    EXPECT_EQ(box.Text1->selectedText(), QStringLiteral("два слова"));

    // Escape gives up: the box goes and the list has the keyboard again.
    QTest::keyClick(box.Text1, Qt::Key_Escape);
    EXPECT_FALSE(box.isVisible());
    EXPECT_TRUE(activeIs(&list));
}

}  // namespace

// The hunger reminder comes at each clock step while the player is hungry, over the fishing
// screen (which leaves it no room beside) on none of its controls and taking none of its
// clicks, and goes by itself once he has eaten.
TEST_F(MessageBoxKeyboard, TheHungerReminderKeepsOffTheControlsAndGoesOnceThePlayerHasEaten) {
    auto previous = sw::setUiPort(std::make_unique<sw::QtUiPort>());
    const auto restorePort = qScopeGuard([&] { sw::setUiPort(std::move(previous)); });
    Scene& scene = fish();
    DialBox& box = DialBox::instance();
    auto& player = sw::playerState();
    player.Satiety = 4;
    GameFunc::ClockTick();
    ASSERT_TRUE(box.showsReminder());
    EXPECT_TRUE(activeIs(&scene)) << "the reminder took the keyboard";
    const QRect at = box.frameGeometry();
    ASSERT_TRUE(at.intersects(scene.frameGeometry())) << "the fishing screen left room beside it";
    EXPECT_TRUE(box.windowFlags().testFlag(Qt::WindowTransparentForInput));
    for (const QRect& control : sw::test::writtenTargetsOf(&scene))
        EXPECT_FALSE(at.intersects(control)) << control.x() << "," << control.y();

    // Still hungry after a bite: it stays, and comes again at the next step.
    GameFunc::EatPortion(0);
    EXPECT_TRUE(box.showsReminder());
    box.hide();
    EXPECT_TRUE(activeIs(&scene)) << "closing it took the keyboard";
    GameFunc::ClockTick();
    EXPECT_TRUE(box.showsReminder());

    EXPECT_TRUE(activeIs(&scene)) << "the reminder came back with the keyboard";
    GameFunc::EatPortion(30);
    EXPECT_FALSE(box.isVisible());
    EXPECT_TRUE(activeIs(&scene)) << "it went without giving the keyboard back";
    GameFunc::ClockTick();
    EXPECT_FALSE(box.isVisible());
}
