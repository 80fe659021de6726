#pragma once
// The info hub: a picture whose spots lead to the newspaper, the catch statistics, the status
// screen and the player's car.
#include <QWidget>

namespace sw { class HotSpot; }

class MyInfo : public QWidget {
    Q_OBJECT
public:
    static MyInfo& instance();

    void Open();
    void Label1Click();  // close
    void Label2Click();  // newspaper
    void Label3Click();  // statistics
    void Label4Click();  // status
    void Label6Click();  // car

    sw::HotSpot* Label1 = nullptr;
    sw::HotSpot* Label2 = nullptr;
    sw::HotSpot* Label3 = nullptr;
    sw::HotSpot* Label4 = nullptr;
    sw::HotSpot* Label5 = nullptr;  // mail
    sw::HotSpot* Label6 = nullptr;

protected:
    void changeEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    MyInfo();
};
