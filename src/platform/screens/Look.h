#pragma once
// Screen geometry and fonts. The game places everything in twips (15 to a pixel); its
// fonts are Arial and Verdana, which map to Liberation Sans and DejaVu Sans here.
#include <QAnyStringView>
#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <functional>

namespace sw {

constexpr int tw(int twips) { return twips / 15; }
inline QRect twRect(int left, int top, int width, int height) {
    return QRect(tw(left), tw(top), tw(width), tw(height));
}

// A size in points is taken at the layout's 96 dots per inch, as whole pixels: the text keeps
// its size against the twips geometry whatever resolution the display reports.
QFont arialFont(double points, bool bold = false);
QFont verdanaFont(double points, bool bold = false);
void setFontPoints(QFont& f, double points);
int fontPixels(double points);
// The game's look for widgets that set no font of their own (Arial 8.25, as the forms have
// by default); the program and the screen tour apply it once.
void applyGameLook();

// The game's looks. Every style sheet a window sets is one of these, asked for by name: a look
// is written here once, and a new one joins here rather than in a screen. An ink or a ground is
// a colour as a style sheet writes it ("white", "#2a1a08", "rgba(0, 0, 0, 120)").
namespace look {
// Text straight on a window's picture.
QString text(QAnyStringView ink);
// Text on a framed panel: none of the panel's frame drawn round the text.
QString panelText(QAnyStringView ink);
// An underlined link on the picture.
QString link(QAnyStringView ink);
// Text on a rounded plate of its own.
QString plate(QAnyStringView ink, QAnyStringView ground);
// Nothing of the widget's own drawn: a hot spot, a picture, a label over the window's picture.
QString transparent();
// An area of one colour.
QString fill(QAnyStringView ground);
// A frame round what is chosen, see-through inside.
QString outline(QAnyStringView colour);
// A list without a frame on its ground (transparent over the picture, or a light paper), with
// the ground and ink of its chosen row where it shows one.
QString list(QAnyStringView ground, QAnyStringView ink, QAnyStringView chosenGround = {},
             QAnyStringView chosenInk = "white");
// A page of text without a frame (the notepad, the status screen's history).
QString page(QAnyStringView ground, QAnyStringView ink);
// The fishing screen's paper panels (bait picker, send panel, duel boxes), their white lists
// and the bait picker's tabs.
QString paperPanel();
QString paperList();
QString paperTab();
// The fishing screen's dark chat line.
QString chatFrame();
// The online lobby's dark panels (frames named "panel") and lists, and the list of the
// results frame laid over the water.
QString lobbyPanel();
QString lobbyList();
QString resultList();
// The shop's list of goods, in the frame of the system.
QString counterList();
// The hub's tournament poster (a label named "Picture1").
QString poster();
// The region window's card of a base.
QString regionCard();
// A name on the base map, on a light plate.
QString mapLabel(QAnyStringView ink);
// The game's push button (dark wood) and text field (light paper; its menu on the same paper,
// what the field cannot do there in a faded ink).
QString button();
QString field();
// The travel chooser's light button.
QString lightButton();
// Scroll bars of lists and text boxes in wood rather than the system's grey.
QString scrollBars();
}  // namespace look

// Bold on or off, keeping the label's size and family.
void setBold(QLabel* l, bool bold);

// A colour written the classic way, &H00BBGGRR.
inline QColor bgrColor(unsigned value) {
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

// A label that acts as a button: a click runs the action; its text turns bold while pressed
// and it shows a hand cursor so the player finds it.
class CommandLabel : public QLabel {
    Q_OBJECT
public:
    explicit CommandLabel(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
};

// A text label or a transparent hot spot laid over a screen's picture: reports the pointer
// coming over it, a click inside it and a double click. The pointer's moves over it are its own
// and do not reach the window beneath, so a window that resets its captions on a move over its
// background does not undo what the hover just did.
class HotSpot : public QLabel {
    Q_OBJECT
public:
    explicit HotSpot(QWidget* parent = nullptr);

signals:
    void clicked();
    void doubleClicked();
    void hovered();

protected:
    void enterEvent(QEnterEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
};

// A caption drawn over a window's picture that acts as a button ("Закрыть", "Свернуть"):
// centred text in `colour` at a twips rectangle, with the window's Verdana.
HotSpot* makeCaptionSpot(QWidget* parent, const QRect& twips, const QString& text, const QString& colour,
                         double points = 8.25);
// A hover mark: `mark(true)` when the pointer comes over `w` (a hot spot: whenever it reports
// the pointer), `mark(false)` when the pointer leaves it and when it goes out of sight under the
// pointer (its window hides), so no mark stays behind the pointer. A window that also clears
// its marks on a move over its background may keep doing so.
void markWhileHovered(QWidget* w, std::function<void(bool on)> mark);
// The caption turns bold while the pointer is on it.
void boldWhileHovered(QLabel* l);
// The "Закрыть" of a window without a frame of the system: a caption spot at `twips`, bold
// while the pointer is on it (boldWhileHovered), running `close` when clicked; Escape
// closes the window through it (closeOnEscape).
HotSpot* makeCloseSpot(QWidget* window, const QRect& twips, const QString& colour,
                       std::function<void()> close);
// Escape pressed anywhere in `window` (and left alone by what has the keyboard) clicks
// `control`, the window's close control, while the control is shown and enabled: the window
// closes exactly as the control closes it, with its own steps. A window that has no close
// control gets none, and Escape does nothing there. A window calls it once.
// Escape never costs the player anything: where the close can give up something paid for (a
// tournament's entry and its fee, a ticket), `givesUpNothing` tells whether it does so now;
// while it answers false, Escape does nothing and the player uses the control himself.
void closeOnEscape(QWidget* window, QWidget* control, std::function<bool()> givesUpNothing = {});
// A panel of `window` with a close control of its own: while `panelClose` is shown, Escape
// clicks it, so the panel closes and the window stays. Panels go before the window's close.
void closePanelOnEscape(QWidget* window, QWidget* panelClose);
// A text field where Escape stays: typed there it never reaches the window around the field
// (a place's chat line, which the window's Escape would leave).
void keepEscape(QWidget* field);
// True when `window` has a use of its own for Escape: a close control or a panel's close
// registered for it (closeOnEscape, closePanelOnEscape).
bool hasEscape(const QWidget* window);

// A label whose click is reported (hot spots, message text that hides its box).
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
};

// A picture of the program folder ("\images\pic\star3.gif"); null when it is missing or the
// path is empty.
QPixmap programPicture(const QString& relative);
// The picture scaled into the label; a missing one leaves the label empty.
void showPicture(QLabel* label, const QString& relative);

// True when a text field of `window` (a line, a page, an editable list) has the keyboard: a key
// that comes up from it to the window is one the field left alone, never a key of the window.
bool fieldHasKeyboard(const QWidget* window);

// A window that sets this property to true is the game's own message box: what a window of the
// game tells the player about what he just did there (a refusal, a result). No window steps
// aside for it, and the window it goes back to is where the player left it.
inline constexpr const char* kOwnMessage = "swOwnMessage";

// True when the window lost activation to another window of the game (not to nothing, as when
// the whole program goes to the background, nor to a window that refuses the focus, nor to the
// game's own message).
bool lostToAnotherWindow(QWidget* w);
// True when the window is active again because the game's own message went (or the player
// clicked it away): the keyboard came straight back from the message, so a window that starts
// afresh each time it comes up (the backpack) keeps what the player had chosen there.
bool backFromOwnMessage(const QWidget* w);

// Where a window of `size` stands beside `inUse` on `screen`: above, below, right or left of it,
// the first side where it covers none of it (centred along that side and kept on the screen).
// With no room on any side it goes where it covers none of `controls` (the click targets of
// `inUse`, in screen coordinates) and the least of `inUse`; where every place covers a control,
// where it covers the least of them.
QPoint placeBeside(const QSize& size, const QRect& inUse, const QRect& screen, const QList<QRect>& controls = {});
// True for what the player clicks, types into or picks from: a button, a field, a list or page
// of text, a combo or spin box, a slider, a hot spot, a clickable label, and any widget that
// shows the pointing hand of its own.
bool isClickTarget(const QWidget* w);
// A widget that paints places of its own that the player clicks or points at (a panel's tab, a
// rod, a clock whose tooltip tells the day) names them, in its own coordinates.
class PaintedTargets {
public:
    virtual ~PaintedTargets() = default;
    virtual QList<QRect> paintedTargets() const = 0;
};
// What a click in `window` is meant for, in screen coordinates: every shown click target inside
// it (isClickTarget) and every place its widgets paint as one (PaintedTargets).
QList<QRect> clickTargets(const QWidget* window);

// Centres the window on the screen.
void centreOnScreen(QWidget* w);
// Centres the window on the screen, shows it and gives it the focus.
void showCentred(QWidget* w);

}  // namespace sw
