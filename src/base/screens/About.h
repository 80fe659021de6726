#pragma once
// The about box: the game's name and version and a link to the maker's web site. It hides
// itself as soon as it loses the focus, and with its "Закрыть" or Escape.
#include <QWidget>

namespace sw { class HotSpot; }

class About : public QWidget {
    Q_OBJECT
public:
    static About& instance();
    void showCentred();

    void Label1Click();
    void FormDeactivate();

    sw::HotSpot* Label1 = nullptr;
    sw::HotSpot* Close = nullptr;           // "Закрыть"; Escape closes as well
    class QPushButton* Command1 = nullptr;  // "Ввести пароль"

protected:
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    About();
};
