#include "travel/screens/RegionForm.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "base/screens/Baza.h"
#include "data/GameFunc.h"
#include "data/SetLanguage.h"
#include "platform/GameEvents.h"
#include "platform/Paths.h"
#include "platform/screens/Look.h"
#include "platform/screens/PictureButton.h"
#include "state/RegionState.h"
#include "travel/Region.h"
#include "travel/Trip.h"
#include "travel/screens/TripScreens.h"

using sw::twRect;

namespace {

constexpr int kPictureWidth = 9615;
constexpr int kPictureHeight = 7215;
constexpr int kHiddenTop = kPictureHeight + 2;

// A hot spot whose look follows the pointer: lit while the pointer is on it.
class LitSpot : public sw::HotSpot {
public:
    explicit LitSpot(QWidget* parent) : sw::HotSpot(parent) {
        sw::markWhileHovered(this, [this](bool on) {
            if (on == lit_) return;
            lit_ = on;
            update();
        });
    }

protected:
    bool lit() const { return lit_; }

private:
    bool lit_ = false;
};

// An arrow to a neighbouring region: a round brass plate with a pointer.
class ArrowButton : public LitSpot {
public:
    ArrowButton(int angle, QWidget* parent) : LitSpot(parent), angle_(angle) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = QRectF(rect()).adjusted(2, 2, -2, -2);
        p.setPen(QPen(QColor(90, 60, 20), 2));
        p.setBrush(lit() ? QColor(250, 222, 140) : QColor(226, 190, 110));
        p.drawEllipse(r);
        p.translate(r.center());
        p.rotate(angle_);
        QPainterPath a;
        const double s = r.width() / 2.0;
        a.moveTo(0, -s * 0.62);
        a.lineTo(s * 0.5, s * 0.05);
        a.lineTo(s * 0.18, s * 0.05);
        a.lineTo(s * 0.18, s * 0.55);
        a.lineTo(-s * 0.18, s * 0.55);
        a.lineTo(-s * 0.18, s * 0.05);
        a.lineTo(-s * 0.5, s * 0.05);
        a.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(110, 30, 20));
        p.drawPath(a);
    }

private:
    int angle_;
};

// A base button: it stands where the region picture plants the base's flag and carries the
// base's name on a plate beside it.
class BaseButton : public LitSpot {
public:
    BaseButton(const QString& name, QWidget* parent) : LitSpot(parent), name_(name) {
        setFont(sw::verdanaFont(8, true));
        const int w = fontMetrics().horizontalAdvance(name_) + 34;
        resize(w, 30);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF plate(18, 6, width() - 19, 18);
        p.setPen(QPen(QColor(60, 40, 10), 1));
        p.setBrush(lit() ? QColor(255, 236, 170, 240) : QColor(40, 30, 20, 190));
        p.drawRoundedRect(plate, 4, 4);
        p.setPen(lit() ? QColor(60, 30, 10) : QColor(255, 246, 220));
        p.drawText(plate.adjusted(6, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft, name_);
    }

private:
    QString name_;
};

// The voucher panel's own picture: a dark board with the stay of each row written at its left.
class VoucherBoard : public QFrame {
public:
    using QFrame::QFrame;

protected:
    void paintEvent(QPaintEvent*) override {
        static const char* const kStays[] = {"24 часа", "48 часов", "72 часа", "120 часов"};
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(rect(), QColor(16, 12, 8));
        p.setPen(QPen(QColor(226, 190, 110), 2));
        p.setBrush(QColor(40, 30, 20));
        p.drawRoundedRect(QRectF(rect()).adjusted(3, 3, -3, -3), 6, 6);
        p.setFont(sw::verdanaFont(9, true));
        p.setPen(QColor(226, 190, 110));
        p.drawText(QRect(14, 6, width() - 28, 20), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Путёвка на базу"));
        p.setFont(sw::verdanaFont(9));
        p.setPen(QColor(255, 246, 220));
        for (int r = 0; r < 4; ++r)
            p.drawText(QRect(18, 26 + r * 20, 120, 20), Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(kStays[r]));
    }
};

// The way back to the hub: light text on a dark plate, readable on any region picture.
class BackLabel : public sw::HotSpot {
public:
    explicit BackLabel(QWidget* parent) : sw::HotSpot(parent) {}

protected:
    void paintEvent(QPaintEvent* e) override {
        {
            QPainter p(this);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(QColor(226, 190, 110), 1));
            p.setBrush(QColor(40, 30, 20, 210));
            p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
        }
        sw::HotSpot::paintEvent(e);
    }
};

}  // namespace

RegionForm& RegionForm::instance() {
    static RegionForm* f = new RegionForm();
    return *f;
}

