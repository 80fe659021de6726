#pragma once
// What the hub and the backpack open: the licence office and the licences held, the car dealer
// and the player's car, the weekly tour, the estate agent and the houses owned, and the clubs.
// One instance each, created on first use; the rules are in travel/Licences.h, travel/Cars.h,
// travel/RealEstate.h and travel/Clubs.h.
#include "travel/screens/TravelWindow.h"

class QLabel;
class QListWidget;

class BuyLicense : public TravelWindow {
    Q_OBJECT
public:
    static BuyLicense& instance();
    sw::HotSpot* LicenceLabel[4] = {};  // Label6, Label7, Label8 for licences 1..3
    sw::HotSpot* Label1 = nullptr;      // the price line; a click buys the rare-species licence
    QLabel *Label2 = nullptr, *Label9 = nullptr, *Label3 = nullptr, *Label5 = nullptr;

protected:
    void FormActivate() override;
    void BackgroundMove() override;

private:
    BuyLicense();
    void describe(int k);
};

class MyLicezsii : public TravelWindow {
    Q_OBJECT
public:
    static MyLicezsii& instance();
    sw::HotSpot* Line[4] = {};  // Label1..Label3
    QLabel* Label5 = nullptr;

protected:
    void FormActivate() override;
    void BackgroundMove() override;

private:
    MyLicezsii();
};

class BuyCar : public TravelWindow {
    Q_OBJECT
public:
    static BuyCar& instance();
    sw::HotSpot* Car[4] = {};  // Label2, Label3, Label5
    QLabel* Label1 = nullptr;

protected:
    void BackgroundMove() override;

private:
    BuyCar();
};

class ShowMycar : public TravelWindow {
    Q_OBJECT
public:
    static ShowMycar& instance();
    QLabel* Image1 = nullptr;

protected:
    void FormActivate() override;

private:
    ShowMycar();
};

class Tur : public TravelWindow {
    Q_OBJECT
public:
    static Tur& instance();
    QLabel *Label2 = nullptr, *Label3 = nullptr, *Label5 = nullptr, *Label6 = nullptr, *Label7 = nullptr;
    sw::HotSpot* Label1 = nullptr;  // buy

protected:
    void FormActivate() override;

private:
    Tur();
};

class Nedvizhimost : public TravelWindow {
    Q_OBJECT
public:
    static Nedvizhimost& instance();
    sw::HotSpot* Label1 = nullptr;  // the offer; a click buys
    QLabel* BaseLabel = nullptr;

protected:
    void FormActivate() override;

private:
    Nedvizhimost();
};

class MyNedvizh : public TravelWindow {
    Q_OBJECT
public:
    static MyNedvizh& instance();
    QListWidget* List1 = nullptr;
    QLabel* Label3 = nullptr;
    sw::HotSpot *Label1 = nullptr, *Label5 = nullptr, *Label2 = nullptr;

protected:
    void FormActivate() override;

private:
    MyNedvizh();
    void refill();
    int selected() const;  // 1-based, 0 for none
};

class EnterClub : public TravelWindow {
    Q_OBJECT
public:
    static EnterClub& instance();
    sw::HotSpot* Image[4] = {};
    QLabel *Label5 = nullptr, *Label6 = nullptr;

protected:
    void FormActivate() override;
    void BackgroundMove() override;

private:
    EnterClub();
};
