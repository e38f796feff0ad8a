// The client's one connection: first to the login server, then to the game server. Every frame it keeps the line
// alive, delivers at most one message and takes the login a step further. Screens send through net/Requests.h.
#pragma once

#include <array>
#include <memory>
#include <utility>

#include "engine/base/Signal.h"
#include "engine/scene/Members.h"
#include "net/protocol/AccountRecords.h"
#include "net/protocol/FrameReader.h"

namespace ff {

class TcpSocket;

class Network final : public Single<Network> {
public:
    enum class ServerStep {
        eCDNCheck,
        eCDNDownLoad,
        eCDNDownLoadComplete,
        eLoginServerConnectWait,
        eLoginServerConnect,
        eLoginWait,
        eWaitVersionCheck,
        eGameServerConnectWait,
        eGameServerConnect,
        eGameServerConfirmWait,
        eGameServerConfirm,
    };

    // An index into the two address arrays.
    enum ConnectServerType {
        kDevServer,
        kAlphaServer,
        kRealServer,
        kRealAsiaServer,
        kRealGlobalServer,
        kRealKorea2Server,
        kRealIndonesiaServer,
        kRealKorea3Server,
        kRealKorea4Server,
        kRealKorea5Server,
        kRealKorea6Server,
        kRealKorea7Server,
    };
    static constexpr size_t kServerSlotCount = 12;

    Network();
    ~Network() override;

    // A connect that fails is tried twice more, and then the player is asked.
    CALLBACK(ConnectLoginServer);
    // Goes to the login server while no game server is known.
    CALLBACK(ConnectGameServer);
    // Connects to whichever of the two the login has got to.
    void Reconnect();
    // For replies that were given up: the login asks for the screens' data again.
    void ReconnectAndRefresh();
    void Shutdown();

    bool IsConnect() const { return _bConnect; }
    bool IsConnecting() const { return _bConnecting; }
    bool IsGameServerConfirm() const { return _step == ServerStep::eGameServerConfirmWait; }

    void SendPacket(CPacket pack);
    void SendPacketWaitRequest(CPacket pack);
    // Also to be called when the application returns from the background.
    void SendPing();

    // Whether a connection was made while replies to requests that went at once were still awaited: those replies
    // will never come, so the screens' data is to be asked for again once the login is through. Reading clears it.
    bool TakeRefreshDue() { return std::exchange(_isRefreshDue, false); }
    // For a screen that gave up on a reply while the line was down.
    void RefreshAfterNextLogin() { _isRefreshDue = true; }

    // Each reading hands out a new number.
    int32_t PacketSequenceNumber() { return ++_packetSequenceNumber; }
    void SetPacketSequenceNumber(int32_t number) { _packetSequenceNumber = number; }

    // The chosen account, kept in the settings; -1 before the first choice.
    void SetConnectAccountUID(int64_t uid);
    int64_t GetConnectAccountUID() const;

    void StopAuto();
    void GoCafe();
    CALLBACK(VersionError);

    // For a driver that runs in step with a server in the same process.
    uint64_t BytesSent() const { return _bytesSent; }
    uint64_t BytesReceived() const { return _bytesReceived; }
    // Takes in what has arrived, without delivering it.
    void ReadSocket();
    bool HasUndeliveredMessage() const { return _received.HasMessage(); }

    // The start-up fills these in before the first connect. Slot 0 is also the game server's host.
    ConnectServerType _connectServerType = kRealServer;
    std::array<std::string, kServerSlotCount> _connectServerIP;
    std::array<uint16_t, kServerSlotCount> _connectServerPort{};

    // The start-up and the login write these as they go.
    ServerStep _step = ServerStep::eCDNCheck;
    int _autoReConnectCount = 0;
    ServerInfo _loginServerInfo;
    std::vector<ServerInfo> _gameServerInfo;
    std::vector<LoginAccountInfo> _accountList;
    // One bit for each cleared tutorial scenario.
    int64_t _tutorial = -1;
    PROPERTY(bool, IsTutorialPlay, false);
    bool IsUISceneLoaded = false;
    bool IsLoadUISceneStart = false;

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void Update() override;

    bool NeedsLoginServer() const;
    void Connect(ServerStep waitingStep, const std::string& host, uint16_t port);
    void WatchConnect();
    void OnConnect();
    void OnDisconnect();
    void RetryConnect();
    void OfferReconnect();
    void PingWhenDue();
    void RecvPacket();
    void WatchPartialMessage();
    // For a line that what came over it has made useless: as after a hang-up, the next message offers to connect again.
    void GiveUpLine(std::string_view why);
    void OfferReconnectIfStuck();
    void RunStep();

    std::unique_ptr<TcpSocket> _socket;
    FrameReader _received;
    bool _bConnect = false;
    bool _bConnecting = false;
    // Real time at which the attempt that is still being watched began.
    std::optional<double> _connectTryStartTime;
    double _lastPingSendTime = 0.0;
    // Real time at which the message that has only partly arrived began to arrive.
    std::optional<double> _partialSince;
    // The line was given up here, and nobody has been offered a new one yet.
    bool _isLineGivenUp = false;
    bool _isRefreshDue = false;
    int32_t _packetSequenceNumber = 1;
    uint64_t _bytesSent = 0;
    uint64_t _bytesReceived = 0;
};

// Service<NetworkTraffic>() tells of every message, across restarts.
struct NetworkTraffic {
    // Also when there is no socket to take it, so a test can see what a screen asks for without a server.
    Signal<const CPacket&> sent;
    // Before its handler runs.
    Signal<const CPacket&> received;
};

}  // namespace ff
