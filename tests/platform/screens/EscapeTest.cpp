// Escape closes the windows of the table below, each exactly as a click on its close control
// does (its own steps: leaving the bar, putting the keepnet away, the hub coming back), and does
// nothing in every other window of the tour. It never costs the player anything: typed in a
// chat line it stays there, an open panel closes before its window, and a close that would give
// up something paid for (a tournament's entry and fee, an unofficial ticket) is left to the
// player's own click. The fishing screen keeps the player on the water.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <iostream>
#include <optional>

#include "Keyboard.h"
#include "ScreenTour.h"
#include "TourFixture.h"
#include "TourStops.h"
#include "base/screens/Bar.h"
#include "fishing/screens/Scene.h"
#include "online/screens/OnlineTurnir.h"
#include "platform/screens/Look.h"
#include "profiles/ProgramEnd.h"
#include "state/BaseLifeState.h"
#include "state/ClockState.h"
#include "state/KeepnetState.h"
#include "state/OnlineState.h"
#include "state/OnlineTourState.h"
#include "state/PlayerState.h"
#include "state/RegionState.h"
#include "state/SceneControlState.h"
#include "support/TestSupport.h"
#include "travel/screens/RegionForm.h"

namespace {

using sw::test::openStop;

// A close control as the player finds it: by its caption, or, a painted cross, by its place on
// the window (twips from the window's corner).
struct Close {
    QString caption;
    QPoint twips;
};
Close captioned(const char16_t* caption) { return {QString::fromUtf16(caption), {}}; }
Close at(int left, int top) { return {QString(), QPoint(left, top)}; }

// The windows Escape closes: a stop of the screen tour and its close control. Every stop not
// named here keeps Escape to itself.
struct CloseRow {
    const char16_t* stop;
    Close close;
};
const CloseRow kCloses[] = {
    {u"Новый профиль", captioned(u"Введите имя нового игрока:")},
    {u"Сообщение: да или нет", captioned(u"Нет")},
    {u"Сообщение: отказ", captioned(u"ОК")},
    // The message itself, by its place: its text is broken inside the long name.
    {u"Сообщение: итоги дуэли", at(1200, 1000)},
    {u"Об игре", captioned(u"Закрыть")},
    {u"База", captioned(u"Закрыть")},
    {u"Карта базы", captioned(u"Главное меню")},
    {u"Регион", captioned(u"На базу")},
    // Only the voucher panel closes; the region window stays.
    {u"Путёвка", captioned(u"Cancel")},
    {u"Выбор транспорта", captioned(u"Закрыть")},
    {u"Магазин: speen", captioned(u"назад")},
    {u"Магазин: leska", captioned(u"назад")},
    {u"Магазин: hook", captioned(u"назад")},
    {u"Магазин: bles", captioned(u"назад")},
    {u"Магазин: prof", captioned(u"назад")},
    {u"Магазин: akses", captioned(u"назад")},
    {u"Рюкзак: bles", captioned(u"Закрыть")},
    {u"Рюкзак: leska", captioned(u"Закрыть")},
    {u"Рюкзак: hook", captioned(u"Закрыть")},
    {u"Рюкзак: prof", captioned(u"Закрыть")},
    {u"Рюкзак: kat", captioned(u"Закрыть")},
    // The side menu has no close of its own: the backpack closes with it.
    {u"Рюкзак: разделы", captioned(u"Закрыть")},
    {u"Рюкзак: передача игроку", captioned(u"Закрыть")},
    {u"Прочее имущество", captioned(u"X")},
    {u"Эхолот", at(4057, 3127)},
    {u"Настройка снасти", captioned(u"ОК")},
    {u"Продажа снастей", captioned(u"Выход")},
    {u"Садок", captioned(u"Закрыть")},
    {u"Газета", at(7282, 187)},
    {u"Доска объявлений", captioned(u"Свернуть")},
    {u"Скупщик рыбы", captioned(u"Свернуть")},
    {u"Подтверждение", captioned(u"НЕТ")},
    {u"Отправка рекорда", captioned(u"Отмена")},
    {u"Сетевая игра", captioned(u"Назад")},
    {u"Статистика сервера", captioned(u"Закрыть")},
    {u"Пароль", captioned(u"Отменить")},
    {u"Рекорды", captioned(u"Back")},
    {u"Статистика", captioned(u"Закрыть")},
    {u"Информация", captioned(u"Закрыть")},
    {u"Статус: без клуба", captioned(u"Закрыть")},
    {u"Статус", captioned(u"Закрыть")},
    {u"Бар", captioned(u"Закрыть")},
    {u"Меню бара", captioned(u"Закрыть")},
    {u"Продукты", captioned(u"Закрыть")},
    {u"Мои припасы", captioned(u"Закрыть")},
    {u"Прикормка", captioned(u"Закрыть")},
    {u"Блокнот", captioned(u"Закрыть")},
    {u"Почта", captioned(u"Закрыть")},
    {u"Лицензии", captioned(u"Закрыть")},
    {u"Мои лицензии", captioned(u"Закрыть")},
    {u"Автосалон", captioned(u"Закрыть")},
    {u"Мой автомобиль", captioned(u"Закрыть")},
    {u"Тур недели", captioned(u"Закрыть")},
    {u"Недвижимость", captioned(u"Закрыть")},
    {u"Моя недвижимость", captioned(u"Закрыть")},
    {u"Рыболовные клубы", captioned(u"Закрыть")},
    {u"Итоги турнира", captioned(u"Закрыть")},
    // The creation panel closes; the lobby stays.
    {u"Онлайн-турнир: новый", captioned(u"Отмена")},
    // Nothing joined: leaving gives up nothing.
    {u"Онлайн-турнир: отсчёт", captioned(u"Выход")},
};

// The control of `close` on `window`, shown; null when there is none or more than one.
QWidget* controlOf(QWidget* window, const Close& close) {
    if (close.caption.isEmpty()) {
        QWidget* c = window->childAt(sw::tw(close.twips.x()), sw::tw(close.twips.y()));
        return c && c->isVisibleTo(window) ? c : nullptr;
    }
    QList<QWidget*> found;
    for (QWidget* c : window->findChildren<QWidget*>()) {
        if (!c->isVisibleTo(window)) continue;
        const auto* label = qobject_cast<QLabel*>(c);
        const auto* button = qobject_cast<QAbstractButton*>(c);
        if ((label && label->text() == close.caption) || (button && button->text() == close.caption)) found << c;
    }
    return found.size() == 1 ? found.front() : nullptr;
}

// What the player owns that a close could give up: money to the cent, the catch, the
// unofficial ticket, the online tournament joined and its fee, the note.
QString possessions() {
    const auto& tour = sw::onlineTourState();
    return QStringLiteral("money %1, keepnet %2, unofficial ticket %3, tournament joined %4, owner %5, paid %6, "
                          "notepad %7")
        .arg(QString::number(sw::playerState().Money, 'f', 2))
        .arg(sw::keepnetState().UlovCount)
        .arg(sw::regionState().HasUnofficialTicket)
        .arg(tour.OnlineTournamentJoined)
        .arg(tour.OnlineTournamentOwner)
        .arg(tour.OnlineTournamentPaid)
        .arg(sw::baseLifeState().NotepadText);
}

// What a close leaves behind: the windows on screen, where the player is, what is open in them,
// and his possessions.
QString stateAfter() {
    QStringList s;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) s << QString::fromLatin1(w->metaObject()->className()) + u'/' + w->objectName();
    s.sort();
    const auto& tour = sw::onlineTourState();
    s << QStringLiteral("in bar %1, at location %2").arg(sw::clockState().InBar).arg(sw::playerState().AtLocation);
    s << QStringLiteral("voucher panel %1").arg(sw::regionState().VoucherPanelVisible);
    s << QStringLiteral("server statistics %1").arg(sw::onlineState().ServerStatVisible);
    s << QStringLiteral("lobby %1 \"%2\", creation panel %3, chat %4 \"%5\"")
             .arg(tour.LobbyVisible)
             .arg(tour.OnlineTurnirTag)
             .arg(tour.LobbyCreateShown)
             .arg(tour.LobbyChatShown)
             .arg(tour.LobbyChatLine);
    s << QStringLiteral("bar chat %1").arg(sw::baseLifeState().BarChatOpen);
    s << QStringLiteral("fishing chat %1 \"%2\"")
             .arg(sw::sceneControlState().ChatLineOpen)
             .arg(sw::sceneControlState().ChatLineText);
    s << possessions();
    return s.join(u'\n');
}

