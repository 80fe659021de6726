/*
 * Refuses clipboard or drop sources that hold no text before the base text control sees them; both
 * overrides go through holdsText.
 */
#include "platform/screens/PlainTextField.h"

#include <QMimeData>

namespace sw {

bool PlainTextField::holdsText(const QMimeData* source) {
    return source != nullptr && source->hasText();
}

bool PlainTextField::canInsertFromMimeData(const QMimeData* source) const {
    return holdsText(source) && QPlainTextEdit::canInsertFromMimeData(source);
}

void PlainTextField::insertFromMimeData(const QMimeData* source) {
    if (holdsText(source)) QPlainTextEdit::insertFromMimeData(source);
}

}  // namespace sw
