#include "online/OnlineClient.h"

#include <QAbstractSocket>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <memory>

#include "base/Places.h"
#include "data/GameFunc.h"
#include "data/Semafor.h"
#include "fishing/SceneChange.h"
#include "online/MdTCP.h"
#include "online/Protocol.h"
#include "online/Transfers.h"
#include "platform/GameEvents.h"
#include "platform/UiPort.h"
#include "profiles/ProgramEnd.h"
#include "profiles/SaveLoadGame.h"
#include "records/ServerChoices.h"
#include "state/ConfigState.h"
#include "state/MapState.h"
#include "state/OnlineState.h"
#include "state/PlayerState.h"
#include "world/AI.h"

namespace Online {

namespace {

const QString kVersion = QStringLiteral("1.5.8.1");
// What the game takes from its socket at a time, and what Qt may hold for it unread: a server
// that outruns the game waits in its own socket rather than in the game's memory.
constexpr qint64 kReadChunk = 64 * 1024;
// How often a lost connection looks again whether the save it waits for has finished.
constexpr int kSaveWaitMs = 50;
const QString kLostBox = QStringLiteral("Произошло отключение от сервера! Игра будет завершена с сохранением данных.");
// The same end when the game could not be saved: the box says so instead, and why.
const QString kLostUnsaved = QStringLiteral("Произошло отключение от сервера! Игра будет завершена.");
const QString kEnding = QStringLiteral("Игра будет завершена.");
const QString kNotSaved = QStringLiteral("Игра не сохранена.");

// The socket and its reader. Made on the first attempt, dropped by ResetConnection.
class Connection final : public QObject {
public:
    Connection() {
        socket_.setReadBufferSize(kReadChunk);
        connect(&socket_, &QTcpSocket::connected, this, [this] {
            socket_.setSocketOption(QAbstractSocket::LowDelayOption, 1);
        });
        connect(&socket_, &QTcpSocket::readyRead, this, [this] { read(); });
        connect(&socket_, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError) { ended(); });
        connect(&socket_, &QTcpSocket::disconnected, this, [this] { ended(); });
    }

    void open(const QString& host, quint16 port) {
        socket_.abort();
        reader_ = {};
        closing_ = false;
        socket_.connectToHost(host, port);
    }
    void close() { socket_.abort(); }

    bool write(const QByteArray& bytes) {
        if (socket_.state() != QAbstractSocket::ConnectedState) return false;
        if (socket_.write(bytes) != bytes.size()) return false;
        socket_.flush();
        ++sent_;
        return true;
    }
    std::uint64_t sent() const { return sent_; }
    std::int64_t held() const { return socket_.bytesAvailable() + reader_.pending(); }

private:
    // Either end of the connection while online runs the close sequence once; while an attempt
    // waits, a refused or dropped connection is left to the time-out. The end is heard wherever
    // the socket stands: inside a write, so inside whatever loop of the game sent it, or inside
    // the reader's loop. The sequence saves, shows a box that runs the event loop and leaves
    // the player's place, so it waits for a turn of the event loop of its own, with nothing of
    // the game's half walked beneath it. A connection dropped before then never runs it.
    void ended() {
        if (!sw::playerState().IsOnline || closing_) return;
        closing_ = true;
        QMetaObject::invokeMethod(this, [] { ConnectionLost(); }, Qt::QueuedConnection);
    }

    void read() {
        // A box a handler shows runs the event loop: what arrives meanwhile stays in the
        // socket (bounded; beyond it the server's writes wait) and the outer loop takes it on
        // in order once the box is closed.
        if (reading_) return;
        reading_ = true;
        while (socket_.bytesAvailable() > 0) {
            const QByteArray chunk = socket_.read(kReadChunk);
            if (chunk.isEmpty()) break;
            reader_.append(chunk);
            // One read's messages redraw the screens once.
            const SceneLogic::SceneChange batch;
            const MdTCP::Batch presence;
            while (auto line = reader_.next()) MdTCP::HandleLine(*line);
        }
        reading_ = false;
    }