// The text field that the keyboard reaches, and what it holds.
QString keyboardState() {
    const auto* line = qobject_cast<const QLineEdit*>(QGuiApplication::focusObject());
    return line ? QStringLiteral("a line has the keyboard: \"%1\"").arg(line->text())
                : QStringLiteral("no line has the keyboard");
}

QWidget* bringUp(QWidget* w) {
    w->raise();
    w->activateWindow();
    sw::tour::settle();
    return w;
}

// Escape as the keyboard sends it, to the window that has the keyboard (w, brought up).
void pressEscape(QWidget* w, const std::vector<sw::test::ModifierKey>& held = {}) {
    bringUp(w);
    ASSERT_EQ(QGuiApplication::focusWindow(), w->windowHandle()) << "the window does not have the keyboard";
    sw::test::Keyboard board;
    board.stroke(sw::test::Keyboard::key(Qt::Key_Escape), held);
    sw::tour::settle();
}

// Types into the window that has the keyboard: "q" opens a chat line, the rest goes into it.
void typeKeys(QWidget* w, const QString& latin) {
    bringUp(w);
    sw::test::Keyboard board;
    board.type(latin);
    sw::tour::settle();
}

class EscapeTest : public sw::test::TourTest {
protected:
    EscapeTest() { previousEnd_ = sw::SetProgramEndHandler([](int) {}); }
    ~EscapeTest() override {
        sw::SetProgramEndHandler(std::move(previousEnd_));
        sw::ClearProgramEndRequest();
    }
    sw::test::ScopedRecordingUi ui_;

private:
    sw::ProgramEndHandler previousEnd_;
};

