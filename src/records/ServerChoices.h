#pragma once
// The game servers the connection form offers, and the port each one listens on. The game
// server program starts on the first server's port unless told another.
//
// The host (one for every choice) and the first port are settings: the first line of
// "onlineserver.cfg" in the program folder is the host, an optional second line the first
// server's port (the others follow it: first + 1, first + 2). Without the file the game looks
// for the servers on this computer at the default ports.
#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>
#include <optional>

namespace sw::online {

inline constexpr std::uint16_t kDefaultFirstPort = 3015;
inline constexpr char16_t kDefaultHost[] = u"127.0.0.1";

struct ServerChoice {
    const char16_t* name;  // as the connection form lists it
    int portOffset;        // its port: the first port + this
};

inline constexpr std::array<ServerChoice, 3> kServerChoices{{
    {u"Kelvarro", 0},
    {u"Kelvarro Reserved", 1},
    {u"Kelvarro Tour", 2},
}};

// The highest first port: the last server's port must still be a port.
inline constexpr int kHighestFirstPort = 65535 - kServerChoices.back().portOffset;

struct ServerSettings {
    QString host = QString::fromUtf16(kDefaultHost);
    std::uint16_t firstPort = kDefaultFirstPort;
};

// The port of the choice's text as typed or picked: blanks around it are dropped and case
// is ignored; a text that names no server keeps the first server's port.
std::uint16_t portForChoice(QStringView text, const ServerSettings& settings = {});

// A host a connection may be opened to: an IPv4 or IPv6 address, or a host name of letters,
// digits, "-" and "." (at most 253 characters).
bool isServerHost(QStringView host);
// A port line of the settings: a strict whole number 1..kHighestFirstPort.
std::optional<std::uint16_t> parseFirstPort(QStringView text);

}  // namespace sw::online
