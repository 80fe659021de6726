/*
 * Shared pieces of the game's look: pixel-sized fonts, style sheet fragments, and labels that
 * report presses, hovers and clicks. It also holds helpers that place a reminder box beside the
 * window in use. These gather the window's click targets in screen coordinates, then pick the
 * position that covers the fewest of them and the least of the window. Escape handling is one
 * filter object per window, found again by its object name, that clicks a panel's close or the
 * window's close control. Hover marks and kept-Escape fields are further event filters owned by
 * the widget they watch.
 */
#include "platform/screens/Look.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QTextEdit>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Paths.h"
#include "platform/screens/WindowInUse.h"

namespace sw {

namespace {
// The sans-serif style hint lets font matching fall back to another sans family when the named one
// is absent.
QFont sansFont(const QString& family, double points, bool bold) {
    QFont f(family);
    f.setStyleHint(QFont::SansSerif);
    setFontPoints(f, points);
    f.setBold(bold);
    return f;
}
}  // namespace

void setFontPoints(QFont& f, double points) { f.setPixelSize(fontPixels(points)); }

int fontPixels(double points) { return std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0))); }

void applyGameLook() {
    // A sheet set on the application reaches every widget, so the scroll bar look holds everywhere
    // unless a widget's own sheet overrides it.
    QApplication::setFont(arialFont(8.25));
    qApp->setStyleSheet(look::scrollBars());
}

