// The records table, the statistics, the status screen and the info hub on screen.
#include "CatchUiFixture.h"

#include <QDir>
#include <QImage>
#include <QPlainTextEdit>
#include <QScrollBar>

#include "catch/Progress.h"
#include "records/ClassFish.h"
#include "state/CatchState.h"
#include "state/FishState.h"
#include "state/KeepnetState.h"
#include "state/PlayerState.h"
#include "state/TournamentState.h"
#include "state/TravelState.h"

namespace catchui {
namespace {

class InfoScreens : public CatchUiTest {
protected:
    void SetUp() override {
        CatchUiTest::SetUp();
        auto& g = sw::fishState();
        g.FishSpecies.assign(3, ClassFish{});
        g.FishSpecies[1].FishName = QStringLiteral("Окунь");
        g.FishSpecies[2].FishName = QStringLiteral("Лещ");
        g.FishSpeciesCount = 2;
    }
};

// The table is read as name, weight and holder separated by colons. The line "broken" gives no
// row, so three lines give two rows. A weight of 0 shows in grams, and 1250 shows as "1,25" kg.
// Nothing is preselected after opening.
TEST_F(InfoScreens, TheRecordsWindowListsTheTableAndReadsItAnewEachTime) {
    folder.write(QStringLiteral("Data/TabRecords.cfg"),
                 {QStringLiteral("Окунь:0:none"), QStringLiteral("Лещ:1250:Петя"), QStringLiteral("broken")});
    TabRecord& w = TabRecord::instance();
    w.Open();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(rows(w.List1), (QStringList{QStringLiteral("Окунь :: 0\u00a0Г :: none"),
                                          QStringLiteral("Лещ :: ") +
                                              QStringLiteral("1,25") +
                                              QStringLiteral("\u00a0кг :: Петя")}));
    EXPECT_EQ(w.List1->currentRow(), -1);

    // Landing a 400 g perch writes it into the table over the 0 g entry. FormActivate then reads
    // the file again without reopening the window, so the first row shows the new weight and the
    // player's name.
    ASSERT_TRUE(land(QStringLiteral("Окунь"), QStringLiteral("okun"), 400));
    w.FormActivate();
    EXPECT_EQ(w.List1->item(0)->text(), QStringLiteral("Окунь :: 400\u00a0Г :: Вася"));
    // Label1 is the close control of this window.
    click(w.Label1);
    EXPECT_FALSE(w.isVisible());
}

// With no table file, opening must still work and simply show no rows.
TEST_F(InfoScreens, TheRecordsWindowWithoutATableIsEmpty) {
    // Takes away any table in the test folder, so that opening finds no file.
    QFile::remove(folder.abs(QStringLiteral("Data/TabRecords.cfg")));
    TabRecord::instance().Open();
    EXPECT_EQ(TabRecord::instance().List1->count(), 0);
}

// No fishlog is written here. List1 holds only its heading row, and List6 still lists each species
// of the fixture with a count of 0.
TEST_F(InfoScreens, TheStatisticsSurviveAMissingLog) {
    Statistica& w = Statistica::instance();
    w.Open();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(rows(w.List1), QStringList{QStringLiteral("T238")});
    EXPECT_EQ(rows(w.List7), QStringList{QStringLiteral("Лок")});
    EXPECT_EQ(rows(w.List6), (QStringList{QStringLiteral("Окунь t244: 0\u00a0t42"), QStringLiteral("Лещ t244: 0\u00a0t42")}));
    EXPECT_EQ(w.Label2->text(), QStringLiteral("T8"));
}

TEST_F(InfoScreens, ALongLogStillShowsWholeDatesBesideTheScrollBar) {
    QStringList lines;
    // Forty rows are more than List4 can show at once, so its vertical scroll bar must appear.
    for (int i = 0; i < 40; ++i) lines << QStringLiteral("Лещ:Река:28.12.2026:%1:Червь:2").arg(500 + i);
    folder.write(QStringLiteral("Users/Вася/fishlog.txt"), lines);
    Statistica& w = Statistica::instance();
    w.Open();
    // Lets the layout settle, so that the scroll bar's visibility and the viewport width are final
    // before they are measured.
    QApplication::processEvents();
    ASSERT_TRUE(w.List4->verticalScrollBar()->isVisible());
    // The date column must keep a full date plus a 4 px margin even when the scroll bar takes its
    // width.
    EXPECT_GE(w.List4->viewport()->width(),
              w.List4->fontMetrics().horizontalAdvance(QStringLiteral("28.12.2026")) + 4);
    // Hides the window so that the next test does not find it still shown.
    w.hide();
}

TEST_F(InfoScreens, TheStatisticsTitleReadsOnceOnItsPicture) {
    // The picture leaves its heading strip to the screen's own title label: a heading painted
    // there as well reads twice.
    const QImage bg(QStringLiteral(SW_GAME_DIR) + QStringLiteral("/images/interface/stat.jpg"));
    ASSERT_FALSE(bg.isNull());
    // The heading strip starts 10 px from the left and right edges, 6 px from the top, and is 24
    // px high. On a picture 400 px wide that is 380 by 24, which is 9120 pixels.
    const QRect strip(10, 6, bg.width() - 20, 24);
    // The screen's own title label must sit in that strip, so the strip is where the heading is
    // read.
    EXPECT_TRUE(strip.contains(Statistica::instance().Label2->geometry().center()));
    int bright = 0;
    // Both loops include bottom() and right(), because QRect counts those as inside. A pixel with
    // a gray value above 170 counts as bright.
    for (int y = strip.top(); y <= strip.bottom(); ++y)
        for (int x = strip.left(); x <= strip.right(); ++x)
            if (qGray(bg.pixel(x, y)) > 170) ++bright;
    EXPECT_LT(bright, 20) << "text painted into the heading strip";
}

TEST_F(InfoScreens, TheStatisticsListTheLogAndKeepTheColumnsOnOneLine) {
    // The line "short:line" has too few fields and gives no row. Each other line is fish, place,
    // date, weight, bait and count.
    folder.write(QStringLiteral("Users/Вася/fishlog.txt"),
                 {QStringLiteral("окунь:Пруд:03.02.2026:999:Червь:3"), QStringLiteral("Лещ:Река:04.02.2026:1500:Мотыль:1"),
                  QStringLiteral("short:line"), QStringLiteral("Сом:Река:05.02.2026:9000:Живец:2")});
    Statistica& w = Statistica::instance();
    w.Open();
    // Row 0 of each column is its heading, so the first log line lands on row 1.
    EXPECT_EQ(rows(w.List1), (QStringList{QStringLiteral("T238"), QStringLiteral("окунь"), QStringLiteral("Лещ"),
                                          QStringLiteral("Сом")}));
    EXPECT_EQ(w.List2->item(1)->text(), QStringLiteral("999\u00a0гр"));
    EXPECT_EQ(w.List5->item(2)->text(), QStringLiteral("Река"));
    EXPECT_EQ(w.List7->item(3)->text(), QStringLiteral("2"));
    EXPECT_EQ(w.List4->item(1)->text(), QStringLiteral("03.02.2026"));
    // The lowercase "окунь" still counts for Окунь, so species are matched without regard to case.
    // Сом is not among the fixture's species and is not counted.
    EXPECT_EQ(rows(w.List6), (QStringList{QStringLiteral("Окунь t244: 1\u00a0t42"), QStringLiteral("Лещ t244: 1\u00a0t42")}));

    // A click on row 3 of the bait column marks row 3 in every column.
    clickRow(w.List3, 3);
    for (QListWidget* l : {w.List1, w.List2, w.List3, w.List4, w.List5, w.List7})
        EXPECT_EQ(l->currentRow(), 3) << l->objectName().toStdString();
    // A click in the name column syncs the other five columns the same way a click in the bait
    // column does.
    clickRow(w.List1, 1);
    for (QListWidget* l : {w.List2, w.List3, w.List4, w.List5, w.List7}) EXPECT_EQ(l->currentRow(), 1);

    click(w.Label1);
    EXPECT_FALSE(w.isVisible());
}

// The state is set directly and then read back through the labels. Each label pairs a text key
// with its value; the discounts carry a percent sign.
TEST_F(InfoScreens, TheStatusScreenShowsTheStandingAndTheClub) {
    auto& player = sw::playerState();
    auto& keepnet = sw::keepnetState();
    auto& tournament = sw::tournamentState();
    auto& travel = sw::travelState();
    auto& catchState = sw::catchState();
    GameFunc::SetExperience(1234);
    player.Level = 10;
    keepnet.TotalFishCaught = 17;
    tournament.TournamentWins = 2;
    tournament.TournamentHistory = QStringLiteral("1 место");
    travel.ClubKey = QStringLiteral("fisher");
    travel.ClubShopDiscount = 5;
    travel.ClubTripDiscount = 10;
    MyStatus& w = MyStatus::instance();
    w.Open();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.Label1->text(), QStringLiteral("T393: ") + catchState.RankTitle);
    // Opening the screen sets the star count in the catch state as well as the rank title shown in
    // Label1.
    EXPECT_EQ(catchState.StatusStarCount, QStringLiteral("2"));
    EXPECT_EQ(w.Label2->text(), QStringLiteral("T394: 10"));
    EXPECT_EQ(w.Label3->text(), QStringLiteral("T395: 1234"));
    EXPECT_EQ(w.Label5->text(), QStringLiteral("T396: 17"));
    EXPECT_EQ(w.Label10->text(), QStringLiteral("T423: 2"));
    EXPECT_EQ(w.Label6->toPlainText(), QStringLiteral("T399: 1 место"));
    EXPECT_EQ(w.Label7->text(), QStringLiteral("T420: 5%"));
    EXPECT_EQ(w.Label8->text(), QStringLiteral("T421: 10%"));
    EXPECT_EQ(w.Label9->text(), QStringLiteral("T422"));
    EXPECT_TRUE(w.Image2->isVisible());
    EXPECT_FALSE(w.NoClub->isVisible());

