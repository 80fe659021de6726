#include "LayoutCheck.h"

#include <QAbstractButton>
#include <QHash>
#include <QListView>
#include <QRectF>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QAbstractItemDelegate>
#include <QStyleOptionViewItem>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStyle>
#include <QTextDocument>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <vector>

#include "PaintedPlates.h"
#include "data/InterfacePictures.h"
#include "data/screens/StoredBackground.h"
#include "platform/screens/Look.h"

namespace sw::tour {

namespace {

using PaintedPicture = art::PaintedPicture;

// A program-folder path as the painter's list writes it: "/"-separated, no leading separator,
// lower case (the game finds its files without regard to case).
QString plainPath(QString path) {
    path.replace(u'\\', u'/');
    while (path.startsWith(u'/')) path.remove(0, 1);
    return path.toLower();
}

// The painter's list by picture, and what kept it from being read whole: a list that cannot be
// read would leave every frame and plate unchecked.
struct PaintedList {
    QHash<QString, PaintedPicture> byPath;
    QStringList faults;
};

const PaintedList& paintedList() {
    static const PaintedList list = [] {
        PaintedList read;
        for (PaintedPicture& p : art::readPaintedPlates(QStringLiteral(SW_PAINTED_PLATES), read.faults)) {
            const QString key = plainPath(p.path);
            read.byPath.insert(key, std::move(p));
        }
        return read;
    }();
    return list;
}

// The picture a widget paints over itself (sw::kPaintedPicture), or null.
const PaintedPicture* paintedPicture(const QWidget* w) {
    const QString noted = w->property(sw::kPaintedPicture).toString();
    if (noted.isEmpty()) return nullptr;
    QString path = noted;
    if (!noted.startsWith(u'\\')) {
        static const auto pictures = LoadResurse::InterfacePictureList();
        path.clear();
        for (const auto& [key, file] : pictures)
            if (key == noted) path = file;
    }
    const auto& layouts = paintedList().byPath;
    const auto it = layouts.constFind(plainPath(path));
    if (it == layouts.cend() || it->size.isEmpty()) return nullptr;
    return &*it;
}

// The picture's pixels to the widget's: the picture is painted over the whole widget.
QRectF onWidget(const QWidget* w, const PaintedPicture& l, const QRectF& r) {
    const double sx = w->width() / l.size.width(), sy = w->height() / l.size.height();
    return QRectF(r.x() * sx, r.y() * sy, r.width() * sx, r.height() * sy);
}

// Where the window's controls may lie: the window less the frame its own picture paints.
QRect insideOf(const QWidget* window) {
    const QRect whole = window->rect();
    const PaintedPicture* l = paintedPicture(window);
    if (!l || l->layout.rim <= 0) return whole;
    const QRectF rim = onWidget(window, *l, QRectF(0, 0, l->layout.rim, l->layout.rim));
    const int dx = static_cast<int>(std::ceil(rim.width())), dy = static_cast<int>(std::ceil(rim.height()));
    return whole.adjusted(dx, dy, -dx, -dy);
}

// A control whose whole box counts, and what lies inside it is its own (a scroll area's viewport
// and bars, a combo box's line). Which widgets the player works with is sw::isClickTarget.
bool isControl(const QWidget* w) {
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractScrollArea*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QAbstractSlider*>(w);
}

const QLabel* textLabel(const QWidget* w) {
    const auto* l = qobject_cast<const QLabel*>(w);
    if (!l || l->text().trimmed().isEmpty() || !l->pixmap().isNull()) return nullptr;
    return l;
}

bool insideControl(const QWidget* w, const QWidget* window) {
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (isControl(p)) return true;
    return false;
}

bool related(const QWidget* a, const QWidget* b) { return a->isAncestorOf(b) || b->isAncestorOf(a); }

// True when `a` is painted above `b`: at their common ancestor the later child is on top, and a
// widget is above its own ancestors.
bool above(const QWidget* a, const QWidget* b) {
    if (b->isAncestorOf(a)) return true;
    if (a->isAncestorOf(b)) return false;
    for (const QWidget* ca = a; ca->parentWidget(); ca = ca->parentWidget()) {
        const QWidget* common = ca->parentWidget();
        if (!common->isAncestorOf(b)) continue;
        const QWidget* cb = b;
        while (cb->parentWidget() != common) cb = cb->parentWidget();
        const QObjectList& kids = common->children();
        return kids.indexOf(ca) > kids.indexOf(cb);
    }
    return false;
}

// Paints a ground of its own that hides what lies below it.
bool isOpaque(const QWidget* w) {
    if (const auto* l = qobject_cast<const QLabel*>(w); l && !l->pixmap().isNull()) return true;
    if (w->autoFillBackground()) return true;
    const QString css = w->styleSheet();
    static const QRegularExpression ground(QStringLiteral("background(-color)?\\s*:\\s*([^;}]+)"));
    for (auto it = ground.globalMatch(css); it.hasNext();) {
        const QString value = it.next().captured(2).trimmed();
        if (value != u"transparent" && value != u"none" && !value.startsWith(u"rgba")) return true;
    }
    return false;
}

QString describe(const QWidget* w) {
    QString name = w->objectName();
    if (name.isEmpty()) name = QString::fromLatin1(w->metaObject()->className());
    QString text;
    if (const auto* l = qobject_cast<const QLabel*>(w)) text = l->text();
    else if (const auto* b = qobject_cast<const QAbstractButton*>(w)) text = b->text();
    text = text.simplified();
    if (text.size() > 40) text = text.left(38) + QStringLiteral("…");
    return text.isEmpty() ? name : QStringLiteral("%1 «%2»").arg(name, text);
}

QRect inWindow(const QWidget* w, const QWidget* window, const QRect& local) {
    return local.translated(w->mapTo(window, QPoint(0, 0)));
}

// Where the label's text is painted, in the label's own coordinates (may reach past the label).
QRect textInk(const QLabel* l) {
    QRect cr = l->contentsRect();
    const int m = l->margin();
    cr.adjust(m, m, -m, -m);
    const Qt::Alignment align = QStyle::visualAlignment(l->layoutDirection(), l->alignment());
    const bool rich = l->textFormat() == Qt::RichText ||
                      (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
    if (!rich) {
        const int flags = int(align) | (l->wordWrap() ? Qt::TextWordWrap : 0);
        return l->fontMetrics().boundingRect(cr, flags, l->text());
    }
    QTextDocument doc;
    doc.setDefaultFont(l->font());
    doc.setDocumentMargin(0);
    doc.setHtml(l->text());
    if (l->wordWrap()) doc.setTextWidth(cr.width());
    const QSize size = doc.size().toSize();
    return QStyle::alignedRect(l->layoutDirection(), align, size, cr);
}

// The rows of a list that are not shown whole: a row's text wider than the list's viewport (it
// would be cut, or need the sideways scroll bar), or, in a list that wraps its rows, a row whose
// lines, laid out by the list's own delegate in the row's box, are wider or taller than the box
// (a word too long to break).
QStringList cutRows(const QListView* list) {
    QStringList cut;
    const QAbstractItemModel* model = list->model();
    if (!model) return cut;
    const int room = list->viewport()->width();
    for (int row = 0; row < model->rowCount(list->rootIndex()); ++row) {
        if (list->isRowHidden(row)) continue;
        const QModelIndex index = model->index(row, list->modelColumn(), list->rootIndex());
        const QString text = index.data(Qt::DisplayRole).toString();
        if (text.trimmed().isEmpty()) continue;
        const int oneLine = list->sizeHintForIndex(index).width();
        if (oneLine <= room) continue;
        if (list->wordWrap()) {
            QStyleOptionViewItem option;
            option.initFrom(list);
            option.widget = list;
            option.font = list->font();
            option.features = QStyleOptionViewItem::WrapText;
            option.decorationPosition = QStyleOptionViewItem::Left;
            option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
            option.rect = list->visualRect(index);
            option.rect.setWidth(std::min(option.rect.width(), room));
            const QSize lines = list->itemDelegateForIndex(index)->sizeHint(option, index);
            if (lines.width() <= option.rect.width() && lines.height() <= option.rect.height()) continue;
        }
        QString shown = text.simplified();
        if (shown.size() > 40) shown = shown.left(38) + QStringLiteral("…");
        cut << QStringLiteral("the row «%1» is %2 px wide in a list of %3 px").arg(shown).arg(oneLine).arg(room);
    }
    return cut;
}

struct Item {
    const QWidget* widget;
    QRect box;  // in window coordinates
};

// The painter draws a plate's outline on its outermost pixels. A text on the plate keeps a
// pixel clear of that line on every side; a control keeps clear of it too, or lies on it
// exactly, its edge on the plate's edge (a list laid on its light ground), or covers the plate
// whole. A text whose letters touch the line, or a control that stops a pixel short of it or
// runs across it, sits on the plate's edge.
bool sitsOnEdge(const Item& item, const QRectF& plate) {
    const QRectF box(item.box);
    const QRectF on = plate.intersected(box);
    if (on.width() <= 1 || on.height() <= 1) return false;
    constexpr double clear = 2;
    // How far each edge of the item lies inside the plate's edge: left, top, right, bottom.
    const double inside[] = {box.left() - plate.left(), box.top() - plate.top(), plate.right() - box.right(),
                             plate.bottom() - box.bottom()};
    const bool control = isControl(item.widget);
    if (control && std::all_of(std::begin(inside), std::end(inside), [](double d) { return d < 1; })) return false;
    return std::any_of(std::begin(inside), std::end(inside),
                       [control](double d) { return d < clear && !(control && std::abs(d) < 1); });
}

}  // namespace

QStringList layoutFaults(QWidget* window) {
    QStringList faults;
    const QString where = window->objectName().isEmpty() ? QString::fromLatin1(window->metaObject()->className())
                                                         : window->objectName();
    auto fault = [&](const QString& what) { faults << where + QStringLiteral(": ") + what; };
    for (const QString& f : paintedList().faults) fault(f);
    // Each widget notes the picture it paints as it paints: the window is painted once first.
    window->grab();

    std::vector<const QWidget*> shown;
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (w->isWindow() || !w->isVisibleTo(window) || w->size().isEmpty() || insideControl(w, window)) continue;
        shown.push_back(w);
    }

