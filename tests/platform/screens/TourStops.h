#pragma once
// Opening a stop of the screen tour by its name, and the chat lines the typing and menu tests
// type into, opened as the player opens them.
#include <QString>

class QWidget;

namespace sw::test {

// The tour's stop `name` opened; a missing stop fails the test and gives nothing.
QWidget* openStop(const QString& name);
// The fishing screen's and the bar's chat lines, open.
QWidget* fishingChat();
QWidget* barChat();

}  // namespace sw::test
