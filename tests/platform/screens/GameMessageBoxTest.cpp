// The game's modal message box: the keyboard answers it, and a long message gets the room it
// needs instead of being cut.
#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>

#include "LayoutCheck.h"
#include "platform/screens/GameMessageBox.h"

namespace {

// Return takes the first button (Yes of YesNo, Ok of Ok). Escape takes the last, which is Ok
// itself when Ok is the only button.
TEST(GameMessageBoxTest, EnterTakesTheFirstAnswerAndEscapeTheLast) {
    struct Case {
        Qt::Key key;
        sw::MsgButtons buttons;
        sw::MsgAnswer answer;
    };
    const Case cases[] = {
        {Qt::Key_Return, sw::MsgButtons::YesNo, sw::MsgAnswer::Yes},
        {Qt::Key_Escape, sw::MsgButtons::YesNo, sw::MsgAnswer::No},
        {Qt::Key_Return, sw::MsgButtons::Ok, sw::MsgAnswer::Ok},
        {Qt::Key_Escape, sw::MsgButtons::Ok, sw::MsgAnswer::Ok},
    };
    for (const Case& c : cases) {
        sw::GameMessageBox box(QStringLiteral("Удалить профиль?"), QStringLiteral("Тихая заводь"), c.buttons);
        // The zero-delay timer fires only once an event loop runs. The key therefore reaches the
        // box while ask() is already waiting for an answer.
        QTimer::singleShot(0, &box, [&box, &c] { QTest::keyClick(&box, c.key); });
        EXPECT_EQ(box.ask(), c.answer) << int(c.key);
        // Answering must also hide the box.
        EXPECT_FALSE(box.isVisible());
    }
}

TEST(GameMessageBoxTest, ALongMessageMakesTheBoxTallerAndStaysInside) {
    sw::GameMessageBox shortOne(QStringLiteral("Приложение уже запущено"), QStringLiteral("Тихая заводь"),
                                sw::MsgButtons::Ok);
    sw::GameMessageBox longOne(
        QStringLiteral("Игра не может запуститься.\n\n") +
            QStringLiteral("\\Data\\Maps\\home\\map.cfg, строка 12: поле не является числом. ").repeated(6),
        QStringLiteral("Ошибка загрузки"), sw::MsgButtons::Ok);
    // Heights are compared before either box is shown, so a box must size itself to its message as
    // it is built.
    EXPECT_GT(longOne.height(), shortOne.height());
    for (sw::GameMessageBox* box : {&shortOne, &longOne}) {
        box->show();
        // Lets the show and layout events run before the layout is checked.
        QTest::qWait(20);
        const QStringList faults = sw::tour::layoutFaults(box);
        EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
        box->hide();
    }
}

}  // namespace
