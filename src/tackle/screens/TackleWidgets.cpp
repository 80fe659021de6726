/*
 * Provides the tackle windows' small helpers. Spot is a transparent label with a pointing cursor
 * that turns left-button releases, double clicks and mouse movement into signals. The other
 * functions load pictures by a relative program path, fit them into labels, create labels and
 * spots at twips rectangles, detect a lost activation and centre a window.
 */
#include "tackle/screens/TackleWidgets.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

#include "platform/Paths.h"
#include "platform/screens/Look.h"

namespace tackle_ui {

Spot::Spot(QWidget* parent) : QLabel(parent) {
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    setStyleSheet(QStringLiteral("background: transparent;"));
}

void Spot::mouseReleaseEvent(QMouseEvent* e) {
    // A release counts as a click only inside the spot, so pressing and then dragging off it does
    // nothing.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
    QLabel::mouseReleaseEvent(e);
}

void Spot::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) emit doubleClicked();
    QLabel::mouseDoubleClickEvent(e);
}

// Mouse tracking is enabled in the constructor, so hovered fires on every move over the spot, with
// or without a button held.
void Spot::mouseMoveEvent(QMouseEvent* e) {
    emit hovered();
    QLabel::mouseMoveEvent(e);
}

QPixmap programPicture(const QString& relative) {
    QPixmap pm;
    if (relative.isEmpty()) return pm;
    const QString path = sw::resolvePath(relative);
    if (!path.isEmpty()) pm.load(path);
    return pm;
}

// An empty path, an unresolved path or a failed load all leave the label empty rather than showing
// an old picture. Otherwise the picture is scaled to fit inside the label, keeping its
// proportions.
void showPicture(QLabel* label, const QString& relative) {
    const QPixmap pm = programPicture(relative);
    if (pm.isNull()) {
        label->clear();
        return;
    }
    label->setPixmap(pm.scaled(label->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

QLabel* makeLabel(QWidget* parent, int left, int top, int width, int height, const QString& style) {
    auto* l = new QLabel(parent);
    l->setGeometry(sw::twRect(left, top, width, height));
    // With no style given, the label gets a transparent background so the window's picture shows
    // through.
    l->setStyleSheet(style.isEmpty() ? QStringLiteral("background: transparent;") : style);
    return l;
}

Spot* makeSpot(QWidget* parent, int left, int top, int width, int height) {
    auto* s = new Spot(parent);
    s->setGeometry(sw::twRect(left, top, width, height));
    return s;
}

bool lostToAnotherWindow(QWidget* w) {
    // True when the window is shown but not active while some window of this application holds the
    // focus.
    return w->isVisible() && !w->isActiveWindow() && QGuiApplication::focusWindow() != nullptr;
}

void centre(QWidget* w) {
    // Centres on the primary screen's available area; without a primary screen the window stays
    // where it is.
    if (QScreen* s = QGuiApplication::primaryScreen()) w->move(s->availableGeometry().center() - w->rect().center());
}

}  // namespace tackle_ui
