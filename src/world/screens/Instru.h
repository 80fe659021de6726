#pragma once
// The tournament briefing: shown when the player has entered the week's tournament at the
// hub; its start label begins the tournament day at the base map.
#include <QWidget>

class QLabel;
namespace sw { class HotSpot; }

class Instru : public QWidget {
    Q_OBJECT
public:
    static Instru& instance();
    void Open();

    QLabel* Label1 = nullptr;        // title
    QLabel* Label3 = nullptr;        // the briefing
    sw::HotSpot* Label2 = nullptr;   // start

    // The start: the base map when the tournament began, the hub again when the player
    // withdrew (fish in the keepnet he would rather keep).
    void Label2Click();

protected:
    void paintEvent(QPaintEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    Instru();
};
