#pragma once
// The yes/no confirmation box: selling the whole keepnet by the kilogram, or throwing away an
// unmounted line, hook pack or bait. Its callers set sw::catchState().SellAllBox (question, action, item)
// before they show it.
#include <QWidget>

class QLabel;
namespace sw { class HotSpot; }

class frmSellAllFish : public QWidget {
    Q_OBJECT
public:
    static frmSellAllFish& instance();

    // The base hub's sale of the whole keepnet: the box blocks the other windows until answered.
    void ShowModal();
    // The inventory's discard question.
    void Open();

    void lblYesClick();
    void lblNoClick();

    QLabel* Caption = nullptr;  // the title in the picture's top strip
    QLabel* Label1 = nullptr;
    sw::HotSpot* lblYes = nullptr;
    sw::HotSpot* lblNo = nullptr;

protected:
    void changeEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    frmSellAllFish();
    void FormActivate();
    void showWith(Qt::WindowModality modality);
    // Hides the box; after a discard question the inventory comes back.
    void closeBox(bool inventoryAgain);
};
