/*
 * A singleton, non-blocking message box with a title, a message and an optional input row used to
 * name a new profile. The caller calls showDialog, and "ok" or Enter then runs Command1Click. A
 * click on the message or on the box, or another game window becoming active, hides it. Geometry
 * is given in twips and converted with sw::tw.
 */
#include "data/screens/DialBox.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "data/GameFunc.h"
#include "data/screens/StoredBackground.h"
#include "platform/UiPort.h"
#include "platform/screens/GameMessageBox.h"
#include "platform/screens/Look.h"
#include "profiles/Profiles.h"
#include "profiles/screens/PlayersList.h"
#include "state/GameState.h"

using sw::twRect;

DialBox& DialBox::instance() {
    // Created on the first call and never deleted, so it stays alive until the program exits.
    static DialBox* box = new DialBox();
    return *box;
}

DialBox::DialBox() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("DialBox"));
    setFixedSize(sw::tw(5235), sw::tw(2385));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    Label1 = new QLabel(this);
    Label1->setGeometry(twRect(480, 240, 4335, 255));
    Label1->setFont(sw::verdanaFont(9.75, true));
    Label1->setStyleSheet(QStringLiteral("color: black; background: transparent;"));

    auto* message = new sw::ClickLabel(this);
    Label3 = message;
    Label3->setGeometry(twRect(600, 720, 4095, 1335));
    Label3->setFont(sw::verdanaFont(9));
    Label3->setWordWrap(true);
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label3->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    // A click on the message hides the box, like a click on the box itself.
    connect(message, &sw::ClickLabel::clicked, this, &QWidget::hide);

    Text1 = new QLineEdit(this);
    Text1->setGeometry(twRect(600, 1800, 3015, 285));
    Command1 = new QPushButton(QStringLiteral("ok"), this);
    Command1->setGeometry(twRect(3720, 1800, 975, 255));
    sw::styleGameField(Text1);
    sw::styleGameButton(Command1);
    connect(Command1, &QPushButton::clicked, this, &DialBox::Command1Click);
    // Enter in the input row and the "ok" button share the same handler.
    connect(Text1, &QLineEdit::returnPressed, this, &DialBox::Command1Click);
}

void DialBox::showDialog(const QString& title, const QString& text, bool withInput) {
    Label1->setText(title);
    setWindowTitle(title);
    // Without input only the title and the message show, and focus stays where it was.
    Command1->setVisible(withInput);
    Text1->setVisible(withInput);
    Label3->setText(text);
    sw::showCentred(this);
    if (withInput) Text1->setFocus();
}

void DialBox::Command1Click() {
    // When creation fails, the message box reports it and this box stays open so another name can
    // be typed.
    if (!Profiles::CreateProfile(Text1->text())) {
        sw::ui().messageBox(sw::Text(12), sw::Text(7), sw::MsgButtons::Ok);
        return;
    }
    auto& list = PlayersList::instance();
    // The list is rescanned before it is shown, so the new profile appears in it; the box hides
    // only after the list has been brought to the front.
    list.ScanPlayers();
    list.show();
    list.raise();
    list.activateWindow();
    hide();
}

void DialBox::mousePressEvent(QMouseEvent*) { hide(); }

void DialBox::changeEvent(QEvent* e) {
    if (e->type() == QEvent::ActivationChange) {
        // The sound greets the box when it becomes the active window, not every refill of a
        // box already in front.
        if (isActiveWindow()) ModSound::PlayWave(QStringLiteral("\\Sound\\dialog.wav"));
        // Another window of the game became active: the box steps aside.
        else if (sw::lostToAnotherWindow(this)) hide();
    }
    QWidget::changeEvent(e);
}

void DialBox::paintEvent(QPaintEvent*) { sw::paintStoredBackground(this, QStringLiteral("DialBox")); }