TEST_F(EscapeTest, EscapeDoesWhatTheCloseControlDoesAndNothingWhereThereIsNone) {
    QStringList closing, staying, rowsSeen;
    for (const sw::tour::Stop& stop : sw::tour::stops()) {
        SCOPED_TRACE(stop.name.toStdString());
        const CloseRow* row = nullptr;
        for (const CloseRow& r : kCloses)
            if (stop.name == QString::fromUtf16(r.stop)) row = &r;
        QWidget* w = bringUp(stop.open());
        ASSERT_NE(w, nullptr);
        if (row) {
            rowsSeen << stop.name;
            ASSERT_NE(controlOf(w, row->close), nullptr) << "the close control is not on the window";
            const QString before = stateAfter(), owned = possessions();
            pressEscape(w);
            const QString byEscape = stateAfter();
            EXPECT_NE(before.toStdString(), byEscape.toStdString()) << "Escape closed nothing";
            sw::tour::hideAll();
            w = bringUp(stop.open());
            // The click starts where Escape started: what Escape spent would stay spent.
            EXPECT_EQ(owned.toStdString(), possessions().toStdString()) << "Escape cost the player something";
            QWidget* control = controlOf(w, row->close);
            ASSERT_NE(control, nullptr);
            QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, control->rect().center());
            sw::tour::settle();
            EXPECT_EQ(byEscape.toStdString(), stateAfter().toStdString()) << "Escape did not do what the control does";
            closing << stop.screen;
        } else {
            const QString before = stateAfter() + u'\n' + keyboardState();
            pressEscape(w);
            EXPECT_EQ(before.toStdString(), (stateAfter() + u'\n' + keyboardState()).toStdString())
                << "Escape did something in a window without a close control";
            staying << stop.screen;
        }
        sw::tour::hideAll();
    }
    for (const CloseRow& r : kCloses)
        EXPECT_TRUE(rowsSeen.contains(QString::fromUtf16(r.stop))) << "no stop " << QString::fromUtf16(r.stop).toStdString();
    closing.removeDuplicates();
    staying.removeDuplicates();
    std::cout << "closed by Escape: " << closing.join(QStringLiteral(", ")).toStdString() << "\n"
              << "without a close control: " << staying.join(QStringLiteral(", ")).toStdString() << "\n";
    // The fishing screen is never left by Escape, pressed by accident while playing a fish.
    EXPECT_TRUE(staying.contains(QStringLiteral("Scene")));
    EXPECT_FALSE(closing.contains(QStringLiteral("Scene")));
}

