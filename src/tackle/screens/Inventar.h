#pragma once
// The backpack: the player's rods with their mounted parts, the tab lists of unmounted
// items (with their serials in the hidden twin list), the side menu of tabs, and the way on
// to the other possessions, the mixer and the water. One instance, created on first use.
#include <QTimer>
#include <QWidget>
#include <array>

class QComboBox;
class QLabel;
class QListWidget;

namespace sw {
class HotSpot;
}

class Inventar : public QWidget {
    Q_OBJECT
public:
    static Inventar& instance();

    // Opening from the fishing screen (fromScene) or the main menu: SetForm, show, the side
    // menu closed. Give mode is set by the caller before.
    void Open(bool fromScene);
    void SetForm();
    void SetSpinDev(int rod);
    void InventHide();

    // Handlers, by the game's control names.
    void OpenTab(const QString& listKind);  // But_Menu1..5
    void Combo1Click(int row);
    void List1Click();
    void List1DblClick();
    void SlotClick(int slot);     // 1 hook, 2 line, 3 bait, 4 reel
    void SlotDblClick(int slot);
    void Label13Click();
    void MenuExtClick();
    void Timer1Tick();

    QComboBox* Combo1 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Image_Spin = nullptr;
    QLabel* Image3 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Image6 = nullptr;
    QLabel* Image7 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label8 = nullptr;
    sw::HotSpot* Label13 = nullptr;
    QListWidget* List1 = nullptr;
    QListWidget* List2 = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;       // the hint beside the list
    QLabel* GiveCaption = nullptr;  // in its place in give mode: the receiver
    QLabel* Image1 = nullptr;  // side menu picture
    QTimer Timer1;

protected:
    void changeEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    Inventar();
    void fillList(const QString& listKind, bool sizeWords);
    // The hint, or in give mode the caption naming the receiver.
    void showGiveMode();
    void redrawAfterUse();
    void askDiscard();
    void placeSideMenu();
    void moveSideMenu();
    // The item's details and the hint, right of the lists, lie where the side menu slides out.
    void showTextsBesideSideMenu();

    std::array<sw::HotSpot*, 5> tabs_{};
    std::array<sw::HotSpot*, 3> boldOnHover_{};  // Label11, Label12, Label13
    int sideLeft_ = 9000;  // twips
    int sideStep_ = 50;
    bool sideOpening_ = false;
};
