#pragma once
// The bar menu over the bar: seven drinks and seven dishes, ordered with a double click.
#include <QWidget>
#include <array>

class QLabel;
namespace sw {
class HotSpot;
}

class BarMenu : public QWidget {
    Q_OBJECT
public:
    static BarMenu& instance();
    static bool exists();
    void Open();
    void LMassalcDblClick(int index);
    void LMassEatDblClick(int index);
    void Label4Click();

    // Elements 1..7; 0 is never used.
    std::array<sw::HotSpot*, 8> LMassalc{};
    std::array<sw::HotSpot*, 8> LMassEat{};
    QLabel* Label1 = nullptr;
    sw::HotSpot* Label4 = nullptr;

protected:
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    BarMenu();
    void ordered(bool served);
    void closeMenu();
};
