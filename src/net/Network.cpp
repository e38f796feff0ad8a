/*
 * Drives one TCP connection as a state machine that Update advances frame by frame. Connect only
 * opens a socket and notes the time; later frames watch it, try again on failure, and on success
 * move the step from waiting to connected. A live line is then pinged when due and read, and hands
 * at most one message a frame to PacketManager before RunStep logs in or greets. The step outlives
 * a lost line and decides which server the next attempt goes to.
 */
#include "net/Network.h"

#include "engine/base/Log.h"
#include "engine/platform/Settings.h"
#include "engine/platform/TcpSocket.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/text/Strings.h"
#include "net/NetworkHost.h"
#include "net/Requests.h"
#include "net/protocol/messages/Connection.h"

namespace ff {
namespace {

constexpr double kPingIntervalSeconds = 30.0;
constexpr double kRetryIntervalSeconds = 2.0;
constexpr double kLastAttemptSeconds = 5.0;
constexpr int kAutomaticRetries = 2;
constexpr std::string_view kAccountSetting = "ConnectUID";

// Host and port have separate indexes because regions can share a host entry: region 3 pairs host
// 4 with port 5.
struct AddressEntries {
    size_t host;
    size_t port;
};

// The login server of each region of the live slot, in the order of PlatformHelper::RealServerType.
constexpr AddressEntries kRegionEntries[] = {
    {3, 3}, {2, 2}, {4, 4}, {4, 5}, {4, 6}, {4, 7}, {4, 8}, {4, 9}, {4, 10}, {4, 11},
};

// kRealServer with region 0 gives {3, 3}. Another slot, or a region outside the table, uses the
// slot's own number for both, so kAlphaServer gives {1, 1}.
AddressEntries LoginEntries(Network::ConnectServerType slot, int region) {
    if (slot == Network::kRealServer && region >= 0 && region < std::ssize(kRegionEntries)) {
        return kRegionEntries[region];
    }
    return {static_cast<size_t>(slot), static_cast<size_t>(slot)};
}

NetworkHost& Host() {
    return Service<NetworkHost>();
}

// Stops only the sending. The requests stay queued and go out again when the queue restarts.
void StopRequestQueue() {
    if (PacketManager::Instance) {
        PacketManager::Instance->StopWaitPacket();
    }
}

}  // namespace

REGISTER_COMPONENT(Network);

Network::Network() = default;

// Defined here because the header only declares TcpSocket, and the unique_ptr needs the complete
// type to delete it.
Network::~Network() = default;

void Network::OnCreated() {
    Owner().KeepAcrossScenes();
}

void Network::OnDestroyed() {
    Shutdown();
}

void Network::Update() {
    if (_step == ServerStep::eCDNCheck || Host().IsPaused()) {
        return;
    }
    if (_connectTryStartTime) {
        WatchConnect();
    }
    if (!_bConnect) {
        return;
    }
    Host().SetConnectingShown(false);
    PingWhenDue();
    RecvPacket();
    // Receiving can end the connection, through a broken stream or a handler that reconnects, and
    // then no step may be taken on it.
    if (!_bConnect) {
        return;
    }
    RunStep();
    // What the server said before it hung up is still delivered.
    if (_socket && _socket->GetState() == TcpSocket::State::kClosed && !_received.HasMessage()) {
        // The closed socket is kept, so the next SendPacket still reaches its Send and offers a
        // new connection if that fails.
        OnDisconnect();
        OfferReconnectIfStuck();
    }
}

// --- Connecting

void Network::ConnectLoginServer() {
    Log::Debug("coonect try login server");
    const AddressEntries entries = LoginEntries(_connectServerType, Host().Region());
    Connect(ServerStep::eLoginServerConnectWait, _connectServerIP.at(entries.host),
            _connectServerPort.at(entries.port));
}

void Network::ConnectGameServer() {
    if (_gameServerInfo.empty()) {
        ConnectLoginServer();
        return;
    }
    Log::Debug("coonect try gamse server");
    Connect(ServerStep::eGameServerConnectWait, _connectServerIP[0], _gameServerInfo.front()._port);
}

void Network::Reconnect() {
    if (NeedsLoginServer()) {
        ConnectLoginServer();
    } else {
        ConnectGameServer();
    }
}

// Relies on the order of ServerStep: the steps before eGameServerConnectWait belong to the login.
// A later step also goes back to the login server if the list of game servers is empty.
bool Network::NeedsLoginServer() const {
    return _step < ServerStep::eGameServerConnectWait || _gameServerInfo.empty();
}

// Only starts an attempt. Its outcome is found by WatchConnect, which Update calls as long as the
// start time is set.
void Network::Connect(ServerStep waitingStep, const std::string& host, uint16_t port) {
    StopRequestQueue();
    _step = waitingStep;
    _bConnect = false;
    _bConnecting = true;
    _connectTryStartTime = Time::RealNow();
    // Half a message from the old socket would misalign the new stream.
    _received.Clear();
    _partialSince.reset();
    _isLineGivenUp = false;
    _bytesSent = 0;
    _bytesReceived = 0;
    // The old socket is destroyed first; the assignment alone would create the new one while the
    // old one still existed.
    _socket.reset();
    _socket = std::make_unique<TcpSocket>(host, port);
}

void Network::WatchConnect() {
    // A failed attempt has its socket removed and then counts as still connecting, so the error is
    // logged once while the retry clock runs on.
    switch (_socket ? _socket->GetState() : TcpSocket::State::kConnecting) {
        case TcpSocket::State::kConnected:
            OnConnect();
            return;
        case TcpSocket::State::kHostNotFound:
            // An unknown host is not tried again: Shutdown clears the start time, which ends the
            // watching.
            Shutdown();
            Host().SetConnectingShown(false);
            Host().ReportUnknownHost();
            return;
        case TcpSocket::State::kConnectFailed:
        case TcpSocket::State::kClosed:
            Log::Error("Connect failed: {}", _socket->Error());
            _socket.reset();
            OnDisconnect();
            break;
        case TcpSocket::State::kConnecting:
            break;
    }
    RetryConnect();
}

// Each attempt is timed from its own start, even if it failed at once. The first two get 2 seconds
// each and the third gets 5, so the player is asked about 9 seconds after the first began. An
// attempt still pending when its time is up is replaced as well.
void Network::RetryConnect() {
    const double waited = Time::RealNow() - *_connectTryStartTime;
    if (_autoReConnectCount < kAutomaticRetries) {
        if (waited >= kRetryIntervalSeconds) {
            ++_autoReConnectCount;
            Host().SetBusyShown(false);
            Host().SetConnectingShown(true);
            Reconnect();
        }
    } else if (waited >= kLastAttemptSeconds) {
        // Lets an accepted offer have its two automatic retries again.
        _autoReConnectCount = 0;
        Shutdown();
        StopAuto();
        Host().SetConnectingShown(false);
        OfferReconnect();
    }
}

void Network::OnConnect() {
    if (_step == ServerStep::eLoginServerConnectWait) {
        _step = ServerStep::eLoginServerConnect;
    } else if (_step == ServerStep::eGameServerConnectWait) {
        _step = ServerStep::eGameServerConnect;
    }
    _autoReConnectCount = 0;
    // Left set, it would make Update call OnConnect every frame, and each call would stop the
    // request queue.
    _connectTryStartTime.reset();
    _bConnect = true;
    _bConnecting = false;
    // A request queued during the attempt went nowhere, and the greeting must not wait for its time-out.
    StopRequestQueue();
}

void Network::OfferReconnect() {
    // The indicator lies above the dialog, and would take its taps.
    Host().SetBusyShown(false);
    // The callback goes by name, so both strings must match the CALLBACKs declared in the header.
    Host().OfferReconnect(Owner(), NeedsLoginServer() ? "ConnectLoginServer" : "ConnectGameServer");
}

void Network::Shutdown() {
    _socket.reset();
    _connectTryStartTime.reset();
    OnDisconnect();
}

// Leaves the step and the start time alone: NeedsLoginServer needs the first, and the retry after
// a failed attempt the second.
void Network::OnDisconnect() {
    Log::Debug("OnDisconnect");
    _bConnect = false;
    _bConnecting = false;
}

// --- Messages

void Network::SendPacket(CPacket pack) {
    pack.setSize();
    Service<NetworkTraffic>().sent.Emit(pack);
    // Without a usable socket the message is dropped here, though a queued request remains with
    // PacketManager. The exchange clears the flag, so a line that was given up leads to one offer
    // and not one for each message.
    if (!_socket || _bConnecting) {
        if (std::exchange(_isLineGivenUp, false)) {
            OfferReconnect();
        }
        return;
    }
    Log::Debug("Send Packet :{}", PacketName(pack.getType()));
    if (_socket->Send(pack.getBuffer())) {
        _bytesSent += pack.getSize();
    } else {
        Shutdown();
        OfferReconnect();
    }
}

void Network::SendPacketWaitRequest(CPacket pack) {
    // RemoveRecvWaitPacket matches a reply to its request by this number, so it is set before the
    // packet is queued.
    pack.SetSequenceNumber(PacketSequenceNumber());
    PacketManager::Instance->AddRecvWaitPacket(pack);
}

void Network::SendPing() {
    if (IsUISceneLoaded) {
        SendPacket(Encode(C2S_Ping{}));
    }
}

void Network::PingWhenDue() {
    if (_step == ServerStep::eGameServerConfirm && Time::RealNow() - _lastPingSendTime > kPingIntervalSeconds) {
        // Noted even if SendPing sends nothing because the UI scene is not loaded; the next try
        // then comes 30 seconds later.
        _lastPingSendTime = Time::RealNow();
        SendPing();
    }
}

void Network::ReadSocket() {
    if (_bConnect && _received.Room() > 0) {
        uint8_t bytes[kMaxPacketBytes];
        // The span is as long as Room() says, so Room() must not exceed the size of this buffer.
        const size_t count = _socket->Receive({bytes, _received.Room()});
        _received.Append({bytes, count});
        _bytesReceived += count;
    }
}

void Network::RecvPacket() {
    if (!_bConnect) {
        return;
    }
    ReadSocket();
    if (_received.IsBroken()) {
        // Further messages stay in _received for later frames, which is why Update asks HasMessage
        // before it treats a closed socket as the end.
        GiveUpLine("The server sent a message smaller than its header");
    } else if (const std::optional<CPacket> packet = _received.Next()) {
        // A screen shown by the previous message registers its handlers when it starts.
        World::Current().RunPendingStarts();
        Service<NetworkTraffic>().received.Emit(*packet);
        PacketManager::Instance->PushPacket(*packet);
    }
    WatchPartialMessage();
}

// A size in a header that is larger than what follows would swallow every later message, so the line is given up
// once a message has taken as long as a reply may.
void Network::WatchPartialMessage() {
    if (!_received.HasPart()) {
        _partialSince.reset();
    } else if (!_partialSince) {
        // Taken when a part is first seen. More bytes of the same message do not restart the
        // clock.
        _partialSince = Time::RealNow();
    } else if (Time::RealNow() - *_partialSince > PacketManager::kRequestTimeOutSeconds) {
        GiveUpLine(
            fmt::format("A message from the server stayed incomplete for {} s", PacketManager::kRequestTimeOutSeconds));
    }
}

void Network::GiveUpLine(std::string_view why) {
    Log::Error("{}", why);
    Shutdown();
    // Shutdown has removed the socket, so only this flag lets the next SendPacket offer a
    // connection. It is set before the call below, which clears it again if it makes the offer
    // itself.
    _isLineGivenUp = true;
    OfferReconnectIfStuck();
}

// A screen that waits under the busy indicator for the answer to a request that went at once would wait for ever:
// the indicator takes every tap, and only a queued request has a time-out.
void Network::OfferReconnectIfStuck() {
    const bool isQueueWaiting = PacketManager::Instance && PacketManager::Instance->WaitingCount() > 0;
    if (Host().IsBusyShown() && !isQueueWaiting) {
        _isLineGivenUp = false;
        OfferReconnect();
    }
}

void Network::RunStep() {
    if (_step == ServerStep::eGameServerConnect) {
        // Moved on before the greeting, or the next frame would greet again. In the other branch
        // LogIn has to move the step itself.
        _step = ServerStep::eGameServerConfirmWait;
        Host().Greet();
    } else if (_step == ServerStep::eLoginServerConnect) {
        Host().LogIn();
    }
}

// --- The rest

void Network::SetConnectAccountUID(int64_t uid) {
    Service<Settings>().SetString(kAccountSetting, std::to_string(uid));
    Service<Settings>().Save();
}

int64_t Network::GetConnectAccountUID() const {
    // Text that does not parse as a number gives -1 too.
    return ParseNumber<int64_t>(Service<Settings>().GetString(kAccountSetting)).value_or(-1);
}

void Network::StopAuto() {
    Host().StopAutoRepeats();
}

void Network::GoCafe() {
    Host().OpenForum();
}

void Network::VersionError() {
    Host().OpenStorePage();
}

}  // namespace ff