namespace look {

// The colour goes into the sheet exactly as given: text("black") yields "color: black; background:
// transparent;".
QString text(QAnyStringView ink) {
    return QStringLiteral("color: %1; background: transparent;").arg(ink.toString());
}

QString panelText(QAnyStringView ink) {
    return QStringLiteral("color: %1; background: transparent; border: none;").arg(ink.toString());
}

QString link(QAnyStringView ink) {
    return QStringLiteral("color: %1; background: transparent; text-decoration: underline;").arg(ink.toString());
}

QString plate(QAnyStringView ink, QAnyStringView ground) {
    return QStringLiteral("color: %1; background: %2; border-radius: 4px;").arg(ink.toString(), ground.toString());
}

QString transparent() { return QStringLiteral("background: transparent;"); }

QString fill(QAnyStringView ground) { return QStringLiteral("background: %1;").arg(ground.toString()); }

QString outline(QAnyStringView colour) {
    return QStringLiteral("border: 2px solid %1; background: transparent;").arg(colour.toString());
}

QString list(QAnyStringView ground, QAnyStringView ink, QAnyStringView chosenGround, QAnyStringView chosenInk) {
    QString sheet = QStringLiteral("QListWidget { background: %1; color: %2; border: 0; }")
                        .arg(ground.toString(), ink.toString());
    // The selected-row rule is added only when a chosen background is given; an empty one leaves
    // the style's own selection colours.
    if (!chosenGround.isEmpty())
        sheet += QStringLiteral("QListWidget::item:selected { background: %1; color: %2; }")
                     .arg(chosenGround.toString(), chosenInk.toString());
    return sheet;
}

QString page(QAnyStringView ground, QAnyStringView ink) {
    return QStringLiteral("QPlainTextEdit { background: %1; color: %2; border: 0; }")
        .arg(ground.toString(), ink.toString());
}

QString paperPanel() { return QStringLiteral("QFrame { background: #e9dfc4; border: 1px solid #5a3a1a; }"); }

QString paperList() {
    return QStringLiteral("QListWidget { color: #00008b; background: white; border: 1px solid #8a6a4a; }");
}

QString paperTab() { return QStringLiteral("color: #3a2a10; background: #d8c8a0; border: 1px solid #8a6a4a;"); }

QString chatFrame() { return QStringLiteral("QFrame { background: #202020; border: 1px solid #808080; }"); }

QString lobbyPanel() { return QStringLiteral("QFrame#panel { background: #1d2a38; border: 1px solid #8a7a5a; }"); }

QString lobbyList() {
    return QStringLiteral(
        "QListWidget { background: rgba(0, 0, 0, 70); color: #f4ecd8; border: 1px solid rgba(240, 220, 170, 90); }"
        "QListWidget::item:selected { background: rgba(240, 200, 120, 90); color: white; }");
}

QString resultList() {
    return QStringLiteral(
        "QListWidget { background: rgba(0, 0, 0, 60); color: #f4ecd8; border: 1px solid rgba(240, 220, 170, 80); }");
}

QString counterList() { return QStringLiteral("QListWidget { background: white; color: blue; }"); }

QString poster() { return QStringLiteral("QLabel#Picture1 { background: #bcd8f0; border: 1px solid #5a4020; }"); }

QString regionCard() {
    return QStringLiteral("QFrame { background: rgba(250, 240, 214, 235); border: 1px solid #5a4020; }"
                          "QLabel { border: none; background: transparent; color: #2a1a08; }");
}

QString mapLabel(QAnyStringView ink) {
    return QStringLiteral("color: %1; background: rgba(245, 235, 205, 230); border: 1px solid #6a4a2a; "
                          "border-radius: 3px; padding: 1px 6px;")
        .arg(ink.toString());
}

QString button() {
    return QStringLiteral(
        "QPushButton { color: #fff0c8; border: 1px solid #2a1808; border-radius: 3px;"
        " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #9a6a3a, stop:1 #5e3a1a); padding: 0 6px; }"
        "QPushButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #b07c46, stop:1 #6e4622); }"
        "QPushButton:pressed { background: #4a2c12; }"
        "QPushButton:focus { border: 1px solid #ffe08a; }");
}

QString field() {
    // The paper is the field's and all it holds: an editable box's line and list, and the menu
    // the field opens. The menu's items take the field's ink in every state unless their
    // disabled state has an ink of its own, and an item the field cannot do would look as
    // ready as the rest.
    return QStringLiteral(
        "* { background: #fbf3dc; color: #1c1208; border: 1px solid #5e3a1a; border-radius: 2px;"
        " selection-background-color: #9a6a3a; selection-color: #fff0c8; }"
        "QMenu::item:disabled { color: #a08c6c; }");
}

QString lightButton() {
    return QStringLiteral(
        "QPushButton { color: #2a1a08; background: #e8d9b0; border: 1px solid #7a5a30; border-radius: 4px; }"
        "QPushButton:hover { background: #f4e8c8; }");
}

QString scrollBars() {
    return QStringLiteral(
        "QScrollBar:vertical { background: #d8ccb0; width: 14px; margin: 0; border: 1px solid #8a6a44; }"
        "QScrollBar:horizontal { background: #d8ccb0; height: 14px; margin: 0; border: 1px solid #8a6a44; }"
        "QScrollBar::handle:vertical { min-height: 20px; margin: 1px; border-radius: 3px;"
        " background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #a8794a, stop:1 #6e4622); }"
        "QScrollBar::handle:horizontal { min-width: 20px; margin: 1px; border-radius: 3px;"
        " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #a8794a, stop:1 #6e4622); }"
        "QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; border: 0; }"
        "QScrollBar::add-page, QScrollBar::sub-page { background: none; }");
}

}  // namespace look

QFont arialFont(double points, bool bold) { return sansFont(QStringLiteral("Liberation Sans"), points, bold); }
QFont verdanaFont(double points, bool bold) { return sansFont(QStringLiteral("DejaVu Sans"), points, bold); }

void setBold(QLabel* l, bool bold) {
    QFont f = l->font();
    // Returns early when the weight already matches, so no font change reaches the label.
    if (f.bold() == bold) return;
    f.setBold(bold);
    l->setFont(f);
}

CommandLabel::CommandLabel(QWidget* parent) : QLabel(parent) { setCursor(Qt::PointingHandCursor); }

void CommandLabel::mousePressEvent(QMouseEvent* e) {
    // The label turns bold while the left button is held down; the release below turns it back.
    if (e->button() == Qt::LeftButton) {
        QFont f = font();
        f.setBold(true);
        setFont(f);
    }
    QLabel::mousePressEvent(e);
}

