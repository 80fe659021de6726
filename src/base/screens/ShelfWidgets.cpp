/*
 * Builds the two widgets a shelf window places: a list and a centred bold info line, both in
 * 8.25-point Verdana and the shelf ink, each placed from a rectangle given in twips.
 */
#include "base/screens/ShelfWidgets.h"

#include "platform/screens/ListRows.h"
#include "platform/screens/Look.h"

namespace base_ui {

namespace {
// Converts a twips rectangle to pixels through sw::twRect, so callers can keep their layout
// numbers in twips.
QRect pixels(const QRect& twips) { return sw::twRect(twips.left(), twips.top(), twips.width(), twips.height()); }
}  // namespace

QListWidget* makeShelfList(QWidget* parent, const QRect& twips, const QString& selectedBackground) {
    auto* list = new QListWidget(parent);
    list->setGeometry(pixels(twips));
    list->setFont(sw::verdanaFont(8.25));
    list->setStyleSheet(sw::look::list("transparent", kShelfInk, selectedBackground));
    sw::wrapRows(list);
    return list;
}

QLabel* makeShelfInfoLine(QWidget* parent, const QRect& twips) {
    auto* line = new QLabel(parent);
    line->setGeometry(pixels(twips));
    line->setStyleSheet(sw::look::text(kShelfInk));
    line->setFont(sw::verdanaFont(8.25, true));
    line->setAlignment(Qt::AlignCenter);
    return line;
}

}  // namespace base_ui
