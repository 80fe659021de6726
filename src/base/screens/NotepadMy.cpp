#include "base/screens/NotepadMy.h"

#include <QCloseEvent>
#include <QEvent>
#include <QPlainTextEdit>

#include "base/Notepad.h"
#include "platform/GameEvents.h"
#include "platform/screens/Look.h"
#include "state/GameState.h"

NotepadMy& NotepadMy::instance() {
    static NotepadMy* w = new NotepadMy();
    return *w;
}

NotepadMy::NotepadMy() : QWidget(nullptr, Qt::Tool | Qt::WindowCloseButtonHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("NotepadMy"));
    setWindowTitle(QStringLiteral("Блокнот"));
    setFixedSize(sw::tw(3930), sw::tw(4470));
    Text1 = new QPlainTextEdit(this);
    Text1->setGeometry(sw::twRect(60, 60, 3810, 4350));
    Text1->setFont(sw::verdanaFont(8.25));
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setStyleSheet(QStringLiteral("QPlainTextEdit { background: #fffbe8; color: #202020; }"));
}

void NotepadMy::follow(QObject* context) {
    QObject::connect(&sw::events(), &sw::GameEvents::notepadOpened, context, [] { instance().Open(); });
}

void NotepadMy::Open() {
    Text1->setPlainText(sw::gs().NotepadText);
    open_ = true;
    sw::showCentred(this);
    Text1->setFocus();
}

void NotepadMy::saveAndHide() {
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