void CommandLabel::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) {
        QFont f = font();
        f.setBold(false);
        setFont(f);
        // clicked is emitted only when the release lands inside the label, so dragging off before
        // letting go cancels the command.
        if (rect().contains(e->position().toPoint())) emit clicked();
    }
    QLabel::mouseReleaseEvent(e);
}

HotSpot::HotSpot(QWidget* parent) : QLabel(parent) {
    // Mouse tracking makes move events arrive without a button held, so hovered keeps firing while
    // the pointer moves over the spot.
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_TranslucentBackground);
    setStyleSheet(look::transparent());
}

void HotSpot::enterEvent(QEnterEvent* e) {
    emit hovered();
    QLabel::enterEvent(e);
}

void HotSpot::mouseMoveEvent(QMouseEvent* e) {
    // Accepting the move keeps it from going on to the parent.
    e->accept();
    emit hovered();
}

void HotSpot::mouseReleaseEvent(QMouseEvent* e) {
    // As with CommandLabel, a release outside the spot does not count as a click.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
    QLabel::mouseReleaseEvent(e);
}

void HotSpot::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) emit doubleClicked();
    QLabel::mouseDoubleClickEvent(e);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* e) {
    // Unlike HotSpot, any left release emits clicked, even one that ends outside the label.
    if (e->button() == Qt::LeftButton) emit clicked();
    QLabel::mouseReleaseEvent(e);
}

QPixmap programPicture(const QString& relative) {
    QPixmap pm;
    // An empty name, or a path that resolvePath cannot find, gives a null pixmap; a file that
    // fails to load also leaves it null.
    if (relative.isEmpty()) return pm;
    const QString path = resolvePath(relative);
    if (!path.isEmpty()) pm.load(path);
    return pm;
}

