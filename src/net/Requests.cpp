#include "net/Requests.h"

#include "engine/base/Log.h"
#include "net/Network.h"
#include "net/protocol/messages/Account.h"
#include "net/protocol/messages/Hero.h"
#include "net/protocol/messages/Item.h"
#include "net/protocol/messages/Mission.h"
#include "net/protocol/messages/OwnedStage.h"

namespace ff {
namespace {

struct AwaitedReply {
    PacketType request;
    PacketType reply;
};

// The requests that go at once, unnumbered, while a screen waits for their reply: under the busy indicator, or with
// nothing to show until it comes. Each gets the queue's time-out. The withdrawal is not here: it keeps a watch of
// its own, which tells the player that it failed.
constexpr AwaitedReply kAwaitedReplies[] = {
    // What the lobby is built from, asked for after every login.
    {C2S_UserInfo::kType, S2C_UserInfo::kType},
    {C2S_CardDeckInfo::kType, S2C_CardDeckInfo::kType},
    {C2S_CardInvenInfo::kType, S2C_CardInvenInfo::kType},
    {C2S_ItemInvenInfo::kType, S2C_ItemInvenInfo::kType},
    // Under the busy indicator.
    {C2S_ItemRefactory::kType, S2C_ItemRefactory::kType},
    {C2S_DailyMissionGetReward::kType, S2C_DailyMissionGetReward::kType},
    {C2S_NormalMissionGetReward::kType, S2C_NormalMissionGetReward::kType},
    {C2S_DMListInfo::kType, S2C_DMListInfo::kType},
    {C2S_DMStart::kType, S2C_DMStart::kType},
    {C2S_MyDMList::kType, S2C_MyDMList::kType},
    {C2S_DMOut::kType, S2C_DMOut::kType},
    {C2S_DMGetGold::kType, S2C_DMGetGold::kType},
};

void AwaitReplyTo(PacketType request) {
    const auto awaited = std::ranges::find(kAwaitedReplies, request, &AwaitedReply::request);
    if (awaited != std::end(kAwaitedReplies) && PacketManager::Instance) {
        PacketManager::Instance->AwaitReply(awaited->reply);
    }
}

}  // namespace

void SendEncoded(Route route, const std::function<CPacket()>& encode) {
    try {
        if (route == Route::kQueued) {
            Network::Instance->SendPacketWaitRequest(encode());
        } else {
            const CPacket packet = encode();
            AwaitReplyTo(packet.getType());
            Network::Instance->SendPacket(packet);
        }
    } catch (const PacketError& error) {
        Log::Error("A request was not sent: {}", error.what());
    }
}

}  // namespace ff