    // Every widget shown and every plate painted lies inside the window (a panel parked wholly
    // outside shows nothing).
    const QRect whole = window->rect();
    const QRect inside = insideOf(window);
    auto edgeText = [&] {
        return inside == whole ? QStringLiteral("the window's edge") : QStringLiteral("the window's frame");
    };
    for (const QWidget* w : shown) {
        const QRect box = inWindow(w, window, w->rect());
        if (!box.intersects(whole)) continue;
        // What the player reads or works with keeps off the frame; a picture or a panel may
        // lie over the frame up to the window's edge.
        const bool worked = isControl(w) || textLabel(w) || sw::isClickTarget(w);
        const QRect room = worked ? inside : whole;
        if (!room.contains(box))
            fault(QStringLiteral("%1 at %2,%3 %4x%5 runs past %6")
                      .arg(describe(w))
                      .arg(box.x())
                      .arg(box.y())
                      .arg(box.width())
                      .arg(box.height())
                      .arg(room == whole ? QStringLiteral("the window's edge") : edgeText()));
    }
    // Every plate painted on the window or a widget it shows, in the window's pixels.
    struct Plate {
        const QWidget* painter;
        QRectF box;
    };
    std::vector<Plate> plates;
    std::vector<const QWidget*> painters{window};
    painters.insert(painters.end(), shown.begin(), shown.end());
    for (const QWidget* p : painters) {
        const PaintedPicture* l = paintedPicture(p);
        if (!l) continue;
        const QPointF at = p == window ? QPointF() : QPointF(p->mapTo(window, QPoint(0, 0)));
        for (const QRectF& plate : l->layout.plates) plates.push_back({p, onWidget(p, *l, plate).translated(at)});
    }
    for (const auto& [p, box] : plates)
        if (box.intersects(QRectF(whole)) && !QRectF(inside).contains(box))
            fault(QStringLiteral("the plate painted at %1,%2 %3x%4 of %5's picture runs past %6")
                      .arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height()).arg(describe(p), edgeText()));

