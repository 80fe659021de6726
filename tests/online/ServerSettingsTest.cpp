// Where the game looks for the servers: the port of each choice of the connection form, and
// the settings file that moves the host and the ports.
#include <gtest/gtest.h>

#include "online/ServerSettings.h"
#include "platform/Errors.h"
#include "records/ServerChoices.h"
#include "state/OnlineState.h"
#include "support/TestSupport.h"

namespace {

using namespace Qt::StringLiterals;
using sw::online::portForChoice;
using sw::online::ServerSettings;

// Names match without regard to surrounding spaces or letter case, but an inner double space does
// not match: "Kelvarro  Tour" gets 3015 like the empty text and the Cyrillic word. Any text that
// matches no choice gets the first port.
TEST(ServerSettings, EachChoiceHasItsPortAndAnyOtherTextTheFirst) {
    const struct {
        QString text;
        int port;
    } cases[] = {
        {u"Kelvarro"_s, 3015},          {u"Kelvarro Reserved"_s, 3016}, {u"Kelvarro Tour"_s, 3017},
        {u"  kelvarro reserved "_s, 3016}, {u"KELVARRO TOUR"_s, 3017},     {u"Kelvarro  Tour"_s, 3015},
        {u""_s, 3015},                  {u"Другой"_s, 3015},
    };
    for (const auto& c : cases) EXPECT_EQ(portForChoice(c.text), c.port) << c.text.toStdString();
    // The choices are counted from firstPort: with 40000, the third choice "Kelvarro Tour" is
    // 40000 + 2 = 40002, and unknown text gets 40000 itself.
    ServerSettings moved;
    moved.firstPort = 40000;
    EXPECT_EQ(portForChoice(u"Kelvarro Tour"_s, moved), 40002);
    EXPECT_EQ(portForChoice(u"нет такого"_s, moved), 40000);
}

TEST(ServerSettings, TheFileMovesTheHostAndThePortsAndABadOneStopsTheStart) {
    sw::test::TempProgramFolder folder;
    auto& g = sw::onlineState();
    // With no onlineserver.cfg in the program folder, the defaults hold.
    LoadResurse::ReadOnlineServerFile();
    EXPECT_EQ(g.OnlineServer.host, u"127.0.0.1");  // no file: this computer
    EXPECT_EQ(g.OnlineServer.firstPort, 3015);

    // A one-line file sets only the host, trimmed of its spaces; the port stays the default.
    folder.write(u"onlineserver.cfg"_s, {u" 192.168.1.20 "_s});
    LoadResurse::ReadOnlineServerFile();
    EXPECT_EQ(g.OnlineServer.host, u"192.168.1.20");
    EXPECT_EQ(g.OnlineServer.firstPort, 3015);

    folder.write(u"onlineserver.cfg"_s, {u"fish-server.local"_s, u"4015"_s});
    LoadResurse::ReadOnlineServerFile();
    EXPECT_EQ(g.OnlineServer.host, u"fish-server.local");
    EXPECT_EQ(g.OnlineServer.firstPort, 4015);

    // An empty host line falls back to the loopback host, while the second line still moves the
    // ports.
    folder.write(u"onlineserver.cfg"_s, {u""_s, u"4015"_s});
    LoadResurse::ReadOnlineServerFile();
    EXPECT_EQ(g.OnlineServer.host, u"127.0.0.1");
    EXPECT_EQ(g.OnlineServer.firstPort, 4015);

    // The hosts fail on a space, a leading hyphen, Cyrillic letters and a slash. The ports fail on
    // 0, on 65534 (its third choice, first + 2, would be 65536), on a plus sign and on a letter.
    const QStringList bad[] = {{u"host name"_s}, {u"-x.org"_s}, {u"хост"_s}, {u"a/b"_s},
                               {u"::1"_s, u"0"_s}, {u"x.org"_s, u"65534"_s}, {u"x.org"_s, u"+80"_s}, {u"x.org"_s, u"8o"_s}};
    for (const QStringList& lines : bad) {
        folder.write(u"onlineserver.cfg"_s, lines);
        // The joined lines name the failing case in the report.
        EXPECT_THROW(LoadResurse::ReadOnlineServerFile(), sw::DataError) << lines.join(u'|').toStdString();
    }
}

}  // namespace
