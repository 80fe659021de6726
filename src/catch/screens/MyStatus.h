#pragma once
// The player's status: rank title, stars, level, experience, fish landed, tournaments and
// club, refilled on every activation, and the status post to the result site.
#include <QWidget>

class QLabel;
class QPlainTextEdit;
namespace sw { class HotSpot; }

class MyStatus : public QWidget {
    Q_OBJECT
public:
    static MyStatus& instance();

    void Open();
    void FormActivate();
    void Label4Click();   // close
    void Label11Click();  // status post

    QLabel* Label1 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label10 = nullptr;
    QPlainTextEdit* Label6 = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* NoClub = nullptr;  // says, in the club's frame, that the player is in none
    sw::HotSpot* Label11 = nullptr;
    sw::HotSpot* Label4 = nullptr;

protected:
    void changeEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    MyStatus();
};
