/*
 * Shows the loaded base's picture in a frameless window, with one clickable float marker for each
 * entry in the current map's marker list. refresh, which runs on every show, always resets the
 * title and rebuilds the picture and markers when the base's system name or marker count has
 * changed since the last build. A marker click goes to LocPicClick. It asks BaseMap::EnterLocation
 * to enter that location and, on success, refreshes and shows the fishing Scene, hides the map and
 * emits locationEntered. The bottom labels lead back to the main menu (when BaseMap allows it) or
 * open TransOnOf. They turn red under the pointer and black again when the pointer moves over the
 * window itself.
 */
#include "travel/screens/MapLarge.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include "base/screens/MainMenu.h"
#include "catch/screens/TransOnOf.h"
#include "data/GameFunc.h"
#include "data/ImageStore.h"
#include "data/SetLanguage.h"
#include "data/screens/StoredBackground.h"
#include "fishing/screens/Scene.h"
#include "platform/Paths.h"
#include "platform/screens/Look.h"
#include "state/ConfigState.h"
#include "state/MapState.h"
#include "state/PlayerState.h"
#include "travel/BaseMap.h"

namespace {

// The marker every location shares: a float standing on a ring of water.
QPixmap markerPixmap() {
    // The 45 by 42 size must match the geometry refresh gives each marker label, or the marker
    // would be cropped or padded.
    QPixmap pm(45, 42);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(255, 255, 255, 220), 2));
    p.setBrush(QColor(20, 60, 110, 150));
    p.drawEllipse(QRectF(4, 24, 37, 14));
    p.setPen(QPen(QColor(40, 20, 10), 1));
    p.setBrush(QColor(230, 40, 30));
    p.drawEllipse(QRectF(17, 4, 11, 16));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(20.5, 18, 4, 12));
    return pm;
}

}  // namespace

// The window is created on the first call, and every later call returns that same widget.
MapLarge& MapLarge::instance() {
    static MapLarge* map = new MapLarge();
    return *map;
}

MapLarge::MapLarge() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("MapLarge"));
    setFixedSize(sw::tw(11250), sw::tw(8625));
    setMouseTracking(true);

    Picture1 = new QLabel(this);
    Picture1->setMouseTracking(true);

    Label3 = new QLabel(this);
    Label3->setGeometry(24, 2, 500, 22);
    Label3->setFont(sw::arialFont(11, true));
    Label3->setStyleSheet(sw::look::text("#f0e0b0"));

    Label1 = new sw::ClickLabel(SetLanguage::Caption(QStringLiteral("MapLarge"), QStringLiteral("Label1")), this);
    Label2 = new sw::ClickLabel(QStringLiteral("Онлайн трансляция"), this);
    for (auto* l : {Label1, Label2}) {
        l->setFont(sw::arialFont(9, true));
        l->setStyleSheet(sw::look::mapLabel("black"));
        l->setCursor(Qt::PointingHandCursor);
        l->adjustSize();
        sw::markWhileHovered(l, [l](bool on) { l->setStyleSheet(sw::look::mapLabel(on ? "red" : "black")); });
    }
    // The labels are placed after adjustSize so their final heights are known: Label1 sits 24 px
    // in at the bottom left, Label2 24 px in at the bottom right, both 2 px above the bottom edge.
    Label1->move(24, height() - Label1->height() - 2);
    Label2->move(width() - Label2->width() - 24, height() - Label2->height() - 2);

    connect(Label1, &sw::ClickLabel::clicked, this, [this] {
        // When going back is not allowed, the click does nothing and the map stays up.
        if (!BaseMap::BackAllowed()) return;
        MainMenu::instance().show();
        hide();
        ModSound::PlayWave(QStringLiteral("\\Sound\\clback.wav"));
    });
    connect(Label2, &sw::ClickLabel::clicked, this, [] {
        TransOnOf::instance().Open();
    });
    sw::closeOnEscape(this, Label1);
}

