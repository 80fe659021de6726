/*
 * Gets the running game's application ready in a fixed order: its name, look and Qt texts, the
 * last-window watch, then the Qt UI port.
 */
#include "startup/screens/AppSetUp.h"

#include <QApplication>
#include <memory>

#include "platform/screens/Look.h"
#include "platform/screens/QtTexts.h"
#include "startup/screens/ProgramWindows.h"
#include "startup/screens/QtUiPort.h"

namespace sw {

void setUpApplication() {
    QApplication::setApplicationName(QStringLiteral("stillwater"));
    applyGameLook();
    loadQtTexts();
    watchProgramWindows();
    setUiPort(std::make_unique<QtUiPort>());
}

}  // namespace sw
