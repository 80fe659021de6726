// The base hub's header and its refusals and opening hours, and the main menu's save, exit
// and tournament poster.
#include "support/MainRoadFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>

#include "base/BazaLogic.h"
#include "base/MainMenuLogic.h"
#include "platform/GameEvents.h"
#include "platform/NumberText.h"
#include "state/CatchState.h"
#include "state/ClockState.h"
#include "state/ConfigState.h"
#include "state/HubState.h"
#include "state/KeepnetState.h"
#include "state/MapState.h"
#include "state/PlayerState.h"
#include "state/SaveState.h"
#include "state/TournamentState.h"
#include "world/BazaHeader.h"

namespace mainroad {
namespace {

using BaseLifeTest = MainRoadTest;

// The header takes the current map's name and the money, and sends exactly one hubHeaderChanged
// signal. Money is written with a decimal comma, so 1520.25 becomes 1520,25$.
TEST_F(BaseLifeTest, HeaderShowsBaseAndMoney) {
    auto& map = sw::mapState();
    auto& hub = sw::hubState();
    map.CurrentMap.MapName = QStringLiteral("Река Ока");
    sw::setMoney(1520.25);
    QSignalSpy changed(&sw::events(), &sw::GameEvents::hubHeaderChanged);
    GameFunc::ShowBazaHeader();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(hub.BazaHeader.BaseName, QStringLiteral("Река Ока"));
    EXPECT_EQ(hub.BazaHeader.MoneyLine, QStringLiteral("1520,25$"));
    // No computer anglers in this world: none of them at the base.
    EXPECT_EQ(hub.BazaHeader.Anglers, sw::Text(161) + QStringLiteral(": 0"));
}

// Opening is judged by the hour alone; the minute is fixed at 50 in every case. So 21:50 is still
// open, while 22:50 and 7:50 are closed. A closed shop shows exactly one dialog, T358 under T75,
// and an open shop shows none.
TEST_F(BaseLifeTest, GroceryOpensFromEightToTwentyOne) {
    struct Case { int hour; bool open; };
    const Case cases[] = {{7, false}, {8, true}, {12, true}, {21, true}, {22, false}, {23, false}, {0, false}};
    for (const auto& c : cases) {
        ui->dialogs.clear();
        sw::playerState().GameHour = c.hour;
        sw::playerState().GameMinute = 50;
        EXPECT_EQ(BazaLogic::GroceryOpen(), c.open) << c.hour;
        ASSERT_EQ(ui->dialogs.size(), c.open ? 0u : 1u) << c.hour;
        if (!c.open) {
            EXPECT_EQ(ui->dialogs[0].title, QStringLiteral("T75"));
            EXPECT_EQ(ui->dialogs[0].text, QStringLiteral("T358"));
        }
    }
}

// Registration opens only on Saturday, from 5:00 to 7:59, offline, at the tournament's base. The
// day name is compared with its case, so a lower-case day gives Nothing. The base name is compared
// with its case too, so the same name in another case counts as another base and shows dialog
// T261. The base is checked before the day and the hour: the other base on a Wednesday at noon
// still gives OtherBase.
TEST_F(BaseLifeTest, TournamentRegistrationOnSaturdayMorningAtItsBase) {
    using R = BazaLogic::Registration;
    struct Case { const char* name; const char* base; const char* day; int hour; bool online; R result; int dialogs; };
    const Case cases[] = {
        {"5:00", "Река Ока", "Суббота", 5, false, R::Open, 0},
        {"7:50", "Река Ока", "Суббота", 7, false, R::Open, 0},
        {"4:00", "Река Ока", "Суббота", 4, false, R::Nothing, 0},
        {"8:00", "Река Ока", "Суббота", 8, false, R::Nothing, 0},
        {"lower-case day", "Река Ока", "суббота", 6, false, R::Nothing, 0},
        {"other base", "Рыбхоз", "Среда", 12, false, R::OtherBase, 1},
        {"base in another case", "река ока", "Суббота", 6, false, R::OtherBase, 1},
        {"online", "Река Ока", "Суббота", 6, true, R::Nothing, 0},
    };
    for (const auto& c : cases) {
        auto& tournament = sw::tournamentState();
        auto& player = sw::playerState();
        ui->dialogs.clear();
        tournament.TournamentBase = QStringLiteral("Река Ока");
        player.BaseName = QString::fromUtf8(c.base);
        player.WeekDayName = QString::fromUtf8(c.day);
        player.GameHour = c.hour;
        player.IsOnline = c.online;
        EXPECT_EQ(BazaLogic::TournamentRegistration(), c.result) << c.name;
        ASSERT_EQ(static_cast<int>(ui->dialogs.size()), c.dialogs) << c.name;
        if (c.dialogs) {
            EXPECT_EQ(ui->dialogs[0].text, QStringLiteral("T261")) << c.name;
        }
    }
}

TEST_F(BaseLifeTest, RefusalsOfTheSaleToursAndLobby) {
    auto& catchState = sw::catchState();
    auto& keepnet = sw::keepnetState();
    auto& tournament = sw::tournamentState();
    auto& player = sw::playerState();
    EXPECT_FALSE(BazaLogic::PrepareSellAll());
    EXPECT_TRUE(catchState.SellAllBox.action.isEmpty());
    // Two fish in the count, with three slots in the vector, are enough for the sell-all box to be
    // prepared with its action and question.
    keepnet.UlovCount = 2;
    keepnet.UlovFish.resize(3);
    EXPECT_TRUE(BazaLogic::PrepareSellAll());
    EXPECT_EQ(catchState.SellAllBox.action, QStringLiteral("sellFish"));
    EXPECT_EQ(catchState.SellAllBox.textToShow, QStringLiteral("Вы уверены что хотите продать всю рыбу?"));

    // Tours are offered once any trip-offer base is set, and the lobby is allowed only online.
    EXPECT_FALSE(BazaLogic::ToursOffered());
    tournament.TripOfferBase = QStringLiteral("oka");
    EXPECT_TRUE(BazaLogic::ToursOffered());
    EXPECT_FALSE(BazaLogic::LobbyAllowed());
    player.IsOnline = true;
    EXPECT_TRUE(BazaLogic::LobbyAllowed());

    // Each of the three refusals above (sell-all, tours and lobby) adds one dialog. They are
    // collected in order here: T104, T367, T429.
    QStringList texts;
    for (const auto& d : ui->dialogs) texts << d.text;
    EXPECT_EQ(texts, (QStringList{QStringLiteral("T104"), QStringLiteral("T367"), QStringLiteral("T429")}));
}

// Unlike registration, the poster matches the player's base to the tournament's base in any letter
// case, and it also needs TournamentAnnounced. The poster line is text 258, a colon and the
// tournament's name. A different base hides the poster again.
TEST_F(BaseLifeTest, PosterFollowsTheAnnouncedTournamentInAnyCase) {
    auto& player = sw::playerState();
    auto& tournament = sw::tournamentState();
    auto& clock = sw::clockState();
    player.BaseName = QStringLiteral("Река Ока");
    tournament.TournamentBase = QStringLiteral("РЕКА ОКА");
    tournament.TournamentName = QStringLiteral("Кубок Оки");
    QString line;
    EXPECT_FALSE(MainMenuLogic::PosterShown(&line));
    clock.TournamentAnnounced = true;
    EXPECT_TRUE(MainMenuLogic::PosterShown(&line));
    EXPECT_EQ(line, QStringLiteral("T258: Кубок Оки"));
    tournament.TournamentBase = QStringLiteral("Рыбхоз");
    EXPECT_FALSE(MainMenuLogic::PosterShown(&line));

    // With no map folder set, the player cannot go to the base.
    player.MapFolder.clear();
    EXPECT_FALSE(MainMenuLogic::CanGoToBase());
}

// MoneyText drops a zero fraction, writes a decimal comma, keeps the minus sign and never groups
// digits.
TEST_F(BaseLifeTest, MoneyIsWrittenAsAPlainNumber) {
    EXPECT_EQ(sw::MoneyText(150), QStringLiteral("150"));
    EXPECT_EQ(sw::MoneyText(1234567), QStringLiteral("1234567"));
    EXPECT_EQ(sw::MoneyText(-20), QStringLiteral("-20"));
    EXPECT_EQ(sw::MoneyText(99.5), QStringLiteral("99,5"));
    sw::setMoney(75);
    EXPECT_EQ(MainMenuLogic::MoneyLabel(), QStringLiteral("75$"));
}

class SaveExitTest : public MainRoadTest {
protected:
    // Every save test gets a profile named Рыбак and its folder under Users in the fixture's
    // folder, so var.sav has somewhere to be written.
    SaveExitTest() {
        auto& g = sw::playerState();
        g.ProfileName = QStringLiteral("Рыбак");
        g.PlayerName = g.ProfileName;
        QDir().mkpath(folder.abs(QStringLiteral("Users/Рыбак")));
    }
};

// The success dialog, T294 under T279, comes only once var.sav exists. With SaveBlocked set, Save
// returns false and T294 never appears, although other dialogs may.
TEST_F(SaveExitTest, SaveTellsSuccessOnlyAfterTheFilesAreWritten) {
    ASSERT_TRUE(MainMenuLogic::Save());
    EXPECT_TRUE(QFileInfo::exists(folder.abs(QStringLiteral("Users/Рыбак/var.sav"))));
    ASSERT_FALSE(ui->dialogs.empty());
    EXPECT_EQ(ui->dialogs.back().title, QStringLiteral("T279"));
    EXPECT_EQ(ui->dialogs.back().text, QStringLiteral("T294"));

    ui->dialogs.clear();
    sw::saveState().SaveBlocked = true;
    EXPECT_FALSE(MainMenuLogic::Save());
    for (const auto& d : ui->dialogs) EXPECT_NE(d.text, QStringLiteral("T294"));
}

// A working exit saves, ends the program once with code 0, and asks no question.
TEST_F(SaveExitTest, ExitSavesAndEnds) {
    EXPECT_TRUE(MainMenuLogic::Exit());
    EXPECT_TRUE(QFileInfo::exists(folder.abs(QStringLiteral("Users/Рыбак/var.sav"))));
    EXPECT_EQ(ends, std::vector<int>{0});
    EXPECT_TRUE(ui->boxes.empty());
}

// After a failed save, the exit first asks Yes/No. No returns false and the program is not ended.
// Yes ends it with code 0, even though the save is still blocked.
TEST_F(SaveExitTest, ExitAfterAFailedSaveAsksFirst) {
    sw::saveState().SaveBlocked = true;
    ui->answers = {sw::MsgAnswer::No};
    EXPECT_FALSE(MainMenuLogic::Exit());
    EXPECT_TRUE(ends.empty());
    ASSERT_EQ(ui->boxes.size(), 1u);
    EXPECT_EQ(ui->boxes[0].buttons, sw::MsgButtons::YesNo);

    ui->answers = {sw::MsgAnswer::Yes};
    EXPECT_TRUE(MainMenuLogic::Exit());
    EXPECT_EQ(ends, std::vector<int>{0});
}

}  // namespace
}  // namespace mainroad
