// Web posts: the content encoding, and what a result site on 127.0.0.1 actually receives.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>

#include "CatchFixture.h"
#include "catch/Blast.h"
#include "catch/Keepnet.h"
#include "catch/Progress.h"
#include "catch/WebPosts.h"
#include "data/GameFunc.h"
#include "data/SpeciesRoster.h"
#include "platform/Errors.h"
#include "state/CatchState.h"
#include "state/KeepnetState.h"
#include "state/PlayerState.h"
#include "state/ProvisionsState.h"

namespace catchtest {
namespace {

// A result site that records the request line of every GET it is sent, and answers as a
// good site does or as a bad one might.
class SiteServer {
public:
    // How the server answers each request; tests switch it between posts, and it applies to every
    // request read after the switch.
    enum class Answer {
        Empty,     // an empty page
        Silent,    // nothing at all
        Endless,   // a body that never ends, as fast as the game takes it
        Drip,      // a body of one byte every 100 ms
        Redirect,  // "moved" to itself, for ever
    };

    SiteServer() {
        // Port 0 lets the system pick a free port, which address() then reports.
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* s = server_.nextPendingConnection()) {
                // The handlers use the socket as their context, so they are dropped with it when
                // it is deleted.
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] { read(s); });
                // Each closed connection is counted, which lets a test see that the game gave a
                // request up; the socket is then deleted later.
                QObject::connect(s, &QTcpSocket::disconnected, s, [this, s] {
                    ++disconnects;
                    s->deleteLater();
                });
            }
        });
    }
    QString address() const { return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()); }
    // Runs the event loop for up to 5 s until at least n request lines have been recorded.
    bool waitForRequests(int n) { return QTest::qWaitFor([&] { return requests.size() >= n; }, 5000); }

    QStringList requests;
    Answer answer = Answer::Empty;
    int disconnects = 0;
    // Body bytes written by the Endless and Drip answers.
    qint64 bodyBytesSent = 0;

private:
    void read(QTcpSocket* s) {
        // Bytes gather per connection until the blank line that ends the headers. Only the request
        // line is kept, and the buffer is emptied so that a further request on the same connection
        // starts clean.
        QByteArray& buffer = buffers_[s];
        buffer += s->readAll();
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        if (end < 0) return;
        requests << QString::fromLatin1(buffer.left(buffer.indexOf("\r\n")));
        buffer.clear();
        switch (answer) {
        case Answer::Empty:
            // A zero-length answer, after which the server closes the connection itself.
            s->write("HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            s->disconnectFromHost();
            break;
        // No answer and no close: only the game's time-out or deadline ends the request.
        case Answer::Silent:
            break;
        case Answer::Endless: {
            // With no Content-Length and with Connection: close, the body ends only when the
            // connection does.
            s->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\n\r\n");
            const QByteArray chunk(64 * 1024, 'x');
            auto more = [this, s, chunk] {
                // A new chunk is queued only while less than one chunk waits to be sent. Each
                // bytesWritten therefore adds at most one chunk, so the server's own memory stays
                // bounded while it sends as fast as the game reads.
                if (s->state() == QAbstractSocket::ConnectedState && s->bytesToWrite() < chunk.size()) {
                    s->write(chunk);
                    bodyBytesSent += chunk.size();
                }
            };
            QObject::connect(s, &QTcpSocket::bytesWritten, s, more);
            more();
            break;
        }
        case Answer::Drip: {
            // The header promises 100000000 bytes while the timer sends one per 100 ms, so the
            // body never completes within any test.
            s->write("HTTP/1.1 200 OK\r\nContent-Length: 100000000\r\nConnection: close\r\n\r\n");
            // The timer is a child of the socket and goes away with it.
            auto* drip = new QTimer(s);
            QObject::connect(drip, &QTimer::timeout, s, [this, s] {
                s->write("x");
                ++bodyBytesSent;
            });
            drip->start(100);
            break;
        }
        case Answer::Redirect:
            // Each 302 points back at this server, so every followed redirect arrives as another
            // request line; the connection is left open.
            s->write(QStringLiteral("HTTP/1.1 302 Found\r\nLocation: %1/again\r\nContent-Length: 0\r\n\r\n")
                         .arg(address())
                         .toLatin1());
            break;
        }
    }

    QTcpServer server_;
    QHash<QTcpSocket*, QByteArray> buffers_;
};

struct Decoded {
    QString method, path, text;
    // False when a noise digit falls outside 0..8 or the content length is not a multiple of six.
    bool noiseOk = true;
};

