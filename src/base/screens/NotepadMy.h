#pragma once
// The player's notepad: one free text kept in the profile folder, saved whenever the window
// loses the focus or is closed.
#include <QWidget>

class QPlainTextEdit;

class NotepadMy : public QWidget {
    Q_OBJECT
public:
    static NotepadMy& instance();
    // Loads the note from its file and shows the notepad.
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

namespace GameFunc {
// The fishing screen's notepad key.
void OpenNotepad();
}  // namespace GameFunc
