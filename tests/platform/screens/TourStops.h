#pragma once
// Opening a stop of the screen tour by its name, the chat lines the typing and menu tests type
// into, opened as the player opens them, and a picture on the clipboard.
#include <QString>

class QMimeData;
class QWidget;

namespace sw::test {

// The tour's stop `name` opened; a missing stop fails the test and gives nothing.
QWidget* openStop(const QString& name);
// The fishing screen's and the bar's chat lines, open.
QWidget* fishingChat();
QWidget* barChat();
// What the clipboard holds when only a picture was copied (the caller hands it on).
QMimeData* pictureCopied();

}  // namespace sw::test
