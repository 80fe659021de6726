/*
 * TraderOffer is the common base of the four trader windows opened from the bar. Each is a
 * frameless tool window whose stored background is named by its object name, with price hot spots
 * at fixed rows. priceLabel keeps every spot in labels_: entering one colours it blue and all the
 * others black, leaving turns it black, and Open or a move over the background makes all of them
 * black. A loss of focus to another window hides the offer but keeps it. Each subclass is a
 * singleton made on first use whose clicks buy through TraderLogic or Licence.
 */
#include "base/screens/BarTraders.h"

#include <QEvent>

#include "base/BarTraders.h"
#include "data/screens/StoredBackground.h"
#include "platform/screens/Look.h"
#include "platform/screens/TwipsWidgets.h"
#include "travel/Licences.h"
#include "travel/screens/RegionForm.h"

namespace {
const QString kBlack = sw::look::text("black");
const QString kBlue = sw::look::text("#1030c0");
}  // namespace

TraderOffer::TraderOffer(const char* name, const QString& title, int heightTwips)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint), name_(QString::fromLatin1(name)) {
    setObjectName(name_);
    setWindowTitle(title);
    setFixedSize(sw::tw(4500), sw::tw(heightTwips));
    setMouseTracking(true);
}

sw::HotSpot* TraderOffer::priceLabel(int row, const QString& caption) {
    // The price labels lie on the light boxes right of the trader's picture.
    sw::HotSpot* s = sw::makeSpot(this, 2160, 900 + row * 600, 2160, 390);
    s->setText(caption);
    s->setAlignment(Qt::AlignCenter);
    s->setFont(sw::verdanaFont(8.25, true));
    s->setStyleSheet(kBlack);
    sw::markWhileHovered(s, [this, s](bool on) {
        // All labels are recoloured, not only s, so no other label can stay blue.
        if (on) colourLabels(s);
        else s->setStyleSheet(kBlack);
    });
    labels_.push_back(s);
    return s;
}

void TraderOffer::colourLabels(sw::HotSpot* under) {
    for (sw::HotSpot* s : labels_) s->setStyleSheet(s == under ? kBlue : kBlack);
}

void TraderOffer::Open() {
    // Resets the colours, so a label hovered when the window was last hidden does not open blue.
    colourLabels(nullptr);
    sw::showCentred(this);
}

void TraderOffer::mouseMoveEvent(QMouseEvent* e) {
    colourLabels(nullptr);
    QWidget::mouseMoveEvent(e);
}

void TraderOffer::changeEvent(QEvent* e) {
    // The window is only hidden; instance() later returns the same one.
    if (e->type() == QEvent::ActivationChange && sw::lostToAnotherWindow(this)) hide();
    QWidget::changeEvent(e);
}

void TraderOffer::paintEvent(QPaintEvent*) { sw::paintStoredBackground(this, name_); }

BuyDynamite& BuyDynamite::instance() {
    static BuyDynamite* w = new BuyDynamite();
    return *w;
}

BuyDynamite::BuyDynamite() : TraderOffer("BuyDynamite", QStringLiteral("Бывалый"), 3000) {
    using TraderLogic::Charge;
    std::array<sw::HotSpot**, 3> labels{&Label1, &Label2, &Label3};
    // Labels from top to bottom sell the Big, Medium and Small charges. Each caption comes from
    // TraderLogic's offer for that size.
    const Charge sizes[] = {Charge::Big, Charge::Medium, Charge::Small};
    for (int i = 0; i < 3; ++i) {
        const Charge c = sizes[i];
        *labels[static_cast<std::size_t>(i)] = priceLabel(i, QString::fromUtf8(TraderLogic::OfferOf(c).caption));
        // c is captured by value, so each label buys its own size.
        connect(*labels[static_cast<std::size_t>(i)], &sw::HotSpot::clicked, this, [c] { TraderLogic::BuyCharge(c); });
    }
}

BuyPutevka& BuyPutevka::instance() {
    static BuyPutevka* w = new BuyPutevka();
    return *w;
}

BuyPutevka::BuyPutevka() : TraderOffer("BuyPutevka", QStringLiteral("Петля"), 3000) {
    // Row 1 puts the single label in the middle of the three slots.
    Label1 = priceLabel(1, QStringLiteral("Купить - 50$"));
    connect(Label1, &sw::HotSpot::clicked, this, [] {
        // The region form opens only after a ticket is sold; otherwise the offer stays.
        if (TraderLogic::BuyTicket() == TraderLogic::Sale::Sold) RegionForm::instance().showCentred();
    });
}

BuyKatushka& BuyKatushka::instance() {
    static BuyKatushka* w = new BuyKatushka();
    return *w;
}

BuyKatushka::BuyKatushka() : TraderOffer("BuyKatushka", QStringLiteral("Морда"), 3000) {
    Label1 = priceLabel(1, QStringLiteral("Купить - 95$"));
    connect(Label1, &sw::HotSpot::clicked, this, [this] {
        // The window hides only after a reel is sold.
        if (TraderLogic::BuyReel() == TraderLogic::Sale::Sold) hide();
    });
}

BuyLicenseLeft& BuyLicenseLeft::instance() {
    static BuyLicenseLeft* w = new BuyLicenseLeft();
    return *w;
}

BuyLicenseLeft::BuyLicenseLeft() : TraderOffer("BuyLicenseLeft", QStringLiteral("Чиновник"), 2250) {
    // This window is 2250 twips tall, so its single label uses the top row, 0.
    Label1 = priceLabel(0, QStringLiteral("Купить - 250$"));
    // The price comes from Licence::kRareBarPrice, not from the label's text.
    connect(Label1, &sw::HotSpot::clicked, this, [] { Licence::BuyRare(Licence::kRareBarPrice); });
}

// The official's window keeps its own picture; the start-up does not load it.
void BuyLicenseLeft::paintEvent(QPaintEvent*) {
    sw::paintProgramBackground(this, QStringLiteral("\\images\\interface\\licenseleft.jpg"));
}