void MapLarge::refresh() {
    const auto& mapState = sw::mapState();
    const auto& player = sw::playerState();
    const ClassMap& m = mapState.CurrentMap;
    setWindowTitle(player.BaseName);
    Label3->setText(player.BaseName);
    // The title is set on every call, but the picture and markers are rebuilt only when the check
    // finds a new system name or marker count; it compares nothing else about the markers.
    if (shownBase_ == m.MapSysName && shownMarkers_ == m.MapMarkers.size()) return;
    shownBase_ = m.MapSysName;
    // shownMarkers_ starts at -1, which no list size can equal, so the first refresh always
    // builds.
    shownMarkers_ = m.MapMarkers.size();

    QPixmap base;
    const QString path = sw::resolvePath(m.MapPicturePath());
    if (!path.isEmpty()) base.load(path);
    // A zero or negative stored size falls back to the loaded picture's own size. For example,
    // MapPicWidth 0 with an 800 px wide file gives w = 800. A failed load gives a null pixmap
    // whose size is 0.
    const int w = m.MapPicWidth > 0 ? m.MapPicWidth : base.width();
    const int h = m.MapPicHeight > 0 ? m.MapPicHeight : base.height();
    Picture1->setGeometry(static_cast<int>(m.MapPicLeft()), static_cast<int>(m.MapPicTop()), w, h);
    // scaled stretches to exactly w by h without keeping the aspect ratio.
    Picture1->setPixmap(base.isNull() ? QPixmap() : base.scaled(w, h));

    // Deleting the old markers also drops their click connections, so no stale marker can still
    // enter a location.
    qDeleteAll(LocPic);
    LocPic.clear();
    // The marker is drawn once, on the first refresh, and shared by every marker label.
    static const QPixmap marker = markerPixmap();
    for (const MapMarker& mk : m.MapMarkers) {
        auto* l = new sw::ClickLabel(Picture1);
        l->setObjectName(QStringLiteral("LocPic%1").arg(mk.Number));
        l->setPixmap(marker);
        // The position is relative to Picture1, the marker's parent, so marker coordinates are in
        // the map picture's frame.
        l->setGeometry(static_cast<int>(mk.Left), static_cast<int>(mk.Top), 45, 42);
        l->setToolTip(mk.ToolTip);
        l->setCursor(Qt::PointingHandCursor);
        // The number is copied so the lambda does not refer to the loop variable.
        const int n = mk.Number;
        connect(l, &sw::ClickLabel::clicked, this, [this, n] { LocPicClick(n); });
        // Children added after their parent is already visible stay hidden unless they are shown
        // explicitly.
        l->show();
        LocPic.append(l);
    }
}

void MapLarge::LocPicClick(int n) {
    QString error;
    switch (BaseMap::EnterLocation(n, &error)) {
        case BaseMap::EnterResult::NotLoaded:
            // The dialog carries the message EnterLocation wrote into error, and the map stays
            // open.
            GameFunc::ShowDialog(sw::configState().Texts.value(75), error);
            return;
        case BaseMap::EnterResult::Tampered:
            // The message was shown; a tampered location ends the game without saving.
            QCoreApplication::exit(1);
            return;
        case BaseMap::EnterResult::Entered:
            break;
    }
    // The scene is refreshed before it is shown so it opens on the new location; the map is hidden
    // only after that.
    Scene& scene = Scene::instance();
    scene.refresh();
    sw::showCentred(&scene);
    scene.setFocus();
    hide();
    emit locationEntered(n);
}

void MapLarge::showEvent(QShowEvent* e) {
    // Each show rebuilds from the current state before the window is centred.
    refresh();
    sw::centreOnScreen(this);
    QWidget::showEvent(e);
}

void MapLarge::paintEvent(QPaintEvent*) {
    sw::notePaintedPicture(this, QStringLiteral("MapLarge"));
    QPainter p(this);
    const QImage& bg = sw::images().get(QStringLiteral("MapLarge"));
    // With no stored background image, the window is filled with a plain dark colour instead.
    if (bg.isNull())
        p.fillRect(rect(), QColor(30, 26, 20));
    else
        p.drawImage(rect(), bg);
}

void MapLarge::mouseMoveEvent(QMouseEvent* e) {
    // Over the window's background both labels turn black again.
    Label1->setStyleSheet(sw::look::mapLabel("black"));
    Label2->setStyleSheet(sw::look::mapLabel("black"));
    QWidget::mouseMoveEvent(e);
}
