#include "startup/screens/AppSetUp.h"

#include <QApplication>
#include <memory>

#include "base/screens/MainMenu.h"
#include "platform/screens/Look.h"
#include "platform/screens/QtTexts.h"
#include "startup/screens/QtUiPort.h"

namespace sw {

void setUpApplication() {
    QApplication::setApplicationName(QStringLiteral("stillwater"));
    applyGameLook();
    loadQtTexts();
    QApplication::setQuitOnLastWindowClosed(false);
    MainMenu::WatchLastWindow();
    setUiPort(std::make_unique<QtUiPort>());
}

}  // namespace sw
