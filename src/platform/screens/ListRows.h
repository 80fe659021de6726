#pragma once
// The rows of a list: what it shows when it shows something new, and how a row too long for
// the list is shown.
#include <QStringList>

class QListWidget;

namespace sw {

// Replaces the list's rows with `rows`, none of them chosen, and shows them from the first
// row: the place the list was scrolled to belonged to the rows it held before. (A list redrawn
// for the same content after an action keeps its place and choice by its own code.)
void showNewRows(QListWidget* list, const QStringList& rows);

// Shows every row of the list whole: a row wider than the list goes on in further lines,
// broken between words, and a word wider than the list itself (a long name) anywhere in it.
// The list never scrolls sideways. Only what is drawn changes: each row's text stays as it was.
void wrapRows(QListWidget* list);

}  // namespace sw
