// One TCP connection, from name look-up to close. Nothing blocks and nothing calls back: poll it and read its state.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/platform/Io.h"

namespace ff {

class TcpSocket final : public IoTask {
public:
    enum class State {
        kConnecting,
        kConnected,
        kHostNotFound,
        kConnectFailed,
        kClosed,  // Was connected; the peer hung up, or a send or receive failed.
    };

    // Connects to the host's first IPv4 address, else to its first. Destroying the socket closes it.
    TcpSocket(const std::string& host, uint16_t port);
    ~TcpSocket() override;

    State GetState() const;
    // Why it is not connected.
    const std::string& Error() const;

    // Takes a copy of whatever cannot leave at once. False when the socket is not, or now no longer, connected.
    bool Send(std::span<const uint8_t> bytes);
    // The number of bytes that had arrived. The peer's hang-up shows once all that it sent has been read.
    size_t Receive(std::span<uint8_t> buffer);

    void Poll() override;
    bool IsBusy() const override;

private:
    struct Native;
    std::unique_ptr<Native> _native;
};

}  // namespace ff