RegionForm::RegionForm() : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("RegionForm"));
    setFixedSize(sw::tw(9585), sw::tw(7185));
    setMouseTracking(true);

    auto arrow = [this](sw::HotSpot*& a, int angle, int left, int top, int direction) {
        a = new ArrowButton(angle, this);
        a->setGeometry(twRect(left, top, 540, 540));
        a->hide();
        connect(a, &sw::HotSpot::clicked, this, [this, direction] { ArrowClick(direction); });
    };
    arrow(arr_up, 0, 4530, 120, static_cast<int>(RegionLogic::Direction::Up));
    arrow(arr_down, 180, 4530, 6525, static_cast<int>(RegionLogic::Direction::Down));
    arrow(arr_left, 270, 120, 3330, static_cast<int>(RegionLogic::Direction::Left));
    arrow(arr_right, 90, 8925, 3330, static_cast<int>(RegionLogic::Direction::Right));

    Label1 = new BackLabel(this);
    Label1->setGeometry(twRect(240, 180, 2400, 360));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setText(SetLanguage::Caption(QStringLiteral("RegionForm"), QStringLiteral("Label1")));
    Label1->setStyleSheet(sw::look::text("white"));
    setLabel1Bold(false);
    connect(Label1, &sw::HotSpot::clicked, this, &RegionForm::Label1Click);
    // The back label drops an unofficial ticket bought in the bar: that is the player's own click.
    sw::closeOnEscape(this, Label1, [] { return RegionLogic::BackGivesUpNothing(); });
    sw::markWhileHovered(Label1, [this](bool on) { setLabel1Bold(on); });

    FrameRegDesc = new QFrame(this);
    FrameRegDesc->setFrameShape(QFrame::Box);
    FrameRegDesc->setStyleSheet(sw::look::regionCard());
    LRegName = new QLabel(FrameRegDesc);
    LRegName->setGeometry(twRect(120, 60, 3615, 300));
    LRegName->setFont(sw::verdanaFont(9, true));
    LRegDesc = new QLabel(FrameRegDesc);
    LRegDesc->setGeometry(twRect(120, 390, 3615, 765));
    LRegDesc->setFont(sw::verdanaFont(8));
    LRegDesc->setWordWrap(true);
    LRegDesc->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    descTop = kHiddenTop;
    placePanel();

    Frame1 = new VoucherBoard(this);
    Frame1->setGeometry(twRect(2565, 2400, 4455, 1935));
    Frame1->setMouseTracking(true);
    for (int row = 1; row <= 4; ++row) {
        auto* l = new sw::HotSpot(Frame1);
        // The whole row takes the voucher: the stay written at its left as well as the price.
        l->setGeometry(14, 26 + (row - 1) * 20, 266, 20);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setFont(sw::verdanaFont(9, true));
        l->setCursor(Qt::PointingHandCursor);
        connect(l, &sw::HotSpot::clicked, this, [this, row] { VoucherClick(row); });
        VoucherLabel[row] = l;
    }
    Label7 = new sw::HotSpot(Frame1);
    Label7->setGeometry(200, 106, 80, 18);
    Label7->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label7->setText(QStringLiteral("Cancel"));
    Label7->setFont(sw::verdanaFont(9));
    Label7->setStyleSheet(sw::look::text("#e2be6e"));
    sw::boldWhileHovered(Label7);
    connect(Label7, &sw::HotSpot::clicked, this, [this] {
        sw::regionState().VoucherPanelVisible = false;
        SyncVoucherPanel();
    });
    sw::closePanelOnEscape(this, Label7);
    Frame1->hide();
    connect(&TripSelect::instance(), &TripSelect::voucherPanel, this, &RegionForm::SyncVoucherPanel);
    // A region shown while the window is up (a house trip or a tour finds its base) is drawn
    // at once: the caption, the picture and the buttons stay one region's.
    connect(&sw::events(), &sw::GameEvents::travelChanged, this, [this] {
        if (!isVisible()) return;
        LoadButtons();
        FormActivate();
        SyncVoucherPanel();
    });

    DescUp.setInterval(50);
    DescDown.setInterval(50);
    connect(&DescUp, &QTimer::timeout, this, &RegionForm::DescUpTimer);
    connect(&DescDown, &QTimer::timeout, this, &RegionForm::DescDownTimer);
}

void RegionForm::showCentred() { sw::showCentred(this); }

void RegionForm::LoadButtons() {
    const auto& g = sw::regionState();
    // A button may be the one whose click led here: it goes once its click is over.
    for (std::size_t i = 1; i < But_Base.size(); ++i) {
        But_Base[i]->hide();
        But_Base[i]->deleteLater();
    }
    But_Base.assign(1, nullptr);
    for (std::int32_t i = 1; i <= g.RegionButtonCount && i < static_cast<std::int32_t>(g.RegionButtons.size()); ++i) {
        const sw::RegionButton& b = g.RegionButtons[static_cast<std::size_t>(i)];
        auto* button = new BaseButton(b.Caption, this);
        button->move(sw::tw(b.Left) - 18, sw::tw(b.Top) - 16);
        button->show();
        connect(button, &sw::HotSpot::clicked, this, [this, i] { BaseButtonClick(i); });
        connect(button, &sw::HotSpot::hovered, this, [this, i] { BaseButtonMouseMove(i); });
        But_Base.push_back(button);
    }
    if (g.RegionPicture != loadedPicture_) {
        loadedPicture_ = g.RegionPicture;
        // A region without its picture keeps the window plain rather than failing.
        picture_ = QImage();
        const QString path = sw::resolvePath(loadedPicture_);
        if (!path.isEmpty()) picture_.load(path);
        update();
    }
    FrameRegDesc->raise();
    Label1->raise();
}

