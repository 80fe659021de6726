#include "catch/screens/CatchWidgets.h"

#include <QGuiApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include "data/ImageStore.h"
#include "data/SetLanguage.h"
#include "platform/Errors.h"
#include "platform/Paths.h"
#include "platform/screens/Look.h"
#include "state/GameState.h"

namespace catch_ui {

ActionLabel::ActionLabel(QWidget* parent) : QLabel(parent) {
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    setStyleSheet(QStringLiteral("background: transparent;"));
}

void ActionLabel::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
    QLabel::mouseReleaseEvent(e);
}

void ActionLabel::mouseMoveEvent(QMouseEvent* e) {
    emit hovered();
    e->accept();
}

QLabel* label(QWidget* parent, int left, int top, int width, int height, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setGeometry(sw::twRect(left, top, width, height));
    l->setStyleSheet(QStringLiteral("background: transparent;"));
    return l;
}

ActionLabel* action(QWidget* parent, int left, int top, int width, int height, const QString& text) {
    auto* l = new ActionLabel(parent);
    l->setText(text);
    l->setGeometry(sw::twRect(left, top, width, height));
    return l;
}

void setTextColour(QLabel* l, const QString& colour) {
    l->setStyleSheet(QStringLiteral("background: transparent; color: %1;").arg(colour));
}

void setBold(QLabel* l, bool bold) {
    QFont f = l->font();
    if (f.bold() == bold) return;
    f.setBold(bold);
    l->setFont(f);
}

void setPointSize(QLabel* l, double points) {
    QFont f = l->font();
    if (f.pointSizeF() == points) return;
    f.setPointSizeF(points);
    l->setFont(f);
}

void fillList(QListWidget* list, const QStringList& rows) {
    list->clear();
    list->addItems(rows);
    list->setCurrentRow(-1);
    list->clearSelection();
}

QPixmap programPicture(const QString& relative) {
    QPixmap pm;
    if (relative.isEmpty()) return pm;
    const QString path = sw::resolvePath(relative);
    if (!path.isEmpty()) pm.load(path);
    return pm;
}

void showPicture(QLabel* label, const QString& relative) {
    const QPixmap pm = programPicture(relative);
    if (pm.isNull()) {
        label->clear();
        return;
    }
    label->setPixmap(pm.scaled(label->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void paintBackground(QWidget* w, const QString& key) {
    const QImage& bg = sw::images().get(key);
    if (bg.isNull()) return;
    QPainter p(w);
    p.drawImage(w->rect(), bg);
}

bool lostToAnotherWindow(QWidget* w) {
    return w->isVisible() && !w->isActiveWindow() && QGuiApplication::focusWindow() != nullptr;
}

void showCentred(QWidget* w) {
    if (QScreen* s = QGuiApplication::primaryScreen()) w->move(s->availableGeometry().center() - w->rect().center());
    w->show();
    w->raise();
    w->activateWindow();
}

QString caption(const QString& screen, const QString& control, int text) {
    const QString c = SetLanguage::Caption(screen, control);
    if (!c.isEmpty()) return c;
    try {
        return sw::Text(text);
    } catch (const sw::DataError&) {
        return {};
    }
}

}  // namespace catch_ui
