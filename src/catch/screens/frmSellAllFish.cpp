/*
 * Asks the player to confirm the action held in sw::catchState().SellAllBox, shows its text, and
 * sends the answer to ConfirmBoxLogic. The box can be shown modal or not, centred on whichever
 * window was active when asked. A yes that the logic discards, or a no that the logic reports as
 * needing it, hides the box and brings the inventory back to the front. Losing activation to
 * another window counts as a no.
 */
#include "catch/screens/frmSellAllFish.h"

#include <QApplication>
#include <QEvent>

#include "catch/FishBuyer.h"
#include "catch/screens/CatchWidgets.h"
#include "data/screens/StoredBackground.h"
#include "platform/screens/Look.h"
#include "state/CatchState.h"
#include "tackle/screens/Inventar.h"

using sw::HotSpot;

frmSellAllFish& frmSellAllFish::instance() {
    static frmSellAllFish* w = new frmSellAllFish();
    return *w;
}

frmSellAllFish::frmSellAllFish() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frmSellAllFish"));
    setWindowTitle(QStringLiteral("Подтверждение"));
    setFixedSize(sw::tw(5235), sw::tw(2385));

    // The light strip at the top of the message box picture holds the title, as in DialBox.
    Caption = catch_ui::label(this, 480, 240, 4335, 255, windowTitle());
    Caption->setFont(sw::verdanaFont(9.75, true));
    catch_ui::setTextColour(Caption, QStringLiteral("black"));
    setMouseTracking(true);

    Label1 = catch_ui::label(this, 600, 720, 4095, 900, QStringLiteral("Вы уверены что хотите продать всю рыбу?"));
    Label1->setFont(sw::verdanaFont(9.75, true));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignCenter);
    catch_ui::setTextColour(Label1, QStringLiteral("white"));

    auto answer = [this](HotSpot*& l, int left, const QString& text) {
        l = catch_ui::action(this, left, 1740, 1095, 300, text);
        l->setFont(sw::verdanaFont(8, true));
        l->setAlignment(Qt::AlignCenter);
        catch_ui::setTextColour(l, QStringLiteral("white"));
    };
    answer(lblYes, 1080, QStringLiteral("ДА"));
    answer(lblNo, 3060, QStringLiteral("НЕТ"));
    connect(lblYes, &HotSpot::clicked, this, &frmSellAllFish::lblYesClick);
    connect(lblNo, &HotSpot::clicked, this, &frmSellAllFish::lblNoClick);
    sw::closeOnEscape(this, lblNo);
    // The answers grow from 8 to 10 points while hovered; mouseMoveEvent sets both back to 8 when
    // the pointer moves over the window's own ground.
    for (HotSpot* l : {lblYes, lblNo}) sw::markWhileHovered(l, [l](bool on) { catch_ui::setPointSize(l, on ? 10 : 8); });
}

void frmSellAllFish::ShowModal() { showWith(Qt::ApplicationModal); }
void frmSellAllFish::Open() { showWith(Qt::NonModal); }

void frmSellAllFish::showWith(Qt::WindowModality modality) {
    // Centred on the window that asks.
    QWidget* owner = QApplication::activeWindow();
    // Qt applies a new modality only to a hidden window, so a box already up is hidden before the
    // modality is set.
    if (isVisible()) hide();
    setWindowModality(modality);
    FormActivate();
    // Centring puts the two centres together. An owner frame centred at (600, 400) and a box whose
    // rect centre is (175, 80) give a top-left of (425, 320). Without an owner, or when the box
    // itself was active, it falls back to sw::showCentred.
    if (owner && owner != this) {
        move(owner->frameGeometry().center() - rect().center());
        show();
        raise();
        activateWindow();
    } else {
        sw::showCentred(this);
    }
}

void frmSellAllFish::FormActivate() { Label1->setText(sw::catchState().SellAllBox.textToShow); }

void frmSellAllFish::lblYesClick() {
    // The sale's message comes after the box has gone, so that nothing holds it back.
    if (sw::catchState().SellAllBox.action == u"sellFish") {
        hide();
        ConfirmBoxLogic::Yes();
        return;
    }
    // Any other action keeps the box up unless the logic discards the answer, in which case the
    // box closes and the inventory returns.
    if (ConfirmBoxLogic::Yes() == ConfirmBoxLogic::YesResult::Discarded) closeBox(true);
}

void frmSellAllFish::lblNoClick() { closeBox(ConfirmBoxLogic::No()); }

void frmSellAllFish::closeBox(bool inventoryAgain) {
    hide();
    if (!inventoryAgain) return;
    Inventar& inv = Inventar::instance();
    inv.show();
    inv.raise();
    inv.activateWindow();
}

void frmSellAllFish::mouseMoveEvent(QMouseEvent* e) {
    catch_ui::setPointSize(lblYes, 8);
    catch_ui::setPointSize(lblNo, 8);
    QWidget::mouseMoveEvent(e);
}

void frmSellAllFish::changeEvent(QEvent* e) {
    if (e->type() == QEvent::ActivationChange) {
        if (isActiveWindow())
            FormActivate();
        else if (sw::lostToAnotherWindow(this))
            closeBox(ConfirmBoxLogic::No());
    }
    QWidget::changeEvent(e);
}

void frmSellAllFish::paintEvent(QPaintEvent*) { sw::paintStoredBackground(this, QStringLiteral("frmSellAllFish")); }
