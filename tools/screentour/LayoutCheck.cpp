#include "LayoutCheck.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStyle>
#include <QTextDocument>
#include <QWidget>

#include <vector>

namespace sw::tour {

namespace {

// A control the player works with: its whole box counts, and what lies inside it is its own.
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

struct Item {
    const QWidget* widget;
    QRect box;  // in window coordinates
};

}  // namespace

QStringList layoutFaults(QWidget* window) {
    QStringList faults;
    const QString where = window->objectName().isEmpty() ? QString::fromLatin1(window->metaObject()->className())
                                                         : window->objectName();
    auto fault = [&](const QString& what) { faults << where + QStringLiteral(": ") + what; };

    std::vector<const QWidget*> shown;
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (w->isWindow() || !w->isVisibleTo(window) || w->size().isEmpty() || insideControl(w, window)) continue;
        shown.push_back(w);
    }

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
        }
    }

    // A panel parked wholly outside the window (one that slides in when asked) shows nothing.
    const QRect whole = window->rect();
    std::erase_if(items, [&](const Item& i) { return !i.box.intersects(whole); });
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
