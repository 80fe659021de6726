#include "platform/screens/ListRows.h"

#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>

namespace sw {

void showNewRows(QListWidget* list, const QStringList& rows) {
    list->clear();
    list->addItems(rows);
    list->setCurrentRow(-1);
    list->clearSelection();
    // The scroll bars keep their value through the clearing; the new rows start at the top.
    list->scrollToTop();
    list->verticalScrollBar()->setValue(0);
    list->horizontalScrollBar()->setValue(0);
}

QString breakLongWords(const QString& text, const QFontMetrics& metrics, int room) {
    if (room <= 0) return text;
    QStringList lines = text.split(u'\n');
    for (QString& line : lines) {
        if (metrics.horizontalAdvance(line) <= room) continue;
        QStringList words = line.split(u' ');
        for (QString& word : words) {
            if (metrics.horizontalAdvance(word) <= room) continue;
            QStringList pieces{QString()};
            for (qsizetype i = 0; i < word.size(); ++i) {
                // A surrogate pair stays whole.
                const qsizetype n = word[i].isHighSurrogate() && i + 1 < word.size() ? 2 : 1;
                const QString letter = word.mid(i, n);
                i += n - 1;
                if (!pieces.last().isEmpty() && metrics.horizontalAdvance(pieces.last() + letter) > room)
                    pieces << QString();
                pieces.last() += letter;
            }
            word = pieces.join(u'\n');
        }
        line = words.join(u' ');
    }
    return lines.join(u'\n');
}

QString wholeText(const QLabel* label, const QString& text) {
    QRect room = label->contentsRect();
    const int m = label->margin();
    room.adjust(m, m, -m, -m);
    return breakLongWords(text, label->fontMetrics(), room.width());
}

void setWholeText(QLabel* label, const QString& text) {
    label->setWordWrap(true);
    label->setText(wholeText(label, text));
}

namespace {

// Draws a row's text with each word too wide for the list cut into pieces that fit, one line
// each, so that the style's word wrap lays the row out whole; words that fit break only
// between words.
class WrappingRows final : public QStyledItemDelegate {
public:
    explicit WrappingRows(QListWidget* list) : QStyledItemDelegate(list), list_(list) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        const int margin = list_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list_) + 1;
        option->text = breakLongWords(option->text, QFontMetrics(option->font), list_->viewport()->width() - 2 * margin);
    }

private:
    QListWidget* list_;
};

}  // namespace

void wrapRows(QListWidget* list) {
    list->setWordWrap(true);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setItemDelegate(new WrappingRows(list));
}

}  // namespace sw
