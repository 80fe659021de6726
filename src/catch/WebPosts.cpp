/*
 * Builds the result-site posts and sends them. Each post's text is a colon-joined field list that
 * WebContent turns into noisy digits, and SendWebPost sends it as the "content" query item of a
 * GET. SendWebPost takes the address from the catch state, which ReadResultSiteFile fills, so the
 * file must be read before any post can go. The network manager, the timeout, the deadline and the
 * stats are function-local statics shared by every post. PrepareRecordPost must succeed before
 * SendRecordPost, because it fills the RecordPost* fields that RecordPostText reads.
 */
#include "catch/WebPosts.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <algorithm>
#include <memory>

#include "catch/Progress.h"
#include "data/GameFunc.h"
#include "data/SpeciesRoster.h"
#include "platform/Clock.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "platform/TextFile.h"
#include "records/HookedFish.h"
#include "state/CatchState.h"
#include "state/ConfigState.h"
#include "state/KeepnetState.h"
#include "state/PlayerState.h"
#include "state/TournamentState.h"

namespace sw {
namespace {

// SendWebPost reads this when it builds each request, so setWebPostTimeout changes only the posts
// sent after it.
int& timeoutMs() {
    static int ms = kWebPostTimeoutMs;
    return ms;
}

// Also read per post, when the post's abort timer is armed.
int& deadlineMs() {
    static int ms = kWebPostDeadlineMs;
    return ms;
}

// One record for the whole run: SendWebPost raises inFlight, and each reply's finished handler
// lowers it again.
WebPostStats& stats() {
    static WebPostStats s;
    return s;
}

// Reads and drops the answer as it arrives, and abandons a post whose answer grows too big.
void drainAnswer(QNetworkReply* reply, qint64& taken) {
    // Called on every readyRead, and reads 4096-byte chunks until nothing is buffered. `taken` is
    // the post's running total across calls, so it is checked against the cap as a whole: two
    // arrivals of 40000 bytes make 80000 > 65536, and the second call aborts. An abort still ends
    // in finished, so the count and the deletion below still happen.
    char sink[4096];
    qint64 n = 0;
    while ((n = reply->read(sink, sizeof sink)) > 0) taken += n;
    stats().largestAnswer = std::max(stats().largestAnswer, taken);
    if (taken > kWebPostReplyCap) reply->abort();
}

// The manager is parented to the application object and goes with it, and the QPointer then reads
// null. A later call makes a new one only if an application object exists again; with none, the
// result is null and the post is Unavailable.
QNetworkAccessManager* manager() {
    static QPointer<QNetworkAccessManager> m;
    if (!m && QCoreApplication::instance()) m = new QNetworkAccessManager(QCoreApplication::instance());
    return m.data();
}

// Fields are joined as they stand, for example {"a", "b", "7"} gives "a:b:7".
QString joinFields(const QStringList& fields) { return fields.join(u':'); }

}  // namespace

void setWebPostTimeout(int ms) { timeoutMs() = ms; }
void setWebPostDeadline(int ms) { deadlineMs() = ms; }
const WebPostStats& webPostStats() { return stats(); }

// The result is twice as long as the digit string, and empty for an empty text. Each output pair
// is a noise digit and then the real digit: the digits "224" with noise 3, 1, 4 give "321244".
QString WebContent(const QString& text) {
    const QString digits = GameFunc::TextToDigits(text);
    QString out;
    out.reserve(digits.size() * 2);
    for (QChar d : digits) {
        out += QChar(u'0' + static_cast<char16_t>(Int(Rnd() * 9)));
        out += d;
    }
    return out;
}

bool isResultSiteAddress(const QString& address) {
    const QUrl u(address, QUrl::StrictMode);
    return u.isValid() && (u.scheme() == u"http" || u.scheme() == u"https") && !u.host().isEmpty() &&
           !u.hasQuery() && !u.hasFragment();
}

WebPostResult SendWebPost(const QString& path, const QString& text) {
    QString address = catchState().ResultSiteAddress.trimmed();
    // This check comes before Randomize and encoding. An address that is set but no longer passes
    // the check counts as no address.
    if (address.isEmpty() || !isResultSiteAddress(address)) return WebPostResult::NoAddress;
    Randomize();
    const QString content = WebContent(text);
    QNetworkAccessManager* m = manager();
    if (!m) return WebPostResult::Unavailable;

    while (address.endsWith(u'/')) address.chop(1);
    QUrl url(address + path);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("content"), content);
    url.setQuery(query);
    QNetworkRequest request(url);
    // The request is abandoned when no data moves for this many milliseconds, whatever its total
    // length.
    request.setTransferTimeout(timeoutMs());
    // Redirects are followed only when they are no less safe, so https never leads to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(kWebPostMaxRedirects);
    QNetworkReply* reply = m->get(request);
    // This caps what Qt holds between two readyRead calls, so an answer cannot pile up before
    // drainAnswer drops it.
    reply->setReadBufferSize(16 * 1024);
    ++stats().inFlight;
    // Fire and forget: the answer, an error page or a failed connection are never looked at;
    // the answer is only read so that it can be dropped.
    auto taken = std::make_shared<qint64>(0);
    // The counter sits in a shared_ptr so that every readyRead call adds to the same total. The
    // connection and its capture live as long as the reply.
    QObject::connect(reply, &QIODevice::readyRead, reply, [reply, taken] { drainAnswer(reply, *taken); });
    // With the reply as context, the timer is dropped when the reply is deleted.
    QTimer::singleShot(deadlineMs(), reply, [reply] { reply->abort(); });
    // Connecting after get is in time, because Qt delivers the reply's signals from the event
    // loop. This lambda is where the reply is deleted.
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply] {
        --stats().inFlight;
        reply->deleteLater();
    });
    // Sent means only that the request is queued; delivery is never known.
    return WebPostResult::Sent;
}

