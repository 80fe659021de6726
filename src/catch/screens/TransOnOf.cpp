/*
 * Lets the player switch the live feed off or on: two commands under an explanatory text, with the
 * one matching sw::playerState().WebFeedOn drawn red. Open marks the current state and centres the
 * window, and each later activation marks it again. Choosing either state stores it through
 * GameFunc::SetWebFeed and hides the window. Losing activation to another window hides it without
 * a change.
 */
#include "catch/screens/TransOnOf.h"

#include <QEvent>

#include "catch/PostAnswer.h"
#include "catch/WebPosts.h"
#include "catch/screens/CatchWidgets.h"
#include "data/screens/StoredBackground.h"
#include "platform/screens/Look.h"
#include "state/PlayerState.h"

using sw::HotSpot;

TransOnOf& TransOnOf::instance() {
    static TransOnOf* w = new TransOnOf();
    return *w;
}

TransOnOf::TransOnOf() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("TransOnOf"));
    setWindowTitle(QStringLiteral("Онлайн трансляция"));
    setFixedSize(sw::tw(5235), sw::tw(2385));
    // The window is filled with a light grey ground before paintEvent draws the picture.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, sw::bgrColor(0xE0E0E0));
    setPalette(pal);

    // The picture's heading names the window; the explanation sits on the light ground below.
    Label1 = catch_ui::label(this, 360, 570, 4515, 1020,
                             QStringLiteral("Если онлайн трансляция включена, любой пользователь может наблюдать за "
                                            "Вашей игрой на сайте Tessbrook"));
    Label1->setFont(sw::verdanaFont(9));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignCenter);
    catch_ui::setTextColour(Label1, QStringLiteral("black"));

    auto choice = [this](HotSpot*& l, int left, const QString& text) {
        l = catch_ui::action(this, left, 1680, 1815, 375, text);
        l->setFont(sw::verdanaFont(9.75, true));
        l->setAlignment(Qt::AlignCenter);
    };
    choice(Label2, 360, QStringLiteral("Выключена"));
    choice(Label3, 3060, QStringLiteral("Включена"));
    connect(Label2, &HotSpot::clicked, this, &TransOnOf::Label2Click);
    connect(Label3, &HotSpot::clicked, this, &TransOnOf::Label3Click);
}

void TransOnOf::Open() {
    FormActivate();
    sw::showCentred(this);
}

void TransOnOf::FormActivate() {
    // For example, with the feed on, the on command is red and the off command black; with it off,
    // the reverse.
    const bool on = sw::playerState().WebFeedOn;
    catch_ui::setTextColour(Label2, on ? QStringLiteral("black") : QStringLiteral("red"));
    catch_ui::setTextColour(Label3, on ? QStringLiteral("red") : QStringLiteral("black"));
}

void TransOnOf::Label2Click() {
    // Switching off tells the player nothing; the result of GameFunc::SetWebFeed is not used here.
    GameFunc::SetWebFeed(false);
    hide();
}

void TransOnOf::Label3Click() {
    // Switching on returns a web post result, which is told to the player once the window is
    // hidden.
    const sw::WebPostResult result = GameFunc::SetWebFeed(true);
    hide();
    GameFunc::TellWebPostResult(result);
}

void TransOnOf::changeEvent(QEvent* e) {
    if (e->type() == QEvent::ActivationChange) {
        if (isActiveWindow()) FormActivate();
        else if (sw::lostToAnotherWindow(this)) hide();
    }
    QWidget::changeEvent(e);
}

void TransOnOf::paintEvent(QPaintEvent*) {
    sw::paintProgramBackground(this, QStringLiteral("\\images\\interface\\transonof.jpg"));
}