void showPicture(QLabel* label, const QString& relative) {
    const QPixmap pm = programPicture(relative);
    if (pm.isNull()) {
        label->clear();
        return;
    }
    // Scaled once to the label's current size while keeping proportions; a later resize of the
    // label does not rescale it.
    label->setPixmap(pm.scaled(label->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

bool fieldHasKeyboard(const QWidget* window) {
    const QWidget* f = window->focusWidget();
    // Only a visible focused widget counts. A line edit, a plain text edit or an editable
    // QTextEdit takes typing; a read-only QTextEdit does not.
    if (!f || !f->isVisible()) return false;
    if (qobject_cast<const QLineEdit*>(f) || qobject_cast<const QPlainTextEdit*>(f)) return true;
    const auto* page = qobject_cast<const QTextEdit*>(f);
    return page && !page->isReadOnly();
}

namespace {

// Own message windows carry the kOwnMessage property set to true.
bool isOwnMessage(const QWidget* w) { return w && w->property(kOwnMessage).toBool(); }

// The game's window shown in `handle`.
const QWidget* windowOf(const QWindow* handle) {
    // Null when no top-level widget of this application shows that native window.
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w->windowHandle() == handle) return w;
    return nullptr;
}

}  // namespace

bool lostToAnotherWindow(QWidget* w) {
    // focusWindow is null while no window of this application has focus, so switching to another
    // program does not count as a loss here.
    const QWindow* now = QGuiApplication::focusWindow();
    // A window that refuses the focus (the reminder beside the window in use) takes none: a
    // platform that activates every window it shows gives it for a moment, and the box hands
    // the keyboard straight back. The game's own message is about what the player did in the
    // window: it never takes the window's place.
    return w->isVisible() && !w->isActiveWindow() && now != nullptr &&
           !now->flags().testFlag(Qt::WindowDoesNotAcceptFocus) && !isOwnMessage(windowOf(now));
}

bool backFromOwnMessage(const QWidget* w) {
    // True only while w is active and the window the keyboard last came from, as windowsInUse
    // records it, is one of the game's own messages.
    return w->isActiveWindow() && isOwnMessage(windowsInUse().keyboardCameFrom(w));
}

namespace {

// The product is taken in long long so large rectangles cannot overflow int; an empty rectangle
// counts as 0.
long long area(const QRect& r) { return r.isEmpty() ? 0LL : static_cast<long long>(r.width()) * r.height(); }

long long coveredOf(const QRect& box, const QList<QRect>& rects) {
    long long sum = 0;
    // Overlapping controls are summed, so a spot covered by two of them counts twice.
    for (const QRect& r : rects) sum += area(box.intersected(r));
    return sum;
}

}  // namespace

QPoint placeBeside(const QSize& size, const QRect& inUse, const QRect& screen, const QList<QRect>& controls) {
    // The furthest left edge that keeps the box on screen: a 1920-wide screen at x 0 and a
    // 349-wide box give 1920 - 349 = 1571. A box wider than the screen is pinned to its left edge.
    const int maxX = std::max(screen.left(), screen.right() + 1 - size.width());
    const int maxY = std::max(screen.top(), screen.bottom() + 1 - size.height());
    const auto keepOn = [&](QPoint p) {
        return QPoint(std::clamp(p.x(), screen.left(), maxX), std::clamp(p.y(), screen.top(), maxY));
    };
    const int midX = inUse.center().x() - size.width() / 2;
    const int midY = inUse.center().y() - size.height() / 2;
    // Above, below, right and left, in that order, each centred on the window and moved back onto
    // the screen. The first one that does not overlap the window is returned; controls are weighed
    // only in the search that follows.
    const QPoint sides[] = {
        keepOn({midX, inUse.top() - size.height()}),  // above
        keepOn({midX, inUse.bottom() + 1}),           // below
        keepOn({inUse.right() + 1, midY}),            // right
        keepOn({inUse.left() - size.width(), midY}),  // left
    };
    for (const QPoint p : sides)
        if (area(QRect(p, size).intersected(inUse)) == 0) return p;

    // No side has room: the places worth trying are those where an edge of the box meets an
    // edge of the screen, the window or a control, and a grid between them.
    QList<int> xs{screen.left(), maxX, midX, inUse.left() - size.width(), inUse.right() + 1};
    QList<int> ys{screen.top(), maxY, midY, inUse.top() - size.height(), inUse.bottom() + 1};
    // Each control adds the positions that would put the box just left of, right of, above or
    // below it.
    for (const QRect& c : controls) {
        xs << c.left() - size.width() << c.right() + 1;
        ys << c.top() - size.height() << c.bottom() + 1;
    }
    constexpr int kGrid = 16;
    // Every 16 pixels across the screen is added as well, so some candidate exists even where no
    // edge lines up.
    for (int x = screen.left(); x <= maxX; x += kGrid) xs << x;
    for (int y = screen.top(); y <= maxY; y += kGrid) ys << y;
    // The search starts from the clamped position above. A candidate replaces the best only when
    // it covers less of the controls, or covers the same and less of the window. Because a tie on
    // both never replaces, the earlier candidate wins.
    QPoint best = sides[0];
    long long bestControls = coveredOf(QRect(best, size), controls);
    long long bestWindow = area(QRect(best, size).intersected(inUse));
    for (const int x : xs) {
        for (const int y : ys) {
            const QPoint p = keepOn({x, y});
            const QRect box(p, size);
            const long long onControls = coveredOf(box, controls);
            if (onControls > bestControls) continue;
            const long long onWindow = area(box.intersected(inUse));
            if (onControls < bestControls || onWindow < bestWindow) {
                best = p;
                bestControls = onControls;
                bestWindow = onWindow;
            }
        }
    }
    return best;
}

bool isClickTarget(const QWidget* w) {
    // The hand a widget shows because its parent set it is the parent's, not a target of its own.
    if (w->testAttribute(Qt::WA_SetCursor) && w->cursor().shape() == Qt::PointingHandCursor) return true;
    // Otherwise a widget counts by its type: buttons, text and item views, combo and spin boxes,
    // sliders, and this file's clickable labels.
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QAbstractSlider*>(w) ||
           qobject_cast<const HotSpot*>(w) || qobject_cast<const ClickLabel*>(w) ||
           qobject_cast<const CommandLabel*>(w);
}

QList<QRect> clickTargets(const QWidget* window) {
    QList<QRect> targets;
    // What is parked outside the window is out of the player's reach.
    const QRect reach(window->mapToGlobal(QPoint(0, 0)), window->size());
    const auto take = [&](const QWidget* w, const QRect& own) {
        const QRect r(w->mapToGlobal(own.topLeft()), own.size());
        if (r.intersects(reach)) targets << r;
    };
    QList<const QWidget*> widgets{window};
    for (const QWidget* w : window->findChildren<QWidget*>()) widgets << w;
    for (const QWidget* w : widgets) {
        // isVisibleTo is checked against the window, so a child hidden itself or under a hidden
        // parent is skipped. The window itself is never taken whole, only through its painted
        // targets.
        if (w != window && !w->isVisibleTo(window)) continue;
        if (w != window && isClickTarget(w)) take(w, w->rect());
        // Painted targets are in the widget's own coordinates and are clipped to the widget before
        // being mapped to the screen.
        if (const auto* painted = dynamic_cast<const PaintedTargets*>(w))
            for (const QRect& r : painted->paintedTargets()) take(w, r.intersected(w->rect()));
    }
    return targets;
}

void centreOnScreen(QWidget* w) {
    // Uses the primary screen's available area, so panels the system reserves are left out; with
    // no screen the widget stays where it is.
    if (QScreen* s = QGuiApplication::primaryScreen()) w->move(s->availableGeometry().center() - w->rect().center());
}

void showCentred(QWidget* w) {
    centreOnScreen(w);
    w->show();
    // Raising and activating come after show, so the window is actually shown when they apply.
    w->raise();
    w->activateWindow();
}


HotSpot* makeCaptionSpot(QWidget* parent, const QRect& twips, const QString& text, const QString& colour,
                         double points) {
    auto* s = new HotSpot(parent);
    s->setGeometry(QRect(tw(twips.left()), tw(twips.top()), tw(twips.width()), tw(twips.height())));
    s->setText(text);
    s->setAlignment(Qt::AlignCenter);
    s->setStyleSheet(look::text(colour));
    s->setFont(verdanaFont(points));
    return s;
}

namespace {

// Escape for the window's close control: a click on the control, while the player could click
// it himself. An open panel with a close of its own is closed first; a close that would give up
// something paid for is left to the player.
class EscapeClicks final : public QObject {
public:
    explicit EscapeClicks(QWidget* window) : QObject(window) {
        // The fixed object name is how of() and hasEscape find the one filter of a window.
        setObjectName(QStringLiteral("swEscapeClicks"));
    }
    static EscapeClicks* of(QWidget* window) {
        // Only direct children are searched, so a filter belonging to a window nested inside this
        // one is not taken for this window's.
        auto* e = window->findChild<EscapeClicks*>(QStringLiteral("swEscapeClicks"), Qt::FindDirectChildrenOnly);
        if (!e) {
            e = new EscapeClicks(window);
            // As a filter on the window it sees key presses sent to the window, including ones its
            // children leave unhandled, before the window's own handler.
            window->installEventFilter(e);
        }
        return e;
    }
    void setClose(QWidget* control, std::function<bool()> givesUpNothing) {
        // Each window has at most one Escape close; a second setClose fails the assertion in a
        // debug build.
        Q_ASSERT_X(!control_, "closeOnEscape", "a window has one close control for Escape");
        control_ = control;
        givesUpNothing_ = std::move(givesUpNothing);
    }
    void addPanel(QWidget* panelClose) { panels_.push_back(panelClose); }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return QObject::eventFilter(watched, e);
        const auto* key = static_cast<const QKeyEvent*>(e);
        // Escape with Ctrl, Alt or Meta held passes on; Shift does not prevent the handling.
        if (key->key() != Qt::Key_Escape || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
            return false;
        auto* window = static_cast<QWidget*>(parent());
        // Panel closes are tried in the order they were added; the first visible and enabled one
        // is clicked and the key is consumed.
        for (const QPointer<QWidget>& panel : panels_)
            if (clickable(window, panel)) {
                click(panel);
                return true;
            }
        // With no usable close control, the key goes on to the window's own handling.
        if (!clickable(window, control_)) return false;
        // The player gives such a thing up himself, with the control.
        if (givesUpNothing_ && !givesUpNothing_()) return true;
        click(control_);
        return true;
    }

private:
    static bool clickable(QWidget* window, const QPointer<QWidget>& c) {
        return c && c->isVisibleTo(window) && c->isEnabled();
    }
    static void click(QWidget* c) {
        // A button's click() runs its whole press, release and click sequence. Other widgets get
        // their "clicked" signal invoked by name, synchronously; a widget without one is left
        // unclicked.
        if (auto* button = qobject_cast<QAbstractButton*>(c))
            button->click();
        else
            QMetaObject::invokeMethod(c, "clicked", Qt::DirectConnection);
    }

    // QPointer becomes null if the control is destroyed, so clickable() then simply fails.
    QPointer<QWidget> control_;
    std::function<bool()> givesUpNothing_;
    std::vector<QPointer<QWidget>> panels_;
};

// A text field's Escape stays in the field.
class KeepEscape final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        // Every Escape press is consumed, modifiers or not, so it never propagates to the window's
        // Escape filter.
        if (e->type() == QEvent::KeyPress && static_cast<const QKeyEvent*>(e)->key() == Qt::Key_Escape) return true;
        return QObject::eventFilter(watched, e);
    }
};

}  // namespace

