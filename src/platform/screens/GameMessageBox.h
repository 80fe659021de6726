#pragma once
// The modal message box in the game's own look: the message box picture of the program folder,
// the title on its light strip, the message in its frame and the game's buttons. It is what a
// "system message box" is in this game (a refused profile name, a second copy, a failed start).
#include <QDialog>

#include "platform/UiPort.h"

class QLabel;
class QPushButton;

namespace sw {

class GameMessageBox : public QDialog {
    Q_OBJECT
public:
    GameMessageBox(const QString& text, const QString& title, MsgButtons buttons, QWidget* parent = nullptr);

    // Shows the box modally and returns the answer; Escape or closing the box answers No (Ok).
    MsgAnswer ask();

    QLabel* titleLabel = nullptr;
    QLabel* messageLabel = nullptr;
    QPushButton* yesButton = nullptr;  // "Да" or "ОК"
    QPushButton* noButton = nullptr;   // "Нет"; null for an Ok box

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QPixmap background_;
};

// The game's look for a push button and for a text box (the wooden button, the paper field).
void styleGameButton(QPushButton* b);
void styleGameField(QWidget* field);

}  // namespace sw
