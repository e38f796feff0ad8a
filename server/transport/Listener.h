// Polled TCP on loopback: a port that accepts connections, and connections that carry whole messages.
#pragma once

#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "net/protocol/FrameReader.h"

namespace ff::server {

// Another program holds the port, or it cannot be had at all.
struct PortTaken : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Listener;

class Connection {
public:
    struct Socket;

    // Far more than any burst of replies and pushes, so only a peer that has stopped reading comes near it.
    static constexpr size_t kMaxUnsentBytes = 4 << 20;

    explicit Connection(std::unique_ptr<Socket> socket);
    ~Connection();

    // The next complete message. The end of the stream, or a size that no message can have, closes the connection.
    std::optional<CPacket> Receive();
    // Nothing leaves before Flush. A peer that leaves more than kMaxUnsentBytes untaken is cut off.
    void Send(std::vector<CPacket> packets);
    // Bytes as they are, whatever their headers say. With a pause, the first `pauseAfter` of them leave with one Flush
    // and the rest with the next.
    void SendBytes(std::span<const uint8_t> bytes, size_t pauseAfter = 0);
    void Flush();
    void Close();
    // Once this many more bytes have left, the connection closes.
    void CloseAfter(size_t bytes) { _closeAfter = bytes; }
    // At most one byte is read, and one written, at a time.
    void SetTrickling(bool trickling) { _trickling = trickling; }
    size_t UnsentBytes() const { return _unsent.size(); }

    bool IsOpen() const;
    // Bytes wait in the socket, or a whole message has been read and not yet received.
    bool HasUnread() const;
    // A whole message has been read and not yet received.
    bool HasWholeMessage() const { return _received.HasMessage(); }
    bool HasUnsent() const { return !_unsent.empty(); }
    uint64_t BytesReceived() const { return _bytesReceived; }
    uint64_t BytesSent() const { return _bytesSent; }

private:
    friend std::vector<bool> Waiting(std::span<Listener* const>, std::span<Connection* const>);

    void Read();
    void Write();

    std::unique_ptr<Socket> _socket;
    FrameReader _received;
    std::vector<uint8_t> _unsent;
    uint64_t _bytesReceived = 0;
    uint64_t _bytesSent = 0;
    std::optional<size_t> _closeAfter;
    std::optional<size_t> _pauseAfter;
    bool _trickling = false;
};

// Must outlive its connections.
class Listener {
public:
    // 0 takes any free port. Throws PortTaken when the port is taken.
    explicit Listener(uint16_t port, std::string host = "127.0.0.1");
    ~Listener();

    uint16_t Port() const { return _port; }
    // Null when nobody is waiting.
    std::unique_ptr<Connection> Accept();
    // While not listening it keeps its port, and connects are refused.
    void SetListening(bool listening);

private:
    friend std::vector<bool> Waiting(std::span<Listener* const>, std::span<Connection* const>);

    struct Acceptor;

    std::unique_ptr<Acceptor> _acceptor;
    std::string _host;
    uint16_t _port;
};

// Which of these have something waiting, the listeners first and then the connections: a connect to accept, or bytes,
// the end of the stream or an error to read. It asks the kernel once for all of them and does not wait, so that a
// server polled in every frame need not ask each socket in turn.
std::vector<bool> Waiting(std::span<Listener* const> listeners, std::span<Connection* const> connections);

}  // namespace ff::server
