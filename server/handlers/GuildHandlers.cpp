// Guilds: founding, finding and joining one, its members and their roles, check-ins, levels and the point booster.
// Simulated players ask to join a guild that a player founds, and simulated masters let waiting players in after a
// while, so that a lone player sees both sides.
#include <algorithm>

#include "core/tables/RewardRows.h"
#include "engine/text/Strings.h"
#include "engine/text/Unicode.h"
#include "net/protocol/messages/Guild.h"
#include "server/game/Guilds.h"
#include "server/game/Rewards.h"

namespace ff::server {
namespace {

constexpr int kRecommendedGuilds = 10;
constexpr int kRankedGuilds = 50;
// How many of the players without a guild ask to join a new one.
constexpr int kSimulatedApplicants = 3;

bool IsManager(GuildMemberType type) {
    return type == kGuildSubMaster || type == kGuildMaster;
}

bool IsTooLong(const std::string& text, int most) {
    return Utf16Length(text) > static_cast<size_t>(most);
}

bool IsNameTaken(Request& request, const std::string& name) {
    const std::string wanted = ToLower(name);
    return std::ranges::any_of(request.shared.List(kGuilds, kNoScope),
                               [&](const Entry<Guild>& guild) { return ToLower(guild.value.name) == wanted; });
}

GuildCreateResult CreateRefusal(Request& request, const C2S_GuildCreate& message) {
    if (PlaceOf(request, request.account.uid)) {
        return kGuildCreate_AlreadyGuildMember;
    }
    if (request.account.level < kGuildFoundingLevel) {
        return kGuildCreate_LowLevel;
    }
    if (message.guildName.empty()) {
        return kGuildCreate_NameEmpty;
    }
    if (IsTooLong(message.guildName, GuildEnum::kMaxGuildName)) {
        return kGuildCreate_NameLengthOver;
    }
    if (message.guildProfile.empty()) {
        return kGuildCreate_ProfileEmpty;
    }
    if (IsTooLong(message.guildProfile, GuildEnum::kMaxGuildProfile)) {
        return kGuildCreate_ProfileLengthOver;
    }
    if (IsNameTaken(request, message.guildName)) {
        return kGuildCreate_SameName;
    }
    if (request.account.wallet.gold < kGuildPrice) {
        return kGuildCreate_NotEnoughGold;
    }
    return kGuildCreate_Success;
}

// A few simulated players without a guild ask to join the new one.
void AttractApplicants(Request& request, int64_t guildUid) {
    int asked = 0;
    for (const Profile& profile : request.shared.SimulatedProfiles()) {
        if (asked == kSimulatedApplicants) {
            break;
        }
        if (!PlaceOf(request, profile.uid)) {
            request.shared.Put(kGuildJoinRequests, guildUid, profile.uid, Relation{.since = request.now});
            ++asked;
        }
    }
}

// The guilds with a simulated master let in those who have waited long enough.
void SettleSimulatedApprovals(Request& request) {
    if (PlaceOf(request, request.account.uid)) {
        return;
    }
    for (const auto& asked : request.shared.WithId(kGuildJoinRequests, request.account.uid)) {
        const std::optional<Guild> guild = FindGuild(request, asked.scope);
        const std::optional<Profile> master = guild ? request.shared.FindProfile(guild->masterUid) : std::nullopt;
        const bool waited = request.now - asked.value.since >= kSimulatedApprovalSeconds;
        if (master && master->simulated && waited &&
            MembersOf(request, asked.scope).size() < GuildEnum::kMaxGuildMember) {
            AddMember(request, asked.scope, request.account.uid);
            return;
        }
    }
}

std::vector<GuildSearchInfo> SearchInfos(Request& request, const std::vector<Entry<Guild>>& guilds, size_t most) {
    std::vector<GuildSearchInfo> list;
    for (const auto& [scope, id, guild] : guilds) {
        if (list.size() == most) {
            break;
        }
        list.push_back(SearchInfoOf(request, id, guild));
    }
    return list;
}

// The manager's own membership, or none when the player is in no guild.
std::optional<GuildPlace> Own(Request& request) {
    return PlaceOf(request, request.account.uid);
}

std::optional<GuildMember> MemberOf(Request& request, int64_t guildUid, int64_t playerUid) {
    return request.shared.Find(kGuildMembers, guildUid, playerUid);
}

void Disband(Request& request, int64_t guildUid) {
    for (const auto& member : MembersOf(request, guildUid)) {
        request.shared.Remove(kGuildMembers, guildUid, member.id);
    }
    for (const auto& asker : request.shared.List(kGuildJoinRequests, guildUid)) {
        request.shared.Remove(kGuildJoinRequests, guildUid, asker.id);
    }
    request.shared.Remove(kGuildBosses, kNoScope, guildUid);
    request.shared.Remove(kGuilds, kNoScope, guildUid);
}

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
    if (request.shared.WithId(kGuildJoinRequests, request.account.uid).size() >= kMaxWaitingRequests) {
        return kGuildJoin_MaxWaitUse;
    }
    if (request.shared.List(kGuildJoinRequests, guildUid).size() >= GuildEnum::kMaxGuildJoinRequest) {
        return kGuildJoin_MaxRequest;
    }
    return kGuildJoin_Wait;
}

}  // namespace

