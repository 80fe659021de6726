/*
 * Builds and drives the journey windows, each a TravelWindow created on first use: TripSelect
 * passes the transport choice to Trip, MoveToBase draws the moving marker from the travel state,
 * and Gibdd, Check and RybInspector show notices whose texts come from the travel state or
 * StayExpiry. Timers belong to the rules and are reached through TimerForwarder bindings; the
 * rules announce changes by events, and these windows repaint and pass clicks back. Closing the
 * police notice always resumes the journey and reopens MoveToBase, so the notice and the map take
 * turns in front.
 */
#include "travel/screens/TripScreens.h"

#include <QCloseEvent>
#include <QEvent>
#include <QHideEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include "data/SetLanguage.h"
#include "data/screens/StoredBackground.h"
#include "platform/GameEvents.h"
#include "platform/screens/Look.h"
#include "platform/screens/TimerForwarder.h"
#include "state/ClockState.h"
#include "state/TravelState.h"
#include "travel/StayExpiry.h"
#include "travel/Trip.h"

// ---------------------------------------------------------------- TripSelect

TripSelect& TripSelect::instance() {
    // Created on the first call; later calls return the same window.
    static TripSelect* w = new TripSelect();
    return *w;
}

TripSelect::TripSelect() : TravelWindow("TripSelect", QStringLiteral("Выбор транспорта"), 4485, 3750) {
    // The labels lie over the painted plane, train and car.
    auto transport = [this](sw::HotSpot*& l, int x, const char* way) {
        // Each transport is an empty-caption action 86 by 90 pixels at y 40; x 12, 106 and 200 set
        // them 94 pixels apart over the painted vehicles.
        l = action(x, 40, 86, 90, QString());
        const QString t = QString::fromLatin1(way);
        // Hovering shows that transport's fare hint in Label1; BackgroundMove clears it again when
        // the pointer leaves for the background.
        connect(l, &sw::HotSpot::hovered, this, [this, t] { Label1->setText(Trip::FareHint(t)); });
        connect(l, &sw::HotSpot::clicked, this, [this, t] { TransportClick(t); });
    };
    transport(Label_sam, 12, "plane");
    transport(Label_poezd, 106, "train");
    transport(Label_auto, 200, "car");
    Label1 = text(20, 152, 258, 52, 9, true, Qt::AlignCenter);
    Label4 = closeLabel(200, 216, 86, 24);
}

void TripSelect::FormActivate() {
    // Reset on every showing so hideEvent can tell a closing without a choice from one after a
    // click.
    chosen_ = false;
    Label1->clear();
}

void TripSelect::BackgroundMove() { Label1->clear(); }

void TripSelect::hideEvent(QHideEvent* e) {
    // Closed without a choice, however ("Закрыть", the window's frame, another window taking
    // the focus): a house trip asked for is dropped. (The system hiding the whole program's
    // windows for a while closes nothing.)
    if (!chosen_ && !e->spontaneous()) Trip::ChooserClosed();
    TravelWindow::hideEvent(e);
}

void TripSelect::TransportClick(const QString& transport) {
    // Set before hide, because hide() runs hideEvent at once and would otherwise report a real
    // choice as a closing.
    chosen_ = true;
    hide();
    const Trip::Choice c = Trip::ChooseTransport(transport);
    // A refused choice is handled like closing the chooser without one.
    if (c == Trip::Choice::Refused) Trip::ChooserClosed();
    if (c == Trip::Choice::VoucherPanel) emit voucherPanel();
}

// ---------------------------------------------------------------- MoveToBase

MoveToBase& MoveToBase::instance() {
    static MoveToBase* w = new MoveToBase();
    return *w;
}

MoveToBase::MoveToBase() : TravelWindow("MoveToBase", QStringLiteral("В пути"), 4500, 3750) {
    Label1 = text(8, 222, 284, 22, 9, true, Qt::AlignCenter);
    Label1->setStyleSheet(sw::look::plate("#fff6dc", "rgba(30, 22, 12, 200)"));
    // A precise timer keeps the journey's ticks at millisecond accuracy.
    Timer1.setTimerType(Qt::PreciseTimer);
    // The forwarder ties Timer1 to the journey timer held by Trip::Timers, so the rules drive the
    // ticks and this window only owns the QTimer.
    timers_ = new sw::TimerForwarder(Trip::Timers(), this);
    timers_->bind(Timer1, u"journey");
    timers_->Sync();
    // Marker moves arrive as travelChanged; a hidden map skips the repaint.
    connect(&sw::events(), &sw::GameEvents::travelChanged, this, [this] {
        if (isVisible()) update();
    });
}

void MoveToBase::ShowJourney() {
    // The text is set before Open so the first paint already shows it.
    Label1->setText(Trip::JourneyText());
    Open();
    update();
}

void MoveToBase::paintEvent(QPaintEvent* e) {
    TravelWindow::paintEvent(e);
    const auto& g = sw::travelState();
    QPainter p(this);
    p.setPen(QPen(QColor(90, 0, 0), 1));
    p.setBrush(QColor(220, 20, 20));
    // The marker is a 135-twip red square whose top-left corner is MarkerLeft and MarkerTop, all
    // converted from twips by sw::tw.
    p.drawRect(QRect(sw::tw(g.MarkerLeft), sw::tw(g.MarkerTop), sw::tw(135), sw::tw(135)));
}

