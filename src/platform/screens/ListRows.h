#pragma once
// The rows of a list: what it shows when it shows something new, and how a row too long for
// the list is shown; and a label's text shown whole the same way.
#include <QStringList>

class QFontMetrics;
class QLabel;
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

// `text` with every word wider than `room` pixels of `metrics` (a long name without a blank)
// broken anywhere into lines that fit; the word wrap breaks the rest between words. The text's
// own lines stay; a text that fits comes back as it was.
QString breakLongWords(const QString& text, const QFontMetrics& metrics, int room);

// The text a word-wrapping label shows for `text` so that it is read whole in the label's width
// (breakLongWords in the label's font); setWholeText sets it and turns the label's word wrap on.
// Only for the screen: the label's text is then no longer the text given.
QString wholeText(const QLabel* label, const QString& text);
void setWholeText(QLabel* label, const QString& text);

}  // namespace sw
