#pragma once
// The live-feed switch: while the feed is on, every catch and event of the game is posted to
// the result site for anyone to watch.
#include <QWidget>

class QLabel;
namespace sw { class HotSpot; }

class TransOnOf : public QWidget {
    Q_OBJECT
public:
    static TransOnOf& instance();

    void Open();
    void Label2Click();  // off
    void Label3Click();  // on

    QLabel* Label1 = nullptr;
    sw::HotSpot* Label2 = nullptr;
    sw::HotSpot* Label3 = nullptr;

protected:
    void changeEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    TransOnOf();
    // The label of the current state red, the other black.
    void FormActivate();
};
