// Every way out of every place leaves it whole. The places: the water with a rod in, the bar
// (with a drunk player's fast clock), the bar with its menu open, the online lobby. The ways
// out: the place's own close, a journey by voucher, to the own house, on a tour or on the
// unofficial ticket, being sent home when the stay runs out, the week's tournament's start, an
// online tournament's start, a dropped connection and the program's end. Each row plays online
// against a server of the test's own, which keeps every line the game wrote, and ends in the
// same left state.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>
#include <ostream>
#include <string>
#include <utility>

#include "base/BarLogic.h"
#include "base/BarMenuLogic.h"
#include "base/MainMenuLogic.h"
#include "data/Security.h"
#include "fishing/SceneInput.h"
#include "online/OnlineClient.h"
#include "online/OnlineTour.h"
#include "online/Protocol.h"
#include "platform/Paths.h"
#include "profiles/Profiles.h"
#include "profiles/SaveLoadGame.h"
#include "records/ClassMap.h"
#include "records/ClassSpin.h"
#include "state/BaseLifeState.h"
#include "state/ClockState.h"
#include "state/MapState.h"
#include "state/OnlineState.h"
#include "state/OnlineTourState.h"
#include "state/PlayerState.h"
#include "state/RegionState.h"
#include "state/SceneModelState.h"
#include "state/TackleState.h"
#include "state/TournamentState.h"
#include "state/WorldState.h"
#include "support/FakeServer.h"
#include "support/MainRoadFixture.h"
#include "travel/Cars.h"
#include "travel/StayExpiry.h"
#include "travel/Trip.h"
#include "world/GameClock.h"
#include "world/Tournament.h"

namespace {

using namespace Qt::StringLiterals;

enum class Place { Water, Bar, BarMenu, Lobby };
enum class Way {
    OwnClose,
    Voucher,
    OwnHouse,
    Tour,
    UnofficialTicket,
    SentHome,
    TournamentStart,
    OnlineTournamentStart,
    ConnectionLost,
    ProgramEnd
};

const char* placeName(Place p) {
    switch (p) {
        case Place::Water: return "Water";
        case Place::Bar: return "Bar";
        case Place::BarMenu: return "BarMenu";
        case Place::Lobby: return "Lobby";
    }
    return "";
}

const char* wayName(Way w) {
    switch (w) {
        case Way::OwnClose: return "OwnClose";
        case Way::Voucher: return "Voucher";
        case Way::OwnHouse: return "OwnHouse";
        case Way::Tour: return "Tour";
        case Way::UnofficialTicket: return "UnofficialTicket";
        case Way::SentHome: return "SentHome";
        case Way::TournamentStart: return "TournamentStart";
        case Way::OnlineTournamentStart: return "OnlineTournamentStart";
        case Way::ConnectionLost: return "ConnectionLost";
        case Way::ProgramEnd: return "ProgramEnd";
    }
    return "";
}

void PrintTo(Place p, std::ostream* os) { *os << placeName(p); }
void PrintTo(Way w, std::ostream* os) { *os << wayName(w); }

bool isJourney(Way w) {
    return w == Way::Voucher || w == Way::OwnHouse || w == Way::Tour || w == Way::UnofficialTicket;
}

// The shipped world, mirrored once for every row: bases load as in the game, and the saves
// of the program's end land in the copy.
QTemporaryDir* world = nullptr;

class PlacesTest : public mainroad::MainRoadTest, public ::testing::WithParamInterface<std::tuple<Place, Way>> {
protected:
    static void SetUpTestSuite() {
        const QString game = QStringLiteral(SW_GAME_DIR);
        if (!QFileInfo::exists(game + u"/Data/Maps/veshenskaya/map.cfg"_s)) return;
        world = new QTemporaryDir;
        if (!sw::test::mirrorProgramFolder(game, world->path(), {u"Users"_s, u"stillwater"_s})) {
            delete world;
            world = nullptr;
        }
    }
    static void TearDownTestSuite() {
        delete world;
        world = nullptr;
    }

