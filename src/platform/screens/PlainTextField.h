#pragma once
// The game's multi-line text field. Every editable multi-line field of the game is one of these,
// so that what it takes from the clipboard or a drop is decided in one place.
#include <QPlainTextEdit>

class QMimeData;

namespace sw {

class PlainTextField : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit PlainTextField(QWidget* parent = nullptr) : QPlainTextEdit(parent) {}

    // Whether `source` holds text the field can take. A clipboard with no data at all, or with
    // only a picture, holds none.
    static bool holdsText(const QMimeData* source);

protected:
    // Qt 6.4's text control reads past a clipboard that holds no text (a fresh X session where
    // nothing was copied, or a copied picture) and crashes on Ctrl+V, Shift+Insert, the menu's
    // Paste or a drop. The field refuses such a source before the control sees it.
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
};

}  // namespace sw
