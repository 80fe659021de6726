#pragma once
// Transparent hot spots laid over a screen's picture, and the small picture buttons of the
// base hub. Both report the mouse passing over them and a click inside them.
#include <QLabel>

namespace sw {

class HotSpot : public QLabel {
    Q_OBJECT
public:
    explicit HotSpot(QWidget* parent = nullptr);

signals:
    void clicked();
    void hovered();

protected:
    void enterEvent(QEnterEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
};

// A picture button: a framed tile with a drawn symbol.
class PictureButton : public HotSpot {
    Q_OBJECT
public:
    PictureButton(const QString& symbol, const QColor& tint, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QString symbol_;
    QColor tint_;
};

}  // namespace sw
