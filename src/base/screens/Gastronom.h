#pragma once
// The grocery of the base: food and drink for the player's provisions.
#include <QWidget>

class QLabel;
class QListWidget;
namespace sw {
class HotSpot;
}

class Gastronom : public QWidget {
    Q_OBJECT
public:
    static Gastronom& instance();
    void Open();
    void Label2Click();  // food shelf
    void Label3Click();  // drinks shelf
    void List1Click();
    void List1DblClick();
    void Label4Click();  // close, back to the hub

    sw::HotSpot* Label2 = nullptr;
    sw::HotSpot* Label3 = nullptr;
    QListWidget* List1 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Image2 = nullptr;
    sw::HotSpot* Label4 = nullptr;

protected:
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    Gastronom();
    void fill(const QStringList& rows);
    void marker(int topTwips);
};