HANDLER(C2S_GuildInfo) {
    SettleSimulatedApprovals(request);
    const std::optional<GuildPlace> own = Own(request);
    if (!own) {
        request.Reply(S2C_GuildInfo{.memberType = kGuildNormalMember, .guildInfo = {.uid = -1}});
        return;
    }
    const Guild guild = *FindGuild(request, own->guildUid);
    const int64_t today = DayOf(request.now);
    request.Reply(S2C_GuildInfo{.memberType = own->member.type,
                                .guildInfo = GuildInfoOf(request, own->guildUid, guild),
                                .attendance = own->member.attendedDay == today,
                                .getReward = own->member.rewardDay == today});
}

HANDLER(C2S_GuildCreate) {
    const GuildCreateResult result = CreateRefusal(request, message);
    if (result == kGuildCreate_Success) {
        request.account.wallet.gold -= kGuildPrice;
        const int64_t guildUid = request.shared.NewId(kGuilds);
        SaveGuild(request, guildUid,
                  Guild{.name = message.guildName,
                        .masterUid = request.account.uid,
                        .profile = message.guildProfile,
                        .joinCheck = message.joinCheck,
                        .mark = message.guildMark});
        WithdrawRequests(request, request.account.uid);
        SaveMember(request, guildUid, request.account.uid, GuildMember{.type = kGuildMaster, .joinedAt = request.now});
        AttractApplicants(request, guildUid);
    }
    request.Reply(S2C_GuildCreate{result});
}

HANDLER(C2S_GuildMemberList) {
    const std::optional<GuildPlace> own = Own(request);
    if (!own) {
        request.Reply(S2C_GuildMemberList{});
        return;
    }
    request.Reply(S2C_GuildMemberList{own->member.type, MemberListOf(request, own->guildUid)});
}

HANDLER(C2S_OtherGuildInfo) {
    const Guild guild = Require(FindGuild(request, message.uid));
    request.Reply(S2C_OtherGuildInfo{GuildInfoOf(request, message.uid, guild)});
}

HANDLER(C2S_OtherGuildMemberList) {
    request.Reply(S2C_OtherGuildMemberList{MemberListOf(request, message.guildUID)});
}

HANDLER(C2S_GuildWithdrawal) {
    const std::optional<GuildPlace> own = Own(request);
    GuildWithdrawalResult result = kGuildWithdrawal_Success;
    if (!own) {
        result = kGuildWithdrawal_NotFoundGuild;
    } else if (own->member.type == kGuildMaster) {
        result = kGuildWithdrawal_GuildMaster;
    } else if (IsGuildBossTime(request.now)) {
        result = kGuildWithdrawal_GuildBossTime;
    } else {
        request.shared.Remove(kGuildMembers, own->guildUid, request.account.uid);
    }
    request.Reply(S2C_GuildWithdrawal{result});
}

