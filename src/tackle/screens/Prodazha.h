#pragma once
// The bar's resale window: the player's rods or reels, the resale price of the chosen one and
// the sale on a double click. One instance, created on first use.
#include <QWidget>

class QLabel;
class QListWidget;

class Prodazha : public QWidget {
    Q_OBJECT
public:
    static Prodazha& instance();
    // Shown from the bar: an empty list until a hot spot is clicked.
    void Open();
    void ShowRods();   // Label4
    void ShowReels();  // Label3
    void List1Click();
    void List1DblClick();

    QListWidget* List1 = nullptr;
    QLabel* Label1 = nullptr;

protected:
    void changeEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

    void mouseMoveEvent(QMouseEvent* e) override;

private:
    Prodazha();
    QLabel* Label2 = nullptr;
    void refill();
};
