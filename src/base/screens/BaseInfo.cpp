/*
 * A small tool window over the hub with two captions and two transparent hot spots: the lower-left
 * spot runs the newspaper purchase and the upper-right one opens the notice board. It is made once
 * through instance(), shown centred by Open() and painted from the stored background under its own
 * name. It hides with a sound as soon as it loses activation to another window.
 */
#include "base/screens/BaseInfo.h"

#include <QEvent>

#include "base/NewsStand.h"
#include "base/screens/Obiav.h"
#include "data/GameFunc.h"
#include "data/SetLanguage.h"
#include "data/screens/StoredBackground.h"
#include "platform/screens/Look.h"
#include "state/ConfigState.h"
#include "world/BazaHeader.h"

namespace {
// Captions let mouse events pass through to the window beneath, so they never take the pointer or
// a click.
QLabel* description(QWidget* parent, int left, int top, int width, int height, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setGeometry(sw::twRect(left, top, width, height));
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignCenter);
    l->setFont(sw::verdanaFont(9, true));
    l->setStyleSheet(sw::look::text("white"));
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}
}  // namespace

// Made on the first call and kept in a function-local static pointer, so every call returns the
// same window.
BaseInfo& BaseInfo::instance() {
    static BaseInfo* w = new BaseInfo();
    return *w;
}

BaseInfo::BaseInfo() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("BaseInfo"));
    setWindowTitle(sw::Text(165));
    setFixedSize(sw::tw(4305), sw::tw(3240));
    Label1 = description(this, 360, 840, 1695, 855, SetLanguage::Caption(QStringLiteral("BaseInfo"), QStringLiteral("Label1")));
    Label3 = description(this, 2520, 1680, 1695, 735, SetLanguage::Caption(QStringLiteral("BaseInfo"), QStringLiteral("Label3")));
    Label2 = new sw::HotSpot(this);
    Label2->setGeometry(sw::twRect(360, 1920, 1215, 975));
    Label4 = new sw::HotSpot(this);
    Label4->setGeometry(sw::twRect(2760, 360, 1215, 975));
    connect(Label2, &sw::HotSpot::clicked, this, &BaseInfo::Label2Click);
    connect(Label4, &sw::HotSpot::clicked, this, &BaseInfo::Label4Click);
}

void BaseInfo::Open() { sw::showCentred(this); }

// The window hides only when NewsStand::BuyNewspaper reports success, so a failed purchase leaves
// it open; the hub header is redrawn in both cases.
void BaseInfo::Label2Click() {
    if (NewsStand::BuyNewspaper()) hide();
    GameFunc::ShowBazaHeader();
}

void BaseInfo::Label4Click() { Obiav::instance().Open(); }

void BaseInfo::changeEvent(QEvent* e) {
    if (e->type() == QEvent::ActivationChange && sw::lostToAnotherWindow(this)) {
        ModSound::PlayWave(QStringLiteral("\\Sound\\clback.wav"));
        hide();
    }
    QWidget::changeEvent(e);
}

void BaseInfo::paintEvent(QPaintEvent*) { sw::paintStoredBackground(this, QStringLiteral("BaseInfo")); }
