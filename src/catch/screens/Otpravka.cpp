/*
 * Shows the record post confirmation for the fish already chosen. Open writes the result site's
 * address, or a note that none is set, and centres the window. The send command posts the record
 * and reports the outcome. Cancel, Escape or losing activation to another window just hides it.
 * The one instance is made on first use and kept for the program's run.
 */
#include "catch/screens/Otpravka.h"

#include <QEvent>

#include "catch/PostAnswer.h"
#include "catch/WebPosts.h"
#include "catch/screens/CatchWidgets.h"
#include "data/screens/StoredBackground.h"
#include "platform/screens/Look.h"
#include "state/CatchState.h"

using sw::HotSpot;

Otpravka& Otpravka::instance() {
    static Otpravka* w = new Otpravka();
    return *w;
}

Otpravka::Otpravka() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("Otpravka"));
    setWindowTitle(QStringLiteral("Отправка рекорда"));
    setFixedSize(sw::tw(5235), sw::tw(2385));

    // The light strip at the top of the message box picture holds the title, as in DialBox.
    Caption = catch_ui::label(this, 480, 240, 4335, 255, windowTitle());
    Caption->setFont(sw::verdanaFont(9.75, true));
    catch_ui::setTextColour(Caption, QStringLiteral("black"));

    Label3 = catch_ui::label(this, 600, 720, 4095, 1020);
    Label3->setFont(sw::verdanaFont(9));
    Label3->setWordWrap(true);
    Label3->setAlignment(Qt::AlignCenter);
    catch_ui::setTextColour(Label3, QStringLiteral("white"));

    // Both commands share one row at top 1800 and a size of 1575 by 285, differing only in their
    // left edge and text.
    auto command = [this](HotSpot*& l, int left, const QString& text) {
        l = catch_ui::action(this, left, 1800, 1575, 285, text);
        QFont f = sw::verdanaFont(9, true);
        f.setUnderline(true);
        l->setFont(f);
        l->setAlignment(Qt::AlignCenter);
        catch_ui::setTextColour(l, QStringLiteral("white"));
    };
    command(Label1, 840, QStringLiteral("Отправка"));
    command(Label2, 2820, QStringLiteral("Отмена"));
    connect(Label1, &HotSpot::clicked, this, &Otpravka::Label1Click);
    connect(Label2, &HotSpot::clicked, this, &Otpravka::Label2Click);
    sw::closeOnEscape(this, Label2);
}

void Otpravka::Open() {
    // Surrounding blanks are dropped first, so an address of only spaces counts as not set.
    const QString site = sw::catchState().ResultSiteAddress.trimmed();
    Label3->setText(site.isEmpty() ? QStringLiteral("Сайт результатов не задан.")
                                   : QStringLiteral("Сайт результатов:\n") + site);
    sw::showCentred(this);
}

void Otpravka::Label1Click() {
    const sw::WebPostResult result = GameFunc::SendRecordPost();
    // The form is hidden before the outcome is told, so the report comes with the form already
    // gone.
    hide();
    GameFunc::TellWebPostResult(result);
}

void Otpravka::Label2Click() { hide(); }

void Otpravka::changeEvent(QEvent* e) {
    // Only a loss of activation to another window closes the form; other activation changes leave
    // it up.
    if (e->type() == QEvent::ActivationChange && sw::lostToAnotherWindow(this)) hide();
    QWidget::changeEvent(e);
}

void Otpravka::paintEvent(QPaintEvent*) { sw::paintStoredBackground(this, QStringLiteral("DialBox")); }
