/*
 * Runs one connection through asio without waiting. The constructor starts a look-up or a connect,
 * whose handlers run only inside Poll while the state is kConnecting. Once connected, Send and
 * Receive use the socket directly in non-blocking mode, and Poll pushes out what Send had to leave
 * behind. Fail records what went wrong in the state and the error text, where callers find it.
 */
#include "engine/platform/TcpSocket.h"

#include <algorithm>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

namespace ff {

using asio::ip::tcp;

struct TcpSocket::Native {
    void Fail(State failure, const asio::error_code& reason) {
        state = failure;
        error = reason.message();
        // IsBusy counts unsent bytes, so leftovers would keep a dead connection busy for good.
        unsent.clear();
        asio::error_code ignored;
        socket.close(ignored);
    }

    void OnResolved(const asio::error_code& failure, const tcp::resolver::results_type& found) {
        if (failure || found.empty()) {
            Fail(State::kHostNotFound, failure);
            return;
        }
        const auto isV4 = [](const auto& entry) { return entry.endpoint().address().is_v4(); };
        const auto firstV4 = std::find_if(found.begin(), found.end(), isV4);
        Connect((firstV4 != found.end() ? firstV4 : found.begin())->endpoint());
    }

    void Connect(const tcp::endpoint& endpoint) {
        socket.async_connect(endpoint, [this](asio::error_code failure) {
            if (!failure) {
                socket.set_option(tcp::no_delay(true), failure);
                socket.non_blocking(true, failure);
            }
            if (failure) {
                Fail(State::kConnectFailed, failure);
                return;
            }
            state = State::kConnected;
        });
    }

    // Closes the connection unless the transfer merely has to wait.
    void Check(const asio::error_code& failure) {
        if (failure && failure != asio::error::would_block) {
            Fail(State::kClosed, failure);
        }
    }

    void Flush() {
        asio::error_code failure;
        while (!unsent.empty() && !failure) {
            // A write may take only a part: of 10 bytes it may send 6, and the next round offers
            // the other 4. When the system's buffer is full, would_block ends the loop and the
            // rest waits for Poll.
            const size_t sent = socket.write_some(asio::buffer(unsent), failure);
            unsent.erase(unsent.begin(), unsent.begin() + static_cast<ptrdiff_t>(sent));
        }
        Check(failure);
    }

    // Declared first and so destroyed last, as the resolver and the socket use it. Handlers still
    // waiting are then dropped uncalled, so none of them touches a destroyed Native.
    asio::io_context context{1};
    tcp::resolver resolver{context};
    tcp::socket socket{context};
    State state = State::kConnecting;
    std::string error;
    std::vector<uint8_t> unsent;
};

TcpSocket::TcpSocket(const std::string& host, uint16_t port) : _native(std::make_unique<Native>()) {
    asio::error_code notNumeric;
    const asio::ip::address address = asio::ip::make_address(host, notNumeric);
    if (!notNumeric) {
        _native->Connect({address, port});
        return;
    }
    _native->resolver.async_resolve(host, std::to_string(port), tcp::resolver::numeric_service,
                                    std::bind_front(&Native::OnResolved, _native.get()));
}

TcpSocket::~TcpSocket() = default;

TcpSocket::State TcpSocket::GetState() const {
    return _native->state;
}

const std::string& TcpSocket::Error() const {
    return _native->error;
}

bool TcpSocket::Send(std::span<const uint8_t> bytes) {
    if (_native->state == State::kConnected) {
        _native->unsent.insert(_native->unsent.end(), bytes.begin(), bytes.end());
        _native->Flush();
    }
    return _native->state == State::kConnected;
}

size_t TcpSocket::Receive(std::span<uint8_t> buffer) {
    if (_native->state != State::kConnected || buffer.empty()) {
        return 0;
    }
    asio::error_code failure;
    // When nothing has arrived this gives 0 and would_block, and the state stays. The peer's
    // hang-up gives an end-of-file error, which Check turns into kClosed.
    const size_t received = _native->socket.read_some(asio::buffer(buffer.data(), buffer.size()), failure);
    _native->Check(failure);
    return received;
}

void TcpSocket::Poll() {
    if (_native->state == State::kConnecting) {
        _native->context.poll();
    }
    _native->Flush();
}

bool TcpSocket::IsBusy() const {
    return _native->state == State::kConnecting || !_native->unsent.empty();
}

}  // namespace ff
