#include "net/Requests.h"

#include "engine/base/Log.h"
#include "net/Network.h"

namespace ff {

void SendEncoded(Route route, const std::function<CPacket()>& encode) {
    try {
        if (route == Route::kQueued) {
            Network::Instance->SendPacketWaitRequest(encode());
        } else {
            Network::Instance->SendPacket(encode());
        }
    } catch (const PacketError& error) {
        Log::Error("A request was not sent: {}", error.what());
    }
}

}  // namespace ff
