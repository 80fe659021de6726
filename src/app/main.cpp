// «Тихая заводь»: the program's entry.
#include <QApplication>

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
    return QApplication::exec();
}
