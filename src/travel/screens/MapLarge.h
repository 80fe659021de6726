#pragma once
// The base map: the loaded base's picture with one marker per fishing location. A click on a
// marker enters that location and opens the fishing screen. One instance, created on first use.
#include <QList>
#include <QWidget>

class QLabel;
namespace sw {
class ClickLabel;
}

class MapLarge : public QWidget {
    Q_OBJECT
public:
    static MapLarge& instance();

    // Rebuilds the title, the base picture and the markers from the loaded base.
    void refresh();
    // A click on the marker of location n.
    void LocPicClick(int n);

    QLabel* Picture1 = nullptr;
    QList<sw::ClickLabel*> LocPic;  // element n - 1 is the marker of the n-th marker line
    QLabel* Label3 = nullptr;       // title
    sw::ClickLabel* Label1 = nullptr;  // back to the main menu
    sw::ClickLabel* Label2 = nullptr;  // web-feed switch

signals:
    // A location was entered and the fishing screen shown.
    void locationEntered(int n);

protected:
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    MapLarge();
    QString shownBase_;
    qsizetype shownMarkers_ = -1;
};
