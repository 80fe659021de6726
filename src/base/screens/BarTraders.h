#pragma once
// The offers of the bar's traders: the explosive charge, the unofficial ticket, the reel and
// the official's rare-species licence.
// Small windows that go as soon as they lose the focus.
#include <QWidget>
#include <array>

class QLabel;
namespace sw {
class HotSpot;
}

// What the three offers share: the trader's picture and price labels that turn blue under
// the mouse.
class TraderOffer : public QWidget {
    Q_OBJECT
public:
    void Open();

protected:
    TraderOffer(const char* name, const QString& title, int heightTwips);
    // A price label at row `row` (0 from the top) that buys on a click.
    sw::HotSpot* priceLabel(int row, const QString& caption);
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    void colourLabels(sw::HotSpot* under);
    QString name_;
    std::vector<sw::HotSpot*> labels_;
};

class BuyDynamite : public TraderOffer {
    Q_OBJECT
public:
    static BuyDynamite& instance();
    sw::HotSpot* Label1 = nullptr;  // big
    sw::HotSpot* Label2 = nullptr;  // medium
    sw::HotSpot* Label3 = nullptr;  // small

private:
    BuyDynamite();
};

class BuyPutevka : public TraderOffer {
    Q_OBJECT
public:
    static BuyPutevka& instance();
    sw::HotSpot* Label1 = nullptr;

private:
    BuyPutevka();
};

class BuyKatushka : public TraderOffer {
    Q_OBJECT
public:
    static BuyKatushka& instance();
    sw::HotSpot* Label1 = nullptr;

private:
    BuyKatushka();
};

// The official's rare-species licence, at the bar's price.
class BuyLicenseLeft : public TraderOffer {
    Q_OBJECT
public:
    static BuyLicenseLeft& instance();
    sw::HotSpot* Label1 = nullptr;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    BuyLicenseLeft();
};
