/*
 * The notepad window: Open loads the note from baseLifeState into the text field, and saveAndHide
 * writes it through NotepadLogic::Save and hides, whether the window is left by its close spot, a
 * close event or a loss of the focus to another window. The open_ flag makes each opening save
 * once only. follow ties the window to the notepadOpened event.
 */
#include "base/screens/NotepadMy.h"

#include <QCloseEvent>
#include <QEvent>

#include "base/Notepad.h"
#include "data/screens/StoredBackground.h"
#include "platform/GameEvents.h"
#include "platform/screens/Look.h"
#include "state/BaseLifeState.h"

NotepadMy& NotepadMy::instance() {
    static NotepadMy* w = new NotepadMy();
    return *w;
}

NotepadMy::NotepadMy() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("NotepadMy"));
    setWindowTitle(QStringLiteral("Блокнот"));
    setFixedSize(sw::tw(3930), sw::tw(4470));
    Text1 = new sw::PlainTextField(this);
    Text1->setGeometry(sw::twRect(150, 630, 3630, 3210));
    Text1->setFont(sw::verdanaFont(8.25));
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setStyleSheet(sw::look::page("#fffbe8", "#202020"));
    // The window has no frame of the system: this is its close box.
    Close = sw::makeCloseSpot(this, {2400, 4020, 1410, 330}, QStringLiteral("#2a1a08"),
                              [this] { saveAndHide(); });
}

void NotepadMy::follow(QObject* context) {
    // The context object bounds the connection's life, so the notepad stops answering once it is
    // destroyed.
    QObject::connect(&sw::events(), &sw::GameEvents::notepadOpened, context, [] { instance().Open(); });
}

void NotepadMy::Open() {
    Text1->setPlainText(sw::baseLifeState().NotepadText);
    // Set before showing, so a loss of focus from here on saves.
    open_ = true;
    sw::showCentred(this);
    Text1->setFocus();
}

void NotepadMy::saveAndHide() {
    // Several exits can arrive at one closing, such as a close event after a loss of focus that
    // already hid the window; only the first one saves.
    if (!open_) return;
    open_ = false;
    NotepadLogic::Save(Text1->toPlainText());
    hide();
}

void NotepadMy::changeEvent(QEvent* e) {
    if (e->type() == QEvent::ActivationChange && sw::lostToAnotherWindow(this)) saveAndHide();
    QWidget::changeEvent(e);
}

void NotepadMy::closeEvent(QCloseEvent* e) {
    saveAndHide();
    e->accept();
}

void NotepadMy::paintEvent(QPaintEvent*) {
    sw::paintProgramBackground(this, QStringLiteral("\\images\\interface\\notepad.jpg"));
}
