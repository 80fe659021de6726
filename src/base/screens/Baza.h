#pragma once
// The base hub: the picture of the fishing base with its buildings, picture buttons to what
// the base offers, the header (base, anglers, money, clock, weekday) and the tournament poster.
#include <QWidget>
#include <array>


class QLabel;
namespace sw {
class HotSpot;
class PictureButton;
}  // namespace sw

class Baza : public QWidget {
    Q_OBJECT
public:
    static Baza& instance();
    void showCentred();

    void FormActivate();
    void HidePictures();
    void ShowZone(int zone);  // 1, 3 or 10: the zone label the mouse entered

    // The tournament poster as the week's tournament stands (MainMenuLogic::PosterShown).
    void showTournamentPoster();

    // Header (sw::hubState().BazaHeader), clock and weekday.
    void showHeader();
    void showClock(const QString& time);
    void showWeekday(const QString& weekday);

    void Label2Click();   // exit to the main menu
    void Image1Click();   // fish buyer
    void Image2Click();   // sell the whole keepnet
    void Image3Click();   // tackle shop
    void Image7Click();
    void Image10Click();  // records table
    void Image4Click();   // bar
    void Image11Click();  // grocery
    void Image6Click();   // region window
    void Image16Click();  // online tournament lobby
    void Image17Click();  // magazine

    QLabel* B_Name = nullptr;
    QLabel* B_KolNarod = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Info = nullptr;
    sw::HotSpot* Label1 = nullptr;
    sw::HotSpot* Label2 = nullptr;
    sw::HotSpot* Label3 = nullptr;
    sw::HotSpot* Label10 = nullptr;
    QWidget* Picture1 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    // Elements 1..17 (no 8); a facility that is not built has no button.
    std::array<sw::PictureButton*, 18> Image{};

protected:
    void paintEvent(QPaintEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    Baza();
    ~Baza() override;
    void placePictures();
    void placePoster();
    void setLabel2Bold(bool bold);
    // The header written anew while the hub is shown; a hidden hub writes it when it comes back.
    void refreshHeaderIfShown();
    bool shopConnected_ = false;
};
