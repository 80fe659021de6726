/*
 * Creates labels and hot spots as children of a parent, at rectangles given in twips and converted
 * to pixels by twRect.
 */
#include "platform/screens/TwipsWidgets.h"

namespace sw {

QLabel* makeLabel(QWidget* parent, int left, int top, int width, int height, const QString& style) {
    auto* l = new QLabel(parent);
    l->setGeometry(sw::twRect(left, top, width, height));
    // An empty style falls back to the transparent look.
    l->setStyleSheet(style.isEmpty() ? look::transparent() : style);
    return l;
}

sw::HotSpot* makeSpot(QWidget* parent, int left, int top, int width, int height) {
    auto* s = new sw::HotSpot(parent);
    s->setGeometry(sw::twRect(left, top, width, height));
    return s;
}

}  // namespace sw
