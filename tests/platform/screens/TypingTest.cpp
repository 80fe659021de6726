// What a player types into a text field of the game lands in that field, capitals, the
// editing combinations and the game's own letter keys among it, and none of it is taken for a
// game key by the window around the field. A paste from a clipboard that holds no text (nothing
// copied yet, or only a picture) leaves the field as it was.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTextEdit>
#include <QWindow>

#include "Keyboard.h"
#include "ScreenTour.h"
#include "TourFixture.h"
#include "TourStops.h"
#include "base/screens/Bar.h"
#include "base/screens/NotepadMy.h"
#include "fishing/screens/Scene.h"
#include "online/screens/FrmTCP.h"
#include "online/screens/OnlineTurnir.h"
#include "platform/GameEvents.h"
#include "platform/screens/PlainTextField.h"
#include "profiles/screens/DialBox.h"
#include "state/BaseLifeState.h"
#include "state/SceneControlState.h"
#include "support/TestSupport.h"

namespace {

using sw::test::openStop;
using sw::test::pictureCopied;
using sw::test::fishingChat;
using sw::test::barChat;

// A field as the tests read and clear it.
QString textOf(QWidget* field) {
    if (auto* line = qobject_cast<QLineEdit*>(field)) return line->text();
    if (auto* page = qobject_cast<QPlainTextEdit*>(field)) return page->toPlainText();
    return {};
}

void clear(QWidget* field) {
    if (auto* line = qobject_cast<QLineEdit*>(field)) line->clear();
    if (auto* page = qobject_cast<QPlainTextEdit*>(field)) page->clear();
}

// The keys a player types reach `field`: its window has the keyboard and hands its keys to the
// field (an editable combo box's line takes its keys through the box).
bool hasKeyboard(QWidget* field) {
    const QWindow* keyboard = QGuiApplication::focusWindow();
    if (!keyboard || keyboard != field->window()->windowHandle()) return false;
    const QObject* focused = keyboard->focusObject();
    return focused == field || field->focusProxy() == focused ||
           (focused && focused->isWidgetType() && static_cast<const QWidget*>(focused)->focusProxy() == field);
}

// What a clipboard holds when nothing has been copied in this session, and when only a picture
// has.
QMimeData* nothingCopied() { return new QMimeData; }

struct Field {
    const char* what;
    // Opens the window with the field shown and returns the field.
    QWidget* (*open)();
    // Typed plainly before the capital; a field of numbers takes digits.
    const char* typed;
    // The field after the typing and Shift+K, and after Ctrl+A, Ctrl+V and Backspace.
    const char16_t* afterCapital;
    const char16_t* pasted;
    const char16_t* afterBackspace;
};

class TypingTest : public sw::test::TourTest {
protected:
    sw::test::ScopedRecordingUi ui_;
};

TEST_F(TypingTest, EveryTextFieldTakesWhatIsTypedAndNoGameKeyFires) {
    const Field fields[] = {
        {"fishing chat line", fishingChat, "q", u"qK", u"Лещ у коряги", u"Лещ у коряг"},
        {"private message", [] {
             openStop(QStringLiteral("Рыбалка: передача игроку"));
             return static_cast<QWidget*>(Scene::instance().Text1);
         }, "q", u"qK", u"Клюёт?", u"Клюёт"},
        {"money gift", [] {
             openStop(QStringLiteral("Рыбалка: передача игроку"));
             return static_cast<QWidget*>(Scene::instance().Text2);
         }, "12", u"12", u"500", u"50"},
        {"bar chat line", barChat, "q", u"qK", u"Привет всем", u"Привет все"},
        {"lobby chat line", [] {
             openStop(QStringLiteral("Онлайн-турниры"));
             return static_cast<QWidget*>(OnlineTurnir::instance().Text3);
         }, "q", u"qK", u"Кто со мной?", u"Кто со мной"},
        {"tournament name", [] {
             openStop(QStringLiteral("Онлайн-турнир: новый"));
             return static_cast<QWidget*>(OnlineTurnir::instance().txtNazv);
         }, "q", u"qK", u"Кубок Оки", u"Кубок Ок"},
        {"tournament fee", [] {
             openStop(QStringLiteral("Онлайн-турнир: новый"));
             return static_cast<QWidget*>(OnlineTurnir::instance().txtVznos);
         }, "q", u"qK", u"300", u"30"},
        {"notepad", [] {
             openStop(QStringLiteral("Блокнот"));
             return static_cast<QWidget*>(NotepadMy::instance().Text1);
         }, "q", u"qK", u"Лещ на манку", u"Лещ на манк"},
        {"profile name", [] {
             openStop(QStringLiteral("Новый профиль"));
             return static_cast<QWidget*>(DialBox::instance().Text1);
         }, "q", u"qK", u"Рыболов", u"Рыболо"},
        {"password", [] {
             openStop(QStringLiteral("Пароль"));
             return static_cast<QWidget*>(frmParol::instance().txtParol);
         }, "q", u"qK", u"секрет", u"секре"},
        {"server choice", [] {
             openStop(QStringLiteral("Сетевая игра"));
             return static_cast<QWidget*>(FrmTCP::instance().Combo1->lineEdit());
         }, "q", u"qK", u"Kelvarro Tour", u"Kelvarro Tou"},
    };
    for (const Field& f : fields) {
        SCOPED_TRACE(f.what);
        QWidget* field = f.open();
        ASSERT_NE(field, nullptr);
        ASSERT_TRUE(field->isVisible());
        QWidget* window = field->window();
        window->raise();
        window->activateWindow();
        field->setFocus();
        QApplication::processEvents();
        clear(field);
        ASSERT_TRUE(hasKeyboard(field));
        QApplication::clipboard()->setText(QString::fromUtf16(f.pasted));

        QSignalSpy scene(&sw::events(), &sw::GameEvents::sceneChanged);
        QSignalSpy bar(&sw::events(), &sw::GameEvents::barChanged);
        QSignalSpy lobby(&sw::events(), &sw::GameEvents::onlineTourChanged);
        sw::test::Keyboard board(window->windowHandle());
        board.type(QString::fromLatin1(f.typed));
        board.shiftLetter('k');
        EXPECT_EQ(textOf(field), QString::fromUtf16(f.afterCapital));
        board.ctrlLetter('a');
        board.ctrlLetter('v');
        board.backspace();
        QApplication::processEvents();
        EXPECT_EQ(textOf(field), QString::fromUtf16(f.afterBackspace));
        EXPECT_TRUE(hasKeyboard(field));
        for (QMimeData* (*copied)() : {nothingCopied, pictureCopied}) {
            QApplication::clipboard()->setMimeData(copied());
            board.ctrlLetter('v');
            board.shiftInsert();
            QApplication::processEvents();
            EXPECT_EQ(textOf(field), QString::fromUtf16(f.afterBackspace));
        }
        EXPECT_TRUE(hasKeyboard(field));
        EXPECT_EQ(scene.count(), 0);
        EXPECT_EQ(bar.count(), 0);
        EXPECT_EQ(lobby.count(), 0);
        sw::tour::hideAll();
    }
}

// A multi-line field takes a paste through the text control that a clipboard without text
// crashes; the game's own field refuses such a paste, so every editable one must be it.
TEST_F(TypingTest, EveryEditablePageIsTheGamesOwnField) {
    int pages = 0;
    for (const sw::tour::Stop& stop : sw::tour::stops()) {
        QWidget* window = stop.open();
        ASSERT_NE(window, nullptr) << stop.name.toStdString();
        for (QWidget* w : window->findChildren<QWidget*>()) {
            const auto* plain = qobject_cast<QPlainTextEdit*>(w);
            const auto* rich = qobject_cast<QTextEdit*>(w);
            if ((plain && plain->isReadOnly()) || (rich && rich->isReadOnly()) || (!plain && !rich)) continue;
            ++pages;
            EXPECT_NE(qobject_cast<sw::PlainTextField*>(w), nullptr)
                << stop.name.toStdString() << ": " << w->metaObject()->className() << " " << w->objectName().toStdString();
        }
        sw::tour::hideAll();
    }
    EXPECT_GE(pages, 1);  // the notepad
}

// The fishing chat line keeps what is typed after a click on the water took the keyboard from
// it: the next key goes into the line and the line has the keyboard again.
TEST_F(TypingTest, TheFishingChatLineTakesTheKeyboardBack) {
    auto* line = static_cast<QLineEdit*>(fishingChat());
    Scene& scene = Scene::instance();
    scene.activateWindow();
    QApplication::processEvents();
    line->setText(QStringLiteral("клю"));
    scene.setFocus();
    QSignalSpy changes(&sw::events(), &sw::GameEvents::sceneChanged);
    sw::test::Keyboard board(scene.windowHandle());
    board.setRussian(true);
    board.stroke(sw::test::Keyboard::letter('r'));  // "к" in the Russian layout
    board.shiftLetter('j');                         // "О"
    board.lone(Qt::Key_Shift, Qt::ShiftModifier);
    board.ctrlLetter('a');
    EXPECT_EQ(line->text(), QStringLiteral("клюкО"));
    EXPECT_EQ(scene.focusWidget(), line);
    EXPECT_EQ(changes.count(), 0);
    sw::tour::hideAll();
}

}  // namespace
