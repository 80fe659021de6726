#include "world/screens/Instru.h"

#include <QCloseEvent>

#include "base/screens/Baza.h"
#include "data/SetLanguage.h"
#include "data/screens/StoredBackground.h"
#include "fishing/screens/Scene.h"
#include "platform/screens/Look.h"
#include "travel/screens/MapLarge.h"
#include "world/Tournament.h"

namespace {
QLabel* caption(QWidget* parent, const char* name, int left, int top, int width, int height, const char* colour) {
    auto* l = new QLabel(SetLanguage::Caption(QStringLiteral("Instru"), QString::fromLatin1(name)), parent);
    l->setGeometry(sw::twRect(left, top, width, height));
    l->setFont(sw::verdanaFont(9.75));
    l->setWordWrap(true);
    l->setStyleSheet(sw::look::text(colour));
    return l;
}
}  // namespace

Instru& Instru::instance() {
    static Instru* w = new Instru();
    return *w;
}

Instru::Instru() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("Instru"));
    setWindowTitle(QStringLiteral("Начало турнира"));
    setFixedSize(sw::tw(5970), sw::tw(4140));
    Label1 = caption(this, "Label1", 120, 240, 3255, 375, "#ffffff");
    Label1->setFont(sw::verdanaFont(9.75, true));
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Label3 = caption(this, "Label3", 120, 960, 5655, 2535, "#ffffff");
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Label2 = new sw::HotSpot(this);
    Label2->setText(SetLanguage::Caption(QStringLiteral("Instru"), QStringLiteral("Label2")));
    Label2->setGeometry(sw::twRect(4560, 3720, 1335, 255));
    Label2->setFont(sw::verdanaFont(9.75, true));
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setStyleSheet(sw::look::text("black"));
    connect(Label2, &sw::HotSpot::clicked, this, &Instru::Label2Click);
}

void Instru::Open() { sw::showCentred(this); }

void Instru::Label2Click() {
    // The briefing stays on screen until the start has asked what it asks (the keepnet) and
    // gone one way or the other: a moment with no window of the game shown would bring the
    // main menu back behind the hub.
    // The minute catch runs on the fishing screen's timers, also before a location is entered.
    Scene::instance();
    if (!Tournament::Start()) {
        Baza::instance().showCentred();
        hide();
        return;
    }
    MapLarge& map = MapLarge::instance();
    map.refresh();
    map.show();
    map.raise();
    map.activateWindow();
    hide();
}

void Instru::paintEvent(QPaintEvent*) { sw::paintStoredBackground(this, QStringLiteral("Instru")); }

void Instru::closeEvent(QCloseEvent* e) {
    // The briefing ends only by its start: a closed window would leave the player registered
    // with no screen of the game shown.
    e->ignore();
}
