#pragma once
// The player's notepad: one free text kept in the profile folder, saved whenever the window
// loses the focus or is closed.
#include <QWidget>

#include "platform/screens/PlainTextField.h"

namespace sw {
class HotSpot;
}

class NotepadMy : public QWidget {
    Q_OBJECT
public:
    static NotepadMy& instance();
    // The notepad comes up whenever a rule opens it (GameFunc::OpenNotepad), for as long as
    // `context` lives.
    static void follow(QObject* context);
    // Shows the note as it was read (sw::baseLifeState().NotepadText).
    void Open();
    sw::PlainTextField* Text1 = nullptr;
    sw::HotSpot* Close = nullptr;  // "Закрыть"; Escape closes as well, and both save the note

protected:
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    NotepadMy();
    void saveAndHide();
    bool open_ = false;
};
