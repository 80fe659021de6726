#include "platform/screens/ListRows.h"

#include <QListWidget>
#include <QScrollBar>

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

}  // namespace sw