    std::vector<Item> items;
    for (const QWidget* w : shown) {
        if (const QLabel* l = textLabel(w)) {
            const QRect ink = textInk(l);
            QRect room = l->contentsRect();
            room.adjust(l->margin(), l->margin(), -l->margin(), -l->margin());
            if (ink.width() > room.width())
                fault(QStringLiteral("%1: the text is %2 px wide in a label of %3 px")
                          .arg(describe(l)).arg(ink.width()).arg(room.width()));
            // A pixel of the font's descent may go.
            if (ink.height() > room.height() + 1)
                fault(QStringLiteral("%1: the text needs %2 px of height, the label has %3 px")
                          .arg(describe(l)).arg(ink.height()).arg(room.height()));
            items.push_back({w, inWindow(w, window, ink.intersected(l->rect()))});
        } else if (isControl(w)) {
            items.push_back({w, inWindow(w, window, w->rect())});
            if (const auto* list = qobject_cast<const QListView*>(w))
                for (const QString& row : cutRows(list)) fault(describe(w) + QStringLiteral(": ") + row);
        }
    }

    // A panel parked wholly outside the window (one that slides in when asked) shows nothing.
    std::erase_if(items, [&](const Item& i) { return !i.box.intersects(whole); });
    // What lies on a plate keeps clear of the line the plate is drawn with (sitsOnEdge).
    for (const auto& [p, box] : plates)
        for (const Item& item : items) {
            if (item.widget == p || item.widget->isAncestorOf(p) || !sitsOnEdge(item, box)) continue;
            fault(QStringLiteral("%1 at %2,%3 %4x%5 sits on the edge of the plate painted at %6,%7 %8x%9 of %10's "
                                 "picture")
                      .arg(describe(item.widget))
                      .arg(item.box.x()).arg(item.box.y()).arg(item.box.width()).arg(item.box.height())
                      .arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height())
                      .arg(describe(p)));
        }
    for (const Item& item : items) {
        // Cut by the edge of a widget that holds it (the window included).
        for (const QWidget* p = item.widget->parentWidget(); p; p = p->parentWidget()) {
            const QRect holder = inWindow(p, window, p->rect());
            if (!holder.contains(item.box)) {
                fault(QStringLiteral("%1 runs past the edge of %2").arg(describe(item.widget), describe(p)));
                break;
            }
            if (p == window) break;
        }
        // Under an opaque widget stacked above it.
        for (const QWidget* w : shown) {
            if (w == item.widget || related(w, item.widget) || !isOpaque(w) || !above(w, item.widget)) continue;
            const QRect cover = inWindow(w, window, w->rect()).intersected(item.box);
            if (cover.width() > 1 && cover.height() > 1)
                fault(QStringLiteral("%1 lies under %2").arg(describe(item.widget), describe(w)));
        }
    }
    for (std::size_t i = 0; i < items.size(); ++i)
        for (std::size_t j = i + 1; j < items.size(); ++j) {
            if (related(items[i].widget, items[j].widget)) continue;
            const QRect both = items[i].box.intersected(items[j].box);
            if (both.width() > 1 && both.height() > 1)
                fault(QStringLiteral("%1 overlaps %2").arg(describe(items[i].widget), describe(items[j].widget)));
        }
    return faults;
}

}  // namespace sw::tour
