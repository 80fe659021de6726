// Qt's own texts that a player meets (a text field's menu) speak the game's language.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <memory>

#include "platform/screens/QtTexts.h"

namespace {

// Turns each action of the menu into the text a player reads: separators are skipped, every '&' is
// removed, and any shortcut after a tab is cut off, so "&Undo\tCtrl+Z" becomes "Undo".
QStringList menuTexts(QMenu* menu) {
    QStringList texts;
    for (const QAction* a : menu->actions())
        if (!a->isSeparator()) texts << a->text().remove(u'&').section(u'\t', 0, 0);
    return texts;
}

TEST(QtTexts, ATextFieldsMenuSpeaksRussian) {
    // The translations are loaded before either widget builds its menu, because each menu takes
    // its texts when it is created.
    ASSERT_TRUE(sw::loadQtTexts());
    QLineEdit line;
    QPlainTextEdit page;
    // createStandardContextMenu leaves the menu to the caller, so unique_ptr deletes both menus
    // when the test ends.
    const std::unique_ptr<QMenu> lineMenu(line.createStandardContextMenu());
    const std::unique_ptr<QMenu> pageMenu(page.createStandardContextMenu());
    for (const QStringList& texts : {menuTexts(lineMenu.get()), menuTexts(pageMenu.get())}) {
        SCOPED_TRACE(texts.join(u", ").toStdString());
        for (const char16_t* russian : {u"Отменить действие", u"Вставить", u"Выделить всё"})
            EXPECT_TRUE(texts.contains(QString::fromUtf16(russian)));
        for (const char* english : {"Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All"})
            EXPECT_FALSE(texts.contains(QString::fromLatin1(english)));
    }
}

}  // namespace
