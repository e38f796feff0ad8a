// A guild's members and their roles: leaving, being sent away, sub-masters, and handing the guild to another member.
#include <algorithm>

#include "net/protocol/messages/Guild.h"
#include "server/game/Guilds.h"

namespace ff::server {
namespace {

// Changes who belongs to a guild and in which role: leaving, banning, naming sub-masters and
// handing over the lead. Each handler starts from the sender's own place and looks the target up
// under that guild's uid, so a message cannot reach members of another guild. The lookup gives a
// copy, or nothing for a player who is not in the guild, and a changed copy counts only once
// SaveMember has stored it. Refusals are tested in order and the store is written only in the last
// branch, so a refused request changes nothing.
std::optional<GuildMember> MemberOf(Request& request, int64_t guildUid, int64_t playerUid) {
    return request.shared.Find(kGuildMembers, guildUid, playerUid);
}

}  // namespace

HANDLER(C2S_GuildWithdrawal) {
    const std::optional<GuildPlace> own = OwnPlace(request);
    GuildWithdrawalResult result = kGuildWithdrawal_Success;
    if (!own) {
        result = kGuildWithdrawal_NotFoundGuild;
    } else if (own->member.type == kGuildMaster) {
        // A master has to hand the guild over first, which makes them a normal member who may
        // leave; otherwise masterUid would name someone outside the guild.
        result = kGuildWithdrawal_GuildMaster;
    } else if (IsGuildBossTime(request.now)) {
        result = kGuildWithdrawal_GuildBossTime;
    } else {
        request.shared.Remove(kGuildMembers, own->guildUid, request.account.uid);
    }
    request.Reply(S2C_GuildWithdrawal{result});
}

HANDLER(C2S_GuildMemberBan) {
    const std::optional<GuildPlace> own = OwnPlace(request);
    // Without a guild of one's own there is no uid to search under, so the target stays empty.
    // That is why the missing guild is tested before the missing target below.
    const std::optional<GuildMember> target = own ? MemberOf(request, own->guildUid, message.userUID) : std::nullopt;
    GuildMemberBanResult result = kGuildMemberBanResult_Success;
    if (!own) {
        result = kGuildMemberBanResult_NotFoundGuild;
    } else if (!IsManager(own->member.type)) {
        result = kGuildMemberBanResult_NotGuildMaster;
    } else if (!target) {
        result = kGuildMemberBanResult_NotGuildMember;
    } else if (target->type == kGuildMaster ||
               (own->member.type == kGuildSubMaster && target->type != kGuildNormalMember) ||
               message.userUID == request.account.uid) {
        // A master may ban sub-masters and normal members, a sub-master only normal members, and
        // nobody the master or themselves.
        result = kGuildMemberBanResult_NotNormalMember;
    } else if (IsGuildBossTime(request.now)) {
        result = kGuildMemberBanResult_GuildBossTime;
    } else {
        request.shared.Remove(kGuildMembers, own->guildUid, message.userUID);
    }
    request.Reply(S2C_GuildMemberBan{result});
}

HANDLER(C2S_ChangeGuildMemberType) {
    // The master's role cannot be given here, as that would leave a guild with two;
    // C2S_ChangeGuildMaster moves it instead.
    if (message.type != kGuildNormalMember && message.type != kGuildSubMaster) {
        throw BadRequest("a role change names neither a sub-master nor a normal member");
    }
    const std::optional<GuildPlace> own = OwnPlace(request);
    std::optional<GuildMember> target = own ? MemberOf(request, own->guildUid, message.guildMemberUID) : std::nullopt;
    ChangeGuildMemberTypeResult result = kChangeGuildMemberTypeResult_NotFoundGuild;
    if (!own) {
        result = kChangeGuildMemberTypeResult_NotFoundGuild;
    } else if (own->member.type != kGuildMaster) {
        result = kChangeGuildMemberTypeResult_NotMaster;
    } else if (!target || target->type == kGuildMaster) {
        // The master counts as no valid target, so a master cannot step down here and leave the
        // guild without one.
        result = kChangeGuildMemberTypeResult_NotGuildMember;
    } else if (message.type == kGuildSubMaster && target->type != kGuildSubMaster &&
               std::ranges::count(MembersOf(request, own->guildUid), kGuildSubMaster,
                                  [](const Entry<GuildMember>& member) { return member.value.type; }) >=
                   GuildEnum::kMaxGuildSubMaster) {
        // The limit matters only when a normal member is raised. Naming a sub-master again adds
        // none, so it passes even when the places are full.
        result = kChangeGuildMemberTypeResult_MaxSubMaster;
    } else {
        target->type = message.type;
        SaveMember(request, own->guildUid, message.guildMemberUID, *target);
        result = message.type == kGuildSubMaster ? kChangeGuildMemberTypeResult_SubMaster
                                                 : kChangeGuildMemberTypeResult_NormalMember;
    }
    request.Reply(S2C_ChangeGuildMemberType{result});
}

HANDLER(C2S_ChangeGuildMaster) {
    const std::optional<GuildPlace> own = OwnPlace(request);
    std::optional<GuildMember> target = own ? MemberOf(request, own->guildUid, message.guildMemberUID) : std::nullopt;
    ChangeGuildMasterResult result = kChangeGuildMasterResult_Success;
    if (!own) {
        result = kChangeGuildMasterResult_NotFoundGuild;
    } else if (own->member.type != kGuildMaster) {
        result = kChangeGuildMasterResult_NotMaster;
    } else if (!target || message.guildMemberUID == request.account.uid) {
        // Handing over to oneself must stop here: both saves below would hit the same record, and
        // the second would turn the master into a normal member.
        result = kChangeGuildMasterResult_NotGuildMember;
    } else {
        Guild guild = *FindGuild(request, own->guildUid);
        // Three records have to agree after a handover: the guild's masterUid, the new master's
        // role and the former master's role.
        guild.masterUid = message.guildMemberUID;
        SaveGuild(request, own->guildUid, guild);
        target->type = kGuildMaster;
        SaveMember(request, own->guildUid, message.guildMemberUID, *target);
        GuildMember former = own->member;
        // The former master becomes a normal member, not a sub-master, so the handover cannot push
        // the guild over its sub-master limit.
        former.type = kGuildNormalMember;
        SaveMember(request, own->guildUid, request.account.uid, former);
    }
    request.Reply(S2C_ChangeGuildMaster{result});
}

}  // namespace ff::server