    void SetUp() override {
        if (!world) GTEST_SKIP() << "the program folder has not been built (target gamedata)";
        sw::setProgramFolder(world->path());
        auto& player = sw::playerState();
        auto& map = sw::mapState();
        auto& worldState = sw::worldState();
        player.PlayerName = u"Иван"_s;
        player.ProfileName = u"Иван"_s;
        player.Level = 10;
        player.ExperienceCheck = u"0"_s;
        player.WebFeedOn = false;
        sw::setMoney(100000);
        if (!QFileInfo::exists(world->path() + u"/Users/Иван"_s)) {
            ASSERT_TRUE(Profiles::CreateProfile(u"Иван"_s));
        }
        // Two regions: rostov (home, veshenskaya, glubokaya) and moskva (pahra).
        worldState.Regions = std::vector<sw::RegionEntry>(1);
        sw::RegionEntry rostov;
        rostov.SysName = u"rostov"_s;
        rostov.Name = u"Ростовская область"_s;
        rostov.Maps.push_back({u"Домашний пруд"_s, u"home"_s, 20, 4800, 3900, u"Пруд"_s, 5});
        rostov.Maps.push_back({u"Станица Вёшенская"_s, u"veshenskaya"_s, 1234, 2400, 1500, u"Дон"_s, 1640});
        rostov.Maps.push_back({u"Река Глубокая"_s, u"glubokaya"_s, 70, 6600, 2100, u"Ямы"_s, 400});
        rostov.MapCount = 3;
        sw::RegionEntry moskva;
        moskva.SysName = u"moskva"_s;
        moskva.Name = u"Московская область"_s;
        moskva.Maps.push_back({u"Река Пахра"_s, u"pahra"_s, 75, 3000, 3000, u"Пахра"_s, 100});
        moskva.MapCount = 1;
        worldState.Regions.push_back(rostov);
        worldState.Regions.push_back(moskva);
        worldState.RegionCount = 2;
        map.CurrentMap.LoadMap(u"veshenskaya"_s);
        map.LocationIndex = 2;
        base = player.BaseName;
        ASSERT_FALSE(base.isEmpty());
        GameClock::SetInterval(GameClock::kNormalInterval);
        sw::test::connectGame(server, u"root@connect complete@Игроков: 1#"_s);
    }
    void TearDown() override { Online::ResetConnection(); }

    // Everything the game wrote since the last mark; the mark (a question only the game asks,
    // answered by nobody here) tells that every line before it has arrived.
    QStringList sentSinceMark() {
        if (!Online::Send(u"servstat"_s, {u"me"_s})) {
            QTest::qWait(100);  // offline: nothing can come, and nothing may
            return std::exchange(server.lines, {});
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return server.lines.contains(u"servstat@me"_s); }, 5000));
        QStringList sent = std::exchange(server.lines, {});
        sent.removeAll(u"servstat@me"_s);
        return sent;
    }

    void enter(Place place) {
        auto& player = sw::playerState();
        auto& tackle = sw::tackleState();
        auto& scene = sw::sceneModel();
        switch (place) {
            case Place::Water: {
                // One rod on the water, a spare one on the shore.
                ClassSpin rod;
                rod.SpName = u"bambuk"_s;
                rod.SpInWater = true;
                ClassSpin spare;
                spare.SpName = u"bambuk"_s;
                tackle.Spins.resize(1);
                tackle.Spins.push_back(rod);
                tackle.Spins.push_back(spare);
                tackle.SpinCount = 2;
                tackle.CurSpin = 1;
                scene.SpeenPic[1].Tag = 1;
                scene.SpeenPic[1].Visible = true;
                player.AtLocation = true;
                ASSERT_TRUE(Online::Send(u"location"_s, {base, u"2"_s}));
                break;
            }
            case Place::Bar:
            case Place::BarMenu:
                BarLogic::Enter();
                if (place == Place::BarMenu) BarMenuLogic::Open();
                // A drunk player's clock, as the bar runs it offline.
                GameClock::SetInterval(3750);
                break;
            case Place::Lobby:
                ASSERT_TRUE(OnlineTour::OpenLobby());
                break;
        }
    }

    // The way out.
    void leave(Place place, Way way) {
        auto& region = sw::regionState();
        auto& tournament = sw::tournamentState();
        auto& onlineTour = sw::onlineTourState();
        switch (way) {
            case Way::OwnClose:
                if (place == Place::Water) {
                    ASSERT_TRUE(SceneLogic::LeaveLocation());
                }
                if (place == Place::Bar || place == Place::BarMenu) BarLogic::Leave();
                if (place == Place::Lobby) OnlineTour::Exit();
                break;
            case Way::UnofficialTicket:
                region.HasUnofficialTicket = true;
                [[fallthrough]];
            case Way::Voucher:
                region.TripRegionIndex = 1;
                region.TripMapIndex = 3;
                ASSERT_EQ(Trip::ChooseTransport(u"plane"_s), Trip::Choice::VoucherPanel);
                ASSERT_EQ(Trip::TakeVoucher(1), Trip::VoucherResult::Started);
                break;
            case Way::OwnHouse:
                region.TripRegionIndex = 1;
                region.TripMapIndex = 1;
                ASSERT_EQ(Trip::ChooseTransport(u"train"_s), Trip::Choice::OwnHouseJourney);
                break;
            case Way::Tour:
                tournament.TripOfferBase = u"Река Пахра"_s;
                tournament.TripOfferTransport = u"plane"_s;
                tournament.TripOfferPrice = 100;
                tournament.TripOfferDays = 3;
                ASSERT_TRUE(Tour::Buy());
                break;
            case Way::SentHome:
                StayExpiry::StayExpired();
                StayExpiry::CancelButtonClick();
                break;
            case Way::TournamentStart:
                // The week's tournament, also when the online lobby stands open over the hub.
                ASSERT_TRUE(Tournament::Register());
                ASSERT_TRUE(Tournament::Start());
                break;
            case Way::OnlineTournamentStart: {
                // A member of an online tournament about to start.
                onlineTour.OnlineTournamentJoined = true;
                onlineTour.OnlineTurnirTag = u"Кубок"_s;
                const auto start = sw::proto::parse(sw::proto::ToClient, "turstart@12").message;
                ASSERT_TRUE(start);
                OnlineTour::StartReceived(*start);
                EXPECT_TRUE(sw::clockState().InOnlineTournament);
                EXPECT_TRUE(onlineTour.OnlineTournamentJoined);
                break;
            }
            case Way::ConnectionLost:
                server.closePeer();
                ASSERT_TRUE(QTest::qWaitFor([&] { return !ends.empty(); }, 5000));
                break;
            case Way::ProgramEnd:
                ASSERT_TRUE(MainMenuLogic::Exit());
                ASSERT_EQ(ends, std::vector<int>{0});
                break;
        }
    }

    // What the server hears of the place left, in the order the game tells it, and then of
    // the way out itself.
    QStringList told(Place place, Way way) const {
        QStringList t;
        if (way == Way::ConnectionLost) return t;  // nobody is there to tell
        switch (place) {
            case Place::Water: t << u"outlocation@"_s + base + u"@2"_s; break;
            case Place::Bar:
            case Place::BarMenu: t << u"outlocation@"_s + base + u"@555"_s << u"givetime@me"_s; break;
            case Place::Lobby:
                t << u"outlocation@"_s + base + u"@777"_s;
                if (way != Way::OnlineTournamentStart) t << u"outtour@true"_s;
                break;
        }
        if (isJourney(way)) t << u"location@"_s + sw::playerState().BaseName + u"@0"_s;
        return t;
    }

    // Whether each rod of the saved game (spn.sav, rod 1 first) is on the water: its record's
    // field 11, the words True or False one after another. Empty when nothing was saved.
    static std::string savedRodsInWater() {
        const QStringList parts = Security::ReadDigitFile(savedRods()).split(u'@');
        QStringList inWater;
        for (qsizetype i = 1; i + 1 < parts.size(); ++i) inWater << parts[i].split(u'#').value(10);
        return inWater.join(u' ').toStdString();
    }
    static QString savedRods() { return SaveLoadGame::ProfileFolder() + u"/spn.sav"_s; }

    sw::test::FakeServer server;
    QString base;
};

