#pragma once
// Posts to the result site: the live feed of catches and events, the record post of one fish
// of the keepnet and the status post. Every post is one HTTP GET of
// <address><path>?content=<WebContent>, sent without waiting: nothing reads the answer, and
// an unreachable site is never reported to the player.
//
// The address is a setting: the first line of \resultsite.cfg in the program folder, for
// example "http://results.example.org" (scheme http or https, host, optional port and path
// prefix). Without the file, or with an empty line, no post is sent.
#include <QString>
#include <QtGlobal>
#include <cstdint>

struct HookedFish;

namespace sw {

enum class WebPostResult {
    Sent,         // the request is on its way
    NoAddress,    // no result site is set: nothing was sent
    Unavailable,  // no network access in this process (no application object)
    Refused,      // the post's own check refused it (status post: the experience check)
};

inline const QString kCatchFeedPath = QStringLiteral("/pages/addtrans15.php");
inline const QString kEventFeedPath = QStringLiteral("/pages/addtransmes15.php");
inline const QString kRecordPostPath = QStringLiteral("/pages/addrecord15.php");
inline const QString kStatusPostPath = QStringLiteral("/usstatrec15.php");
inline const QString kPostVersion = QStringLiteral("version 1.5.8.1");

// Factors that let the result site check the plain values of the record and status posts.
inline constexpr std::int64_t RecordPostFactorA = 37;
inline constexpr std::int64_t RecordPostFactorB = 53;
inline constexpr std::int64_t StatusPostFactorA = 41;
inline constexpr std::int64_t StatusPostFactorB = 59;

// Bounds of a post: nothing the site does may keep one alive or make the game grow. A
// request that exchanges nothing for kWebPostTimeoutMs, or has not ended after
// kWebPostDeadlineMs in all, is abandoned; so is one whose answer grows past kWebPostReplyCap
// (the answer is read and dropped as it comes, never kept); redirects are followed at most
// kWebPostMaxRedirects times, never from https to http.
inline constexpr int kWebPostTimeoutMs = 10000;
inline constexpr int kWebPostDeadlineMs = 30000;
inline constexpr qint64 kWebPostReplyCap = 64 * 1024;
inline constexpr int kWebPostMaxRedirects = 3;
void setWebPostTimeout(int ms);   // tests
void setWebPostDeadline(int ms);  // tests

// What the posts of this run did (tests look at it): posts still on their way, and the most
// answer bytes any one post took in.
struct WebPostStats {
    int inFlight = 0;
    qint64 largestAnswer = 0;
};
const WebPostStats& webPostStats();

// The content encoding: the Windows-1251 codes of the text as three digits each
// (GameFunc::TextToDigits), with one random noise digit 0..8 put before every digit.
QString WebContent(const QString& text);
// An address the posts may go to: http or https, a host, no query or fragment.
bool isResultSiteAddress(const QString& address);
// Reseeds the generator, encodes `text` and sends it to `path` of the result site.
WebPostResult SendWebPost(const QString& path, const QString& text);

// The current time of day as the posts carry it ("14:05:09").
QString PostTimeText();
QString CatchFeedText(const QString& player, const QString& base, const QString& caption,
                      const QString& bait, std::int32_t weight, const QString& time);
QString EventFeedText(const QString& event, const QString& time);
// From the pending record post (RecordPost* of the game state).
QString RecordPostText();
// From the player's progress; field 11 is the star count the status screen showed last.
QString StatusPostText();

}  // namespace sw

namespace GameFunc {

// The live feed. Callers post only while WebFeedOn is set; these two do not test it.
sw::WebPostResult PostFeedCatch(const QString& base, const QString& player, const HookedFish& fish,
                                std::int32_t weight, const QString& bait);
sw::WebPostResult PostFeedEvent(const QString& text);

// The live-feed switch (TransOnOf): off clears WebFeedOn and posts nothing (the result is
// then Sent); on sets it and posts "<PlayerName> включил трансляцию" (again when it already
// was on) and gives that post's result.
sw::WebPostResult SetWebFeed(bool on);


// The double click on a keepnet row (entry 1..UlovCount): a fish that is not fresh gets
// "Протухла!", one whose check values fail the tapeworm message; otherwise the pending record
// post is filled and Ready tells the screen to show the send form.
enum class RecordPostCheck { Ready, NotFresh, Tapeworm, NoEntry };
RecordPostCheck PrepareRecordPost(std::int32_t entry);
// The send form's "Отправка": blanks of the pending bait become "_" (kept so), then the post.
sw::WebPostResult SendRecordPost();
// The status screen's post: the experience check first (Refused when it failed; the program
// then ends), then the post.
sw::WebPostResult SendStatusPost();

}  // namespace GameFunc

namespace LoadResurse {
// Reads the result site's address from \resultsite.cfg (a missing file leaves it empty).
// Throws sw::DataError for an address that is not an http or https address.
void ReadResultSiteFile();
}  // namespace LoadResurse