// Splits a request line and decodes its content: every second digit carries the text.
Decoded decode(const QString& requestLine) {
    Decoded d;
    d.method = requestLine.section(u' ', 0, 0);
    // The request target holds only the path and query, so a scheme and host are put before it for
    // QUrl to parse.
    const QUrl url(QStringLiteral("http://site") + requestLine.section(u' ', 1, 1));
    d.path = url.path();
    const QString content = QUrlQuery(url).queryItemValue(QStringLiteral("content"));
    QString digits;
    // Characters at even positions are noise and those at odd positions are the code digits; a
    // lone last character is skipped.
    for (qsizetype i = 0; i + 1 < content.size(); i += 2) {
        d.noiseOk = d.noiseOk && content[i] >= u'0' && content[i] <= u'8';
        digits += content[i + 1];
    }
    // Each text character takes six content characters: three noise digits and three code digits.
    // For "800645" the code digits are 0, 6 and 5, which give code 65, the letter "A".
    d.noiseOk = d.noiseOk && content.size() % 6 == 0;
    d.text = GameFunc::DigitsToText(digits);
    return d;
}

class WebPosts : public CatchFixture {
protected:
    void SetUp() override {
        CatchFixture::SetUp();
        // Every post of every test goes to the local server started for that test.
        sw::catchState().ResultSiteAddress = site.address();
    }
    void TearDown() override {
        // Every post this test started ends and is released before the next test.
        EXPECT_TRUE(QTest::qWaitFor([] { return sw::webPostStats().inFlight == 0; }, 15000));
        // Sockets and replies released with deleteLater are destroyed now rather than during the
        // next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Some tests shorten the time-out or the deadline, so both go back to their defaults.
        sw::setWebPostTimeout(sw::kWebPostTimeoutMs);
        sw::setWebPostDeadline(sw::kWebPostDeadlineMs);
        CatchFixture::TearDown();
    }
    SiteServer site;
};

TEST_F(WebPosts, ContentCarriesTheCodesInTheEvenPlaces) {
    // With these scripted draws, the noise digits of "A" come out 8, 0 and 4.
    script({0.999, 0.0, 0.5});
    EXPECT_EQ(sw::WebContent(QStringLiteral("A")), QStringLiteral("800645"));
    const QString shcha = sw::WebContent(QStringLiteral("щ"));
    EXPECT_EQ(QString(shcha[1]) + shcha[3] + shcha[5], QStringLiteral("249"));

    // A seeded source gives varied noise for the round trip through decode.
    sw::setRandomSource(std::make_unique<sw::SeededRandom>(11));
    // The text mixes Cyrillic, Latin, digits, punctuation and the characters ё, Ё and №, all of
    // which must survive the digit encoding.
    const QString text = QStringLiteral("Вася:Щука 1,5 кг:ё Ё №");
    const Decoded d = decode(QStringLiteral("GET /p?content=") + sw::WebContent(text) + QStringLiteral(" HTTP/1.1"));
    EXPECT_TRUE(d.noiseOk);
    EXPECT_EQ(d.text, text);
}

TEST_F(WebPosts, LandedFishIsPostedToTheLiveFeed) {
    sw::playerState().WebFeedOn = true;
    hook(1, QStringLiteral("Окунь"), QStringLiteral("okun"), 999);
    // With the feed on, registering a catch sends the post without waiting for the site.
    ASSERT_TRUE(GameFunc::RegisterCatch(1));
    ASSERT_TRUE(site.waitForRequests(1));
    const Decoded d = decode(site.requests[0]);
    EXPECT_EQ(d.method, QStringLiteral("GET"));
    EXPECT_EQ(d.path, QStringLiteral("/pages/addtrans15.php"));
    EXPECT_TRUE(d.noiseOk);
    // Profile, base, species, bait, weight and the clock time, joined by colons.
    EXPECT_EQ(d.text, QStringLiteral("Вася:Домашний пруд:Окунь:Червь:999:09:03:07"));
}