// The lobby with a tournament joined, as joining leaves it: the fee paid, «Выход» shown.
QWidget* lobbyMember() {
    auto& g = sw::onlineTourState();
    g.LobbyVisible = true;
    g.LobbyBrowsing = false;
    g.LobbyCreateShown = g.LobbyCountdownShown = g.LobbyChatShown = false;
    g.LobbyStartShown = g.LobbyCancelShown = false;
    g.LobbyExitShown = true;
    g.OnlineTurnirTag = QStringLiteral("Кубок заводи");
    g.OnlineTournamentJoined = true;
    g.OnlineTournamentOwner = false;
    g.OnlineTournamentPaid = 2500;
    g.LobbyTeam1 = {sw::tour::longPlayerName()};
    OnlineTurnir& w = OnlineTurnir::instance();
    w.refresh();
    return &w;
}

// The lobby open at the list, nothing joined.
QWidget* lobbyBrowsing() {
    QWidget* w = lobbyMember();
    auto& g = sw::onlineTourState();
    g.LobbyBrowsing = true;
    g.OnlineTurnirTag = QStringLiteral("true");
    g.OnlineTournamentJoined = false;
    g.OnlineTournamentPaid = 0;
    g.LobbyTeam1.clear();
    OnlineTurnir::instance().refresh();
    return w;
}

QWidget* withUnofficialTicket(const char16_t* stop) {
    QWidget* w = openStop(QString::fromUtf16(stop));
    sw::regionState().HasUnofficialTicket = true;
    RegionForm::instance().SyncVoucherPanel();
    return w;
}

// A chat line opened with "q" and a few words typed into it.
QWidget* chatting(QWidget* w) {
    typeKeys(w, QStringLiteral("q"));
    typeKeys(w, QStringLiteral("privet"));
    return w;
}

