/*
 * Finds a tour stop by its name and opens it; the chat helpers open their stop, set the state flag
 * for the chat line, refresh the window and hand back the line; the last builds clipboard data
 * that holds only a small picture.
 */
#include "TourStops.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>
#include <QMimeData>

#include "ScreenTour.h"
#include "base/screens/Bar.h"
#include "fishing/screens/Scene.h"
#include "state/BaseLifeState.h"
#include "state/SceneControlState.h"

namespace sw::test {

QWidget* openStop(const QString& name) {
    for (const sw::tour::Stop& stop : sw::tour::stops())
        if (stop.name == name) return stop.open();
    // The failure is recorded without ending the test, so the caller gets null and must check it.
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

QMimeData* pictureCopied() {
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    auto* data = new QMimeData;
    data->setImageData(picture);
    return data;
}

}  // namespace sw::test
