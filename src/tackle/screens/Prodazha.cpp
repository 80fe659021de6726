/*
 * Shows the rods or the reels the player can resell, as chosen by two hot spots, each calling
 * Resale::SetMode, which returns the rows to list. A click shows the price of the selected row and
 * a double click sells it, after which the list is rebuilt from Resale::Rows. Open starts with an
 * empty list and an empty mode. The window hides with a sound when another window takes the focus.
 */
#include "tackle/screens/Prodazha.h"

#include <QEvent>
#include <QListWidget>

#include "data/GameFunc.h"
#include "data/screens/StoredBackground.h"
#include "platform/screens/ListRows.h"
#include "platform/screens/Look.h"
#include "platform/screens/TwipsWidgets.h"
#include "tackle/Resale.h"

using sw::twRect;
using sw::makeLabel;
using sw::makeSpot;

Prodazha& Prodazha::instance() {
    static Prodazha* w = new Prodazha();
    return *w;
}

// A tool window, created once and reused for each opening.
Prodazha::Prodazha() : QWidget(nullptr, Qt::Tool) {
    setObjectName(QStringLiteral("Prodazha"));
    setWindowTitle(QStringLiteral("Продажа"));
    setFixedSize(sw::tw(6000), sw::tw(4500));
    List1 = new QListWidget(this);
    List1->setGeometry(twRect(150, 540, 3900, 3000));
    connect(List1, &QListWidget::itemClicked, this, [this] { List1Click(); });
    connect(List1, &QListWidget::itemDoubleClicked, this, [this] { List1DblClick(); });
    Label1 = makeLabel(this, 150, 3630, 3900, 330, sw::look::text("#00a000"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(sw::verdanaFont(9));
    auto* exit = makeSpot(this, 4500, 3930, 1350, 360);
    exit->setText(QStringLiteral("Выход"));
    exit->setAlignment(Qt::AlignCenter);
    connect(exit, &sw::HotSpot::clicked, this, &QWidget::hide);
    sw::closeOnEscape(this, exit);
    exit->setFont(sw::verdanaFont(9));
    sw::boldWhileHovered(exit);
    // Kept so that mouseMoveEvent can reset the exit label's font.
    Label2 = exit;
    setMouseTracking(true);
    auto* reels = makeSpot(this, 4440, 600, 1320, 1050);
    connect(reels, &sw::HotSpot::clicked, this, [this] { ShowReels(); });
    auto* rods = makeSpot(this, 4440, 1860, 1320, 1050);
    connect(rods, &sw::HotSpot::clicked, this, [this] { ShowRods(); });
}

void Prodazha::Open() {
    sw::centreOnScreen(this);
    show();
    raise();
    activateWindow();
    List1->clear();
    // An empty mode, so nothing is listed until a hot spot is clicked.
    Resale::SetMode(QString());
}

void Prodazha::ShowRods() { sw::showNewRows(List1, Resale::SetMode(QStringLiteral("speen"))); }

void Prodazha::ShowReels() { sw::showNewRows(List1, Resale::SetMode(QStringLiteral("kat"))); }

void Prodazha::refill() {
    List1->clear();
    List1->addItems(Resale::Rows());
}

void Prodazha::List1Click() {
    // When PriceOf has no price for the row, the previous price line stays.
    if (const auto price = Resale::PriceOf(List1->currentRow())) Label1->setText(Resale::PriceLine(*price));
}

void Prodazha::List1DblClick() {
    // Without a selection nothing is sold.
    if (List1->selectedItems().isEmpty()) return;
    Resale::Sell(List1->currentRow());
    // The sold item is gone, so the list is rebuilt from Resale's current rows.
    refill();
}

void Prodazha::mouseMoveEvent(QMouseEvent* e) {
    // Leaving the exit label: it and the price line are back to normal weight.
    Label2->setFont(sw::verdanaFont(9));
    sw::setBold(Label1, false);
    QWidget::mouseMoveEvent(e);
}

void Prodazha::changeEvent(QEvent* e) {
    // Only losing focus to another window hides it; gaining focus changes nothing.
    if (e->type() == QEvent::ActivationChange && sw::lostToAnotherWindow(this)) {
        ModSound::PlayWave(QStringLiteral("\\Sound\\clback.wav"));
        hide();
    }
    QWidget::changeEvent(e);
}

void Prodazha::paintEvent(QPaintEvent*) { sw::paintStoredBackground(this, QStringLiteral("Prodazha")); }
