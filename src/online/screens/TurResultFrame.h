#pragma once
// The online tournament's results frame on the fishing screen (Scene.Frame6): each team's
// lines, counts, weights and best fisher, the winner or the draw, the tournament's best fisher
// and the prize. It draws sw::OnlineResultsView whenever the rules change it; "Свернуть" hides it.
#include <QFrame>

class QLabel;
class QListWidget;
namespace sw { class HotSpot; }

class TurResultFrame : public QFrame {
    Q_OBJECT
public:
    // Puts the frame on the fishing picture (once).
    static TurResultFrame& attach(QWidget* picture);
    static TurResultFrame* existing();
    void refresh();

    QListWidget* lstCom1 = nullptr;
    QListWidget* lstCom2 = nullptr;
    QLabel* lblCom1Kolfish = nullptr;
    QLabel* lblCom2Kolfish = nullptr;
    QLabel* lblCom1Ves = nullptr;
    QLabel* lblCom2Ves = nullptr;
    QLabel* lblCom1BestPlayer = nullptr;
    QLabel* lblCom2BestPlayer = nullptr;
    QLabel* lblWin1 = nullptr;
    QLabel* lblWin2 = nullptr;
    QLabel* lblWin3 = nullptr;
    QLabel* lblBestRybak = nullptr;
    QLabel* lblPrizovie = nullptr;
    sw::HotSpot* Label19 = nullptr;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    explicit TurResultFrame(QWidget* picture);
};
