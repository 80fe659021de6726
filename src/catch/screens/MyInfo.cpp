/*
 * The info hub is a frameless tool window that shows a stored picture with untitled hot spots.
 * Each spot opens another window's singleton through its Open: the newspaper, statistics, status,
 * car and mailbox. The newspaper opens only when InfoNewspaperAllowed says so. The hub holds no
 * state of its own, so Open only shows it, and it hides itself when another game window takes
 * over.
 */
#include "catch/screens/MyInfo.h"

#include <QEvent>

#include "base/screens/Gazeta.h"
#include "base/screens/MailBox.h"
#include "catch/Status.h"
#include "catch/screens/CatchWidgets.h"
#include "catch/screens/MyStatus.h"
#include "catch/screens/Statistica.h"
#include "data/GameFunc.h"
#include "data/screens/StoredBackground.h"
#include "platform/screens/Look.h"
#include "travel/screens/PropertyScreens.h"

using sw::HotSpot;

MyInfo& MyInfo::instance() {
    // The window is made on first use, never deleted, and has no parent.
    static MyInfo* w = new MyInfo();
    return *w;
}

MyInfo::MyInfo() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("MyInfo"));
    setWindowTitle(QStringLiteral("Информация"));
    setFixedSize(sw::tw(5235), sw::tw(4830));

    // Spots 2, 3, 4 and 6 have no text; each is an area of the background picture.
    Label2 = catch_ui::action(this, 480, 480, 1215, 1095);
    Label3 = catch_ui::action(this, 1920, 480, 1335, 1095);
    Label4 = catch_ui::action(this, 3480, 360, 1335, 1215);
    Label6 = catch_ui::action(this, 480, 1920, 1215, 1095);
    // The close spot is the only one with a caption, taken from the language table with text 6 as
    // the fallback.
    Label1 = catch_ui::action(this, 3360, 4320, 1575, 255, catch_ui::caption(QStringLiteral("MyInfo"), QStringLiteral("Label1"), 6));
    Label1->setFont(sw::verdanaFont(8.25, true));
    Label1->setAlignment(Qt::AlignCenter);
    catch_ui::setTextColour(Label1, QStringLiteral("white"));
    connect(Label1, &HotSpot::clicked, this, &MyInfo::Label1Click);
    // Escape works like a click on the close spot.
    sw::closeOnEscape(this, Label1);
    connect(Label2, &HotSpot::clicked, this, &MyInfo::Label2Click);
    connect(Label3, &HotSpot::clicked, this, &MyInfo::Label3Click);
    connect(Label4, &HotSpot::clicked, this, &MyInfo::Label4Click);
    connect(Label6, &HotSpot::clicked, this, &MyInfo::Label6Click);
    Label5 = catch_ui::action(this, 1080, 4110, 1215, 615);
    // The mail spot has no slot of its own; the lambda opens the mailbox directly.
    connect(Label5, &HotSpot::clicked, this, [] { MailBox::instance().Open(); });
}

// Nothing on the hub depends on game state, so showing it needs no refresh.
void MyInfo::Open() { sw::showCentred(this); }

void MyInfo::Label1Click() { hide(); }

void MyInfo::Label2Click() {
    // When the check fails, the click opens nothing.
    if (GameFunc::InfoNewspaperAllowed()) Gazeta::instance().Open();
}

void MyInfo::Label3Click() { Statistica::instance().Open(); }

void MyInfo::Label4Click() { MyStatus::instance().Open(); }

void MyInfo::Label6Click() { ShowMycar::instance().Open(); }

void MyInfo::changeEvent(QEvent* e) {
    // When another game window takes over, the hub plays the click-back sound and hides.
    if (e->type() == QEvent::ActivationChange && sw::lostToAnotherWindow(this)) {
        ModSound::PlayWave(QStringLiteral("\\Sound\\clback.wav"));
        hide();
    }
    QWidget::changeEvent(e);
}

// The stored picture named "MyInfo" is painted as the whole background.
void MyInfo::paintEvent(QPaintEvent*) { sw::paintStoredBackground(this, QStringLiteral("MyInfo")); }
