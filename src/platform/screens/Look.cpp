#include "platform/screens/Look.h"

#include <QMouseEvent>

namespace sw {

QFont arialFont(double points, bool bold) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

QFont verdanaFont(double points, bool bold) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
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

void ClickLabel::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) emit clicked();
    QLabel::mouseReleaseEvent(e);
}

}  // namespace sw
