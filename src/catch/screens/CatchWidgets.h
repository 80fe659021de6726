#pragma once
// Pieces the catch windows share: a label that acts as a command and reports the pointer
// passing over it, the pictures of the program folder, the background from the image store,
// and the small windows' way of stepping aside when another window of the game comes up.
#include <QLabel>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QWidget>

class QListWidget;

namespace catch_ui {

// A text label or a transparent hot spot: a click runs the action, the pointer over it is
// reported (for the bold captions) and does not reach the window beneath.
class ActionLabel : public QLabel {
    Q_OBJECT
public:
    explicit ActionLabel(QWidget* parent = nullptr);

signals:
    void clicked();
    void hovered();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
};

// A label at a twips rectangle.
QLabel* label(QWidget* parent, int left, int top, int width, int height, const QString& text = QString());
ActionLabel* action(QWidget* parent, int left, int top, int width, int height, const QString& text = QString());

// Text colour and transparent ground.
void setTextColour(QLabel* l, const QString& colour);
// Bold on or off, keeping the size.
void setBold(QLabel* l, bool bold);
void setPointSize(QLabel* l, double points);

// Replaces the rows of a list; no row is chosen afterwards.
void fillList(QListWidget* list, const QStringList& rows);

// A picture of the program folder ("\images\pic\star3.gif"); null when it is missing or the
// path is empty.
QPixmap programPicture(const QString& relative);
// The picture scaled into the label; a missing one leaves the label empty.
void showPicture(QLabel* label, const QString& relative);

// Paints the image store's picture `key` over the whole widget (nothing when it is missing).
void paintBackground(QWidget* w, const QString& key);

// True when the window lost activation to another window of the game (not to nothing, as when
// the whole program goes to the background).
bool lostToAnotherWindow(QWidget* w);

// Centres the window on the screen, shows it and gives it the focus.
void showCentred(QWidget* w);

// A window's caption from the language table: SetLanguage's entry, else text n.
QString caption(const QString& screen, const QString& control, int text);

}  // namespace catch_ui
