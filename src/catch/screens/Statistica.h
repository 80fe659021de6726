#pragma once
// The catch statistics: the whole catch log in six columns (species, weight, bait, base,
// location, date), one row per logged fish, and below them the count per known species.
// Rebuilt from the log every time the window comes up.
#include <QWidget>
#include <array>

class QLabel;
class QListWidget;
namespace sw { class HotSpot; }

class Statistica : public QWidget {
    Q_OBJECT
public:
    static Statistica& instance();

    void Open();
    void FormActivate();  // refills every list
    void Label1Click();   // exit
    // A click on row `row` of one of the columns: the same row everywhere.
    void SelectRow(int row);

    QListWidget* List1 = nullptr;  // species
    QListWidget* List2 = nullptr;  // weight
    QListWidget* List3 = nullptr;  // bait
    QListWidget* List4 = nullptr;  // date
    QListWidget* List5 = nullptr;  // base
    QListWidget* List6 = nullptr;  // count per species
    QListWidget* List7 = nullptr;  // location
    QLabel* Label2 = nullptr;      // title
    sw::HotSpot* Label1 = nullptr;

protected:
    void changeEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    Statistica();
    // The six log columns, left to right.
    std::array<QListWidget*, 6> columns() const { return {List1, List2, List3, List5, List7, List4}; }
    bool syncing_ = false;
};
