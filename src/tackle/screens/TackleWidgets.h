#pragma once
// Small pieces the tackle windows share: a label that reports click, double click and the
// mouse passing over it; the pictures of the program folder; and the pop-up behaviour of a
// window that steps aside when another window of the game becomes active.
#include <QLabel>
#include <QPixmap>
#include <QWidget>

namespace tackle_ui {

class Spot : public QLabel {
    Q_OBJECT
public:
    explicit Spot(QWidget* parent = nullptr);

signals:
    void clicked();
    void doubleClicked();
    void hovered();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
};

// A picture of the program folder ("\images\dev\sp_bambuk.jpg"); null when it is missing.
QPixmap programPicture(const QString& relative);
// Shows the picture scaled into the label; a missing picture leaves the label empty.
void showPicture(QLabel* label, const QString& relative);

// A label at a twips rectangle with a font and a style.
QLabel* makeLabel(QWidget* parent, int left, int top, int width, int height, const QString& style = QString());
Spot* makeSpot(QWidget* parent, int left, int top, int width, int height);

// True when the window lost activation to another window of the game (not to nothing, as
// when the whole program goes to the background).
bool lostToAnotherWindow(QWidget* w);

// Centres the window on the screen.
void centre(QWidget* w);

}  // namespace tackle_ui
