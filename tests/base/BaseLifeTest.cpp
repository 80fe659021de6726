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
#include "world/BazaHeader.h"

namespace mainroad {
namespace {

using BaseLifeTest = MainRoadTest;

TEST_F(BaseLifeTest, HeaderShowsBaseAndMoney) {
    auto& g = sw::gs();
    g.CurrentMap.MapName = QStringLiteral("Река Ока");
    g.Money = 1520.25;
    QSignalSpy changed(&sw::events(), &sw::GameEvents::hubHeaderChanged);
    GameFunc::ShowBazaHeader();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(g.BazaHeader.BaseName, QStringLiteral("Река Ока"));
    EXPECT_EQ(g.BazaHeader.Money, QStringLiteral("1520,25$"));
    // No computer anglers in this world: none of them at the base.
    EXPECT_EQ(g.BazaHeader.Anglers, sw::Text(161) + QStringLiteral(": 0"));
}

TEST_F(BaseLifeTest, GroceryOpensFromEightToTwentyOne) {
    struct Case { int hour; bool open; };
    const Case cases[] = {{7, false}, {8, true}, {12, true}, {21, true}, {22, false}, {23, false}, {0, false}};
    for (const auto& c : cases) {
        ui->dialogs.clear();
        sw::gs().GameHour = c.hour;
        sw::gs().GameMinute = 50;
        EXPECT_EQ(BazaLogic::GroceryOpen(), c.open) << c.hour;
        ASSERT_EQ(ui->dialogs.size(), c.open ? 0u : 1u) << c.hour;
        if (!c.open) {
            EXPECT_EQ(ui->dialogs[0].title, QStringLiteral("T75"));
            EXPECT_EQ(ui->dialogs[0].text, QStringLiteral("T358"));
        }
    }
}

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
        auto& g = sw::gs();
        ui->dialogs.clear();
        g.TournamentBase = QStringLiteral("Река Ока");
        g.BaseName = QString::fromUtf8(c.base);
        g.WeekDayName = QString::fromUtf8(c.day);
        g.GameHour = c.hour;
        g.IsOnline = c.online;
        EXPECT_EQ(BazaLogic::TournamentRegistration(), c.result) << c.name;
        ASSERT_EQ(static_cast<int>(ui->dialogs.size()), c.dialogs) << c.name;
        if (c.dialogs) {
            EXPECT_EQ(ui->dialogs[0].text, QStringLiteral("T261")) << c.name;
        }
    }
}

TEST_F(BaseLifeTest, RefusalsOfTheSaleToursAndLobby) {
    auto& g = sw::gs();
    EXPECT_FALSE(BazaLogic::PrepareSellAll());
    EXPECT_TRUE(g.SellAllBox.action.isEmpty());
    g.UlovCount = 2;
    g.UlovFish.resize(3);
    EXPECT_TRUE(BazaLogic::PrepareSellAll());
    EXPECT_EQ(g.SellAllBox.action, QStringLiteral("sellFish"));
    EXPECT_EQ(g.SellAllBox.textToShow, QStringLiteral("Вы уверены что хотите продать всю рыбу?"));

    EXPECT_FALSE(BazaLogic::ToursOffered());
    g.TripOfferBase = QStringLiteral("oka");
    EXPECT_TRUE(BazaLogic::ToursOffered());
    EXPECT_FALSE(BazaLogic::LobbyAllowed());
    g.IsOnline = true;
    EXPECT_TRUE(BazaLogic::LobbyAllowed());

    QStringList texts;
    for (const auto& d : ui->dialogs) texts << d.text;
    EXPECT_EQ(texts, (QStringList{QStringLiteral("T104"), QStringLiteral("T367"), QStringLiteral("T429")}));
}

TEST_F(BaseLifeTest, PosterFollowsTheAnnouncedTournamentInAnyCase) {
    auto& g = sw::gs();
    g.BaseName = QStringLiteral("Река Ока");
    g.TournamentBase = QStringLiteral("РЕКА ОКА");
    g.TournamentName = QStringLiteral("Кубок Оки");
    QString line;
    EXPECT_FALSE(MainMenuLogic::PosterShown(&line));
    g.TournamentAnnounced = true;
    EXPECT_TRUE(MainMenuLogic::PosterShown(&line));
    EXPECT_EQ(line, QStringLiteral("T258: Кубок Оки"));
    g.TournamentBase = QStringLiteral("Рыбхоз");
    EXPECT_FALSE(MainMenuLogic::PosterShown(&line));

    g.MapFolder.clear();
    EXPECT_FALSE(MainMenuLogic::CanGoToBase());
}

TEST_F(BaseLifeTest, MoneyIsWrittenAsAPlainNumber) {
    EXPECT_EQ(sw::MoneyText(150), QStringLiteral("150"));
    EXPECT_EQ(sw::MoneyText(1234567), QStringLiteral("1234567"));
    EXPECT_EQ(sw::MoneyText(-20), QStringLiteral("-20"));
    EXPECT_EQ(sw::MoneyText(99.5), QStringLiteral("99,5"));
    sw::gs().Money = 75;
    EXPECT_EQ(MainMenuLogic::MoneyLabel(), QStringLiteral("75$"));
}

class SaveExitTest : public MainRoadTest {
protected:
    SaveExitTest() {
        auto& g = sw::gs();
        g.ProfileName = QStringLiteral("Рыбак");
        g.PlayerName = g.ProfileName;
        QDir().mkpath(folder.abs(QStringLiteral("Users/Рыбак")));
    }
};

TEST_F(SaveExitTest, SaveTellsSuccessOnlyAfterTheFilesAreWritten) {
    ASSERT_TRUE(MainMenuLogic::Save());
    EXPECT_TRUE(QFileInfo::exists(folder.abs(QStringLiteral("Users/Рыбак/var.sav"))));
    ASSERT_FALSE(ui->dialogs.empty());
    EXPECT_EQ(ui->dialogs.back().title, QStringLiteral("T279"));
    EXPECT_EQ(ui->dialogs.back().text, QStringLiteral("T294"));

    ui->dialogs.clear();
    sw::gs().SaveBlocked = true;
    EXPECT_FALSE(MainMenuLogic::Save());
    for (const auto& d : ui->dialogs) EXPECT_NE(d.text, QStringLiteral("T294"));
}

TEST_F(SaveExitTest, ExitSavesAndEnds) {
    EXPECT_TRUE(MainMenuLogic::Exit());
    EXPECT_TRUE(QFileInfo::exists(folder.abs(QStringLiteral("Users/Рыбак/var.sav"))));
    EXPECT_EQ(ends, std::vector<int>{0});
    EXPECT_TRUE(ui->boxes.empty());
}

TEST_F(SaveExitTest, ExitAfterAFailedSaveAsksFirst) {
    sw::gs().SaveBlocked = true;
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
