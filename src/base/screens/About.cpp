/*
 * A frameless tool window built once and kept for the whole run. showCentred puts the maker's site
 * address into the link, hides the link when the address is empty, and centres the window. A click
 * on the link opens the address. The password button opens frmParol. Any loss of activation while
 * the window is shown, or the close spot, plays a sound and hides the window without destroying
 * it. paintEvent draws the whole face itself: a gradient, a border, water with reeds and a float,
 * then the title and the version.
 */
#include "base/screens/About.h"

#include <QEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>

#include "base/MainMenuLogic.h"
#include "data/GameFunc.h"
#include "online/screens/FrmTCP.h"
#include "platform/screens/GameMessageBox.h"
#include "platform/screens/Look.h"
#include "platform/screens/PictureButton.h"
#include "state/ConfigState.h"

About& About::instance() {
    // Made on the first call and never deleted, so every later call returns the same window.
    static About* a = new About();
    return *a;
}

About::About() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("About"));
    setWindowTitle(QStringLiteral("Об игре"));
    setFixedSize(sw::tw(4500), sw::tw(5970));
    Command1 = new QPushButton(QStringLiteral("Ввести пароль"), this);
    Command1->setGeometry(sw::twRect(1200, 4680, 2100, 420));
    sw::styleGameButton(Command1);
    // If the password window takes the activation, changeEvent below hides the about box.
    connect(Command1, &QPushButton::clicked, this, [] { frmParol::instance().open(); });
    Label1 = new sw::HotSpot(this);
    Label1->setGeometry(sw::twRect(240, 5280, 4020, 315));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(sw::verdanaFont(8.25));
    Label1->setStyleSheet(sw::look::link("#ffe9a8"));
    connect(Label1, &sw::HotSpot::clicked, this, &About::Label1Click);
    Close = sw::makeCloseSpot(this, {3150, 5610, 1200, 285}, QStringLiteral("#ffe9a8"),
                              [this] { FormDeactivate(); });
}

void About::showCentred() {
    // The maker's address is the configured site; without one there is no link to show.
    const QString site = MainMenuLogic::MakerSiteAddress();
    Label1->setText(site);
    Label1->setVisible(!site.isEmpty());
    sw::showCentred(this);
}

// The address is read again at click time, not taken from the label's text.
void About::Label1Click() { GameFunc::OpenWebPage(MainMenuLogic::MakerSiteAddress()); }

void About::FormDeactivate() {
    ModSound::PlayWave(QStringLiteral("\\Sound\\clback.wav"));
    hide();
}

void About::changeEvent(QEvent* e) {
    // Only a loss of activation while the box is shown hides it. The base class still gets every
    // event.
    if (e->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow()) FormDeactivate();
    QWidget::changeEvent(e);
}

void About::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, QColor(24, 44, 70));
    g.setColorAt(0.55, QColor(46, 86, 112));
    g.setColorAt(1, QColor(18, 32, 44));
    p.fillRect(rect(), g);
    p.setPen(QPen(QColor(200, 160, 80), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(rect()).adjusted(3, 3, -3, -3));
    // Reeds and a float on still water.
    const int water = height() * 55 / 100;
    p.setPen(QPen(QColor(255, 255, 255, 60), 1));
    for (int i = 0; i < 8; ++i) p.drawLine(40 + i * 9, water + 10 + i * 12, width() - 40 - i * 9, water + 10 + i * 12);
    p.setPen(QPen(QColor(20, 30, 20), 2));
    // The six reed tops rise 60, 76 and 92 px above the water in turn, because of (i % 3) * 16.
    for (int i = 0; i < 6; ++i) p.drawLine(24 + i * 7, water + 6, 18 + i * 9, water - 60 - (i % 3) * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 40, 30));
    p.drawEllipse(QRectF(width() * 0.62, water + 20, 8, 12));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(width() * 0.62, water + 30, 8, 8));

    p.setPen(QColor(255, 240, 200));
    p.setFont(sw::arialFont(20, true));
    // The title is text 7. It is drawn only when the configured text table holds at least seven
    // entries; otherwise the line stays empty.
    p.drawText(QRect(0, 40, width(), 40), Qt::AlignCenter,
               sw::configState().TextCount >= 7 ? sw::Text(7) : QString());
    p.setFont(sw::verdanaFont(9));
    p.drawText(QRect(0, 90, width(), 20), Qt::AlignCenter,
               QStringLiteral("%1.%2.%3").arg(SW_VERSION_MAJOR).arg(SW_VERSION_MINOR).arg(SW_VERSION_PATCH));
}
