#pragma once
// The main menu: the player's home screen after entering a profile, and the owner of the
// game clock's timer, which runs from the end of start-up to the end of the program.
#include <QTimer>
#include <QWidget>
#include <functional>

class QLabel;
namespace sw {
class HotSpot;
class TimerForwarder;
}

class MainMenu : public QWidget {
    Q_OBJECT
public:
    static MainMenu& instance();
    // True once the one instance exists (the clock and the windows that return here ask).
    static bool exists();

    // Closing the last window must never end a game that is not saved: before a profile is
    // entered it ends the program, afterwards it brings the main menu back (whose own exit
    // saves). Ends asked for by the game itself go their own way. The program watches from its
    // start; the connection is returned so that a test can end its watch.
    static QMetaObject::Connection WatchLastWindow();

    // What follows entering a profile: the home region, the saved base, the main menu.
    static void EnterProfile();

    // The last start-up step: the clock starts.
    void StartClock();
    // The clock timer follows GameClock::Timers() (it does so by itself on every change).
    void ApplyClockTimer();

    void FormActivate();
    void Label1Click();   // exit
    void Label2Click();   // save
    void Label3Click();   // inventory
    void Label4Click();   // keepnet
    void Label5Click();   // base map
    void Label7Click();   // online game
    void Label9Click();   // about box
    void Label11Click();  // base hub
    void Image1Click();   // maker's site
    // What Timer1's timeout does: one clock step.
    void Timer1Timer();

    sw::HotSpot* Label1 = nullptr;
    sw::HotSpot* Label2 = nullptr;
    sw::HotSpot* Label3 = nullptr;
    sw::HotSpot* Label4 = nullptr;
    sw::HotSpot* Label5 = nullptr;
    sw::HotSpot* Label7 = nullptr;
    sw::HotSpot* Label9 = nullptr;
    sw::HotSpot* Label11 = nullptr;
    sw::HotSpot* Image1 = nullptr;
    QLabel* Info = nullptr;
    QLabel* Label12 = nullptr;
    QTimer Timer1;

protected:
    void paintEvent(QPaintEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    MainMenu();
    sw::TimerForwarder* clock_ = nullptr;
    sw::HotSpot* hotSpot(int left, int top, int width, int height, const QString& hint);
    // `Info` shows the spot's hint while the pointer is on it.
    void hintWhileHovered(sw::HotSpot* spot, std::function<QString()> hint);
};
