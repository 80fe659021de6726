/*
 * The bar menu is one window, made on first use, with BarMenuLogic::kItems rows of two hot spots:
 * drinks on the left, dishes on the right. Each spot's price line is worked out once when the
 * window is built and is shown in Label1 on hover. A double click orders by the 1-based index;
 * afterwards Label1 shows the state's BarMenuInfo. A served order closes the menu and brings the
 * bar forward. Label4, Escape, an order that was served and a loss of focus to another window all
 * close through closeMenu, which hides the window before calling BarMenuLogic::Close.
 */
#include "base/screens/BarMenu.h"

#include <QEvent>

#include "base/BarMenuLogic.h"
#include "base/screens/Bar.h"
#include "data/GameFunc.h"
#include "data/SetLanguage.h"
#include "data/screens/StoredBackground.h"
#include "platform/screens/Look.h"
#include "platform/screens/TwipsWidgets.h"
#include "state/BaseLifeState.h"
#include "state/ConfigState.h"

using sw::makeLabel;
using sw::makeSpot;

namespace {
BarMenu*& instanceSlot() {
    static BarMenu* m = nullptr;
    return m;
}
}  // namespace

BarMenu& BarMenu::instance() {
    if (!instanceSlot()) instanceSlot() = new BarMenu();
    return *instanceSlot();
}

bool BarMenu::exists() { return instanceSlot() != nullptr; }

BarMenu::BarMenu() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("BarMenu"));
    setWindowTitle(sw::Text(349));
    setFixedSize(sw::tw(5400), sw::tw(4500));
    setMouseTracking(true);
    // The two columns of the menu picture: a row of 26 px every 28 px from 54 px down.
    for (int i = 1; i <= BarMenuLogic::kItems; ++i) {
        // Pixels times 15 give twips. Row 1 starts at 54 × 15 = 810 twips; row 3 starts at (54 +
        // 56) × 15 = 1650.
        const int top = (54 + (i - 1) * 28) * 15;
        for (const bool drink : {true, false}) {
            sw::HotSpot* s = makeSpot(this, drink ? 150 : 2790, top, 2460, 390);
            BarMenuLogic::MenuItem item;
            if (drink)
                BarMenuLogic::Drink(i, &item);
            else
                BarMenuLogic::Dish(i, &item);
            // Taken once here, so the hover shows the price as it stood when the menu was built.
            const QString price = BarMenuLogic::PriceLine(item.Price);
            connect(s, &sw::HotSpot::hovered, this, [this, price] { Label1->setText(price); });
            if (drink) {
                connect(s, &sw::HotSpot::doubleClicked, this, [this, i] { LMassalcDblClick(i); });
                // Spot i is stored at index i, which leaves element 0 null.
                LMassalc[static_cast<std::size_t>(i)] = s;
            } else {
                connect(s, &sw::HotSpot::doubleClicked, this, [this, i] { LMassEatDblClick(i); });
                LMassEat[static_cast<std::size_t>(i)] = s;
            }
        }
    }
    Label1 = makeLabel(this, 210, 3855, 3690, 300, sw::look::text("#3c2410"));
    Label1->setFont(sw::verdanaFont(8.25, true));
    Label1->setAlignment(Qt::AlignCenter);
    Label4 = sw::makeCaptionSpot(this, {4050, 3840, 1200, 330},
                                 SetLanguage::Caption(QStringLiteral("BarMenu"), QStringLiteral("Label4")),
                                 QStringLiteral("#3c2410"));
    sw::boldWhileHovered(Label4);
    connect(Label4, &sw::HotSpot::clicked, this, &BarMenu::Label4Click);
    sw::closeOnEscape(this, Label4);
}

void BarMenu::Open() {
    // The logic sets BarMenuInfo first, so the label shows the fresh text.
    BarMenuLogic::Open();
    Label1->setText(sw::baseLifeState().BarMenuInfo);
    sw::showCentred(this);
}

void BarMenu::LMassalcDblClick(int index) { ordered(BarMenuLogic::OrderDrink(index) == BarMenuLogic::Order::Served); }
void BarMenu::LMassEatDblClick(int index) { ordered(BarMenuLogic::OrderDish(index) == BarMenuLogic::Order::Served); }

void BarMenu::ordered(bool served) {
    Label1->setText(sw::baseLifeState().BarMenuInfo);
    // An order that was not served leaves the menu open with the logic's message.
    if (!served) return;
    // The bar takes the player back; the menu goes as it does when it loses the focus.
    closeMenu();
    Bar& bar = Bar::instance();
    bar.raise();
    bar.activateWindow();
}

void BarMenu::closeMenu() {
    hide();
    BarMenuLogic::Close();
}

void BarMenu::Label4Click() {
    closeMenu();
    // Checked first, so closing the menu never creates a bar window.
    if (Bar::exists()) {
        Bar::instance().raise();
        Bar::instance().activateWindow();
    }
}

void BarMenu::changeEvent(QEvent* e) {
    // The sound plays only when the shown menu loses the focus to another window.
    if (e->type() == QEvent::ActivationChange && isVisible() && sw::lostToAnotherWindow(this)) {
        ModSound::PlayWave(QStringLiteral("\\Sound\\clback.wav"));
        closeMenu();
    }
    QWidget::changeEvent(e);
}

void BarMenu::mouseMoveEvent(QMouseEvent* e) {
    // Moving over the background clears Label4's bold. boldWhileHovered sets it again when the
    // pointer is over the spot.
    sw::setBold(Label4, false);
    QWidget::mouseMoveEvent(e);
}

void BarMenu::paintEvent(QPaintEvent*) { sw::paintStoredBackground(this, QStringLiteral("BarMenu")); }
