/*
 * Reads the optional server file into the online state: its first line gives the host and its
 * second the first port. A blank or missing line keeps that field's default, and an unusable value
 * goes to the reader's fail.
 */
#include "online/ServerSettings.h"

#include <QFileInfo>

#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "records/ServerChoices.h"
#include "state/OnlineState.h"

namespace LoadResurse {

void ReadOnlineServerFile() {
    const QString file = QStringLiteral("\\onlineserver.cfg");
    auto& g = sw::onlineState();
    // The state is reset first, so when the file is absent the defaults replace any earlier read.
    g.OnlineServer = sw::online::ServerSettings{};
    const QString path = sw::resolvePath(file);
    if (path.isEmpty() || !QFileInfo::exists(path)) return;
    sw::LineReader in = sw::LineReader::openFile(file);
    sw::online::ServerSettings s;
    if (!in.atEnd()) {
        const QString host = in.next().trimmed();
        if (!host.isEmpty()) {
            if (!sw::online::isServerHost(host))
                in.fail(QStringLiteral("сервер должен быть задан адресом или именем узла"));
            s.host = host;
        }
    }
    if (!in.atEnd()) {
        const QString port = in.next().trimmed();
        if (!port.isEmpty()) {
            const auto first = sw::online::parseFirstPort(port);
            if (!first) in.fail(QStringLiteral("порт первого сервера должен быть целым числом от 1 до 65533"));
            s.firstPort = *first;
        }
    }
    // The state is written only at the end, so it moves off the defaults just once, after both
    // lines are read.
    g.OnlineServer = s;
}

}  // namespace LoadResurse
