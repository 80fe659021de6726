#pragma once
// The record post form: the fish chosen by a double click in the keepnet waits here until the
// player sends it to the result site or cancels.
#include <QWidget>

class QLabel;
namespace sw { class HotSpot; }

class Otpravka : public QWidget {
    Q_OBJECT
public:
    static Otpravka& instance();

    void Open();
    void Label1Click();  // send
    void Label2Click();  // cancel

    QLabel* Caption = nullptr;  // the title in the picture's top strip
    QLabel* Label3 = nullptr;  // the result site's address
    sw::HotSpot* Label1 = nullptr;
    sw::HotSpot* Label2 = nullptr;

protected:
    void changeEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    Otpravka();
};