HANDLER(C2S_GuildSearch) {
    std::vector<Entry<Guild>> guilds = request.shared.List(kGuilds, kNoScope);
    if (message.guildName.empty()) {
        std::erase_if(guilds, [&](const Entry<Guild>& guild) {
            return MembersOf(request, guild.id).size() >= GuildEnum::kMaxGuildMember;
        });
        request.Reply(S2C_GuildSearch{kGuildSearch_Success, SearchInfos(request, guilds, kRecommendedGuilds)});
        return;
    }
    const std::string wanted = ToLower(message.guildName);
    std::erase_if(
        guilds, [&](const Entry<Guild>& guild) { return ToLower(guild.value.name).find(wanted) == std::string::npos; });
    if (guilds.empty()) {
        request.Reply(S2C_GuildSearch{kGuildSearch_NotFoundGuild});
        return;
    }
    request.Reply(S2C_GuildSearch{kGuildSearch_Success, SearchInfos(request, guilds, guilds.size())});
}

HANDLER(C2S_GuildJoin) {
    const std::optional<Guild> guild = FindGuild(request, message.uid);
    // The texts of the client have no word for a member who asks to join: it reads as a guild that cannot be joined.
    if (!guild || Own(request)) {
        request.Reply(S2C_GuildJoin{kGuildJoin_NotFoundGuild});
        return;
    }
    const GuildJoinResult result = JoinRefusal(request, message.uid, *guild);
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
        if (const std::optional<Guild> guild = FindGuild(request, asked.scope)) {
            reply.requestList.push_back(SearchInfoOf(request, asked.scope, *guild));
        }
    }
    request.Reply(reply);
}

HANDLER(C2S_GuildJoinCancel) {
    request.shared.Remove(kGuildJoinRequests, message.uid, request.account.uid);
    request.Reply(S2C_GuildJoinCancel{message.uid});
}

HANDLER(C2S_GuildJoinList) {
    const std::optional<GuildPlace> own = Own(request);
    S2C_GuildJoinList reply;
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
    const std::optional<GuildPlace> own = Own(request);
    GuildJoinAcceptResult result = kGuildJoinAccept_Success;
    if (!own) {
        result = kGuildJoinAccept_NotFoundGuild;
    } else if (!IsManager(own->member.type)) {
        result = kGuildJoinAccept_NotGuildMaster;
    } else if (!request.shared.Find(kGuildJoinRequests, own->guildUid, message.userUID)) {
        result = kGuildJoinAccept_AlredayOtherGuildJoin;
    } else if (PlaceOf(request, message.userUID)) {
        request.shared.Remove(kGuildJoinRequests, own->guildUid, message.userUID);
        result = kGuildJoinAccept_AlredayOtherGuildJoin;
    } else if (MembersOf(request, own->guildUid).size() >= GuildEnum::kMaxGuildMember) {
        result = kGuildJoinAccept_MaxMember;
    } else {
        AddMember(request, own->guildUid, message.userUID);
    }
    request.Reply(S2C_GuildJoinAccept{result, message.userUID});
}

HANDLER(C2S_GuildJoinReject) {
    const std::optional<GuildPlace> own = Own(request);
    GuildJoinRejectResult result = kGuildJoinReject_Success;
    if (!own) {
        result = kGuildJoinReject_NotFoundGuild;
    } else if (!IsManager(own->member.type)) {
        result = kGuildJoinReject_NotGuildMaster;
    } else {
        request.shared.Remove(kGuildJoinRequests, own->guildUid, message.userUID);
    }
    request.Reply(S2C_GuildJoinReject{result, message.userUID});
}

HANDLER(C2S_GuildInfoModify) {
    if (IsTooLong(message.notice, GuildEnum::kMaxGuildNotice) ||
        IsTooLong(message.profile, GuildEnum::kMaxGuildProfile)) {
        throw BadRequest("the guild's texts are too long");
    }
    const std::optional<GuildPlace> own = Own(request);
    GuildInfoModifyResult result = kGuildInfoModify_Success;
    if (!own) {
        result = kGuildInfoModify_NotGuildMember;
    } else if (own->member.type != kGuildMaster) {
        result = kGuildInfoModify_NotGuildMaster;
    } else {
        Guild guild = *FindGuild(request, own->guildUid);
        guild.mark = message.guildMark;
        guild.notice = message.notice;
        guild.profile = message.profile;
        guild.joinCheck = message.joincheck;
        SaveGuild(request, own->guildUid, guild);
    }
    request.Reply(S2C_GuildInfoModify{result});
}

