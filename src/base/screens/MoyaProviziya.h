#pragma once
// The player's provisions: food and drink carried, eaten or drunk one portion at a time.
#include <QWidget>

class QLabel;
class QListWidget;
namespace sw {
class HotSpot;
}

class MoyaProviziya : public QWidget {
    Q_OBJECT
public:
    static MoyaProviziya& instance();
    static bool exists();
    void Open();
    void Label3Click();  // food
    void Label5Click();  // drinks
    void List1Click();
    void List1DblClick();

    sw::HotSpot* Label3 = nullptr;
    sw::HotSpot* Label5 = nullptr;
    QListWidget* List1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Image1 = nullptr;
    sw::HotSpot* Label4 = nullptr;

protected:
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    MoyaProviziya();
    void fill(const QStringList& rows, int select);
};
