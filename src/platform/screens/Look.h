#pragma once
// Screen geometry and fonts. The game places everything in twips (15 to a pixel); its
// fonts are Arial and Verdana, which map to Liberation Sans and DejaVu Sans here.
#include <QColor>
#include <QFont>
#include <QLabel>
#include <QRect>

namespace sw {

constexpr int tw(int twips) { return twips / 15; }
inline QRect twRect(int left, int top, int width, int height) {
    return QRect(tw(left), tw(top), tw(width), tw(height));
}

QFont arialFont(double points, bool bold = false);
QFont verdanaFont(double points, bool bold = false);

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

}  // namespace sw
