// The world chat in its channels and the guild chat. A line goes back to its speaker too: that is how the client
// shows its own lines.
#include "net/protocol/messages/Chat.h"
#include "server/game/Chatter.h"

namespace ff::server {
namespace {

// The newest lines of a channel greet whoever comes in.
constexpr int64_t kLinesOnArrival = 5;

}  // namespace

HANDLER(C2S_JoinChattingChannel) {
    if (message.channelNumber < 0 || message.channelNumber >= kChatChannels) {
        request.Reply(S2C_JoinChattingChannel{kJoinChattingChannel_OverChannel, message.channelNumber});
        return;
    }
    request.account.membership.chatChannel = message.channelNumber;
    request.Reply(S2C_JoinChattingChannel{kJoinChattingChannel_Success, message.channelNumber});
    std::vector<Entry<ChatLine>> lines = request.shared.List(kChat, ChatScope(message.channelNumber), kLinesOnArrival);
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        request.Push(S2C_Chat{line->value.nickname, line->value.text});
    }
}

HANDLER(C2S_Chat) {
    const int16_t channel = request.account.membership.chatChannel;
    const ChatLine line{request.account.uid, request.account.nickname, message.charString, request.now};
    request.shared.Append(kChat, ChatScope(channel), line, kChatLinesKept);
    const S2C_Chat said{request.account.nickname, message.charString};
    request.Reply(said);
    request.Broadcast({Audience::kChannel, channel}, said);
}

HANDLER(C2S_GuildChatting) {
    const std::optional<int64_t> guild = GuildOf(request.shared, request.account.uid);
    if (!guild) {
        throw BadRequest("the player is in no guild");
    }
    const ChatLine line{request.account.uid, request.account.nickname, message.chat, request.now};
    request.shared.Append(kGuildChat, *guild, line, kChatLinesKept);
    const S2C_GuildChatting said{request.account.nickname, message.chat};
    request.Reply(said);
    request.Broadcast({Audience::kGuild, *guild}, said);
}

}  // namespace ff::server
