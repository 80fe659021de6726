#pragma once
// The region window: one region of the 3 x 3 world with a button per fishing base, arrows to
// the neighbouring regions and a panel that slides up with the base's description.
#include <QTimer>
#include <QWidget>
#include <vector>

class QLabel;
class QFrame;
namespace sw { class HotSpot; }

class RegionForm : public QWidget {
    Q_OBJECT
public:
    static RegionForm& instance();
    void showCentred();

    // Runs on every activation: panel out of view, grid cell and arrows, caption.
    void FormActivate();
    // Rebuilds the base buttons and the picture from the region state.
    void LoadButtons();

    void ArrowClick(int direction);  // RegionLogic::Direction
    void BaseButtonClick(int i);
    void BaseButtonMouseMove(int i);
    void Picture1MouseMove();
    void Label1Click();
    void DescUpTimer();
    void DescDownTimer();
    // The voucher panel follows the rules' VoucherPanelVisible, with the destination's prices.
    void SyncVoucherPanel();
    void VoucherClick(int row);

    sw::HotSpot* arr_up = nullptr;
    sw::HotSpot* arr_down = nullptr;
    sw::HotSpot* arr_left = nullptr;
    sw::HotSpot* arr_right = nullptr;
    QFrame* FrameRegDesc = nullptr;
    QLabel* LRegName = nullptr;
    QLabel* LRegDesc = nullptr;
    sw::HotSpot* Label1 = nullptr;
    // The voucher panel: rows 1..4 (Label2..Label5) for 24, 48, 72 and 120 hours, and Label7.
    QFrame* Frame1 = nullptr;
    sw::HotSpot* VoucherLabel[5] = {};
    sw::HotSpot* Label7 = nullptr;
    // Elements 1..RegionButtonCount; element 0 stays empty.
    std::vector<sw::HotSpot*> But_Base{nullptr};
    QTimer DescUp;
    QTimer DescDown;
    // The panel's place in twips (it moves in 130-twip steps).
    int descLeft = 360;
    int descTop = 0;

protected:
    void paintEvent(QPaintEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    RegionForm();
    void placePanel();
    void setLabel1Bold(bool bold);
    QString loadedPicture_;
    QImage picture_;
};
