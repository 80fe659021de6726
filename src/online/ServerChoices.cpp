/*
 * Maps a server choice's name to its port, checks that host text is an IP address or a plain host
 * name, and reads the first port from text. Each choice's port is the settings' first port plus
 * that choice's offset.
 */
#include "records/ServerChoices.h"

#include <QHostAddress>

#include "online/Protocol.h"

namespace sw::online {

std::uint16_t portForChoice(QStringView text, const ServerSettings& settings) {
    const QStringView t = text.trimmed();
    for (const ServerChoice& c : kServerChoices)
        if (t.compare(QStringView(c.name), Qt::CaseInsensitive) == 0)
            return static_cast<std::uint16_t>(settings.firstPort + c.portOffset);
    // Any text that matches no choice's name, including empty text, falls back to the first port.
    return settings.firstPort;
}

bool isServerHost(QStringView host) {
    if (host.isEmpty() || host.size() > 253) return false;
    // Any text QHostAddress parses is accepted before the character check, which would reject an
    // IPv6 address's colons.
    if (!QHostAddress(host.toString()).isNull()) return true;
    for (QChar c : host) {
        const char16_t u = c.unicode();
        const bool ok = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') ||
                        u == u'-' || u == u'.';
        if (!ok) return false;
    }
    return host.front() != u'-' && host.front() != u'.';
}

std::optional<std::uint16_t> parseFirstPort(QStringView text) {
    const auto v = proto::strictWhole(text, 1, kHighestFirstPort);
    if (!v) return std::nullopt;
    return static_cast<std::uint16_t>(*v);
}

}  // namespace sw::online
