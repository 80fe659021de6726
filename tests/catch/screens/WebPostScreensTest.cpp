// The posts a player sends by a click: without a result site they say so instead of failing
// silently; the live-feed switch shows and sets its state.
#include "CatchUiFixture.h"

#include "catch/PostAnswer.h"
#include "catch/WebPosts.h"
#include "state/CatchState.h"
#include "state/PlayerState.h"

namespace catchui {
namespace {

TEST_F(CatchUiTest, OnlyAPostThatCouldNotLeaveIsReported) {
    const struct {
        sw::WebPostResult result;
        bool told;
    } cases[] = {{sw::WebPostResult::Sent, false},
                 {sw::WebPostResult::NoAddress, true},
                 {sw::WebPostResult::Unavailable, true},
                 {sw::WebPostResult::Refused, false}};
    for (const auto& c : cases) {
        ui->dialogs.clear();
        EXPECT_EQ(GameFunc::TellWebPostResult(c.result), c.told);
        ASSERT_EQ(ui->dialogs.size(), c.told ? 1u : 0u);
        if (c.told) {
            EXPECT_EQ(ui->dialogs[0].title, QStringLiteral("T75"));
            EXPECT_EQ(ui->dialogs[0].text, GameFunc::WebPostAnswer(c.result));
        }
    }
}

TEST_F(CatchUiTest, ARecordPostWithoutAnAddressShowsTheNoAddressAnswer) {
    sw::catchState().RecordPostBait = QStringLiteral("red worm");
    Otpravka& w = Otpravka::instance();
    w.Open();
    EXPECT_TRUE(w.Label3->text().contains(QStringLiteral("не задан")));
    click(w.Label1);
    EXPECT_FALSE(w.isVisible());
    ASSERT_EQ(ui->dialogs.size(), 1u);
    EXPECT_EQ(ui->dialogs[0].text, GameFunc::WebPostAnswer(sw::WebPostResult::NoAddress));
    EXPECT_EQ(sw::catchState().RecordPostBait, QStringLiteral("red_worm"));
}

TEST_F(CatchUiTest, CancelClosesTheSendFormWithoutPosting) {
    Otpravka& w = Otpravka::instance();
    w.Open();
    click(w.Label2);
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(ui->dialogs.empty());
}

TEST_F(CatchUiTest, AStatusPostWithoutAnAddressShowsTheNoAddressAnswer) {
    MyStatus& w = MyStatus::instance();
    w.Open();
    click(w.Label11);
    EXPECT_FALSE(w.isVisible());
    ASSERT_EQ(ui->dialogs.size(), 1u);
    EXPECT_EQ(ui->dialogs[0].text, GameFunc::WebPostAnswer(sw::WebPostResult::NoAddress));
}

TEST_F(CatchUiTest, TheSwitchMarksTheCurrentStateAndSetsTheFeed) {
    auto& g = sw::playerState();
    TransOnOf& w = TransOnOf::instance();
    w.Open();
    EXPECT_TRUE(w.Label2->styleSheet().contains(QStringLiteral("red")));
    EXPECT_FALSE(w.Label3->styleSheet().contains(QStringLiteral("red")));

    click(w.Label3);
    EXPECT_TRUE(g.WebFeedOn);
    EXPECT_FALSE(w.isVisible());
    // Switched on without a result site: the player learns that nobody can watch.
    ASSERT_EQ(ui->dialogs.size(), 1u);
    EXPECT_EQ(ui->dialogs[0].text, GameFunc::WebPostAnswer(sw::WebPostResult::NoAddress));

    w.Open();
    EXPECT_TRUE(w.Label3->styleSheet().contains(QStringLiteral("red")));
    click(w.Label2);
    EXPECT_FALSE(g.WebFeedOn);
    EXPECT_EQ(ui->dialogs.size(), 1u);
}

TEST_F(CatchUiTest, WithAnAddressTheSendFormNamesTheSite) {
    sw::catchState().ResultSiteAddress = QStringLiteral("http://127.0.0.1:9");
    sw::setWebPostTimeout(200);
    Otpravka& w = Otpravka::instance();
    w.Open();
    EXPECT_TRUE(w.Label3->text().contains(QStringLiteral("http://127.0.0.1:9")));
    click(w.Label1);
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(ui->dialogs.empty());  // the site's answer is never waited for
    sw::setWebPostTimeout(sw::kWebPostTimeoutMs);
}

TEST_F(CatchUiTest, TheBoxesOnTheMessagePictureCarryATitleInItsStrip) {
    // msgbox.jpg has a light strip at the top for a title (28,12 293x22 px): left empty it looks
    // like a box whose heading went missing.
    const QRect strip(28, 12, 293, 22);
    for (const QLabel* title : {Otpravka::instance().Caption, frmSellAllFish::instance().Caption}) {
        ASSERT_NE(title, nullptr);
        EXPECT_FALSE(title->text().isEmpty());
        EXPECT_TRUE(strip.contains(title->geometry())) << title->text().toStdString();
    }
}

}  // namespace
}  // namespace catchui
