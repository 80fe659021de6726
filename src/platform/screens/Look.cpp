#include "platform/screens/Look.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "platform/Paths.h"

namespace sw {

namespace {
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
    QApplication::setFont(arialFont(8.25));
    // Scroll bars of lists and text boxes in wood rather than the system's grey.
    qApp->setStyleSheet(QStringLiteral(
        "QScrollBar:vertical { background: #d8ccb0; width: 14px; margin: 0; border: 1px solid #8a6a44; }"
        "QScrollBar:horizontal { background: #d8ccb0; height: 14px; margin: 0; border: 1px solid #8a6a44; }"
        "QScrollBar::handle:vertical { min-height: 20px; margin: 1px; border-radius: 3px;"
        " background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #a8794a, stop:1 #6e4622); }"
        "QScrollBar::handle:horizontal { min-width: 20px; margin: 1px; border-radius: 3px;"
        " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #a8794a, stop:1 #6e4622); }"
        "QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; border: 0; }"
        "QScrollBar::add-page, QScrollBar::sub-page { background: none; }"));
}

QFont arialFont(double points, bool bold) { return sansFont(QStringLiteral("Liberation Sans"), points, bold); }
QFont verdanaFont(double points, bool bold) { return sansFont(QStringLiteral("DejaVu Sans"), points, bold); }

void setBold(QLabel* l, bool bold) {
    QFont f = l->font();
    if (f.bold() == bold) return;
    f.setBold(bold);
    l->setFont(f);
}

CommandLabel::CommandLabel(QWidget* parent) : QLabel(parent) { setCursor(Qt::PointingHandCursor); }

void CommandLabel::mousePressEvent(QMouseEvent* e) {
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
        if (rect().contains(e->position().toPoint())) emit clicked();
    }
    QLabel::mouseReleaseEvent(e);
}

HotSpot::HotSpot(QWidget* parent) : QLabel(parent) {
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_TranslucentBackground);
    setStyleSheet(QStringLiteral("background: transparent;"));
}

void HotSpot::enterEvent(QEnterEvent* e) {
    emit hovered();
    QLabel::enterEvent(e);
}

void HotSpot::mouseMoveEvent(QMouseEvent* e) {
    e->accept();
    emit hovered();
}

void HotSpot::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
    QLabel::mouseReleaseEvent(e);
}

void HotSpot::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) emit doubleClicked();
    QLabel::mouseDoubleClickEvent(e);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) emit clicked();
    QLabel::mouseReleaseEvent(e);
}

QPixmap programPicture(const QString& relative) {
    QPixmap pm;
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
    label->setPixmap(pm.scaled(label->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

bool lostToAnotherWindow(QWidget* w) {
    return w->isVisible() && !w->isActiveWindow() && QGuiApplication::focusWindow() != nullptr;
}

QPoint placeBeside(const QSize& size, const QRect& inUse, const QRect& screen) {
    const auto keepOn = [&](QPoint p) {
        p.setX(std::clamp(p.x(), screen.left(), std::max(screen.left(), screen.right() + 1 - size.width())));
        p.setY(std::clamp(p.y(), screen.top(), std::max(screen.top(), screen.bottom() + 1 - size.height())));
        return p;
    };
    const int midX = inUse.center().x() - size.width() / 2;
    const int midY = inUse.center().y() - size.height() / 2;
    const QPoint sides[] = {
        keepOn({midX, inUse.top() - size.height()}),  // above
        keepOn({midX, inUse.bottom() + 1}),           // below
        keepOn({inUse.right() + 1, midY}),            // right
        keepOn({inUse.left() - size.width(), midY}),  // left
    };
    const auto covered = [&](QPoint p) {
        const QRect c = QRect(p, size).intersected(inUse);
        return c.isEmpty() ? 0LL : static_cast<long long>(c.width()) * c.height();
    };
    QPoint best = sides[0];
    for (const QPoint p : sides) {
        if (covered(p) == 0) return p;
        if (covered(p) < covered(best)) best = p;
    }
    return best;
}

void centreOnScreen(QWidget* w) {
    if (QScreen* s = QGuiApplication::primaryScreen()) w->move(s->availableGeometry().center() - w->rect().center());
}

void showCentred(QWidget* w) {
    centreOnScreen(w);
    w->show();
    w->raise();
    w->activateWindow();
}


HotSpot* makeCaptionSpot(QWidget* parent, const QRect& twips, const QString& text, const QString& colour,
                         double points) {
    auto* s = new HotSpot(parent);
    s->setGeometry(QRect(tw(twips.left()), tw(twips.top()), tw(twips.width()), tw(twips.height())));
    s->setText(text);
    s->setAlignment(Qt::AlignCenter);
    s->setStyleSheet(QStringLiteral("background: transparent; color: %1;").arg(colour));
    s->setFont(verdanaFont(points));
    return s;
}

namespace {

// Escape and the pointer's moves over the window, for its close spot.
class CloseKeys final : public QObject {
public:
    CloseKeys(QWidget* window, HotSpot* spot, std::function<void()> close)
        : QObject(window), spot_(spot), close_(std::move(close)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
            close_();
            return true;
        }
        if (e->type() == QEvent::MouseMove) setBold(spot_, false);
        return QObject::eventFilter(watched, e);
    }

private:
    HotSpot* spot_;
    std::function<void()> close_;
};

}  // namespace

HotSpot* makeCloseSpot(QWidget* window, const QRect& twips, const QString& colour,
                       std::function<void()> close) {
    HotSpot* spot = makeCaptionSpot(window, twips, QStringLiteral("Закрыть"), colour);
    boldWhileHovered(spot);
    QObject::connect(spot, &HotSpot::clicked, window, close);
    window->setMouseTracking(true);
    window->installEventFilter(new CloseKeys(window, spot, std::move(close)));
    return spot;
}

void boldWhileHovered(HotSpot* s) {
    QObject::connect(s, &HotSpot::hovered, s, [s] { setBold(s, true); });
}

}  // namespace sw
