#include "TourStops.h"

#include <gtest/gtest.h>

#include <QLineEdit>

#include "ScreenTour.h"
#include "base/screens/Bar.h"
#include "fishing/screens/Scene.h"
#include "state/BaseLifeState.h"
#include "state/SceneControlState.h"

namespace sw::test {

QWidget* openStop(const QString& name) {
    for (const sw::tour::Stop& stop : sw::tour::stops())
        if (stop.name == name) return stop.open();
    ADD_FAILURE() << "no stop " << name.toStdString();
    return nullptr;
}

QWidget* fishingChat() {
    openStop(QStringLiteral("Рыбалка"));
    sw::sceneControlState().ChatLineOpen = true;
    Scene::instance().refresh();
    return Scene::instance().Text3;
}

QWidget* barChat() {
    openStop(QStringLiteral("Бар"));
    sw::baseLifeState().BarChatOpen = true;
    Bar::instance().refresh();
    return Bar::instance().Text3;
}

}  // namespace sw::test