void MoveToBase::changeEvent(QEvent* e) {
    if (e->type() == QEvent::ActivationChange && isVisible()) {
        // On the road the map stays in front; stopped by the police, their notice stays in
        // front of the map until it is closed.
        Gibdd& police = Gibdd::instance();
        // The map just got the focus while the police notice is up: the notice is put back in
        // front and given the focus.
        if (isActiveWindow() && police.isVisible()) {
            police.raise();
            police.activateWindow();
        } else if (sw::lostToAnotherWindow(this) && sw::clockState().IsTravelling) {
            raise();
        }
    }
    // The base still sees the event, but stepsAside is false here, so the map never hides itself.
    TravelWindow::changeEvent(e);
}

// ---------------------------------------------------------------- Gibdd

Gibdd& Gibdd::instance() {
    static Gibdd* w = new Gibdd();
    return *w;
}

Gibdd::Gibdd() : TravelWindow("Gibdd", QStringLiteral("ГИБДД"), 4035, 4215) {
    Label1 = text(20, 152, 229, 66, 9, true, Qt::AlignCenter);
    Label1->setAttribute(Qt::WA_TransparentForMouseEvents);
    Label2 = text(20, 228, 229, 36, 12, true, Qt::AlignCenter);
    // The cursor on the whole window marks the notice itself as the thing to click.
    setCursor(Qt::PointingHandCursor);
}

void Gibdd::ShowNotice() {
    const auto& n = sw::travelState().GibddView;
    Label1->setText(n.Message);
    Label2->setText(n.Fine);
    Open();
}

void Gibdd::Resume() {
    // The rules resume first, then the notice goes and the map returns with the current journey
    // text.
    Trip::ResumeAfterPolice();
    hide();
    MoveToBase::instance().ShowJourney();
}

void Gibdd::mouseReleaseEvent(QMouseEvent* e) {
    // Only a left-button release resumes; other buttons are ignored.
    if (e->button() == Qt::LeftButton) Resume();
}

void Gibdd::closeEvent(QCloseEvent* e) {
    // However the notice is closed, the journey goes on: it waits for nothing else.
    e->ignore();
    Resume();
}

// ---------------------------------------------------------------- Check

Check& Check::instance() {
    static Check* w = new Check();
    return *w;
}

Check::Check() : TravelWindow("Check", QStringLiteral("Оплата "), 3990, 2250) {
    Label1 = text(22, 44, 222, 56, 9, true, Qt::AlignCenter);
    Label1->setText(QStringLiteral("Срок поездки истек. В течении 15 секунд вы будете отправлены домой."));
    CancelButton = new QPushButton(QStringLiteral("Уехать"), this);
    CancelButton->setGeometry(88, 104, 90, 26);
    CancelButton->setFont(sw::verdanaFont(9, true));
    CancelButton->setCursor(Qt::PointingHandCursor);
    CancelButton->setStyleSheet(sw::look::lightButton());
    // Leaving early is decided by StayExpiry; the window only forwards the click.
    connect(CancelButton, &QPushButton::clicked, this, [] { StayExpiry::CancelButtonClick(); });
    timers_ = new sw::TimerForwarder(StayExpiry::Timers(), this);
    // Timer1 is bound to the notice timer held by StayExpiry::Timers.
    timers_->bind(Timer1, u"stayNotice");
    timers_->Sync();
}

// ---------------------------------------------------------------- RybInspector

RybInspector& RybInspector::instance() {
    static RybInspector* w = new RybInspector();
    return *w;
}

RybInspector::RybInspector() : TravelWindow("RybInspector", QStringLiteral("Рыбинспектор"), 4020, 4200) {
    // Four one-line rows on the notice's light panel; the last line, the word that the money
    // did not reach, may take two.
    for (int i = 1; i <= 4; ++i) Label[i] = text(12, 168 + (i - 1) * 18, 244, 18, 7.5, i == 4);
    // Row 5 starts at y 240 and is 30 pixels high, room for two lines.
    Label[5] = text(12, 240, 244, 30, 7.5);
    Label[4]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void RybInspector::ShowNotice() {
    const auto& n = sw::travelState().InspectorView;
    // Label[0] and Lines[0] stay unused; rows run 1 to 5.
    for (int i = 1; i <= 5; ++i) Label[i]->setText(n.Lines[static_cast<std::size_t>(i)]);
    // When the picture cannot be loaded, picture_ stays null and the stored background is painted
    // instead.
    picture_ = sw::programPicture(n.Picture);
    Open();
    update();
}

void RybInspector::paintEvent(QPaintEvent* e) {
    if (picture_.isNull()) return TravelWindow::paintEvent(e);
    sw::notePaintedPicture(this, sw::travelState().InspectorView.Picture);
    QPainter p(this);
    // The inspector picture is stretched over the whole window and replaces the background.
    p.drawPixmap(rect(), picture_);
}
