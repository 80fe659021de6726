// The application as the program sets it up before its first window: Qt's own texts that a
// player meets (a text field's menu) are Russian from the start. The set-up runs in a fresh
// process of its own, as the program runs it once, so nothing a test did before can stand in
// for it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <cstdio>

#include "startup/screens/AppSetUp.h"
#include "support/TestSupport.h"

namespace {

// The menu of an empty one-line field, item by item, as Qt's Russian texts write it.
const QStringList kFieldMenu = {
    QStringLiteral("Отменить действие"), QStringLiteral("Повторить действие"), QStringLiteral("Вырезать"),
    QStringLiteral("Копировать"),        QStringLiteral("Вставить"),           QStringLiteral("Удалить"),
    QStringLiteral("Выделить всё"),
};

// Sets the application up with the program's own step, opens a text field's menu as a
// right-click opens it and compares its items. 0: the menu speaks Russian; 1: it does not
// (what it says goes to the error output); 2: no menu opened.
int startAndOpenAFieldsMenu(const QStringList&) {
    sw::setUpApplication();
    QLineEdit field;
    field.resize(200, 24);
    field.show();
    const QPoint at(10, 10);
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, field.mapToGlobal(at));
    QApplication::sendEvent(&field, &rightClick);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return 2;
    QStringList texts;
    for (const QAction* a : menu->actions())
        if (!a->isSeparator()) texts << a->text().remove(u'&').section(u'\t', 0, 0);
    if (texts == kFieldMenu) return 0;
    std::fprintf(stderr, "the field's menu: %s\n", qPrintable(texts.join(QStringLiteral(", "))));
    return 1;
}
SW_CHILD_TASK(QStringLiteral("start-and-open-a-fields-menu"), startAndOpenAFieldsMenu);

TEST(AppSetUp, AFieldsMenuSpeaksRussianFromTheStart) {
    EXPECT_EQ(sw::test::runChildTask(QStringLiteral("start-and-open-a-fields-menu"), {}), 0);
}

}  // namespace
