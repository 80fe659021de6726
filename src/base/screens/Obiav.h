#pragma once
// The notice board: printed offers of fish buyers and a bamboo rod; a marker ">" shows the
// notice under the mouse.
#include <QWidget>
#include <array>

class QLabel;
namespace sw { class HotSpot; }

class Obiav : public QWidget {
    Q_OBJECT
public:
    static Obiav& instance();
    void Open();

    // Markers 1..8 (no 5): the offers; Label5 closes the board.
    std::array<sw::HotSpot*, 9> Marker{};
    sw::HotSpot* Label5 = nullptr;

protected:
    void changeEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    Obiav();
    void point(int marker);
};