HANDLER(C2S_GuildDestroy) {
    const std::optional<GuildPlace> own = Own(request);
    GuildDestroyResult result = kGuildDestroy_Success;
    if (!own) {
        result = kGuildDestroy_NotGuildMember;
    } else if (own->member.type != kGuildMaster) {
        result = kGuildDestroy_NotGuildMaster;
    } else if (IsGuildBossTime(request.now)) {
        result = kGuildDestroy_GuildBossTime;
    } else {
        Disband(request, own->guildUid);
    }
    request.Reply(S2C_GuildDestroy{result});
}

HANDLER(C2S_GuildMemberBan) {
    const std::optional<GuildPlace> own = Own(request);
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
        result = kGuildMemberBanResult_NotNormalMember;
    } else if (IsGuildBossTime(request.now)) {
        result = kGuildMemberBanResult_GuildBossTime;
    } else {
        request.shared.Remove(kGuildMembers, own->guildUid, message.userUID);
    }
    request.Reply(S2C_GuildMemberBan{result});
}

HANDLER(C2S_ChangeGuildMemberType) {
    if (message.type != kGuildNormalMember && message.type != kGuildSubMaster) {
        throw BadRequest("a role change names neither a sub-master nor a normal member");
    }
    const std::optional<GuildPlace> own = Own(request);
    std::optional<GuildMember> target = own ? MemberOf(request, own->guildUid, message.guildMemberUID) : std::nullopt;
    ChangeGuildMemberTypeResult result = kChangeGuildMemberTypeResult_NotFoundGuild;
    if (!own) {
        result = kChangeGuildMemberTypeResult_NotFoundGuild;
    } else if (own->member.type != kGuildMaster) {
        result = kChangeGuildMemberTypeResult_NotMaster;
    } else if (!target || target->type == kGuildMaster) {
        result = kChangeGuildMemberTypeResult_NotGuildMember;
    } else if (message.type == kGuildSubMaster && target->type != kGuildSubMaster &&
               std::ranges::count(MembersOf(request, own->guildUid), kGuildSubMaster,
                                  [](const Entry<GuildMember>& member) { return member.value.type; }) >=
                   GuildEnum::kMaxGuildSubMaster) {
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
    const std::optional<GuildPlace> own = Own(request);
    std::optional<GuildMember> target = own ? MemberOf(request, own->guildUid, message.guildMemberUID) : std::nullopt;
    ChangeGuildMasterResult result = kChangeGuildMasterResult_Success;
    if (!own) {
        result = kChangeGuildMasterResult_NotFoundGuild;
    } else if (own->member.type != kGuildMaster) {
        result = kChangeGuildMasterResult_NotMaster;
    } else if (!target || message.guildMemberUID == request.account.uid) {
        result = kChangeGuildMasterResult_NotGuildMember;
    } else {
        Guild guild = *FindGuild(request, own->guildUid);
        guild.masterUid = message.guildMemberUID;
        SaveGuild(request, own->guildUid, guild);
        target->type = kGuildMaster;
        SaveMember(request, own->guildUid, message.guildMemberUID, *target);
        GuildMember former = own->member;
        former.type = kGuildNormalMember;
        SaveMember(request, own->guildUid, request.account.uid, former);
    }
    request.Reply(S2C_ChangeGuildMaster{result});
}

HANDLER(C2S_GuildAttendance) {
    const std::optional<GuildPlace> own = Own(request);
    if (!own) {
        throw BadRequest("the player is in no guild");
    }
    GuildMember member = own->member;
    const int64_t today = DayOf(request.now);
    GuildAttendanceResult result = kGuildAttendance_Success;
    if (member.attendedDay == today) {
        result = kGUildAttendance_AlreadyToday;
    } else if (DayOf(member.joinedAt) == today) {
        result = kGUildAttendance_FirstDay;
    } else {
        member.previousAttendedDay = member.attendedDay;
        member.attendedDay = today;
        SaveMember(request, own->guildUid, request.account.uid, member);
    }
    const Guild guild = *FindGuild(request, own->guildUid);
    request.Reply(S2C_GuildAttendance{result, GuildInfoOf(request, own->guildUid, guild).todayAttendanceCount});
}

// The reward is that of the most check-ins that the guild has reached today, once a day, for one who checked in.
HANDLER(C2S_GuildAttendanceGetReward) {
    const std::optional<GuildPlace> own = Own(request);
    if (!own) {
        throw BadRequest("the player is in no guild");
    }
    const int64_t today = DayOf(request.now);
    const Guild guild = *FindGuild(request, own->guildUid);
    const int checkedIn = GuildInfoOf(request, own->guildUid, guild).todayAttendanceCount;
    const GuildAttendanceRewardData* earned = nullptr;
    for (const RowPtr<GuildAttendanceRewardData>& row : request.tables.Rows<GuildAttendanceRewardData>()) {
        if (row->ID <= checkedIn && (!earned || row->ID > earned->ID)) {
            earned = row.get();
        }
    }
    GuildMember member = own->member;
    if (member.attendedDay != today || member.rewardDay == today || !earned) {
        request.Reply(S2C_GuildAttendanceGetReward{kGuildAttendanceGetReward_Fail});
        return;
    }
    member.rewardDay = today;
    SaveMember(request, own->guildUid, request.account.uid, member);
    SendMail(request, ePresent_GuildAttendanceReward, {earned->PresentItemID_1, earned->PresentItemCount_1});
    SendMail(request, ePresent_GuildAttendanceReward, {earned->PresentItemID_2, earned->PresentItemCount_2});
    request.Reply(S2C_GuildAttendanceGetReward{kGuildAttendanceGetReward_Success});
}

HANDLER(C2S_GuildLevelUp) {
    const std::optional<GuildPlace> own = Own(request);
    if (!own) {
        request.Reply(S2C_GuildLevelUp{kGuildLevelUp_NotFoundGuild});
        return;
    }
    Guild guild = *FindGuild(request, own->guildUid);
    const RowPtr<GuildTableData> next = request.tables.Find<GuildTableData>(guild.level + 1);
    GuildLevelUpResult result = kGuildLevelUp_Success;
    if (!IsManager(own->member.type)) {
        result = kGuildLevelUp_NotGuildMaster;
    } else if (!next || guild.level >= GuildEnum::kMaxGuildLevel) {
        result = kGUildLevelUp_MaxLevel;
    } else if (guild.points < next->LevelUpPoint) {
        result = kGuildLevelUp_NotEnoughGold;
    } else {
        guild.points -= next->LevelUpPoint;
        ++guild.level;
        SaveGuild(request, own->guildUid, guild);
    }
    request.Reply(S2C_GuildLevelUp{result, guild.level, guild.points});
}

HANDLER(C2S_BuyGuildPointBooster) {
    const std::optional<GuildPlace> own = Own(request);
    if (!own) {
        request.Reply(S2C_BuyGuildPointBooster{kBuyGuildPointBoosterResult_NotFoundGuild});
        return;
    }
    Guild guild = *FindGuild(request, own->guildUid);
    if (request.account.wallet.ruby < kBoosterPrice) {
        request.Reply(S2C_BuyGuildPointBooster{kBuyGuildPointBoosterResult_NotEnoughRuby,
                                               request.SecondsUntil(guild.pointBoosterEndsAt)});
        return;
    }
    request.account.wallet.ruby -= kBoosterPrice;
    guild.pointBoosterEndsAt = std::max(guild.pointBoosterEndsAt, request.now) + kBoosterSeconds;
    SaveGuild(request, own->guildUid, guild);
    request.Reply(
        S2C_BuyGuildPointBooster{kBuyGuildPointBoosterResult_Success, request.SecondsUntil(guild.pointBoosterEndsAt)});
}

HANDLER(C2S_GuildRankList) {
    request.Reply(S2C_GuildRankList{SearchInfos(request, request.shared.List(kGuilds, kNoScope), kRankedGuilds)});
}

}  // namespace ff::server
