#pragma once
// The tackle shop: six categories on the shop picture, two sliding panels with the goods list
// and the chosen item's picture, the price and property lines, the lure size choice and the
// status line. One instance, created on first use.
#include <QTimer>
#include <QWidget>
#include <optional>
#include <vector>

#include "tackle/Shop.h"

class QLabel;
class QListWidget;

namespace sw {
class HotSpot;
}

class Shop : public QWidget {
    Q_OBJECT
public:
    static Shop& instance();

    // Shows the shop as the base hub does, and runs ShopSkip.
    void Open();
    // The list is emptied and the money written; the category, picture and details stay.
    void ShopSkip();
    // A category hot spot was clicked.
    void ChooseCategory(const QString& key);
    void StartAnim();
    // Fills the list for a category (only the animation calls it).
    void AddDataIn(const QString& key);
    // One 30 ms animation step.
    void Timer1Tick();

    void List1Click();
    void List1DblClick();
    // A size of the lure choice was clicked: the lure it was opened for is bought in it.
    void BuyBles(const QString& size);
    void Label12Click();

    QListWidget* List1 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Info1 = nullptr;
    QLabel* Info2 = nullptr;
    QLabel* Info3 = nullptr;
    QLabel* Label3 = nullptr;      // status line
    QLabel* LabelMoney = nullptr;
    QLabel* But_info = nullptr;
    QWidget* Picture3 = nullptr;   // lure size choice
    sw::HotSpot* Label9 = nullptr;
    sw::HotSpot* Label10 = nullptr;
    sw::HotSpot* Label11 = nullptr;
    QTimer Timer1, Timer2;

signals:
    // The shop was left by one of its back labels; the base hub shows itself.
    void backToBase();

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    Shop();
    void placePanels();
    void writeMoney();
    void status(ShopLogic::Outcome o);
    const ShopLogic::ShopRow* selectedRow() const;
    void leave(bool sound);
    // The lure size choice opens for the lure of `row`, and closes: it belongs to that lure
    // alone, so another item, another category or leaving the shop closes it.
    void openSizeChoice(const ShopLogic::ShopRow& row);
    void closeSizeChoice();

    QLabel* Stvorka1 = nullptr;
    QLabel* Stvorka2 = nullptr;
    QLabel* Picture2 = nullptr;
    std::vector<ShopLogic::ShopRow> rows_;
    std::optional<ShopLogic::ShopRow> sizeChoiceFor_;  // the lure the size choice is open for
    bool outbound_ = true;
    int step_ = 50;
    int stvorka2Top_ = 0;      // twips
    int stvorka1Left_ = 6240;  // twips
};
