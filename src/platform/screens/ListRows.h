#pragma once
// The rows of a list when it shows something new: another category, tab or mode, or a list
// opened anew.
#include <QStringList>

class QListWidget;

namespace sw {

// Replaces the list's rows with `rows`, none of them chosen, and shows them from the first
// row: the place the list was scrolled to belonged to the rows it held before. (A list redrawn
// for the same content after an action keeps its place and choice by its own code.)
void showNewRows(QListWidget* list, const QStringList& rows);

}  // namespace sw
