#pragma once
// The fishing screen: bank and water of the entered location with the rods in their slots,
// floats, line dots, ripples, the groundbait ball, the landing net, the echo sounder, the
// bars, the clock, the status line, the catch console and the people list. It paints the
// fishing session's state (sw::sceneModel() and the sections beside it) through its view
// model (SceneView, which also slides the side panels), forwards its timers to the rules' table (fishing/SceneTimers.h) and hands its
// keys and clicks to the game rules (fishing/SceneInput.h).
// One instance, created on first use.
#include <QHash>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <initializer_list>
#include <vector>

#include "fishing/screens/SceneView.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QListWidget;
class ScenePicture;

namespace sw {
class ClickLabel;
class TimerForwarder;
}

class Scene : public QWidget {
    Q_OBJECT
public:
    static Scene& instance();
    ~Scene() override;

    // Set-up on arrival and the end of fishing at the location, then a repaint.
    void InitScene();
    void EndProcessLovli();

    // The one redraw: starts and stops the timers as the session's flags ask and repaints what
    // changed. It runs on every sw::events().sceneChanged(), which the rules send after each
    // change of the session (a click, a key, a tick, a status or console line).
    void refresh();

    // The status line (cleared 5 s after the last one) and the console, as the rules announce
    // them.
    void showStatusLine(const QString& text);
    void printMultiConsole(const QString& line, const QString& colour);

    // The layout's key code of a key event: the physical key, whatever the keyboard layout
    // (the Russian layout's "П" key is G, 71). 0 for a key the screen does not know.
    static int physicalKeyCode(const QKeyEvent* e);

    // Picture-box geometry for tests and the painter: the rect of a slot's rod picture.
    QRect slotRect(int slot) const;
    ScenePicture* picture() const { return Picture1; }
    const SceneView& view() const { return view_; }

    // Timers of the screen, by the game's names: the rules' and the side panels' slides.
    QTimer FPS, SoundTimer, Timer_Messanger, Timer_podsak, TimerZacep, Timer2EffFish, Timer1, Timer_Prik,
        TimerWol, TimerAi, AiTimerInTur;
    QTimer TimerConsDown, TimerConsUp, TimerListDown, TimerListUp;
    std::array<QTimer, 4> DeathFor;  // 1..3

    ScenePicture* Picture1 = nullptr;
    sw::ClickLabel* But_inv = nullptr;
    sw::ClickLabel* But_Nast = nullptr;
    sw::ClickLabel* But_trof = nullptr;
    sw::ClickLabel* Label3 = nullptr;      // leave the location
    sw::ClickLabel* lblFakeBait = nullptr;  // over the current-bait indicator
    QListWidget* List1 = nullptr;           // people at the location
    QFrame* Frame1 = nullptr;               // bait picker
    QListWidget* List2 = nullptr;
    sw::ClickLabel* Label7 = nullptr;  // "Done"
    sw::ClickLabel* Label8 = nullptr;  // lures tab
    sw::ClickLabel* Label9 = nullptr;  // natural-baits tab
    QLabel* Trian = nullptr;
    QFrame* Frame5 = nullptr;  // online chat line
    QLineEdit* Text3 = nullptr;
    QPushButton* Command9 = nullptr;  // "Послать"
    // The send panel of a player of the room: the private message, the level line, the marker.
    QFrame* Frame2 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* Command1 = nullptr;  // "послать"
    QLabel* Label22 = nullptr;
    QPushButton* Command4 = nullptr;  // "Маркер"
    QPushButton* Command6 = nullptr;  // "отмена"
    // Its gifts: money (Text2, Command2), a fish of the keepnet (List5, Command3) and the boast
    // (Command13), food (List6, Command10), drink (List7, Command11), an item of the backpack
    // (Command12); and the duel (Command5).
    QLineEdit* Text2 = nullptr;
    QPushButton* Command2 = nullptr;
    QListWidget* List5 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command13 = nullptr;
    QListWidget* List6 = nullptr;
    QPushButton* Command10 = nullptr;
    QListWidget* List7 = nullptr;
    QPushButton* Command11 = nullptr;
    QPushButton* Command12 = nullptr;
    QPushButton* Command5 = nullptr;
    // The duel's offer box (the challenger in Label14, "Принять", "Отказ") and countdown box.
    QFrame* Frame3 = nullptr;
    QLabel* Label14 = nullptr;
    QPushButton* Command7 = nullptr;
    QPushButton* Command8 = nullptr;
    QFrame* Frame4 = nullptr;
    QLabel* Label15 = nullptr;
    // The duel countdown (a timer of the online rules' table, Duels::Timers()).
    QTimer Timer2;

signals:
    // The fishing screen was left by its exit label.
    void leftLocation();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A push button of a panel, placed from a table: where it stands, what it says, what it does.
    struct PanelButton {
        QPushButton* Scene::*button = nullptr;
        QRect px;
        QString caption;
        void (*click)(Scene&) = nullptr;
    };

    Scene();
    void placeBar();
    void placePeopleList();
    void placeBaitPicker();
    void placeChatLine();
    void placeSendPanel();
    void placeDuelBoxes();
    void placeButtons(QFrame* panel, std::initializer_list<PanelButton> buttons);
    void picturePressed(QPoint p, Qt::MouseButton button);
    // A key that reached the screen while the chat line is open but without the keyboard: its
    // character goes into the line, Return sends it, Backspace takes one back.
    void typeIntoChatLine(const QKeyEvent* e);
    bool chatLineTakesKeys() const;
    // The key-up of a key held down on the water (retrieve, pull-up) ends its motion, wherever
    // the keyboard is now; false for any other key-up.
    bool releaseHeldKey(const QKeyEvent* e);
    void sendChatLine();
    void syncWidgets();
    // Repaints what the view model moved (a panel's slide) without a change of the session.
    void redrawView();
    void leave();
    void applySize();
    static QString fishingTextOr(int n);
public:
    // The ignore keys of the people list as the game numbers them (minus 189, keypad minus 109,
    // plus or equals 187, keypad plus 107); 0 for any other key.
    static int ignoreKeyCode(const QKeyEvent* e);
private:

    SceneView view_;
    sw::TimerForwarder* timers_ = nullptr;
    sw::TimerForwarder* viewTimers_ = nullptr;
    sw::TimerForwarder* duelTimers_ = nullptr;
    QStringList shownList5_, shownList6_, shownList7_;
    // Key codes held down on this screen (retrieve, pull-up): a window that takes the keyboard
    // while one is held gets its key-up, so the screen lets them go itself; a field of the
    // screen that takes it (the chat line, the send panel) keeps the key-up from coming here,
    // so the screen watches the fields' key-ups.
    QList<int> held_;
    QStringList shownList1_, shownList2_;
    int shownPeopleListLeft_ = -1;
    // The challenger's name as the duel state gave it: the label shows it broken to fit.
    QString shownChallenger_;
    QString shownMulti_;
};
