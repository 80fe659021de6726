#pragma once
// The bar of the fishing base: its people and their talk, the trader portraits, drinks for
// everyone, the menu, the resale of the player's tackle and the needs bars.
#include <QStringList>
#include <QTimer>
#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
namespace sw {
class HotSpot;
class TimerForwarder;
}

class Bar : public QWidget {
    Q_OBJECT
public:
    static Bar& instance();
    static bool exists();

    // Entering from the hub: the bar is filled, shown and its chatter started.
    void Enter();
    void Label1Click();  // leave
    void Label4Click();  // drinks for everyone
    void Label5Click();  // sell tackle
    void Label7Click();  // menu
    void List1Click();
    void List1DblClick();
    void Command9Click();
    // Shows what the rules left in the state: people, talk, level, portrait, needs bars, chat
    // frame.
    void refresh();


    QListWidget* List1 = nullptr;
    QListWidget* List2 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* lblClock = nullptr;
    QLabel* LabelEat = nullptr;
    QLabel* LabelAlc = nullptr;
    QLabel* Label6 = nullptr;
    sw::HotSpot* Label1 = nullptr;
    sw::HotSpot* Label4 = nullptr;
    sw::HotSpot* Label5 = nullptr;
    sw::HotSpot* Label7 = nullptr;
    QWidget* Frame5 = nullptr;
    QLineEdit* Text3 = nullptr;
    QPushButton* Command9 = nullptr;
    QTimer Timer1;

protected:
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    Bar();
    sw::TimerForwarder* timers_ = nullptr;
    // The people list as last drawn from the rules' rows.
    QStringList shownPeople_;
    QStringList shownConversation_;  // what List2 shows
    sw::HotSpot* command(int left, const QString& text);
    // Draws the people list again when its rows changed; the person chosen stays chosen.
    void showPeople();
    void setCommandsRegular();
};