TEST_P(PlacesTest, EveryWayOutLeavesThePlaceWhole) {
    const auto [place, way] = GetParam();
    enter(place);
    if (HasFatalFailure()) return;
    (void)sentSinceMark();  // the entry's own lines
    ui->sounds.clear();
    if (way == Way::ConnectionLost) QFile::remove(savedRods());
    leave(place, way);
    if (HasFatalFailure()) return;

    if (way == Way::ConnectionLost) {
        // The game is saved as the player stood: the rod on the water is saved on the water
        // and the spare on the shore (the next run takes the rod out when it enters a
        // location). The box alone tells him of the end: no step of his leaving is heard.
        EXPECT_EQ(savedRodsInWater(), place == Place::Water ? "True False" : "");
        EXPECT_EQ(ui->sounds.join(u' ').toStdString(), "");
    }

    const auto& clock = sw::clockState();
    const auto& baseLife = sw::baseLifeState();
    const auto& player = sw::playerState();
    const auto& tackle = sw::tackleState();
    EXPECT_FALSE(clock.InBar);
    EXPECT_FALSE(baseLife.BarChatterOn);
    EXPECT_FALSE(clock.BarMenuOpen);
    EXPECT_EQ(clock.ClockInterval, isJourney(way) ? GameClock::kTravelInterval : GameClock::kNormalInterval);
    for (std::int32_t r = 1; r <= tackle.SpinCount; ++r) EXPECT_FALSE(tackle.Spins[static_cast<std::size_t>(r)].SpInWater) << r;
    EXPECT_FALSE(player.AtLocation);
    EXPECT_FALSE(sw::onlineTourState().LobbyVisible);
    EXPECT_EQ(sentSinceMark(), told(place, way));
}

INSTANTIATE_TEST_SUITE_P(
    EveryPlaceEveryWay, PlacesTest,
    ::testing::Combine(::testing::Values(Place::Water, Place::Bar, Place::BarMenu, Place::Lobby),
                       ::testing::Values(Way::OwnClose, Way::Voucher, Way::OwnHouse, Way::Tour, Way::UnofficialTicket,
                                         Way::SentHome, Way::TournamentStart, Way::OnlineTournamentStart,
                                         Way::ConnectionLost, Way::ProgramEnd)),
    [](const ::testing::TestParamInfo<std::tuple<Place, Way>>& info) {
        return std::string(placeName(std::get<0>(info.param))) + "_" + wayName(std::get<1>(info.param));
    });

}  // namespace