void RegionForm::FormActivate() {
    descTop = kHiddenTop;
    placePanel();
    RegionLogic::ScanWorldMass();
    const auto& g = sw::regionState();
    arr_up->setVisible(g.ArrUpVisible);
    arr_down->setVisible(g.ArrDownVisible);
    arr_left->setVisible(g.ArrLeftVisible);
    arr_right->setVisible(g.ArrRightVisible);
    setWindowTitle(RegionLogic::Caption());
}

void RegionForm::ArrowClick(int direction) {
    if (!RegionLogic::Move(static_cast<RegionLogic::Direction>(direction))) return;
    SyncVoucherPanel();
    // Hidden and shown again: the activation finds the new cell, its arrows and caption.
    hide();
    show();
}

void RegionForm::BaseButtonClick(int i) {
    RegionLogic::BaseButtonClick(i);
    SyncVoucherPanel();
    TripSelect::instance().Open();
}

void RegionForm::SyncVoucherPanel() {
    const bool shown = sw::regionState().VoucherPanelVisible;
    if (shown) {
        for (int row = 1; row <= 4; ++row) {
            VoucherLabel[row]->setText(Trip::VoucherCaption(row));
            // An unofficial ticket is good for the day row only.
            const bool open = Trip::VoucherRowOpen(row);
            VoucherLabel[row]->setEnabled(open);
            VoucherLabel[row]->setStyleSheet(sw::look::text(open ? "#fff6dc" : "#7a6a50"));
        }
        sw::setBold(Label7, false);
        Frame1->raise();
    }
    Frame1->setVisible(shown);
}

void RegionForm::VoucherClick(int row) {
    Trip::TakeVoucher(row);
    SyncVoucherPanel();
}

void RegionForm::BaseButtonMouseMove(int i) {
    const auto& g = sw::regionState();
    if (i < 1 || i >= static_cast<int>(g.RegionButtons.size())) return;
    descLeft = RegionLogic::DescPanelLeft(i, descLeft, kPictureWidth);
    LRegName->setText(g.RegionButtons[static_cast<std::size_t>(i)].Caption);
    LRegDesc->setText(g.RegionButtons[static_cast<std::size_t>(i)].Description);
    placePanel();
    DescDown.stop();
    DescUp.start();
}

void RegionForm::Picture1MouseMove() {
    if (Label7) sw::setBold(Label7, false);
    DescUp.stop();
    if (descTop < kHiddenTop && !DescDown.isActive()) DescDown.start();
    setLabel1Bold(false);
}

void RegionForm::Label1Click() {
    RegionLogic::BackToBase();
    SyncVoucherPanel();
    hide();
    Baza::instance().showCentred();
}

void RegionForm::DescUpTimer() {
    bool done = false;
    descTop = RegionLogic::DescUpStep(descTop, done);
    if (done) DescUp.stop();
    placePanel();
}

void RegionForm::DescDownTimer() {
    bool done = false;
    descTop = RegionLogic::DescDownStep(descTop, kHiddenTop, done);
    if (done) DescDown.stop();
    placePanel();
}

void RegionForm::placePanel() { FrameRegDesc->setGeometry(twRect(descLeft, descTop, 3855, 1215)); }

void RegionForm::setLabel1Bold(bool bold) { Label1->setFont(sw::verdanaFont(9, bold)); }

void RegionForm::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (picture_.isNull())
        p.fillRect(rect(), QColor(120, 150, 100));
    else
        p.drawImage(QPoint(0, 0), picture_);
}

void RegionForm::showEvent(QShowEvent* e) {
    LoadButtons();
    FormActivate();
    // The voucher panel is as the state has it: a panel left open when the window went (or a
    // state set up anew) must not come back with the window, nor take its Escape.
    SyncVoucherPanel();
    QWidget::showEvent(e);
}

void RegionForm::changeEvent(QEvent* e) {
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
    QWidget::changeEvent(e);
}

void RegionForm::closeEvent(QCloseEvent* e) {
    // Closing the window is the way back to the hub: the game is never left without a window.
    e->ignore();
    Label1Click();
}

void RegionForm::mouseMoveEvent(QMouseEvent* e) {
    Picture1MouseMove();
    QWidget::mouseMoveEvent(e);
}
