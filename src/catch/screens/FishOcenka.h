#pragma once
// The base's fish buyer: a click on the counter sells every fish that reaches its species'
// sale weight, at the species' price, and lists what was sold.
#include <QWidget>

class QLabel;
class QListWidget;
namespace sw { class HotSpot; }

class FishOcenka : public QWidget {
    Q_OBJECT
public:
    static FishOcenka& instance();

    // Shown from the base hub with an empty list.
    void Open();
    void Label2Click();  // sell
    void Label3Click();  // close

    QListWidget* List1 = nullptr;
    QLabel* Label1 = nullptr;
    sw::HotSpot* Label2 = nullptr;
    sw::HotSpot* Label3 = nullptr;

protected:
    void changeEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    FishOcenka();
};
