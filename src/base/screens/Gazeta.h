#pragma once
// The newspaper page: the weekday, the day's catches, the busiest bases, where to go and the
// tournament notice, as the last composition left them (sw::aiState().Newspaper).
#include <QWidget>
#include <array>

class QLabel;
namespace sw { class HotSpot; }

class Gazeta : public QWidget {
    Q_OBJECT
public:
    static Gazeta& instance();
    // Shows the page bought today.
    void Open();

    // Headings 1..5 (texts 207 to 211) and the page's lines.
    std::array<QLabel*, 6> Heading{};
    QLabel* Label6 = nullptr;
    std::array<QLabel*, 5> REzult{};
    std::array<QLabel*, 4> BaseStat{};
    std::array<QLabel*, 2> Kuda{};
    QLabel* Label8 = nullptr;
    sw::HotSpot* Label7 = nullptr;

protected:
    void changeEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    Gazeta();
    void fill();
};
