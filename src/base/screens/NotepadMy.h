#pragma once
// The player's notepad: one free text kept in the profile folder, saved whenever the window
// loses the focus or is closed.
#include <QWidget>

class QPlainTextEdit;

class NotepadMy : public QWidget {
    Q_OBJECT
public:
    static NotepadMy& instance();
    // The notepad comes up whenever a rule opens it (GameFunc::OpenNotepad), for as long as
    // `context` lives.
    static void follow(QObject* context);
    // Shows the note as it was read (gs().NotepadText).
    void Open();
    QPlainTextEdit* Text1 = nullptr;

protected:
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    NotepadMy();
    void saveAndHide();
    bool open_ = false;
};
