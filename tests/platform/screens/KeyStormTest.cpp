// No key and no combination of keys crashes or hangs a window. Every window of the screen tour,
// the fishing screen with each of its panels open (the chat line with and without the keyboard,
// the send panel, the bait picker, the duel's boxes) and the bar's chat line get a seeded storm
// of keystrokes as a player's hands make them: every modifier alone and together, both layouts,
// digits, function keys, Tab and the backward Tab, the arrows and the editing keys, Escape,
// Return and Menu. A window closed by a key is opened again, a few times, so the storm reaches
// it whatever its keys do. The notepad also gets the storm with a clipboard that holds nothing
// and with one that holds only a picture, each storm opening with both pastes. Every state must
// take all its strokes: one that cannot be opened again fails the test by name.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QHash>
#include <QPointer>
#include <QKeyEvent>
#include <QSet>
#include <QWidget>
#include <QWindow>
#include <iostream>

#include "Keyboard.h"
#include "ScreenTour.h"
#include "TourFixture.h"
#include "platform/screens/TimerForwarder.h"
#include "profiles/ProgramEnd.h"
#include "profiles/SecretStore.h"
#include "state/BaseLifeState.h"
#include "state/SceneControlState.h"
#include "fishing/screens/Scene.h"
#include "base/screens/Bar.h"
#include "support/TestSupport.h"

namespace {

constexpr int kStrokesPerWindow = 500;
constexpr int kReopens = 25;

// A window that hands a key back to a child that hands it up again sends one key round for
// ever, until the stack runs out. The watch sees every delivery of a key: the same key reaching
// the same receiver twice is such a round, which it names and stops there.
class KeyLoopWatch final : public QObject {
public:
    KeyLoopWatch() { qApp->installEventFilter(this); }
    ~KeyLoopWatch() override { qApp->removeEventFilter(this); }
    KeyLoopWatch(const KeyLoopWatch&) = delete;
    KeyLoopWatch& operator=(const KeyLoopWatch&) = delete;

    // A new key comes from the keyboard.
    void nextKey() { seen_.clear(); }
    QStringList loops;
    QString where;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease) return false;
        const auto* key = static_cast<const QKeyEvent*>(e);
        const QPair<const void*, const void*> delivery{e, watched};
        if (!seen_.contains(delivery)) {
            seen_.insert(delivery);
            return false;
        }
        const QString loop = QStringLiteral("%1: the key %2 (modifiers %3) comes round to %4 again")
                                 .arg(where)
                                 .arg(key->key(), 0, 16)
                                 .arg(key->modifiers().toInt(), 0, 16)
                                 .arg(watched->metaObject()->className());
        if (!loops.contains(loop)) loops << loop;
        return true;
    }

private:
    QSet<QPair<const void*, const void*>> seen_;
};

// What the storm plays on: a stop of the tour, or one of the extra states after it. A state
// that starts with a paste strikes Ctrl+V and Shift+Insert before its storm.
struct StormState {
    QString name;
    std::function<QWidget*()> open;
    bool pasteFirst = false;
};

// The clipboard as a fresh session has it (nothing copied), and holding only a picture.
void copyNothing() { QApplication::clipboard()->setMimeData(new QMimeData); }

void copyPicture() {
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    auto* data = new QMimeData;
    data->setImageData(picture);
    QApplication::clipboard()->setMimeData(data);
}

void copyText() { QApplication::clipboard()->setText(QStringLiteral("лещ 1,2 кг")); }

std::vector<StormState> stormStates() {
    std::vector<StormState> states;
    for (const sw::tour::Stop& stop : sw::tour::stops()) {
        states.push_back({stop.name, stop.open});
        if (stop.name == QStringLiteral("Рыбалка: дуэль")) {
            states.push_back({QStringLiteral("Рыбалка: строка чата"), [] {
                                  Scene& s = Scene::instance();
                                  sw::sceneControlState().ChatLineOpen = true;
                                  s.refresh();
                                  s.show();
                                  sw::tour::settle();
                                  return static_cast<QWidget*>(&s);
                              }});
            // A click on the water took the keyboard from the open chat line.
            states.push_back({QStringLiteral("Рыбалка: строка чата без клавиатуры"), [] {
                                  Scene& s = Scene::instance();
                                  sw::sceneControlState().ChatLineOpen = true;
                                  s.refresh();
                                  s.show();
                                  s.setFocus();
                                  sw::tour::settle();
                                  return static_cast<QWidget*>(&s);
                              }});
        }
        if (stop.name == QStringLiteral("Блокнот")) {
            const auto open = stop.open;
            states.push_back({QStringLiteral("Блокнот: буфер обмена пуст"), [open] {
                                  copyNothing();
                                  return open();
                              }, true});
            states.push_back({QStringLiteral("Блокнот: в буфере обмена картинка"), [open] {
                                  copyPicture();
                                  return open();
                              }, true});
        }
        if (stop.name == QStringLiteral("Бар")) {
            const auto open = stop.open;
            states.push_back({QStringLiteral("Бар: строка чата"), [open] {
                                  QWidget* w = open();
                                  sw::baseLifeState().BarChatOpen = true;
                                  Bar::instance().refresh();
                                  sw::tour::settle();
                                  return w;
                              }});
        }
    }
    return states;
}