// A 24-hour time with two digits per part, from the program's clock.
QString PostTimeText() { return clock().now().time().toString(QStringLiteral("HH:mm:ss")); }

// Six fields in this order. PostFeedCatch passes player before base, although its own parameters
// list base first.
QString CatchFeedText(const QString& player, const QString& base, const QString& caption,
                      const QString& bait, std::int32_t weight, const QString& time) {
    return joinFields({player, base, caption, bait, QString::number(weight), time});
}

QString EventFeedText(const QString& event, const QString& time) { return joinFields({event, time}); }

// Twelve fields. The species number and the weight each appear twice, plain and multiplied by
// their factor: species 12 gives "12" and "444", and weight 1500 gives "1500" and "79500". The
// factors are 64-bit, so the products are computed in 64 bits. Blanks in the bait are replaced on
// a copy, so the text carries "_" even without SendRecordPost.
QString RecordPostText() {
    const auto& g = catchState();
    const QString bait = QString(g.RecordPostBait).replace(u' ', u'_');
    return joinFields({g.RecordPostProfile, kPostVersion, g.RecordPostDate, g.RecordPostBase,
                       QString::number(g.RecordPostSpeciesNo), bait, QString::number(g.RecordPostWeight),
                       g.RecordPostProfile, g.RecordPostBase,
                       QString::number(g.RecordPostSpeciesNo * RecordPostFactorA), bait,
                       QString::number(g.RecordPostWeight * RecordPostFactorB)});
}

// Eleven fields. Level, fish caught and wins each appear twice, multiplied by 41 and by 59 (level
// 5 gives "205" and "295"), while experience appears only once, unscaled.
QString StatusPostText() {
    const auto& playerState = sw::playerState();
    const auto& keepnet = sw::keepnetState();
    const auto& tournament = sw::tournamentState();
    const auto& catchState = sw::catchState();
    return joinFields(
        {playerState.ProfileName, kPostVersion, QString::number(playerState.Level * StatusPostFactorA),
         QString::number(playerState.Level * StatusPostFactorB), QString::number(playerState.Experience),
         QString::number(keepnet.TotalFishCaught * StatusPostFactorA),
         QString::number(keepnet.TotalFishCaught * StatusPostFactorB),
         QString::number(tournament.TournamentWins * StatusPostFactorA),
         QString::number(tournament.TournamentWins * StatusPostFactorB), catchState.RankTitle,
         catchState.StatusStarCount});
}

}  // namespace sw