TEST_F(WebPosts, SwitchingTheFeedOnPostsItsEventEveryTime) {
    auto& g = sw::playerState();
    // Switching on while already on is not skipped: both calls send the event.
    EXPECT_EQ(GameFunc::SetWebFeed(true), sw::WebPostResult::Sent);
    EXPECT_EQ(GameFunc::SetWebFeed(true), sw::WebPostResult::Sent);
    EXPECT_TRUE(g.WebFeedOn);
    ASSERT_TRUE(site.waitForRequests(2));
    for (const QString& r : site.requests) {
        const Decoded d = decode(r);
        EXPECT_EQ(d.path, QStringLiteral("/pages/addtransmes15.php"));
        EXPECT_EQ(d.text, QStringLiteral("Вася включил трансляцию:09:03:07"));
    }
    // Switching off clears the flag; what it sends is not checked here.
    GameFunc::SetWebFeed(false);
    EXPECT_FALSE(g.WebFeedOn);
}

TEST_F(WebPosts, LiveBaitAndBlastReachTheFeedOnlyWhileItIsOn) {
    auto& provisions = sw::provisionsState();
    auto& keepnet = sw::keepnetState();
    auto& player = sw::playerState();
    provisions.ExplosiveSize = QStringLiteral("none");  // no draws: the blast still announces itself
    keep(QStringLiteral("Окунь 90 г"), QStringLiteral("okun"), 90);
    keep(QStringLiteral("Ёрш 60 г"), QStringLiteral("ersh"), 60);

    // With the feed off, making live bait from entry 1 takes the fish from the keepnet but posts
    // nothing within 200 ms.
    GameFunc::ShowUlov(1);
    UlovLogic::MakeLiveBait();
    ASSERT_EQ(keepnet.UlovCount, 1);
    QTest::qWait(200);
    EXPECT_TRUE(site.requests.isEmpty());

    player.WebFeedOn = true;
    GameFunc::ShowUlov(1);
    UlovLogic::MakeLiveBait();
    GameFunc::ExplodeDynamite();
    // The live bait and the blast each send one feed event.
    ASSERT_TRUE(site.waitForRequests(2));
    QStringList texts;
    for (const QString& r : site.requests) {
        const Decoded d = decode(r);
        EXPECT_EQ(d.path, QStringLiteral("/pages/addtransmes15.php"));
        texts << d.text;
    }
    // The two posts may arrive in either order, so the texts are sorted before comparing.
    texts.sort();
    EXPECT_EQ(texts, (QStringList{QStringLiteral("База Домашний пруд: Вася взорвал пластид!:09:03:07"),
                                  QStringLiteral("Вася сделал живца:09:03:07")}));
}

TEST_F(WebPosts, RecordPostCarriesTheFishAndItsFactors) {
    HookedFish& f = keep(QStringLiteral("Щука 1.5 кг"), QStringLiteral("shuka"), 1500);
    f.SpeciesName = QStringLiteral("Щука");
    f.BaitSysName = QStringLiteral("vobler m");
    f.Base = QStringLiteral("Река Ока");

    ASSERT_EQ(GameFunc::PrepareRecordPost(1), GameFunc::RecordPostCheck::Ready);
    auto& g = sw::catchState();
    // 83 is the site number of "shuka", as SpeciesNumbersMatchTheSiteKeysExactly shows.
    EXPECT_EQ(g.RecordPostSpeciesNo, 83);
    EXPECT_EQ(g.RecordPostBait, QStringLiteral("vobler m"));
    ASSERT_EQ(GameFunc::SendRecordPost(), sw::WebPostResult::Sent);
    // The underscore replaces the space both in the stored state and in the posted text.
    EXPECT_EQ(g.RecordPostBait, QStringLiteral("vobler_m"));  // kept replaced

    ASSERT_TRUE(site.waitForRequests(1));
    const Decoded d = decode(site.requests[0]);
    EXPECT_EQ(d.path, QStringLiteral("/pages/addrecord15.php"));
    // The profile, base and bait each appear twice; two fields are the species number and the
    // weight, each multiplied by its factor.
    EXPECT_EQ(d.text.split(u':'),
              (QStringList{QStringLiteral("Вася"), QStringLiteral("version 1.5.8.1"), QStringLiteral("03.02.2026"),
                           QStringLiteral("Река Ока"), QStringLiteral("83"), QStringLiteral("vobler_m"),
                           QStringLiteral("1500"), QStringLiteral("Вася"), QStringLiteral("Река Ока"),
                           QString::number(83 * sw::RecordPostFactorA), QStringLiteral("vobler_m"),
                           QString::number(1500 * sw::RecordPostFactorB)}));
}

