/*
 * Moves packets over non-blocking TCP sockets that the caller polls; the io_context is never run.
 * Receive pulls bytes through Read into the frame reader and hands out at most one packet per
 * call, while Send and SendBytes only queue bytes, which Flush passes to Write. A failed read or
 * write closes the socket, after which Receive gives nothing and Flush writes nothing. Waiting
 * tells the caller which sockets are worth a try.
 */
#include "server/transport/Listener.h"

#include <fmt/core.h>
#include <poll.h>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include "engine/base/Log.h"

namespace ff::server {

using asio::ip::tcp;

struct Connection::Socket {
    tcp::socket stream;
};

// The context is declared first because the acceptor is built on it and must be destroyed before
// it.
struct Listener::Acceptor {
    asio::io_context context;
    tcp::acceptor acceptor{context};
};

Connection::Connection(std::unique_ptr<Socket> socket) : _socket(std::move(socket)) {
    std::error_code ignored;
    // An accepted socket does not take on the acceptor's non-blocking mode. Without this, Read
    // would hold up the caller until the peer sends.
    _socket->stream.non_blocking(true, ignored);
    _socket->stream.set_option(tcp::no_delay(true), ignored);
}

Connection::~Connection() = default;

std::optional<CPacket> Connection::Receive() {
    // At most one read per call, and none while a whole message is buffered, so messages that came
    // before the end of the stream are handed out before a read can find it.
    if (IsOpen() && !_received.HasMessage()) {
        Read();
    }
    if (_received.IsBroken()) {
        Close();
    }
    return IsOpen() ? _received.Next() : std::nullopt;
}

void Connection::Read() {
    uint8_t bytes[kMaxPacketBytes];
    std::error_code error;
    const size_t room = _trickling ? std::min<size_t>(_received.Room(), 1) : _received.Room();
    const size_t count = _socket->stream.read_some(asio::buffer(bytes, room), error);
    _received.Append({bytes, count});
    _bytesReceived += count;
    // would_block only means that nothing has come yet. The end of the stream is reported as an
    // error too, and so leads to Close.
    if (error && error != asio::error::would_block) {
        Close();
    }
}

void Connection::Send(std::vector<CPacket> packets) {
    for (CPacket& packet : packets) {
        packet.setSize();
        SendBytes(packet.getBuffer());
    }
}

void Connection::SendBytes(std::span<const uint8_t> bytes, size_t pauseAfter) {
    if (pauseAfter > 0) {
        // Counted from the front of the queue: with 10 bytes unsent and a pause after 3, the mark
        // is 13, and the earlier bytes leave before the pause.
        _pauseAfter = _unsent.size() + pauseAfter;
    }
    _unsent.insert(_unsent.end(), bytes.begin(), bytes.end());
    if (_unsent.size() > kMaxUnsentBytes) {
        Log::Error("Server: a client has left {} bytes unread, and is cut off", _unsent.size());
        _unsent.clear();
        Close();
    }
}

void Connection::Flush() {
    if (IsOpen() && !_unsent.empty()) {
        Write();
    }
    // An empty optional never equals 0, so this closes only when a count set by CloseAfter has run
    // out.
    if (_closeAfter == 0u) {
        Close();
    }
}

void Connection::Write() {
    // The smallest limit wins: with 100 bytes unsent, 40 left before closing and 60 before the
    // pause, at most 40 are written. Since count stays within both marks, the unsigned
    // subtractions below cannot wrap.
    size_t limit = _trickling ? 1 : _unsent.size();
    if (_closeAfter) {
        limit = std::min(limit, *_closeAfter);
    }
    if (_pauseAfter) {
        limit = std::min(limit, *_pauseAfter);
    }
    std::error_code error;
    const size_t count = _socket->stream.write_some(asio::buffer(_unsent.data(), limit), error);
    _unsent.erase(_unsent.begin(), _unsent.begin() + static_cast<std::ptrdiff_t>(count));
    _bytesSent += count;
    if (_closeAfter) {
        *_closeAfter -= count;
    }
    if (_pauseAfter && (*_pauseAfter -= count) == 0) {
        _pauseAfter.reset();
    }
    if (error && error != asio::error::would_block) {
        Close();
    }
}

void Connection::Close() {
    std::error_code ignored;
    _socket->stream.close(ignored);
}

bool Connection::IsOpen() const {
    return _socket->stream.is_open();
}

bool Connection::HasUnread() const {
    std::error_code ignored;
    return _received.HasMessage() || _socket->stream.available(ignored) > 0;
}

Listener::Listener(uint16_t port, std::string host)
    : _acceptor(std::make_unique<Acceptor>()), _host(std::move(host)), _port(port) {
    SetListening(true);
}

Listener::~Listener() = default;

std::unique_ptr<Connection> Listener::Accept() {
    std::error_code error;
    tcp::socket stream = _acceptor->acceptor.accept(error);
    if (error) {
        return nullptr;
    }
    return std::make_unique<Connection>(std::make_unique<Connection::Socket>(std::move(stream)));
}

void Listener::SetListening(bool listening) {
    tcp::acceptor& acceptor = _acceptor->acceptor;
    try {
        acceptor.close();
        acceptor.open(tcp::v4());
        acceptor.set_option(tcp::acceptor::reuse_address(true));
        acceptor.non_blocking(true);
        acceptor.bind({asio::ip::make_address_v4(_host), _port});
        // A port of 0 becomes the one the system chose, so a later call binds the same number
        // again.
        _port = acceptor.local_endpoint().port();
        if (listening) {
            acceptor.listen();
        }
    } catch (const std::system_error& error) {
        throw PortTaken(fmt::format("cannot listen on port {}: {}", _port, error.code().message()));
    }
}

// Only the sockets are looked at: a message already buffered in a connection does not show here,
// so the caller must ask HasWholeMessage as well.
std::vector<bool> Waiting(std::span<Listener* const> listeners, std::span<Connection* const> connections) {
    std::vector<pollfd> sockets;
    sockets.reserve(listeners.size() + connections.size());
    for (Listener* listener : listeners) {
        sockets.push_back({.fd = listener->_acceptor->acceptor.native_handle(), .events = POLLIN, .revents = 0});
    }
    // A closed socket's handle is negative, which the kernel passes over.
    for (Connection* connection : connections) {
        sockets.push_back({.fd = connection->_socket->stream.native_handle(), .events = POLLIN, .revents = 0});
    }
    std::vector<bool> waiting(sockets.size(), false);
    if (::poll(sockets.data(), sockets.size(), 0) < 0) {
        // Should the question itself fail, everything is tried, as if each had something.
        waiting.assign(sockets.size(), true);
        return waiting;
    }
    for (size_t i = 0; i < sockets.size(); ++i) {
        // Any event counts, because poll reports hang-ups and errors even when only POLLIN was
        // asked for.
        waiting[i] = sockets[i].revents != 0;
    }
    return waiting;
}

}  // namespace ff::server
