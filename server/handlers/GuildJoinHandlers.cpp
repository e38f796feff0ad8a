// Finding a guild and asking to join it, and the answers of its master and sub-masters to those who ask.
#include <algorithm>

#include "engine/text/Strings.h"
#include "net/protocol/messages/Guild.h"
#include "server/game/Guilds.h"

namespace ff::server {
namespace {

// Serves guild search and both sides of joining: a player's ask either makes them a member at once
// or is stored under kGuildJoinRequests until a manager of that guild answers it. A stored request
// has the guild's uid as its scope and the player's uid as its id, so List gives the askers of one
// guild and WithId the guilds one player has asked. Managers act on the guild found through their
// own place, not on one named by the message. Accepting checks membership and room again, because
// both can change while a request waits.
constexpr int kRecommendedGuilds = 10;

// Decides the outcome without writing anything: Success means join now, Wait means store a
// request, and the other results turn the player down. A full guild or a repeated request stops
// the join even where joinCheck is off, while the two waiting limits apply only where a manager
// has to answer.
GuildJoinResult JoinRefusal(Request& request, int64_t guildUid, const Guild& guild) {
    if (MembersOf(request, guildUid).size() >= GuildEnum::kMaxGuildMember) {
        return kGuildJoin_FullMember;
    }
    if (request.shared.Find(kGuildJoinRequests, guildUid, request.account.uid)) {
        return kGuildJoin_AlreadyJoinWait;
    }
    if (!guild.joinCheck) {
        return kGuildJoin_Success;
    }
    // This limit counts one player's requests across guilds, the next one a guild's requests
    // across players. The new request is not stored yet, so reaching the limit already refuses it.
    if (request.shared.WithId(kGuildJoinRequests, request.account.uid).size() >= kMaxWaitingRequests) {
        return kGuildJoin_MaxWaitUse;
    }
    if (request.shared.List(kGuildJoinRequests, guildUid).size() >= GuildEnum::kMaxGuildJoinRequest) {
        return kGuildJoin_MaxRequest;
    }
    return kGuildJoin_Wait;
}

}  // namespace

HANDLER(C2S_GuildSearch) {
    std::vector<Entry<Guild>> guilds = request.shared.List(kGuilds, kNoScope);
    if (message.guildName.empty()) {
        // Recommendations are guilds to join: a member is not offered the guild it is already in.
        const std::optional<GuildPlace> own = OwnPlace(request);
        std::erase_if(guilds, [&](const Entry<Guild>& guild) {
            return (own && own->guildUid == guild.id) ||
                   MembersOf(request, guild.id).size() >= GuildEnum::kMaxGuildMember;
        });
        // An empty result is still a Success here; only a search by name answers NotFoundGuild.
        request.Reply(S2C_GuildSearch{kGuildSearch_Success, SearchInfosOf(request, guilds, kRecommendedGuilds)});
        return;
    }
    // Both sides are lowered and matched anywhere in the name, so "RAG" finds "Dragon". Unlike
    // recommendations, this search keeps full guilds and the player's own.
    const std::string wanted = ToLower(message.guildName);
    std::erase_if(
        guilds, [&](const Entry<Guild>& guild) { return ToLower(guild.value.name).find(wanted) == std::string::npos; });
    if (guilds.empty()) {
        request.Reply(S2C_GuildSearch{kGuildSearch_NotFoundGuild});
        return;
    }
    request.Reply(S2C_GuildSearch{kGuildSearch_Success, SearchInfosOf(request, guilds, guilds.size())});
}

HANDLER(C2S_GuildJoin) {
    const std::optional<Guild> guild = FindGuild(request, message.uid);
    // The texts of the client have no word for a member who asks to join: it reads as a guild that cannot be joined.
    if (!guild || OwnPlace(request)) {
        request.Reply(S2C_GuildJoin{kGuildJoin_NotFoundGuild});
        return;
    }
    const GuildJoinResult result = JoinRefusal(request, message.uid, *guild);
    // Only these two results change the store; a refusal is just reported.
    if (result == kGuildJoin_Success) {
        AddMember(request, message.uid, request.account.uid);
    } else if (result == kGuildJoin_Wait) {
        request.shared.Put(kGuildJoinRequests, message.uid, request.account.uid, Relation{.since = request.now});
    }
    request.Reply(S2C_GuildJoin{result});
}

HANDLER(C2S_GuildJoinRequestList) {
    S2C_GuildJoinRequestList reply;
    for (const auto& asked : request.shared.WithId(kGuildJoinRequests, request.account.uid)) {
        // A request whose guild can no longer be found is left out of the list.
        if (const std::optional<Guild> guild = FindGuild(request, asked.scope)) {
            reply.requestList.push_back(SearchInfoOf(request, asked.scope, *guild));
        }
    }
    request.Reply(reply);
}

HANDLER(C2S_GuildJoinCancel) {
    // The key holds the sender's own uid, so a player can withdraw only their own request. The
    // answer is the same whether or not one was waiting.
    request.shared.Remove(kGuildJoinRequests, message.uid, request.account.uid);
    request.Reply(S2C_GuildJoinCancel{message.uid});
}

HANDLER(C2S_GuildJoinList) {
    const std::optional<GuildPlace> own = OwnPlace(request);
    S2C_GuildJoinList reply;
    // The reply has no result code, so a player without a guild or without a manager's role simply
    // gets an empty list.
    if (own && IsManager(own->member.type)) {
        for (const auto& asker : request.shared.List(kGuildJoinRequests, own->guildUid)) {
            if (const std::optional<Profile> profile = request.shared.FindProfile(asker.id)) {
                reply.guildJoinList.push_back({asker.id, profile->level, profile->nickname, profile->profileHeroTID});
            }
        }
    }
    request.Reply(reply);
}

HANDLER(C2S_GuildJoinAccept) {
    const std::optional<GuildPlace> own = OwnPlace(request);
    GuildJoinAcceptResult result = kGuildJoinAccept_Success;
    if (!own) {
        result = kGuildJoinAccept_NotFoundGuild;
    } else if (!IsManager(own->member.type)) {
        result = kGuildJoinAccept_NotGuildMaster;
    } else if (!request.shared.Find(kGuildJoinRequests, own->guildUid, message.userUID)) {
        result = kGuildJoinAccept_AlredayOtherGuildJoin;
    } else if (PlaceOf(request, message.userUID)) {
        // The asker has entered a guild since asking, so the request can no longer be granted and
        // is dropped here.
        request.shared.Remove(kGuildJoinRequests, own->guildUid, message.userUID);
        result = kGuildJoinAccept_AlredayOtherGuildJoin;
    } else if (MembersOf(request, own->guildUid).size() >= GuildEnum::kMaxGuildMember) {
        // The request is kept, so it can still be accepted once a member has left.
        result = kGuildJoinAccept_MaxMember;
    } else {
        AddMember(request, own->guildUid, message.userUID);
    }
    request.Reply(S2C_GuildJoinAccept{result, message.userUID});
}

HANDLER(C2S_GuildJoinReject) {
    const std::optional<GuildPlace> own = OwnPlace(request);
    GuildJoinRejectResult result = kGuildJoinReject_Success;
    if (!own) {
        result = kGuildJoinReject_NotFoundGuild;
    } else if (!IsManager(own->member.type)) {
        result = kGuildJoinReject_NotGuildMaster;
    } else {
        // Success is also the answer when no such request was waiting.
        request.shared.Remove(kGuildJoinRequests, own->guildUid, message.userUID);
    }
    request.Reply(S2C_GuildJoinReject{result, message.userUID});
}

}  // namespace ff::server
