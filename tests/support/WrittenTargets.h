#pragma once
// What a click must reach on the windows the game's box is checked beside, written out here and
// not read from sw::clickTargets, the function the box places itself by: a target that function
// leaves out is left out of the box's placing, and the tests find it missing. A control is named
// by its object name (the game's name of a control without a caption) or by its visible text;
// the places the fishing screen paints for the player to click or point at are pixels of its
// picture. For the screens' programs only (it reaches the game's windows).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>
#include <string>
#include <vector>

#include "fishing/screens/Scene.h"
#include "fishing/screens/ScenePicture.h"
#include "platform/screens/Look.h"
#include "state/SceneModelState.h"

namespace sw::test {

struct WindowTargets {
    const char* window;  // the window's object name
    std::vector<const char16_t*> controls;
};

// The windows the box is checked beside and the controls a click on each must reach.
inline const std::vector<WindowTargets>& writtenTargets() {
    static const std::vector<WindowTargets> table = {
        {"MainMenu",
         {u"Label1", u"Label2", u"Label3", u"Label4", u"Label5", u"Label7", u"Label9", u"Label11", u"Image1"}},
        // «Закрыть» and the three zones whose pictures come up under the pointer.
        {"Baza", {u"Закрыть", u"Label1", u"Label3", u"Label10"}},
        // The two locations of the base the tour's player is at.
        {"MapLarge", {u"LocPic1", u"LocPic2", u"Главное меню", u"Онлайн трансляция"}},
        // The bar's commands, the bait indicator and the people list (with paintedOnTheWater).
        {"Scene", {u"But_inv", u"But_Nast", u"But_trof", u"Label3", u"lblFakeBait", u"List1"}},
        {"Ulov", {u"List1", u"Сохранить в файл", u"Выпустить", u"Закрыть"}},
        // The journey's window takes no clicks.
        {"MoveToBase", {}},
        // The rod choice, the rod's four parts, the list, the side menu's arrow, the two links and
        // the mixer's bowl; the side menu's tabs are parked outside the window until it slides.
        {"Inventar",
         {u"Combo1", u"Image3", u"Label5", u"Image6", u"Image7", u"List1", u"MenuExt", u"Разное", u"Закрыть",
          u"Label14"}},
        {"frmSellAllFish", {u"ДА", u"НЕТ"}},
    };
    return table;
}

// The fishing screen's own click targets, painted on its picture (pixels of the picture, on the
// screen): the clock (its tooltip tells the day and the money), the catch console's tab «▲», the
// people list's tab, the needs bars and the rods in the water.
inline QList<QRect> paintedOnTheWater() {
    const ScenePicture* picture = Scene::instance().picture();
    QList<QRect> places{{545, 8, 88, 26}, {213, 54, 60, 10}, {480, 48, 28, 200}, {510, 454, 125, 36}};
    for (std::size_t n = 1; n <= 3; ++n) {
        const auto& rod = sw::sceneModel().SpeenPic[n];
        if (rod.Visible) places << QRect(rod.Left, rod.Top, 33, 258);
    }
    for (QRect& r : places) r.moveTopLeft(picture->mapToGlobal(r.topLeft()));
    return places;
}

// The shown control of `window` with that object name or visible text; null, with the test
// failed, when there is none or more than one.
inline QWidget* writtenControl(QWidget* window, const QString& control) {
    QList<QWidget*> found;
    for (QWidget* c : window->findChildren<QWidget*>()) {
        if (!c->isVisibleTo(window)) continue;
        const auto* label = qobject_cast<const QLabel*>(c);
        const auto* button = qobject_cast<const QAbstractButton*>(c);
        if (c->objectName() == control || (label && label->text() == control) || (button && button->text() == control))
            found << c;
    }
    EXPECT_EQ(found.size(), 1) << window->objectName().toStdString() << ": the control " << control.toStdString()
                               << " is not shown once";
    return found.size() == 1 ? found.front() : nullptr;
}

// Where on the screen the controls a click on `window` must reach are (on the fishing screen
// with the places it paints). Each must be among sw::clickTargets(window), which the box places
// itself by; one that is not fails the test.
inline QList<QRect> writtenTargetsOf(QWidget* window) {
    const WindowTargets* row = nullptr;
    for (const WindowTargets& r : writtenTargets())
        if (window->objectName() == QLatin1String(r.window)) row = &r;
    EXPECT_NE(row, nullptr) << "no written targets for the window " << window->objectName().toStdString();
    if (row == nullptr) return {};
    QList<QRect> places;
    for (const char16_t* control : row->controls) {
        if (const QWidget* c = writtenControl(window, QString::fromUtf16(control)))
            places << QRect(c->mapToGlobal(QPoint(0, 0)), c->size());
    }
    if (window == &Scene::instance()) places << paintedOnTheWater();
    const QList<QRect> placedBy = sw::clickTargets(window);
    for (const QRect& place : places)
        EXPECT_TRUE(placedBy.contains(place))
            << window->objectName().toStdString() << ": the box does not know the target at " << place.x() << ","
            << place.y() << " " << place.width() << "x" << place.height();
    return places;
}

}  // namespace sw::test