    QTcpSocket socket_;
    sw::proto::FrameReader reader_;
    bool reading_ = false;
    bool closing_ = false;
    std::uint64_t sent_ = 0;
};

std::unique_ptr<Connection>& connectionSlot() {
    static std::unique_ptr<Connection> c;
    return c;
}

Connection& connection() {
    auto& c = connectionSlot();
    if (!c) c = std::make_unique<Connection>();
    return *c;
}

bool lostOnce = false;       // the close sequence has run in this run of the program
bool noticeShown = false;    // a "disconnect" notice already told the player why

void changed() { emit sw::events().onlineChanged(); }

void setConnecting(bool on) {
    sw::onlineState().Connecting = on;
    emit sw::events().timersChanged();
}

}  // namespace

std::int32_t PortForChoice(const QString& text) {
    return sw::online::portForChoice(text, sw::onlineState().OnlineServer);
}

QString ServerHost() { return sw::onlineState().OnlineServer.host; }

const sw::TimerTable& Timers() {
    static const sw::TimerTable table{{QStringLiteral("connectTimeout"),
                                       [] { return sw::onlineState().Connecting; },
                                       [] { return kConnectTimeoutMs; }, [] { ConnectTimeout(); }}};
    return table;
}

void OpenEntry() {
    auto& player = sw::playerState();
    auto& online = sw::onlineState();
    if (player.IsOnline) {
        Send(QStringLiteral("servstat"), {QStringLiteral("me")});
        return;
    }
    ChooseServer(QString::fromUtf16(sw::online::kServerChoices[0].name));
    online.FrmTcpVisible = true;
    changed();
}

void ChooseServer(const QString& text) {
    auto& g = sw::onlineState();
    g.ServerChoice = text;
    g.ServerPort = PortForChoice(text);
}

void Connect() {
    auto& player = sw::playerState();
    auto& online = sw::onlineState();
    // A run whose connection ended is ending too: there is no second connection in it.
    if (player.IsOnline || online.Connecting || lostOnce) return;
    setConnecting(true);
    changed();
    connection().open(ServerHost(), static_cast<quint16>(online.ServerPort));
}

void Back() {
    sw::onlineState().FrmTcpVisible = false;
    changed();
    ModSound::PlayWave(QStringLiteral("\\Sound\\clback.wav"));
}

void ConnectTimeout() {
    auto& online = sw::onlineState();
    auto& player = sw::playerState();
    // The timer stops before the box: one attempt, one box.
    if (!online.Connecting) return;
    setConnecting(false);
    player.IsOnline = false;
    connection().close();
    online.FrmTcpVisible = false;
    changed();
    sw::ui().messageBox(QStringLiteral("Не удалось установить соединение!"), QStringLiteral("Провал"), sw::MsgButtons::Ok);
}

void CompleteConnection(const QString& statistics) {
    auto& player = sw::playerState();
    auto& online = sw::onlineState();
    if (player.IsOnline || !online.Connecting) return;
    setConnecting(false);
    online.FrmTcpVisible = false;
    online.ServerStatTitle = QStringLiteral("Информация о сервере ") + online.ServerChoice;
    online.ServerStatLines = sw::proto::splitList(statistics);
    online.ServerStatVisible = true;
    const auto ident = sw::proto::encode(
        sw::proto::ToServer, {QStringLiteral("identification"),
                              {player.PlayerName, player.BaseName, QString::number(player.Level), kVersion,
                               online.OnlinePassword}});
    if (!ident) {
        // The server cannot know the player by a name it would refuse: no half-made session.
        online.ServerStatVisible = false;
        connection().close();
        changed();
        sw::ui().messageBox(
            QStringLiteral("Имя игрока, название базы или пароль не годятся для сети: в них есть знаки @, # или $, "
                           "или они слишком длинные."),
            QStringLiteral("Сетевая игра"), sw::MsgButtons::Ok);
        return;
    }
    player.IsOnline = true;
    lostOnce = false;
    noticeShown = false;
    // Online, nobody but real players is shown: the computer anglers leave for this run.
    AI::LeaveForOnlinePlay();
    changed();
    emit sw::events().sceneChanged();
    connection().write(*ident);
}

