#pragma once
// The fishing screen's side panels as a first arrival shows them. The screen is made once for
// the test program and keeps its catch console and people list as the last test left them, so
// a fixture that opens the screen brings both back out the way the player does: a click on the
// tab or the handle of a panel that is shut, and the slide let run to its end.
#include <gtest/gtest.h>

#include <QTest>

#include "fishing/screens/Scene.h"
#include "fishing/screens/ScenePicture.h"
#include "fishing/screens/SceneView.h"

namespace sw::test {

inline void openSidePanels(Scene& scene) {
    const SceneView& view = scene.view();
    const auto still = [&] {
        return !scene.TimerConsDown.isActive() && !scene.TimerConsUp.isActive() && !scene.TimerListDown.isActive() &&
               !scene.TimerListUp.isActive();
    };
    ASSERT_TRUE(QTest::qWaitFor(still, 2000)) << "a side panel is still sliding";
    if (!view.consoleOpen())
        QTest::mouseClick(scene.picture(), Qt::LeftButton, {},
                          QPoint(ScenePicture::ConsoleLeft + 235, view.consoleTabTop() + 5));
    if (view.peopleLeft() != SceneView::PeopleOpenLeft)
        QTest::mouseClick(scene.picture(), Qt::LeftButton, {}, QPoint(view.peopleLeft() + 10, ScenePicture::PeopleTop + 100));
    const bool open = QTest::qWaitFor(
        [&] { return still() && view.consoleOpen() && view.peopleLeft() == SceneView::PeopleOpenLeft; }, 2000);
    ASSERT_TRUE(open) << "the catch console or the people list stays shut";
}

}  // namespace sw::test