TEST_F(WebPosts, RecordPostRefusesStaleAndDamagedFish) {
    // Three fish with one fault each (stale, changed weight code, changed bait percent); entry 4
    // does not exist.
    keep(QStringLiteral("Щука 1.5 кг"), QStringLiteral("shuka"), 1500).Fresh = false;
    keep(QStringLiteral("Щука 1.5 кг"), QStringLiteral("shuka"), 1500).WeightCode += 1;
    keep(QStringLiteral("Щука 1.5 кг"), QStringLiteral("shuka"), 1500).BaitPercent += 1;
    auto& g = sw::catchState();
    g.RecordPostWeight = 77;
    EXPECT_EQ(GameFunc::PrepareRecordPost(1), GameFunc::RecordPostCheck::NotFresh);
    EXPECT_EQ(GameFunc::PrepareRecordPost(2), GameFunc::RecordPostCheck::Tapeworm);
    // A changed bait percent is reported as a tapeworm, just as a changed weight code is.
    EXPECT_EQ(GameFunc::PrepareRecordPost(3), GameFunc::RecordPostCheck::Tapeworm);
    EXPECT_EQ(GameFunc::PrepareRecordPost(4), GameFunc::RecordPostCheck::NoEntry);
    // A refused preparation leaves the earlier record weight untouched.
    EXPECT_EQ(g.RecordPostWeight, 77);
    // Four refusals show three dialogs; only the first two texts are checked.
    ASSERT_EQ(ui->dialogs.size(), 3u);
    EXPECT_EQ(ui->dialogs[0].text, QStringLiteral("Протухла!"));
    EXPECT_EQ(ui->dialogs[1].text,
              QStringLiteral("Рыба поражена ленточным червем и не может быть послана в таблицу!"));
}

TEST_F(WebPosts, StatusPostCarriesTheStanding) {
    auto& player = sw::playerState();
    auto& catchState = sw::catchState();
    // Level 1 with no experience gives the zeros and the two factors in the status text below.
    player.Level = 1;
    GameFunc::SetExperience(0);
    catchState.RankTitle = QStringLiteral("Рядовой");
    catchState.StatusStarCount = QStringLiteral("1");
    ASSERT_EQ(GameFunc::SendStatusPost(), sw::WebPostResult::Sent);
    ASSERT_TRUE(site.waitForRequests(1));
    const Decoded d = decode(site.requests[0]);
    EXPECT_EQ(d.path, QStringLiteral("/usstatrec15.php"));
    EXPECT_EQ(d.text, QStringLiteral("Вася:version 1.5.8.1:%1:%2:0:0:0:0:0:Рядовой:1")
                          .arg(sw::StatusPostFactorA)
                          .arg(sw::StatusPostFactorB));

    // An experience check that disagrees with the experience makes the post refused and adds one
    // entry to endCodes.
    player.ExperienceCheck = QStringLiteral("7");
    EXPECT_EQ(GameFunc::SendStatusPost(), sw::WebPostResult::Refused);
    EXPECT_EQ(endCodes.size(), 1u);
}

TEST_F(WebPosts, WithoutAnAddressNothingIsSentAndTheCallerIsTold) {
    auto& g = sw::catchState();
    // With no address, neither a feed event nor a status post is sent.
    g.ResultSiteAddress.clear();
    EXPECT_EQ(GameFunc::PostFeedEvent(QStringLiteral("x")), sw::WebPostResult::NoAddress);
    EXPECT_EQ(GameFunc::SendStatusPost(), sw::WebPostResult::NoAddress);
    // A file URL is treated the same as no address.
    g.ResultSiteAddress = QStringLiteral("file:///etc/passwd");
    EXPECT_EQ(GameFunc::PostFeedEvent(QStringLiteral("x")), sw::WebPostResult::NoAddress);
    // 100 ms of event processing shows that no request reached the site.
    QTest::qWait(100);
    EXPECT_TRUE(site.requests.isEmpty());
}

TEST_F(WebPosts, ASilentOrMissingSiteNeverBlocksNorComplains) {
    site.answer = SiteServer::Answer::Silent;
    // A 300 ms idle time-out makes the silent site's request end quickly.
    sw::setWebPostTimeout(300);
    EXPECT_EQ(GameFunc::PostFeedEvent(QStringLiteral("x")), sw::WebPostResult::Sent);
    ASSERT_TRUE(site.waitForRequests(1));
    // The request is abandoned after its time-out: the site sees the connection close.
    EXPECT_TRUE(QTest::qWaitFor([&] { return site.disconnects >= 1; }, 5000));

    sw::catchState().ResultSiteAddress = QStringLiteral("http://127.0.0.1:9");  // nobody listens there
    // The post still reports Sent, since sending does not wait for the connection, and its failure
    // shows no dialog or box.
    EXPECT_EQ(GameFunc::PostFeedEvent(QStringLiteral("y")), sw::WebPostResult::Sent);
    QTest::qWait(200);
    EXPECT_TRUE(ui->dialogs.empty());
    EXPECT_TRUE(ui->boxes.empty());
}

