/*
 * A grocery tool window with two shelf spots, a list of goods, a picture and a price line.
 * Clicking a shelf fills the list from GroceryLogic::ChooseShelf and selects its first row;
 * clicking a row shows its price and picture, and a double click buys it. An arrow marker points
 * at the hovered shelf and is parked out of sight otherwise. The window hides with a sound when it
 * loses activation to another window, and its close label returns to the hub.
 */
#include "base/screens/Gastronom.h"

#include <QEvent>
#include <QListWidget>

#include "base/Provisions.h"
#include "base/screens/Baza.h"
#include "base/screens/ShelfWidgets.h"
#include "data/GameFunc.h"
#include "data/SetLanguage.h"
#include "data/screens/StoredBackground.h"
#include "platform/screens/ListRows.h"
#include "platform/screens/Look.h"
#include "platform/screens/TwipsWidgets.h"
#include "state/ConfigState.h"

using sw::makeLabel;
using sw::makeSpot;

namespace {
// Marker top used to park it out of view: the window is 4800 tall in the same units, so 10000 lies
// below its bottom edge.
constexpr int kMarkerAway = 10000;
}  // namespace

Gastronom& Gastronom::instance() {
    static Gastronom* w = new Gastronom();
    return *w;
}

Gastronom::Gastronom() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("Gastronom"));
    setWindowTitle(sw::Text(344));
    setFixedSize(sw::tw(7200), sw::tw(4800));
    setMouseTracking(true);

    Label2 = makeSpot(this, 180, 600, 1440, 1800);
    Label3 = makeSpot(this, 180, 2550, 1440, 1800);
    connect(Label2, &sw::HotSpot::clicked, this, &Gastronom::Label2Click);
    connect(Label3, &sw::HotSpot::clicked, this, &Gastronom::Label3Click);
    // The marker points at the shelf under the pointer and goes away with it.
    for (auto [shelf, top] : {std::pair{Label2, 1260}, std::pair{Label3, 3210}})
        sw::markWhileHovered(shelf, [this, top](bool on) {
            // On leaving a shelf, the marker goes away only if it still points at that shelf, so
            // leaving the food shelf (1260) after the drinks shelf has moved it to 3210 leaves the
            // marker at 3210.
            if (on) marker(top);
            else if (Image2->y() == sw::tw(top)) marker(kMarkerAway);
        });

    Image2 = makeLabel(this, 1620, kMarkerAway, 180, 300, sw::look::text("#ffe7a8"));
    Image2->setText(QStringLiteral("◀"));
    Image2->setFont(sw::arialFont(11, true));

    List1 = base_ui::makeShelfList(this, {1860, 600, 2880, 3180}, QStringLiteral("#7a4a1a"));
    connect(List1, &QListWidget::itemClicked, this, [this] { List1Click(); });
    connect(List1, &QListWidget::itemDoubleClicked, this, [this] { List1DblClick(); });

    Image1 = makeLabel(this, 5010, 600, 1980, 1980);
    Image1->setAlignment(Qt::AlignCenter);

    Label5 = base_ui::makeShelfInfoLine(this, {1860, 3990, 2880, 300});

    Label4 = sw::makeCaptionSpot(this, {6000, 4350, 1050, 360},
                                 SetLanguage::Caption(QStringLiteral("Gastronom"), QStringLiteral("Label4")),
                                 base_ui::kShelfInk);
    sw::boldWhileHovered(Label4);
    connect(Label4, &sw::HotSpot::clicked, this, &Gastronom::Label4Click);
    sw::closeOnEscape(this, Label4);
}

void Gastronom::Open() { sw::showCentred(this); }

// When there are rows, row 0 is selected and List1Click shows its price and picture at once; an
// empty shelf leaves the previous price line and picture in place.
void Gastronom::fill(const QStringList& rows) {
    sw::showNewRows(List1, rows);
    if (List1->count() > 0) {
        List1->setCurrentRow(0);
        List1Click();
    }
}

void Gastronom::Label2Click() { fill(GroceryLogic::ChooseShelf(GroceryLogic::kFood)); }
void Gastronom::Label3Click() { fill(GroceryLogic::ChooseShelf(GroceryLogic::kDrinks)); }

void Gastronom::List1Click() {
    const int row = List1->currentRow();
    Label5->setText(GroceryLogic::PriceLine(row));
    sw::showPicture(Image1, GroceryLogic::Picture(row));
}

void Gastronom::List1DblClick() {
    // A double click with nothing selected buys nothing; otherwise the current row index goes to
    // GroceryLogic::Buy.
    if (List1->selectedItems().isEmpty()) return;
    GroceryLogic::Buy(List1->currentRow());
}

void Gastronom::Label4Click() {
    hide();
    Baza::instance().showCentred();
}

void Gastronom::marker(int topTwips) { Image2->move(Image2->x(), sw::tw(topTwips)); }

// Moves over the bare window park the marker and un-bold the close label, since the shelf and
// close spots get their own moves.
void Gastronom::mouseMoveEvent(QMouseEvent* e) {
    marker(kMarkerAway);
    sw::setBold(Label4, false);
    QWidget::mouseMoveEvent(e);
}

void Gastronom::changeEvent(QEvent* e) {
    if (e->type() == QEvent::ActivationChange && sw::lostToAnotherWindow(this)) {
        hide();
        ModSound::PlayWave(QStringLiteral("\\Sound\\clback.wav"));
    }
    QWidget::changeEvent(e);
}

void Gastronom::paintEvent(QPaintEvent*) { sw::paintStoredBackground(this, QStringLiteral("Gastronom")); }
