/*
 * Gives the small travel windows their shared behaviour: a fixed-size frameless tool window
 * painted from the stored background named by its picture key, helpers that place plain texts and
 * hover-bold action labels, and a close path that hides the window and emits left(). Subclasses
 * hook in through FormActivate on each showing, BackgroundMove when the pointer is over the
 * background, and stepsAside to decide whether losing the focus hides the window. Every action
 * label is kept in actions_, so a showing or a background move can clear all bold faces at once.
 */
#include "travel/screens/TravelWindow.h"

#include <QCloseEvent>
#include <QEvent>
#include <QLabel>

#include "data/GameFunc.h"
#include "data/SetLanguage.h"
#include "data/screens/StoredBackground.h"
#include "platform/screens/Look.h"

TravelWindow::TravelWindow(const char* name, const QString& title, int widthTw, int heightTw)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint), pictureKey_(QString::fromLatin1(name)) {
    setObjectName(pictureKey_);
    setWindowTitle(title);
    setFixedSize(sw::tw(widthTw), sw::tw(heightTw));
    setMouseTracking(true);
}

void TravelWindow::Open() {
    sw::centreOnScreen(this);
    show();
    raise();
    activateWindow();
}

QLabel* TravelWindow::text(int x, int y, int w, int h, double points, bool bold, Qt::Alignment align) {
    auto* l = new QLabel(this);
    l->setGeometry(x, y, w, h);
    l->setFont(sw::verdanaFont(points, bold));
    l->setAlignment(align);
    l->setWordWrap(true);
    l->setStyleSheet(sw::look::text("#2a1a08"));
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

sw::HotSpot* TravelWindow::action(int x, int y, int w, int h, const QString& caption, double points) {
    auto* a = new sw::HotSpot(this);
    a->setGeometry(x, y, w, h);
    a->setText(caption);
    a->setAlignment(Qt::AlignCenter);
    a->setWordWrap(true);
    a->setFont(sw::verdanaFont(points));
    a->setStyleSheet(sw::look::text("#2a1a08"));
    a->setCursor(Qt::PointingHandCursor);
    // When one label turns bold, every other registered action drops its bold face first, so only
    // the hovered label shows bold.
    sw::markWhileHovered(a, [this, a](bool on) {
        if (on)
            for (sw::HotSpot* other : actions_)
                if (other != a) sw::setBold(other, false);
        sw::setBold(a, on);
    });
    actions_.push_back(a);
    return a;
}

sw::HotSpot* TravelWindow::closeLabel(int x, int y, int w, int h) {
    // The caption comes from the language table under this window's picture key and the Label4
    // entry, so each window looks up its own close text.
    sw::HotSpot* c = action(x, y, w, h, SetLanguage::Caption(pictureKey_, QStringLiteral("Label4")));
    connect(c, &sw::HotSpot::clicked, this, &TravelWindow::close);
    sw::closeOnEscape(this, c);
    return c;
}

// Hides rather than destroys, so the same window can be shown again through Open.
void TravelWindow::close() {
    hide();
    emit left();
}

void TravelWindow::paintEvent(QPaintEvent*) { sw::paintStoredBackground(this, pictureKey_); }

void TravelWindow::changeEvent(QEvent* e) {
    // Only a focus loss to another window while shown counts, and only where stepsAside allows it;
    // MoveToBase, Gibdd and Check return false and stay up.
    if (e->type() == QEvent::ActivationChange && isVisible() && sw::lostToAnotherWindow(this) && stepsAside()) {
        ModSound::PlayWave(QStringLiteral("\\Sound\\clback.wav"));
        hide();
        emit left();
    }
    QWidget::changeEvent(e);
}

void TravelWindow::mouseMoveEvent(QMouseEvent* e) {
    // Mouse tracking is on, so this runs on plain moves; the event reaches the window only away
    // from the action labels, which take their own mouse events.
    for (sw::HotSpot* a : actions_) sw::setBold(a, false);
    BackgroundMove();
    QWidget::mouseMoveEvent(e);
}

void TravelWindow::showEvent(QShowEvent* e) {
    // A fresh showing starts with no label bold, whatever state it was hidden in.
    for (sw::HotSpot* a : actions_) sw::setBold(a, false);
    FormActivate();
    QWidget::showEvent(e);
}

void TravelWindow::closeEvent(QCloseEvent* e) {
    // Ignoring the event keeps Qt from closing the widget itself; the request goes through the
    // same hide-and-left path as the close label.
    e->ignore();
    close();
}
