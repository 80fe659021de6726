// Refused gifts beyond what goes back at once go back in their turn on the connection form's
// timer, which stands from before the player goes online: with the real form and the real
// server, a flood comes back whole.
#include <QTest>

#include "online/OnlineClient.h"
#include "online/OnlinePlayer.h"
#include "online/Transfers.h"
#include "online/screens/FrmTCP.h"
#include "state/PlayerState.h"
#include "support/MainRoadFixture.h"
#include "support/ServerFixture.h"

namespace {

using namespace Qt::StringLiterals;

class GiftReturnsScreenTest : public mainroad::MainRoadTest {
protected:
    GiftReturnsScreenTest() { online_test::setUpPlayer(); }
    ~GiftReturnsScreenTest() override { Online::ResetConnection(); }
};

TEST_F(GiftReturnsScreenTest, AFloodOfRefusedGiftsComesBackWholeOnTheConnectionFormsTimer) {
    FrmTCP& form = FrmTCP::instance();  // as the main menu makes it, before the player goes online
    sw::test::LocalServer server;
    ASSERT_TRUE(sw::test::connectTheGame(server));
    sw::test::RawClient petr(server.port());
    ASSERT_TRUE(petr.identify(u"Пётр"_s));
    const double money = sw::playerState().Money;
    // Five more than go back at once; the exchange is off, as at every start.
    const int gifts = Transfers::kReturnsPerSecond + 5;
    for (int i = 0; i < gifts; ++i) ASSERT_TRUE(petr.send({u"money"_s, {u"Иван"_s, QString::number(i + 1)}}));
    QStringList back;
    while (back.size() < gifts) {
        const auto m = petr.waitFor(u"money"_s);
        if (!m) break;
        back << m->field(1);
    }
    QStringList sent;
    for (int i = 0; i < gifts; ++i) sent << QString::number(i + 1);
    EXPECT_EQ(back, sent);  // every one, in the order they came
    EXPECT_EQ(form.ReturnsTimer.interval(), 100);
    EXPECT_EQ(sw::playerState().Money, money);
}

}  // namespace