    // Leaving the club: the next showing has no club lines and no badge, not even the empty
    // picture (a blank patch in the frame); the frame says there is no club.
    QDir().mkpath(folder.abs(QStringLiteral("images/pic")));
    // Writes a white 150 by 150 picture into the test folder's images/pic. With a picture on hand,
    // the check is that the badge is hidden for having no club, not for lacking a file.
    QImage clear(150, 150, QImage::Format_RGB32);
    clear.fill(Qt::white);
    ASSERT_TRUE(clear.save(folder.abs(QStringLiteral("images/pic/clear.jpg"))));
    travel.ClubKey.clear();
    // FormActivate refills the open window from the current state, so the club change shows
    // without reopening it.
    w.FormActivate();
    EXPECT_TRUE(w.Label7->text().isEmpty());
    EXPECT_FALSE(w.Image2->isVisible());
    EXPECT_TRUE(w.NoClub->isVisible());
    EXPECT_EQ(w.NoClub->text(), QStringLiteral("Вы не состоите в рыболовном клубе"));

    // In a club again: its badge, and the frame no longer says there is none.
    travel.ClubKey = QStringLiteral("kelvarro");
    w.FormActivate();
    EXPECT_TRUE(w.Image2->isVisible());
    EXPECT_FALSE(w.NoClub->isVisible());
    click(w.Label4);
    EXPECT_FALSE(w.isVisible());
}

// The hub is opened again before each click, so each click starts from a shown hub.
TEST_F(InfoScreens, TheHubLeadsToTheStatisticsAndTheStatusAndRefusesTheNewspaperOnline) {
    MyInfo& hub = MyInfo::instance();
    hub.Open();
    EXPECT_EQ(hub.Label1->text(), QStringLiteral("T6"));
    click(hub.Label3);
    EXPECT_TRUE(Statistica::instance().isVisible());
    hub.Open();
    click(hub.Label4);
    EXPECT_TRUE(MyStatus::instance().isVisible());

    hub.Open();
    // The newspaper is refused while online even though the player has one.
    sw::playerState().IsOnline = true;
    sw::playerState().HasNewspaper = true;
    click(hub.Label2);
    // The fixture records dialogs in ui->dialogs instead of showing them. Exactly one means the
    // refusal is the only message.
    ASSERT_EQ(ui->dialogs.size(), 1u);
    EXPECT_EQ(ui->dialogs[0].text, QStringLiteral("Не доступно во время сетевой игры"));
    click(hub.Label1);
    EXPECT_FALSE(hub.isVisible());
}

}  // namespace
}  // namespace catchui