namespace GameFunc {

// The feed shows the fish by its Name field.
sw::WebPostResult PostFeedCatch(const QString& base, const QString& player, const HookedFish& fish,
                                std::int32_t weight, const QString& bait) {
    return sw::SendWebPost(sw::kCatchFeedPath,
                           sw::CatchFeedText(player, base, fish.Name, bait, weight, sw::PostTimeText()));
}

sw::WebPostResult PostFeedEvent(const QString& text) {
    return sw::SendWebPost(sw::kEventFeedPath, sw::EventFeedText(text, sw::PostTimeText()));
}

sw::WebPostResult SetWebFeed(bool on) {
    auto& g = sw::playerState();
    // The flag is set before the post, so the feed stays on even when the post comes back
    // NoAddress or Unavailable.
    g.WebFeedOn = on;
    if (!on) return sw::WebPostResult::Sent;
    return PostFeedEvent(g.PlayerName + QStringLiteral(" включил трансляцию"));
}

RecordPostCheck PrepareRecordPost(std::int32_t entry) {
    auto& keepnet = sw::keepnetState();
    auto& catchState = sw::catchState();
    auto& playerState = sw::playerState();
    // Entries count from 1, and the entry must also lie inside the vector, so element 0 of
    // UlovFish is never read.
    if (entry < 1 || entry > keepnet.UlovCount || entry >= static_cast<std::int32_t>(keepnet.UlovFish.size()))
        return RecordPostCheck::NoEntry;
    const HookedFish& f = keepnet.UlovFish[static_cast<std::size_t>(entry)];
    if (!WeightCheckMatches(f) || !f.Fresh) {
        ShowDialog(sw::Text(75), QStringLiteral("Протухла!"));
        return RecordPostCheck::NotFresh;
    }
    // The five shares are summed in 64 bits so that int32 values cannot overflow. Shares 10, 5,
    // 20, 30 and 35 need a CheckSum of 100.
    const std::int64_t shares = std::int64_t{f.MasterMaxVes} + f.MasterMinVes + f.Percent +
                                f.MaxVesPercent + f.BaitPercent;
    if (f.CheckSum != shares || !WeightCodeMatches(f)) {
        ShowDialog(sw::Text(75),
                   QStringLiteral("Рыба поражена ленточным червем и не может быть послана в таблицу!"));
        return RecordPostCheck::Tapeworm;
    }
    // The state is written only after both checks pass, so a refused fish leaves the previous
    // pending post as it was.
    catchState.RecordPostProfile = playerState.ProfileName;
    catchState.RecordPostBase = f.Base;
    catchState.RecordPostBait = f.BaitSysName;
    catchState.RecordPostWeight = f.Weight;
    catchState.RecordPostSpeciesNo = GetSpeciesNumber(f.SpeciesName + u' ' + f.SpeciesSysName);
    catchState.RecordPostDate = f.CatchDate;
    return RecordPostCheck::Ready;
}

sw::WebPostResult SendRecordPost() {
    auto& g = sw::catchState();
    // The stored bait is changed in place; RecordPostText replaces the blanks again, and that has
    // no further effect.
    g.RecordPostBait.replace(u' ', u'_');
    return sw::SendWebPost(sw::kRecordPostPath, sw::RecordPostText());
}

sw::WebPostResult SendStatusPost() {
    // If the check fails, nothing is encoded or sent.
    if (!ExperienceCheck()) return sw::WebPostResult::Refused;
    return sw::SendWebPost(sw::kStatusPostPath, sw::StatusPostText());
}

}  // namespace GameFunc

namespace LoadResurse {

void ReadResultSiteFile() {
    const QString file = QStringLiteral("\\resultsite.cfg");
    auto& g = sw::catchState();
    // The address is cleared first, so a missing file, an empty file or an empty first line all
    // leave posting off.
    g.ResultSiteAddress.clear();
    const QString path = sw::resolvePath(file);
    if (path.isEmpty() || !QFileInfo::exists(path)) return;
    sw::LineReader in = sw::LineReader::openFile(file);
    if (in.atEnd()) return;
    // Only the first line counts, trimmed. SendWebPost trims and checks the address again before
    // each post.
    const QString address = in.next().trimmed();
    if (address.isEmpty()) return;
    if (!sw::isResultSiteAddress(address))
        in.fail(QStringLiteral("сайт результатов должен быть адресом http или https без запроса"));
    g.ResultSiteAddress = address;
}

}  // namespace LoadResurse