void DisconnectNotice(const QString& reason) {
    static const std::pair<const char16_t*, const char16_t*> kReasons[] = {
        {u"ban", u"Вам отказано в доступе к онлайн серверам!"},
        {u"badfish", u"Вы отключены от сервера из-за несовместимости версий игры, пожалуйста обновите Вашу игру."},
        {u"version", u"Версия Вашей игры несовместима с версией сервера, пожалуйста установите новую версию игры."},
        {u"punish", u"За недостойное поведение Вы были исключены из числа рыбаков Kelvarro!"},
    };
    for (const auto& [word, text] : kReasons) {
        if (reason == QStringView(word)) {
            noticeShown = true;
            sw::ui().messageBox(QString::fromUtf16(text), sw::Text(7), sw::MsgButtons::Ok);
            return;
        }
    }
}

void ConnectionLost() {
    auto& g = sw::playerState();
    if (!g.IsOnline || lostOnce) return;
    // A save that waits for the keyring turns the event loop: the end waits for it to finish,
    // and then saves the game once more as it stands.
    if (SaveLoadGame::Saving()) {
        QTimer::singleShot(kSaveWaitMs, [] { ConnectionLost(); });
        return;
    }
    lostOnce = true;
    g.IsOnline = false;
    changed();
    // What still waited to go back to its givers cannot go now: the console and the log say so.
    Transfers::ReturnsCannotGo();
    // Saved first, as the player stands (a rod on the water is written on the water; the next
    // run takes it out when it enters a location, as every entry does): the box may stand for
    // long, and a session closed or a machine stopped meanwhile must not cost the game.
    QString failure;
    const bool saved = SaveLoadGame::SaveGame(&failure);
    if (!saved && failure.isEmpty()) failure = kNotSaved;
    // A notice that came just before has already said why; otherwise the player hears it now.
    // A failed save is told in the box, or in a box of its own after the notice.
    if (saved && noticeShown)
        ModSound::PlayWave(QStringLiteral("\\Sound\\click.wav"));
    else if (saved)
        sw::ui().messageBox(kLostBox, QStringLiteral("Kelvarro"), sw::MsgButtons::Ok);
    else
        sw::ui().messageBox((noticeShown ? kEnding : kLostUnsaved) + u'\n' + failure, QStringLiteral("Kelvarro"),
                            sw::MsgButtons::Ok);
    // Then he leaves his place, so no timer of it runs on while the program ends (nobody is
    // there to tell, and he hears nothing more of it).
    Places::LeaveAll(Places::Way::ConnectionLost);
    Semafor::ReleaseInstance();
    sw::RequestProgramEnd(0);
}

bool Send(const QString& keyword, const QStringList& fields) {
    if (!sw::playerState().IsOnline) return false;
    const auto bytes = sw::proto::encode(sw::proto::ToServer, {keyword, fields});
    if (!bytes) return false;
    return connection().write(*bytes);
}

bool SendAtLocation(const QString& keyword) { return SendAtLocation(keyword, sw::playerState().BaseName); }

bool SendAtLocation(const QString& keyword, const QString& base) {
    return Send(keyword, {base, QString::number(sw::mapState().LocationIndex)});
}

bool AcceptPassword(const QString& typed) {
    if (typed.size() > kMaxPasswordLength || !sw::proto::isCleanText(typed)) {
        sw::ui().messageBox(QStringLiteral("Пароль не может содержать знаки @, # и $ и быть длиннее %1 знаков.")
                                .arg(kMaxPasswordLength),
                            QStringLiteral("Ввести пароль"), sw::MsgButtons::Ok);
        return false;
    }
    sw::onlineState().OnlinePassword = typed;
    return true;
}

std::uint64_t MessagesSent() { return connectionSlot() ? connectionSlot()->sent() : 0; }

std::int64_t BytesHeld() { return connectionSlot() ? connectionSlot()->held() : 0; }

void ResetConnection() {
    auto& c = connectionSlot();
    if (c) {
        // Dropped without the close sequence: the player is no longer online.
        sw::playerState().IsOnline = false;
        c->close();
        c.reset();
        Transfers::ReturnsCannotGo();
    }
    lostOnce = false;
    noticeShown = false;
}

}  // namespace Online
