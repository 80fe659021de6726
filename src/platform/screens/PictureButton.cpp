/*
 * Paints a hot spot as a rounded tile, shaded from cream at the top to tan at the bottom with a
 * brown frame, and draws its symbol centred in the tint colour.
 */
#include "platform/screens/PictureButton.h"

#include <QPainter>

#include "platform/screens/Look.h"

namespace sw {

PictureButton::PictureButton(const QString& symbol, const QColor& tint, QWidget* parent)
    : HotSpot(parent), symbol_(symbol), tint_(tint) {}

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(250, 244, 226));
    g.setColorAt(1, QColor(214, 198, 160));
    p.setPen(QPen(QColor(90, 60, 30), 1.5));
    p.setBrush(g);
    p.drawRoundedRect(r, 5, 5);
    QFont f = verdanaFont(15, true);
    // The pixel size replaces the font's 15 points and follows the tile: a widget 30 pixels high
    // gives an inner 27, and 27 * 0.62 truncates to 16.
    f.setPixelSize(static_cast<int>(r.height() * 0.62));
    p.setFont(f);
    p.setPen(tint_);
    p.drawText(r, Qt::AlignCenter, symbol_);
}

}  // namespace sw