void closePopups() {
    for (int i = 0; i < 10; ++i) {
        QWidget* popup = QApplication::activePopupWidget();
        if (!popup) return;
        popup->close();
    }
}

QWidget* bringForward(QWidget* w) {
    w->raise();
    w->activateWindow();
    QApplication::processEvents();
    return w;
}

// The window the player is typing into: the one that has the keyboard, else the state's own
// (gone when a key closed a box that deletes itself).
bool somewhereToType(QWidget* w) {
    const QWindow* focus = QGuiApplication::focusWindow();
    if (focus && focus->isVisible()) return true;
    if (!w || !w->isVisible()) return false;
    bringForward(w);
    return QGuiApplication::focusWindow() != nullptr;
}

class KeyStormTest : public sw::test::TourTest {
protected:
    KeyStormTest() {
        previousStore_ = sw::setSecretStore(std::make_unique<sw::MemorySecretStore>());
        previousEnd_ = sw::SetProgramEndHandler([this](int) { ++programEnds_; });
    }
    ~KeyStormTest() override {
        sw::SetProgramEndHandler(std::move(previousEnd_));
        sw::ClearProgramEndRequest();
        sw::setSecretStore(std::move(previousStore_));
    }

    sw::test::ScopedRecordingUi ui_;
    int programEnds_ = 0;

private:
    std::unique_ptr<sw::SecretStore> previousStore_;
    sw::ProgramEndHandler previousEnd_;
};

TEST_F(KeyStormTest, NoKeyCrashesOrHangsAnyWindow) {
    KeyLoopWatch watch;
    sw::test::Keyboard board;
    board.onSend([&watch] { watch.nextKey(); });
    const std::vector<StormState> states = stormStates();
    QSet<QString> windows;
    unsigned seed = 34;
    int reopens = 0;
    QStringList shortStorms;
    for (const StormState& state : states) {
        watch.where = state.name;
        copyText();
        QPointer<QWidget> w = state.open();
        ASSERT_NE(w, nullptr) << state.name.toStdString();
        windows << QString::fromLatin1(w->metaObject()->className());
        bringForward(w);
        if (state.pasteFirst) {
            board.ctrlLetter('v');
            board.shiftInsert();
        }
        sw::test::KeyStorm storm(seed++);
        int reopened = 0;
        int strokes = 0;
        QString stopped;
        for (int i = 0; i < kStrokesPerWindow; ++i) {
            if (!somewhereToType(w)) {
                if (reopened++ == kReopens) {
                    stopped = QStringLiteral("closed by its keys more than %1 times").arg(kReopens);
                    break;
                }
                ++reopens;
                closePopups();
                sw::tour::hideAll();
                w = bringForward(state.open());
                if (!somewhereToType(w)) {
                    stopped = QStringLiteral("could not be opened again");
                    break;
                }
            }
            // The questions a key brings up are answered both ways.
            ui_->answers.push_back(i % 2 ? sw::MsgAnswer::No : sw::MsgAnswer::Yes);
            storm.strike(board);
            ++strokes;
            if (i % 8 == 0) QApplication::processEvents();
        }
        std::cout << "  " << state.name.toStdString() << ": " << strokes << " strokes\n";
        if (strokes < kStrokesPerWindow)
            shortStorms << QStringLiteral("%1: %2 strokes of %3, %4").arg(state.name).arg(strokes).arg(kStrokesPerWindow).arg(stopped);
        ui_->answers.clear();
        closePopups();
        sw::tour::hideAll();
    }
    std::cout << "key storm: " << windows.size() << " windows in " << states.size() << " states, "
              << board.sent() << " key events, " << reopens << " windows opened again after a key closed them\n";
    EXPECT_TRUE(watch.loops.isEmpty()) << watch.loops.join(u'\n').toStdString();
    EXPECT_TRUE(shortStorms.isEmpty()) << shortStorms.join(u'\n').toStdString();
}

}  // namespace
