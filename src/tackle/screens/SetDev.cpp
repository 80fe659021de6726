/*
 * Builds the rod set-up dialog and hands every change to RodSetup. The depth box, its +5 and -5
 * spots, three speed spots and four rig captions each call RodSetup; two outline frames mark the
 * current speed and rig. Open reads speed, rig and depth back from RodSetup and moves the frames
 * to match. The dialog hides with a sound when another window takes the focus.
 */
#include "tackle/screens/SetDev.h"

#include <QEvent>
#include <QFrame>
#include <QLineEdit>

#include "data/GameFunc.h"
#include "data/SetLanguage.h"
#include "data/screens/StoredBackground.h"
#include "platform/screens/GameMessageBox.h"
#include "platform/screens/Look.h"
#include "platform/screens/TwipsWidgets.h"
#include "tackle/RodSetup.h"

using sw::twRect;
using sw::makeLabel;
using sw::makeSpot;

namespace {
// One rig caption: its language-table control name, the rig key handed to RodSetup, and its top in
// twips.
struct RigRow {
    const char* control;
    const char* rig;
    int top;
};
// The rows stand 240 twips apart; Open and RigClick move Shape2 to the top of the row whose key
// matches.
constexpr RigRow kRigs[] = {
    {"Label5", "poplavok", 3120}, {"Label4", "blesna", 3360}, {"Label6", "donka", 3600}, {"Label7", "nahlyst", 3840}};
QString caption(const char* control) {
    return SetLanguage::Caption(QStringLiteral("SetDev"), QString::fromLatin1(control));
}
}  // namespace

SetDev& SetDev::instance() {
    static SetDev* w = new SetDev();
    return *w;
}

SetDev::SetDev() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("SetDev"));
    setWindowTitle(QStringLiteral("Настройка снасти"));
    setFixedSize(sw::tw(5235), sw::tw(4755));
    // Dark text: the captions sit on the light boxes of the dialog's picture.
    const QString white = sw::look::text("#202020");
    // Each caption on its own light plate, under the window's title.
    auto* l1 = makeLabel(this, 1200, 600, 1335, 630, white);
    l1->setText(caption("Label1"));
    l1->setWordWrap(true);
    l1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* l2 = makeLabel(this, 3000, 2400, 1935, 300, white);
    l2->setText(caption("Label2"));
    l2->setWordWrap(true);
    l2->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The box starts at "0"; Open writes the stored depth only for the poplavok rig.
    Text1 = new QLineEdit(QStringLiteral("0"), this);
    sw::styleGameField(Text1);
    Text1->setGeometry(twRect(1440, 2280, 795, 350));
    connect(Text1, &QLineEdit::textChanged, this, [this] { Text1Change(); });
    auto* up = makeSpot(this, 1560, 1920, 495, 375);
    connect(up, &sw::HotSpot::clicked, this, [this] { DepthButton(+5); });
    auto* down = makeSpot(this, 1680, 2640, 400, 340);
    connect(down, &sw::HotSpot::clicked, this, [this] { DepthButton(-5); });

    Shape1 = new QFrame(this);
    Shape1->setStyleSheet(sw::look::outline("#00c000"));
    Shape1->setGeometry(twRect(3120, 1920, 255, 375));
    // Lets clicks through the frame to the speed spot under it.
    Shape1->setAttribute(Qt::WA_TransparentForMouseEvents);
    const struct {
        int left, width, speed;
    } speeds[] = {{3120, 255, 1}, {3600, 375, 2}, {4200, 615, 3}};
    for (const auto& s : speeds) {
        auto* b = makeSpot(this, s.left, 1920, s.width, 375);
        const int speed = s.speed;
        connect(b, &sw::HotSpot::clicked, this, [this, speed] { SpeedClick(speed); });
    }

    Shape2 = new QFrame(this);
    Shape2->setStyleSheet(sw::look::outline("#80ff80"));
    Shape2->setGeometry(twRect(1080, 3600, 1455, 255));
    // Lets clicks through the frame to the rig caption under it.
    Shape2->setAttribute(Qt::WA_TransparentForMouseEvents);
    for (const auto& r : kRigs) {
        auto* l = makeSpot(this, 1080, r.top, 1455, 255);
        l->setText(caption(r.control));
        l->setStyleSheet(white);
        const QString rig = QString::fromLatin1(r.rig);
        connect(l, &sw::HotSpot::clicked, this, [this, rig] { RigClick(rig); });
    }
    auto* close = makeSpot(this, 3000, 4200, 1935, 255);
    close->setText(caption("Label3"));
    close->setStyleSheet(white);
    close->setAlignment(Qt::AlignCenter);
    connect(close, &sw::HotSpot::clicked, this, &QWidget::hide);
    sw::closeOnEscape(this, close);
}

void SetDev::Open() {
    sw::centreOnScreen(this);
    show();
    raise();
    activateWindow();
    // setDepthText skips identical text, so an unchanged depth does not raise textChanged.
    if (RodSetup::Rig() == u"poplavok") setDepthText(QString::number(RodSetup::Depth()));
    switch (RodSetup::Speed()) {
    case 1:
        Shape1->setGeometry(twRect(3120, 1920, 255, 375));
        break;
    case 2:
        Shape1->setGeometry(twRect(3600, 1920, 400, 375));
        break;
    case 3:
        Shape1->setGeometry(twRect(4200, 1920, 600, 375));
        break;
    // Any other speed leaves the frame where it was.
    default:
        break;
    }
    for (const auto& r : kRigs)
        if (RodSetup::Rig() == QLatin1String(r.rig)) Shape2->move(sw::tw(1080), sw::tw(r.top));
}

void SetDev::SpeedClick(int speed) {
    // A refused speed leaves the frame where it was.
    if (!RodSetup::SetSpeed(speed)) return;
    if (speed == 1)
        Shape1->setGeometry(twRect(3000, 1900, 525, 375));
    else if (speed == 2)
        Shape1->move(sw::tw(3550), sw::tw(1920));
    else
        Shape1->move(sw::tw(4200), sw::tw(1920));
}

void SetDev::RigClick(const QString& rig) {
    RodSetup::SetRig(rig);
    for (const auto& r : kRigs)
        if (rig == QLatin1String(r.rig)) Shape2->move(sw::tw(1080), sw::tw(r.top));
}

// RodSetup::DepthStep returns the text to show after the step.
void SetDev::DepthButton(int delta) { setDepthText(RodSetup::DepthStep(delta)); }

void SetDev::setDepthText(const QString& text) {
    if (Text1->text() == text) return;
    Text1->setText(text);
}

void SetDev::Text1Change() {
    // The stored depth is written back into the box; that change needs no second check.
    if (inChange_) return;
    inChange_ = true;
    // DepthChanged may return the text to show; the box is rewritten only when that differs, and
    // inChange_ stops that setText from re-entering here.
    if (const auto shown = RodSetup::DepthChanged(Text1->text()); shown && *shown != Text1->text())
        Text1->setText(*shown);
    inChange_ = false;
}

void SetDev::changeEvent(QEvent* e) {
    // Only losing focus to another window hides it.
    if (e->type() == QEvent::ActivationChange && sw::lostToAnotherWindow(this)) {
        ModSound::PlayWave(QStringLiteral("\\Sound\\clback.wav"));
        hide();
    }
    QWidget::changeEvent(e);
}

void SetDev::paintEvent(QPaintEvent*) { sw::paintStoredBackground(this, QStringLiteral("SetDev")); }
