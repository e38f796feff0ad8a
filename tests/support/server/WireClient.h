// A client of the stand-in server that speaks the wire protocol itself, over a real socket, and polls the server
// while it waits for answers: for tests of the server, and of several players on one server. Header only, so that
// the server's tests need no game.
#pragma once

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "net/protocol/FrameReader.h"
#include "server/Server.h"

namespace ff::server {

class WireClient {
public:
    // Sees each message as it arrives.
    using Inspect = void (*)(const CPacket&);

    WireClient(Server& server, uint16_t port, Inspect inspect = nullptr) : _server(server), _inspect(inspect) {
        const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        isOpen = connect(_stream, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        const int on = 1;
        setsockopt(_stream, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    }

    WireClient(const WireClient&) = delete;
    WireClient& operator=(const WireClient&) = delete;
    ~WireClient() { close(_stream); }

    template <Message M>
    std::vector<int> Send(const M& message, int sequenceNumber = 0) {
        CPacket packet = Encode(message);
        packet.SetSequenceNumber(sequenceNumber);
        return SendBytes(packet.getBuffer());
    }

    void SendRaw(std::string_view bytes) { send(_stream, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    // What a peer that answers from threads of its own sends before it hangs up. Nullopt when it has not hung up
    // within the limit.
    std::optional<std::string> ReadUntilHangUp(std::chrono::seconds limit) {
        timeval timeout{.tv_sec = limit.count()};
        setsockopt(_stream, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        std::string text;
        char bytes[4096];
        for (ssize_t count = 0; (count = recv(_stream, bytes, sizeof bytes, 0)) != 0;) {
            if (count < 0) {
                return std::nullopt;
            }
            text.append(bytes, static_cast<size_t>(count));
        }
        return text;
    }

    std::vector<int> SendBytes(std::span<const uint8_t> bytes) {
        send(_stream, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        return Receive();
    }

    // The numbers of the messages that arrive before the line falls quiet.
    std::vector<int> Receive() {
        constexpr int kQuietRounds = 5;
        std::vector<int> types;
        for (int round = 0; round < kQuietRounds; ++round) {
            _server.Poll();
            uint8_t bytes[kMaxPacketBytes];
            const ssize_t count = recv(_stream, bytes, _reader.Room(), MSG_DONTWAIT);
            isOpen &= count != 0;
            _reader.Append({bytes, static_cast<size_t>(std::max<ssize_t>(count, 0))});
            while (const std::optional<CPacket> packet = _reader.Next()) {
                if (_inspect) {
                    _inspect(*packet);
                }
                last = *packet;
                received.push_back(last);
                types.push_back(static_cast<int>(last.getType()));
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return types;
    }

    bool isOpen;
    CPacket last;
    // Every message since the connection was made.
    std::vector<CPacket> received;

private:
    Server& _server;
    Inspect _inspect;
    int _stream = socket(AF_INET, SOCK_STREAM, 0);
    FrameReader _reader;
};

}  // namespace ff::server
