#pragma once
// The keepnet window: the fish in the keepnet with the picture and row of the chosen one, the
// total weight, and what can be done with the chosen fish (live bait, frying, smoking,
// release, the trophy file, and the record post by a double click). It draws the window
// model sw::catchState().UlovWindow that the keepnet logic fills, and hands every click to that logic.
#include <QWidget>
#include <cstdint>

class QLabel;
class QListWidget;
namespace sw { class HotSpot; }

class Ulov : public QWidget {
    Q_OBJECT
public:
    static Ulov& instance();
    static bool exists();
    // The keepnet logic opens the window from the landing net and the blast as well as from
    // the keepnet buttons: a screen where that can happen calls this in its constructor, and
    // the window is made the first time the logic has something to show in it.
    static void follow(QObject* context);

    // Fills the window from the keepnet with entry n selected and shows it (an empty keepnet
    // gives the message instead). Every caller passes sw::keepnetState().UlovCount.
    void ShowUlov(std::int32_t n);
    // Draws the window model.
    void Refresh();

    void List1Click();
    void List1DblClick();
    void Label2Click();  // exit
    void Label3Click();  // live bait
    void Label5Click();  // trophy file
    void Label7Click();  // fry
    void Label8Click();  // smoke
    void Label9Click();  // release

    QLabel* Picture2 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QListWidget* List1 = nullptr;
    sw::HotSpot* Label2 = nullptr;
    sw::HotSpot* Label3 = nullptr;
    sw::HotSpot* Label5 = nullptr;
    sw::HotSpot* Label7 = nullptr;
    sw::HotSpot* Label8 = nullptr;
    sw::HotSpot* Label9 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* lblTotalWeight = nullptr;

protected:
    void changeEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    Ulov();
    bool drawing_ = false;
    QString shownPicture_;
};
