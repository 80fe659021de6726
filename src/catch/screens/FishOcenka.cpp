/*
 * The fish-buyer window is a frameless tool window with a singleton instance. It shows a
 * display-only list on the stored background picture. A click on the scales spot runs
 * GameFunc::SellToBuyer and hands the resulting rows to the list. The list is emptied on Open, on
 * close and when another game window takes over, so each visit starts blank.
 */
#include "catch/screens/FishOcenka.h"

#include <QEvent>
#include <QListWidget>

#include "catch/FishBuyer.h"
#include "catch/screens/CatchWidgets.h"
#include "data/GameFunc.h"
#include "data/screens/StoredBackground.h"
#include "platform/screens/ListRows.h"
#include "platform/screens/Look.h"

using sw::HotSpot;

FishOcenka& FishOcenka::instance() {
    // The window is made on first use with no parent and is never deleted, so it keeps its widgets
    // between visits.
    static FishOcenka* w = new FishOcenka();
    return *w;
}

FishOcenka::FishOcenka() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("FishOcenka"));
    setWindowTitle(catch_ui::caption(QStringLiteral("Baza"), QStringLiteral("Image1"), 110));
    setFixedSize(sw::tw(6000), sw::tw(4500));
    setMouseTracking(true);

    List1 = new QListWidget(this);
    // The sale list lies on the light ground of the picture, as the game's other lists do.
    List1->setGeometry(sw::twRect(210, 600, 3630, 2580));
    List1->setFont(sw::verdanaFont(8.25));
    List1->setStyleSheet(sw::look::list("transparent", "#2a1a08"));
    // With no selection and no focus, the list only displays rows; clicks on it do nothing.
    List1->setSelectionMode(QAbstractItemView::NoSelection);
    List1->setFocusPolicy(Qt::NoFocus);

    Label1 = catch_ui::label(this, 4050, 540, 1800, 1680, catch_ui::caption(QStringLiteral("FishOcenka"), QStringLiteral("Label1"), 105));
    Label1->setFont(sw::verdanaFont(6.75));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The label fills its light ground exactly: keep the text off the ground's frame.
    Label1->setMargin(2);
    catch_ui::setTextColour(Label1, QStringLiteral("black"));

    // The scales in the lower left of the picture are the counter.
    Label2 = catch_ui::action(this, 240, 3330, 1350, 990);
    connect(Label2, &HotSpot::clicked, this, &FishOcenka::Label2Click);

    Label3 = sw::makeCaptionSpot(this, {4380, 4020, 1470, 360}, QStringLiteral("Свернуть"), QStringLiteral("black"));
    sw::boldWhileHovered(Label3);
    connect(Label3, &HotSpot::clicked, this, &FishOcenka::Label3Click);
    // Escape works like a click on the close spot.
    sw::closeOnEscape(this, Label3);
}

void FishOcenka::Open() {
    List1->clear();
    sw::showCentred(this);
}

void FishOcenka::Label2Click() {
    // Every click calls SellToBuyer again and passes its rows to the list.
    sw::showNewRows(List1, GameFunc::SellToBuyer());
}

void FishOcenka::Label3Click() {
    // The list is cleared before hiding, so stale rows do not show on the next visit.
    List1->clear();
    hide();
}

void FishOcenka::mouseMoveEvent(QMouseEvent* e) {
    // With mouse tracking on, a move over the window's own area clears the close spot's bold, so
    // it is bold only while the pointer is on it.
    sw::setBold(Label3, false);
    QWidget::mouseMoveEvent(e);
}

void FishOcenka::changeEvent(QEvent* e) {
    // When another game window takes over, the window plays the click-back sound, empties the list
    // and hides. Unlike MyStatus, it does not refresh when it comes back.
    if (e->type() == QEvent::ActivationChange && sw::lostToAnotherWindow(this)) {
        ModSound::PlayWave(QStringLiteral("\\Sound\\clback.wav"));
        List1->clear();
        hide();
    }
    QWidget::changeEvent(e);
}

// The stored picture named "FishOcenka" is painted as the whole background.
void FishOcenka::paintEvent(QPaintEvent*) { sw::paintStoredBackground(this, QStringLiteral("FishOcenka")); }