void closeOnEscape(QWidget* window, QWidget* control, std::function<bool()> givesUpNothing) {
    EscapeClicks::of(window)->setClose(control, std::move(givesUpNothing));
}

void closePanelOnEscape(QWidget* window, QWidget* panelClose) { EscapeClicks::of(window)->addPanel(panelClose); }

// The filter is parented to the field and is deleted with it.
void keepEscape(QWidget* field) { field->installEventFilter(new KeepEscape(field)); }

bool hasEscape(const QWidget* window) {
    // True once closeOnEscape or closePanelOnEscape has run for this window, since both create the
    // filter through of().
    return window->findChild<QObject*>(QStringLiteral("swEscapeClicks"), Qt::FindDirectChildrenOnly) != nullptr;
}

HotSpot* makeCloseSpot(QWidget* window, const QRect& twips, const QString& colour,
                       std::function<void()> close) {
    HotSpot* spot = makeCaptionSpot(window, twips, QStringLiteral("Закрыть"), colour);
    boldWhileHovered(spot);
    QObject::connect(spot, &HotSpot::clicked, window, std::move(close));
    // This becomes the window's one Escape close, so a window that gets a close spot cannot take
    // another closeOnEscape.
    closeOnEscape(window, spot);
    return spot;
}

namespace {

// Puts a hover mark on and takes it off with the pointer.
class HoverMark final : public QObject {
public:
    HoverMark(QWidget* w, std::function<void(bool)> mark) : QObject(w), mark_(std::move(mark)) {
        w->installEventFilter(this);
        // A HotSpot's hovered signal also turns the mark on, so moving over the spot restores a
        // mark that a missed Enter left off.
        if (auto* s = qobject_cast<HotSpot*>(w)) connect(s, &HotSpot::hovered, this, [this] { mark_(true); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        switch (e->type()) {
            case QEvent::Enter: mark_(true); break;
            // A window hiding sends its children no leave: the hide stands for it.
            case QEvent::Leave:
            case QEvent::Hide: mark_(false); break;
            default: break;
        }
        // The filter only watches; the event always goes on to the widget.
        return QObject::eventFilter(watched, e);
    }

private:
    std::function<void(bool)> mark_;
};

}  // namespace

// The HoverMark is a child of w and lives as long as it does; calling this twice on one widget
// installs two marks.
void markWhileHovered(QWidget* w, std::function<void(bool on)> mark) { new HoverMark(w, std::move(mark)); }

void boldWhileHovered(QLabel* l) {
    markWhileHovered(l, [l](bool on) { setBold(l, on); });
}

}  // namespace sw
