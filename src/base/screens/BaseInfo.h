#pragma once
// The newspaper stand of the base: one spot buys today's newspaper, the other opens the
// notice board.
#include <QWidget>

class QLabel;
namespace sw { class HotSpot; }

class BaseInfo : public QWidget {
    Q_OBJECT
public:
    static BaseInfo& instance();
    void Open();

    void Label2Click();  // buy the newspaper
    void Label4Click();  // the notice board

    QLabel* Label1 = nullptr;
    sw::HotSpot* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    sw::HotSpot* Label4 = nullptr;

protected:
    void changeEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    BaseInfo();
};
