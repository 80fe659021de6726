// «Тихая заводь»: the program's entry.
#include <QApplication>
#include <cstdio>

#include "data/screens/StartForm.h"
#include "platform/screens/QtUiPort.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("stillwater"));
    QApplication::setQuitOnLastWindowClosed(true);
    sw::setUiPort(std::make_unique<sw::QtUiPort>());

    StartForm& start = StartForm::instance();
    if (!start.FormLoad()) return 1;
    start.show();
    // The start-up benchmark asks to be told when the profile list is up.
    if (qEnvironmentVariableIsSet("STILLWATER_STARTUP_PROBE")) {
        QObject::connect(&start, &StartForm::startupFinished, [] {
            std::printf("ready\n");
            std::fflush(stdout);
            QApplication::quit();
        });
    }
    return QApplication::exec();
}