TEST_F(WebPosts, NoSiteCanKeepAPostAliveNorMakeTheGameGrow) {
    // Only the bounds of a post may end it here, not the idle time-out.
    sw::setWebPostTimeout(60000);
    // A 1.5 s deadline for the whole post is what ends the silent and dripping answers.
    sw::setWebPostDeadline(1500);
    // Each kind of bad site in turn, with the request list cleared so that the last pass counts
    // only the redirect loop.
    for (const auto answer : {SiteServer::Answer::Endless, SiteServer::Answer::Drip, SiteServer::Answer::Silent,
                              SiteServer::Answer::Redirect}) {
        SCOPED_TRACE(static_cast<int>(answer));
        site.answer = answer;
        site.requests.clear();
        QElapsedTimer clock;
        clock.start();
        ASSERT_EQ(GameFunc::PostFeedEvent(QStringLiteral("x")), sw::WebPostResult::Sent);
        EXPECT_TRUE(QTest::qWaitFor([] { return sw::webPostStats().inFlight == 0; }, 10000));
        // The post must be over well within 5 s, far from the 60 s idle time-out.
        EXPECT_LT(clock.elapsed(), 5000);
        // The answer was read and dropped: what the game ever held of it stays near the cap.
        EXPECT_LE(sw::webPostStats().largestAnswer, sw::kWebPostReplyCap + 64 * 1024);
    }
    // The Endless or Drip answer actually sent body bytes.
    EXPECT_GT(site.bodyBytesSent, 0);
    // The endless body was cut off at the cap, long before the deadline.
    EXPECT_GE(sw::webPostStats().largestAnswer, sw::kWebPostReplyCap);
    // The redirect loop: the first request and at most the allowed number of redirects.
    EXPECT_LE(site.requests.size(), 1 + sw::kWebPostMaxRedirects);
    // At least one redirect was followed.
    EXPECT_GE(site.requests.size(), 2);
    EXPECT_TRUE(ui->dialogs.empty());
}

TEST_F(WebPosts, SpeciesNumbersMatchTheSiteKeysExactly) {
    // The lookup takes the display name and the system name joined by one space.
    EXPECT_EQ(GameFunc::GetSpeciesNumber(QStringLiteral("Белый амур amur")), 1);
    EXPECT_EQ(GameFunc::GetSpeciesNumber(QStringLiteral("Щука shuka")), 83);
    EXPECT_EQ(GameFunc::GetSpeciesNumber(QStringLiteral("язь yaz")), 84);
    // A double space or a leading space gives 0, so the key must match exactly.
    EXPECT_EQ(GameFunc::GetSpeciesNumber(QStringLiteral("Щука  shuka")), 0);
    EXPECT_EQ(GameFunc::GetSpeciesNumber(QStringLiteral(" щука shuka")), 0);
}

TEST_F(WebPosts, SiteAddressComesFromItsOwnSettingsFile) {
    auto& g = sw::catchState();
    // With no settings file, the address is empty.
    LoadResurse::ReadResultSiteFile();
    EXPECT_TRUE(g.ResultSiteAddress.isEmpty());  // no file: no site

    // Surrounding spaces are trimmed.
    folder.write(QStringLiteral("resultsite.cfg"), {QStringLiteral("  https://results.example.org/game  ")});
    LoadResurse::ReadResultSiteFile();
    EXPECT_EQ(g.ResultSiteAddress, QStringLiteral("https://results.example.org/game"));

    // An empty line clears the address.
    folder.write(QStringLiteral("resultsite.cfg"), {QString()});
    LoadResurse::ReadResultSiteFile();
    EXPECT_TRUE(g.ResultSiteAddress.isEmpty());

    // A non-HTTP scheme, a missing scheme, a query and a missing host each make reading throw.
    for (const char* bad : {"ftp://x.org", "results.example.org", "http://x.org/?a=1", "http:///path"}) {
        folder.write(QStringLiteral("resultsite.cfg"), {QString::fromLatin1(bad)});
        EXPECT_THROW(LoadResurse::ReadResultSiteFile(), sw::DataError) << bad;
    }
}

}  // namespace
}  // namespace catchtest