// Escape where a close control is shown but must not be reached: in a chat line, over a paid
// thing; and where it closes a panel or leaves a lobby that gives up nothing. Each with Shift
// too, as the keyboard sends it.
TEST_F(EscapeTest, EscapeInAChatLineOrOverSomethingPaidForCostsNothing) {
    const struct {
        const char* where;
        std::function<QWidget*()> open;
        // The close control shown there.
        const char16_t* shown;
        // Escape does what this control does; nothing when empty.
        std::optional<Close> asControl;
        // The chat line keeps the keyboard and its text.
        bool typing;
    } rows[] = {
        {"the bar's chat line", [] { return chatting(openStop(QStringLiteral("Бар"))); }, u"Закрыть", {}, true},
        // Left with the line open: the line, out of sight, gave the keyboard back.
        {"the bar's chat line, the bar left with it open and entered again",
         [] {
             QWidget* bar = chatting(openStop(QStringLiteral("Бар")));
             QWidget* close = controlOf(bar, captioned(u"Закрыть"));
             QTest::mouseClick(close, Qt::LeftButton, Qt::NoModifier, close->rect().center());
             sw::tour::settle();
             return chatting(openStop(QStringLiteral("Бар")));
         },
         u"Закрыть", {}, true},
        {"the fishing chat line", [] { return chatting(openStop(QStringLiteral("Рыбалка"))); }, nullptr, {}, true},
        {"the lobby's chat line, nothing joined", [] { return chatting(lobbyBrowsing()); }, u"Выход", {}, true},
        // The new-tournament panel closed: its name box, out of sight, gave the keyboard back.
        {"the lobby's chat line, the new-tournament panel closed before",
         [] {
             QWidget* lobby = bringUp(openStop(QStringLiteral("Онлайн-турнир: новый")));
             QWidget* cancel = controlOf(lobby, captioned(u"Отмена"));
             QTest::mouseClick(cancel, Qt::LeftButton, Qt::NoModifier, cancel->rect().center());
             sw::tour::settle();
             return chatting(lobbyBrowsing());
         },
         u"Выход", {}, true},
        {"the lobby's chat line, a tournament joined", [] { return chatting(lobbyMember()); }, u"Выход", {}, true},
        {"the lobby, a tournament joined", lobbyMember, u"Выход", {}, false},
        {"the lobby, nothing joined", lobbyBrowsing, u"Выход", captioned(u"Выход"), false},
        {"the region window with an unofficial ticket", [] { return withUnofficialTicket(u"Регион"); }, u"На базу",
         {}, false},
        {"the voucher panel with an unofficial ticket", [] { return withUnofficialTicket(u"Путёвка"); }, u"На базу",
         captioned(u"Cancel"), false},
    };
    const std::vector<sw::test::ModifierKey> plain, shift{{Qt::Key_Shift, Qt::ShiftModifier}};
    for (const auto& row : rows) {
        for (const auto* held : {&plain, &shift}) {
            SCOPED_TRACE(std::string(row.where) + (held->empty() ? "" : ", with Shift"));
            QWidget* w = bringUp(row.open());
            ASSERT_NE(w, nullptr);
            if (row.shown) {
                ASSERT_NE(controlOf(w, captioned(row.shown)), nullptr) << "the close control is not shown";
            }
            if (row.typing) {
                ASSERT_EQ(keyboardState().toStdString(), "a line has the keyboard: \"privet\"");
            }
            const QString before = stateAfter(), owned = possessions(), typingBefore = keyboardState();
            pressEscape(w, *held);
            const QString byEscape = stateAfter();
            if (!row.asControl) {
                EXPECT_EQ(before.toStdString(), byEscape.toStdString()) << "Escape cost the player something";
                EXPECT_EQ(typingBefore.toStdString(), keyboardState().toStdString());
            } else {
                EXPECT_NE(before.toStdString(), byEscape.toStdString()) << "Escape did nothing";
                sw::tour::hideAll();
                w = bringUp(row.open());
                EXPECT_EQ(owned.toStdString(), possessions().toStdString()) << "Escape cost the player something";
                QWidget* control = controlOf(w, *row.asControl);
                ASSERT_NE(control, nullptr);
                QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, control->rect().center());
                sw::tour::settle();
                EXPECT_EQ(byEscape.toStdString(), stateAfter().toStdString()) << "Escape did not do what the control does";
            }
            // What the rows set up goes again; the chat lines close while their windows are up, so
            // that the keyboard leaves them as when a player closes them.
            auto& tour = sw::onlineTourState();
            tour.LobbyChatShown = tour.OnlineTournamentJoined = false;
            tour.OnlineTournamentPaid = 0;
            tour.OnlineTurnirTag = QStringLiteral("false");
            sw::regionState().HasUnofficialTicket = false;
            sw::baseLifeState().BarChatOpen = false;
            sw::sceneControlState().ChatLineOpen = false;
            OnlineTurnir::instance().refresh();
            Bar::instance().refresh();
            Scene::instance().refresh();
            tour.LobbyVisible = false;
            OnlineTurnir::instance().refresh();
            sw::tour::hideAll();
        }
    }
}

}  // namespace

// The hunger reminder never takes a key: with it beside the window in use or over it, Escape
// from the keyboard does what it does in that window, and the reminder stays.
#include <QScopeGuard>

#include "profiles/screens/DialBox.h"
#include "startup/screens/QtUiPort.h"
#include "state/ConfigState.h"
#include "world/GameClock.h"

namespace {

class EscapeWithTheReminder : public sw::test::TourTest {};

TEST_F(EscapeWithTheReminder, EscapeIsForTheWindowInUse) {
    auto previous = sw::setUiPort(std::make_unique<sw::QtUiPort>());
    const auto restore = qScopeGuard([&] {
        DialBox::instance().hide();
        sw::setUiPort(std::move(previous));
    });
    sw::playerState().Satiety = 4;
    DialBox& box = DialBox::instance();
    for (const sw::tour::Stop& stop : sw::tour::stops()) {
        if (stop.name != u"Садок" && stop.name != u"База" && stop.name != u"Рюкзак: bles") continue;
        SCOPED_TRACE(stop.name.toStdString());
        QWidget* w = stop.open();
        ASSERT_NE(w, nullptr);
        sw::clockEffects().dialog(sw::Text(75), sw::Text(357));  // the clock's hunger step
        sw::tour::settle();
        ASSERT_TRUE(box.showsReminder());
        ASSERT_TRUE(w->isVisible()) << "the window in use stepped aside for the reminder";
        ASSERT_NE(QApplication::activeWindow(), &box) << "the reminder took the keyboard";
        sw::test::Keyboard board;  // to the window that has the keyboard, as the player's keys go
        board.stroke(sw::test::Keyboard::key(Qt::Key_Escape));
        sw::tour::settle();
        EXPECT_FALSE(w->isVisible()) << "Escape did not close the window in use";
        EXPECT_TRUE(box.showsReminder()) << "Escape went to the reminder";
        box.hide();
        sw::tour::hideAll();
    }
}

}  // namespace

