#pragma once
// The screens of a journey: the transport chooser, the travel map with its marker, the
// traffic police's notice, the stay-expiry notice and the fish inspector's notice. One
// instance each, created on first use; the rules in travel/Trip.h, travel/StayExpiry.h and
// world/Inspector.h decide, these draw and forward.
#include "travel/screens/TravelWindow.h"

#include <QTimer>

class QLabel;
class QPushButton;
namespace sw {
class TimerForwarder;
}

class TripSelect : public TravelWindow {
    Q_OBJECT
public:
    static TripSelect& instance();
    // A transport label's click: "plane", "train" or "car".
    void TransportClick(const QString& transport);

    sw::HotSpot* Label_sam = nullptr;
    sw::HotSpot* Label_poezd = nullptr;
    sw::HotSpot* Label_auto = nullptr;
    QLabel* Label1 = nullptr;
    sw::HotSpot* Label4 = nullptr;

signals:
    // The choice asks for the voucher panel of the region window.
    void voucherPanel();

protected:
    void FormActivate() override;
    void BackgroundMove() override;
    void hideEvent(QHideEvent* e) override;

private:
    TripSelect();
    bool chosen_ = false;
};

// The travel map: the red marker crossing from the start to the destination.
class MoveToBase : public TravelWindow {
    Q_OBJECT
public:
    static MoveToBase& instance();
    // Shows the window in front of the game with the marker where the rules put it.
    void ShowJourney();

    QLabel* Label1 = nullptr;
    // Forwards to the journey's game timer.
    QTimer Timer1;

protected:
    bool stepsAside() const override { return false; }
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    MoveToBase();
    sw::TimerForwarder* timers_ = nullptr;
};

class Gibdd : public TravelWindow {
    Q_OBJECT
public:
    static Gibdd& instance();
    void ShowNotice();
    // A click anywhere on the notice: the journey goes on.
    void Resume();

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;

protected:
    bool stepsAside() const override { return false; }
    void mouseReleaseEvent(QMouseEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    Gibdd();
};

// "Срок поездки истек. В течении 15 секунд вы будете отправлены домой."
class Check : public TravelWindow {
    Q_OBJECT
public:
    static Check& instance();

    QLabel* Label1 = nullptr;
    QPushButton* CancelButton = nullptr;
    // Forwards to the notice's 15 s game timer.
    QTimer Timer1;

protected:
    bool stepsAside() const override { return false; }

private:
    Check();
    sw::TimerForwarder* timers_ = nullptr;
};

class RybInspector : public TravelWindow {
    Q_OBJECT
public:
    static RybInspector& instance();
    void ShowNotice();

    QLabel* Label[6] = {};  // 1..5

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    RybInspector();
    QPixmap picture_;
};