// A notice shown over the fishing screen stands beside it and leaves it the keyboard. Escape
// typed on the fishing screen, which has no use for it, closes the notice; typed in a window
// opened over the water it is that window's: the window closes as its close control closes it,
// and the notice stays.
namespace {

class EscapeWithANotice : public sw::test::TourTest {
protected:
    void SetUp() override {
        sw::test::TourTest::SetUp();
        previous_ = sw::setUiPort(std::make_unique<sw::QtUiPort>());
    }
    void TearDown() override {
        DialBox::instance().hide();
        sw::setUiPort(std::move(previous_));
        sw::test::TourTest::TearDown();
    }
    // The fishing screen with a notice standing beside it, and the stop `name` brought up over
    // the water.
    struct OverTheWater {
        QWidget* scene = nullptr;
        QWidget* window = nullptr;
    };
    static OverTheWater noticeBesideTheWaterAnd(const QString& name) {
        OverTheWater o;
        o.scene = bringUp(openStop(QStringLiteral("Рыбалка")));
        if (!o.scene) return o;
        sw::ui().showDialog(sw::Text(75), sw::Text(80), false);
        sw::tour::settle();
        if (!DialBox::instance().standsAside()) {
            ADD_FAILURE() << "the notice took the fishing screen's keyboard";
            return o;
        }
        o.window = bringUp(openStop(name));
        return o;
    }

private:
    std::unique_ptr<sw::UiPort> previous_;
};

TEST_F(EscapeWithANotice, EscapeGoesToTheWindowItIsTypedIn) {
    DialBox& box = DialBox::instance();
    const char16_t* const overTheWater[] = {u"Садок", u"Рюкзак: bles", u"Эхолот", u"Блокнот"};
    for (const char16_t* stop : overTheWater) {
        const QString name = QString::fromUtf16(stop);
        SCOPED_TRACE(name.toStdString());
        const auto [scene, w] = noticeBesideTheWaterAnd(name);
        ASSERT_NE(scene, nullptr);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(scene->isVisible());
        pressEscape(w);
        EXPECT_FALSE(w->isVisible()) << "Escape did not reach the window it was typed in";
        EXPECT_TRUE(box.isVisible()) << "Escape typed in another window closed the notice";

        pressEscape(scene);
        EXPECT_FALSE(box.isVisible()) << "Escape on the fishing screen left the notice";
        EXPECT_TRUE(scene->isVisible());
        sw::tour::hideAll();
    }
}

// The notice is the Escape of the one window it stands beside. A window opened over the water
// that has no Escape of its own (the fish inspector come to the bank) does nothing with it,
// and the notice stays for the player to read.
TEST_F(EscapeWithANotice, OnlyTheWindowBesideTheNoticeClosesItWithEscape) {
    DialBox& box = DialBox::instance();
    const struct {
        const char16_t* typedIn;  // a stop of the tour, brought up over the fishing screen
        bool windowCloses;
        bool noticeCloses;
    } rows[] = {
        {u"Рыбалка", false, true},       // the window beside the notice, no use for Escape
        {u"Садок", true, false},         // a close of its own for Escape
        {u"Рыбинспектор", false, false}, // no Escape of its own
    };
    for (const auto& row : rows) {
        const QString name = QString::fromUtf16(row.typedIn);
        SCOPED_TRACE(name.toStdString());
        const auto [scene, w] = noticeBesideTheWaterAnd(name);
        ASSERT_NE(scene, nullptr);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(scene->isVisible());
        pressEscape(w);
        EXPECT_EQ(w->isVisible(), !row.windowCloses);
        EXPECT_EQ(box.isVisible(), !row.noticeCloses);
        EXPECT_TRUE(scene->isVisible()) << "Escape took the player off the water";
        box.hide();
        sw::tour::hideAll();
    }
}

}  // namespace
